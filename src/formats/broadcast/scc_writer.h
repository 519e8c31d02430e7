#pragma once

#include <span>

#include "core/paragraph.h"

namespace mivo::Scc {

/// Appends each cue as a paint-on caption, centred on the bottom rows: a line that erases the
/// screen and paints the text, and one that erases it again unless the next caption does that in
/// time. A cue of more rows than the screen holds is shown a page of rows at a time. With
/// `dropFrame`, the time codes are drop-frame labels (at 29.97 and 59.94) with ";" before their
/// frames.
void AppendCaptionLines(WideString& file, std::span<const Paragraph> cues, double frameRate,
                        bool dropFrame);

}  // namespace mivo::Scc
