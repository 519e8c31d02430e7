#pragma once

#include <cstdint>

#include "core/time_code.h"

namespace mivo {

/// A time as the four fields in which files state it.
struct ClockTime {
  std::int64_t Hours = 0;
  std::int64_t Minutes = 0;
  std::int64_t Seconds = 0;
  std::int64_t Fraction = 0;  ///< milliseconds, unless the format counts frames or ticks here

  /// The fields of a time; the hours do not wrap. A negative time counts as 0.
  static ClockTime Of(TimeCode time);

  /// The fields of a time that may be negative, in which case each of them is.
  static ClockTime OfSigned(TimeCode time);

  /// Reads four numbers that one unit each parts, such as "01:02:03,456" or "0:-1:02.3". What
  /// follows them is ignored, and a missing one is 0.
  static ClockTime Read(TextView text);

  /// The time, with Fraction as milliseconds.
  TimeCode ToTimeCode() const;

  /// "HH:MM:SS", the separator, and the fraction padded with zeros to its width.
  void AppendTo(WideString& text, char16_t separator, int fractionWidth, int hoursWidth = 2) const;
  WideString Format(char16_t separator, int fractionWidth) const;
};

}  // namespace mivo
