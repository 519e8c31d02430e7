/*
 * Clamps, shifts and formats a time that is held as a double of milliseconds.
 */
#include "core/time_code.h"

#include <algorithm>
#include <cmath>

#include "core/clock_time.h"
#include "core/current_settings.h"
#include "core/frame_time.h"

namespace mivo {

TimeCode TimeCode::Clamped() const {
  // NaN fails the comparison too and gives 0.
  return {Milliseconds > 0 ? std::min(Milliseconds, static_cast<double>(INT64_MAX)) : 0};
}

TimeCode TimeCode::Shifted(std::int64_t shiftMs) const {
  constexpr double kDayMs = 86'400'000;
  const double moved = Milliseconds + static_cast<double>(shiftMs);
  // Only a shift backwards wraps, and by one day: 1,000 ms moved by -3,000 gives 86,398,000. A
  // negative time that moves forward may stay negative.
  return {shiftMs < 0 && moved < 0 ? moved + kDayMs : moved};
}

void TimeCode::AppendHmsMs(WideString& text) const {
  if (Milliseconds < 0) text += u'-';
  ClockTime::Of({std::abs(Milliseconds)}).AppendTo(text, u',', 3);
}

WideString TimeCode::FormatHmsMs() const {
  WideString text;
  AppendHmsMs(text);
  return text;
}

WideString TimeCode::FormatHmsFramesDot() const {
  ClockTime clock = ToFrameLabel(*this, CurrentSettings().FrameRate);
  clock.Hours %= 24;
  return clock.Format(u'.', 2);
}

}  // namespace mivo
