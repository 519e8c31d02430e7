#include "core/frame_time.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "util/rounding.h"

namespace mivo {
namespace {

// How labels number frames at an NTSC rate.
struct Counting {
  double Nominal;  // frames a second that the labels count: 24, 30 or 60
  double Dropped;  // labels skipped at the start of a minute, or 0
};

constexpr double kNtscNominalRates[] = {24, 30, 60};
constexpr double kNtscTolerance = 0.005;  // takes 23.98, and leaves 24 alone

// The nominal rate of an NTSC rate, or 0 for any other.
double NtscNominalRate(double rate) {
  for (const double nominal : kNtscNominalRates) {
    if (std::abs(rate - nominal * 1000 / 1001) < kNtscTolerance) return nominal;
  }
  return 0;
}

// SMPTE 12M drops two labels a minute at 29.97, four at 59.94, and none in the tenth minutes.
Counting CountingAt(double nominal, FrameLabels labels) {
  const bool drops = labels == FrameLabels::DropFrame && (nominal == 30 || nominal == 60);
  return {nominal, drops ? nominal / 15 : 0};
}

// Doubles are exact far beyond any label, and cannot overflow on its fields.
double FrameOf(ClockTime label, Counting counting) {
  const auto real = [](std::int64_t field) { return static_cast<double>(field); };
  const double minutes = real(label.Hours) * 60 + real(label.Minutes);
  // A frame field beyond the last frame of a second means that last frame.
  double frames = std::min(real(label.Fraction), counting.Nominal - 1);
  const bool dropsHere = counting.Dropped > 0 && std::fmod(minutes, 10) != 0;
  if (dropsHere && label.Seconds == 0) frames = std::max(frames, counting.Dropped);
  const double skipped = counting.Dropped * (minutes - std::floor(minutes / 10));
  return (minutes * 60 + real(label.Seconds)) * counting.Nominal + frames - skipped;
}

// Far beyond any real time; below it, the labels that drop-frame counting skips still fit.
constexpr std::int64_t kLastCountedFrame = std::numeric_limits<std::int64_t>::max() / 2;

ClockTime LabelOf(std::int64_t frame, Counting counting) {
  frame = std::min(frame, kLastCountedFrame);
  const auto nominal = static_cast<std::int64_t>(counting.Nominal);
  const auto dropped = static_cast<std::int64_t>(counting.Dropped);
  if (dropped > 0) {
    const std::int64_t perMinute = 60 * nominal - dropped;
    const std::int64_t perTenMinutes = 10 * perMinute + dropped;
    const std::int64_t rest = frame % perTenMinutes;
    frame += 9 * dropped * (frame / perTenMinutes);
    if (rest > dropped) frame += dropped * ((rest - dropped) / perMinute);
  }
  return {frame / (3600 * nominal), frame / (60 * nominal) % 60, frame / nominal % 60,
          frame % nominal};
}

// Labels of clock time: the frames of a second come after its whole seconds. A time nearer to
// the next second than to the last frame of its own, or halfway between, is the next second's
// first frame.
ClockTime ToClockLabel(TimeCode time, double rate) {
  const ClockTime clock = ClockTime::Of(time);
  const auto ms = static_cast<double>(clock.Fraction);
  const double frame = std::min(Utility::RoundHalfUp(ms * rate / 1000), std::ceil(rate) - 1);
  if (ms - frame * 1000 / rate < 1000 - ms) {
    return {clock.Hours, clock.Minutes, clock.Seconds, SaturatingCast<std::int64_t>(frame)};
  }
  return ClockTime::Of({clock.ToTimeCode().Milliseconds - ms + 1000});
}

TimeCode FromClockLabel(ClockTime clock, double rate) {
  const double ms = Utility::RoundHalfUp(1000 / rate * static_cast<double>(clock.Fraction));
  clock.Fraction = std::min(SaturatingCast<std::int32_t>(ms), 999);
  return clock.ToTimeCode();
}

}  // namespace

double ExactFrameRate(double rate) {
  const double nominal = NtscNominalRate(rate);
  return nominal > 0 ? nominal * 1000 / 1001 : rate;
}

std::int64_t FramesToNearestMs(std::int64_t frames, double rate) {
  const double nominal = NtscNominalRate(rate);
  const auto real = static_cast<double>(frames);
  // 1001 / nominal is not exact in binary, so it is divided last.
  return SaturatingCast<std::int64_t>(
      std::round(nominal > 0 ? real * 1001 / nominal : real * 1000 / rate));
}

std::int64_t NearestFrame(TimeCode time, double rate) {
  const double ms = std::max(time.Milliseconds, 0.0);
  const double frame = std::round(ms * ExactFrameRate(rate) / 1000);
  return std::clamp(SaturatingCast<std::int64_t>(frame), std::int64_t{0}, kLastCountedFrame);
}

ClockTime ToFrameLabel(TimeCode time, double rate, FrameLabels labels) {
  const double nominal = NtscNominalRate(rate);
  if (nominal == 0 || labels == FrameLabels::MediaClock) return ToClockLabel(time, rate);
  const double frame = std::round(std::max(time.Milliseconds, 0.0) * nominal / 1001);
  return LabelOf(SaturatingCast<std::int64_t>(frame), CountingAt(nominal, labels));
}

TimeCode FromFrameLabel(ClockTime label, double rate, FrameLabels labels) {
  const double nominal = NtscNominalRate(rate);
  if (nominal == 0 || labels == FrameLabels::MediaClock) return FromClockLabel(label, rate);
  return {std::round(FrameOf(label, CountingAt(nominal, labels)) * 1001 / nominal)};
}

ClockTime CarryFrames(ClockTime label, double rate) {
  const double nominal = NtscNominalRate(rate);
  const auto perSecond = SaturatingCast<std::int64_t>(nominal > 0 ? nominal : std::ceil(rate));
  if (perSecond <= 0 || label.Fraction < perSecond) return label;
  const std::int64_t seconds = label.Fraction / perSecond;
  // In doubles, so that no field can overflow.
  label.Seconds = SaturatingCast<std::int64_t>(static_cast<double>(label.Seconds) +
                                               static_cast<double>(seconds));
  label.Fraction %= perSecond;
  return label;
}

WideString FormatFrameTimeCode(TimeCode time, double rate, FrameLabels labels) {
  return ToFrameLabel(time, rate, labels).Format(u':', 2);
}

TimeCode ReadFrameTimeCode(TextView text, double rate, FrameLabels labels) {
  return FromFrameLabel(ClockTime::Read(text), rate, labels);
}

}  // namespace mivo
