#pragma once

#include <cstdint>

#include "platform/numbers.h"

namespace mivo {

/// A point in time, counted from the start of the media. It may be negative.
struct TimeCode {
  double Milliseconds = 0;

  /// Truncated toward zero.
  std::int64_t WholeMs() const { return SaturatingCast<std::int64_t>(Milliseconds); }

  /// The time held between 0 and the largest WholeMs, for a format that states it as a number
  /// without a sign.
  TimeCode Clamped() const;

  /// The time moved by `shiftMs`. One that is pushed below zero wraps into the previous day.
  TimeCode Shifted(std::int64_t shiftMs) const;

  /// "01:02:03,456", with a "-" before a negative time. The hours do not wrap.
  WideString FormatHmsMs() const;
  void AppendHmsMs(WideString& text) const;

  /// "01:02:03.11", with frames at the current rate. The hours wrap at 24.
  WideString FormatHmsFramesDot() const;
};

}  // namespace mivo
