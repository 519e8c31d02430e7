#pragma once

#include <span>

#include "core/paragraph.h"

namespace mivo::Scc {

/// Appends each cue as a paint-on caption, centred on the bottom rows: a line that erases the
/// screen and paints the text, and one that erases it again unless the next caption does that in
/// time. `frameSeparator` stands before the frames of each time code.
void AppendCaptionLines(WideString& file, std::span<const Paragraph> cues, double frameRate,
                        char16_t frameSeparator);

}  // namespace mivo::Scc
