#include "core/frame_time.h"

#include <algorithm>

#include "util/rounding.h"

namespace mivo {

ClockTime ToFrameClock(TimeCode time, double rate) {
  ClockTime clock = ClockTime::Of(time);
  const double frames = Utility::RoundHalfUp(static_cast<double>(clock.Fraction) / (1000 / rate));
  clock.Fraction = SaturatingCast<std::int32_t>(frames < rate ? frames : rate - 0.01);
  return clock;
}

TimeCode FromFrameClock(ClockTime clock, double rate) {
  const double ms = Utility::RoundHalfUp(1000 / rate * static_cast<double>(clock.Fraction));
  clock.Fraction = std::min(SaturatingCast<std::int32_t>(ms), 999);
  return clock.ToTimeCode();
}

WideString FormatFrameTimeCode(TimeCode time, double rate) {
  return ToFrameClock(time, rate).Format(u':', 2);
}

TimeCode ReadFrameTimeCode(TextView text, double rate) {
  return FromFrameClock(ClockTime::Read(text), rate);
}

}  // namespace mivo
