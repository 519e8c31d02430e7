#pragma once

#include "core/paragraph.h"

namespace mivo::SubRipTimeLine {

/// Every time line holds one of these, since its arrow is a "-" and then, after any spaces, a ">":
/// a file that holds none of them has no cue.
inline constexpr const char* kArrowSigns[] = {"->", "- >", "-  "};

/// Whether the line is a time line once its slips are mended, so that a cue without its number is
/// found by any time line that would be read after one.
bool IsTimeLine(TextView line);

/// Sets the cue's times from a line that is a time line once its slips are mended.
bool ParseTimeLine(TextView line, Paragraph& cue);

}  // namespace mivo::SubRipTimeLine
