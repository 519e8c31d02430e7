/*
 * Converts between a time in milliseconds, its four clock fields and their text. Fields are not
 * brought into range when read, added up or written, so 90 minutes stay 90.
 */
#include "core/clock_time.h"

#include <algorithm>

namespace mivo {

ClockTime ClockTime::Of(TimeCode time) { return OfSigned({std::max(time.Milliseconds, 0.0)}); }

ClockTime ClockTime::OfSigned(TimeCode time) {
  const std::int64_t ms = time.WholeMs();
  // Division truncates toward zero and a remainder takes the dividend's sign, so -3,661,001 ms
  // gives -1 in all four fields.
  return {ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000};
}

ClockTime ClockTime::Read(TextView text) {
  ClockTime clock;
  for (std::int64_t* field : {&clock.Hours, &clock.Minutes, &clock.Seconds, &clock.Fraction}) {
    // Each field may have its own minus, and the fraction is a plain whole number: ".3" gives 3,
    // not 300.
    std::size_t end = text.starts_with(u'-') ? 1 : 0;
    while (end < text.size() && IsDigit(text[end])) ++end;
    *field = wideToLongLong(text.substr(0, end));
    // Skips one separator of any kind; the limit keeps the removal within the text when it ends
    // early.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return clock;
}

// A double is exact up to 285,000 years, and cannot overflow on any four fields.
TimeCode ClockTime::ToTimeCode() const {
  const auto real = [](std::int64_t field) { return static_cast<double>(field); };
  return {((real(Hours) * 60 + real(Minutes)) * 60 + real(Seconds)) * 1000 + real(Fraction)};
}

void ClockTime::AppendTo(WideString& text, char16_t separator, int fractionWidth,
                         int hoursWidth) const {
  AppendInt(text, Hours, hoursWidth);
  text += u':';
  AppendInt(text, Minutes, 2);
  text += u':';
  AppendInt(text, Seconds, 2);
  text += separator;
  AppendInt(text, Fraction, fractionWidth);
}

WideString ClockTime::Format(char16_t separator, int fractionWidth) const {
  WideString text;
  text.reserve(std::size(u"00:00:00.000"));
  AppendTo(text, separator, fractionWidth);
  return text;
}

}  // namespace mivo
