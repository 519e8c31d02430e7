#pragma once

#include "core/paragraph.h"

namespace mivo::SubRipTimeLine {

/// Whether the line is a time line as it stands.
bool Matches(TextView line);

/// Sets the cue's times from a line that is a time line once its slips are mended.
bool ParseTimeLine(TextView line, Paragraph& cue);

}  // namespace mivo::SubRipTimeLine
