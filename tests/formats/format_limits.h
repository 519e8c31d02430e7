#pragma once

#include "platform/wide_text.h"

namespace mivo::test {

/// What a format cannot carry. The words of a cue and its start always survive.
enum Loss : unsigned {
  kNothing = 0,
  kItalics = 1 << 0,
  kLineBreaks = 1 << 1,
  kEndTimes = 1 << 2,
};

/// A precision of one frame, whatever the rate.
inline constexpr double kFrame = -1;

struct FormatLimits {
  TextView Name;
  double PrecisionMs;  ///< a time comes back less than this far off
  unsigned Loses = kNothing;
};

/// One row for each writable format.
// clang-format off
inline constexpr FormatLimits kFormatLimits[] = {
    // Text
    {u"SubRip", 1},
    {u"WebVTT", 1},
    {u"WebVTT-webvtt", 1},

    // Broadcast

    // Timed text

    // Cinema and editing
};
// clang-format on

}  // namespace mivo::test
