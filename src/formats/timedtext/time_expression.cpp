/*
 * Reads times in the forms that timed text uses, such as clock times, offsets with a metric and
 * ticks, and writes them back. The rates that frames and ticks need are taken from the root
 * element into a time base, with the current settings or a default where the root states none.
 * Parsing notes the form it meets in the shared TimeExpressionMode, which later decides both how
 * times are formatted and which rates are declared on the root. Those two steps must see the same
 * mode, or the root may lack the rate its times depend on.
 */
#include "formats/timedtext/time_expression.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "core/current_settings.h"
#include "core/frame_time.h"
#include "platform/unicode.h"
#include "util/rounding.h"
#include "util/text.h"

namespace mivo::Ttml {
namespace {

using namespace Utility;

constexpr double kLatestMs = 9e18;  // fits 64 bits, and sums of such times stay finite

// The rates of a document

// Documents bind the parameter namespace to "ttp", to a prefix of their own, or to none.
WideString RootParameter(const XmlElement* root, std::string_view name) {
  std::string_view value;
  for (auto* attribute = root->FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    const std::string_view qualified = attribute->Name();
    // For a name without a colon, npos + 1 wraps to 0 and the whole name is compared. Empty values
    // count as absent.
    if (qualified.substr(qualified.find(':') + 1) != name || *attribute->Value() == '\0') continue;
    if (value.empty() || qualified.starts_with("ttp:")) value = attribute->Value();
  }
  return FromUtf8(value);
}

double StatedFrameRate(const XmlElement* root) {
  return wideToDouble(RootParameter(root, "frameRate"));
}

std::int64_t StatedTickRate(const XmlElement* root) {
  return wideToLongLong(RootParameter(root, "tickRate"));
}

FrameLabels StatedFrameLabels(const XmlElement* root) {
  if (RootParameter(root, "timeBase") != u"smpte") return FrameLabels::MediaClock;
  const bool drops = RootParameter(root, "dropMode") == u"dropNTSC";
  return drops ? FrameLabels::DropFrame : FrameLabels::NonDrop;
}

double StatedMultiplier(const XmlElement* root) {
  const WideString text = RootParameter(root, "frameRateMultiplier");
  const std::vector<TextView> terms = SplitAt(text, u' ', EmptyPieces::Drop);
  // Two positive whole numbers are needed: "1000 1001" gives about 0.999, and anything else leaves
  // the rate unscaled.
  if (terms.size() != 2 || wideToInt(terms[0]) <= 0 || wideToInt(terms[1]) <= 0) return 1;
  return static_cast<double>(wideToInt(terms[0])) / wideToInt(terms[1]);
}

// The fraction that brings the next whole number down to the rate.
std::string MultiplierText(double rate, std::int64_t wholeRate) {
  // 29.97 matches here, as 30 * 1000 / 1001 is about 29.97003. Other rates are taken to three
  // decimals: 12.5 has the whole rate 13, and 12500 / 13000 shortens to "25 26".
  if (std::abs(rate - static_cast<double>(wholeRate) * 1000 / 1001) < 0.005) return "1000 1001";
  const std::int64_t denominator = wholeRate * 1000;
  // At least 1, because StatedMultiplier turns down a zero.
  const auto numerator = std::max<std::int64_t>(std::llround(rate * 1000), 1);
  const std::int64_t common = std::gcd(numerator, denominator);
  return std::to_string(numerator / common) + ' ' + std::to_string(denominator / common);
}

void DeclareParameter(XmlElement* root, const char* name, const std::string& value) {
  if (root->Attribute("xmlns:ttp") == nullptr) {
    root->SetAttribute("xmlns:ttp", "http://www.w3.org/ns/ttml#parameter");
  }
  root->SetAttribute(name, value.c_str());
}

// States the rate rounded up and a multiplier that brings it back down: 29.97 becomes 30 with
// "1000 1001". The cap keeps the whole rate within 32 bits. For a whole rate an old multiplier is
// deleted, as it would scale the new rate.
void DeclareFrameRate(XmlElement* root, double rate) {
  rate = std::min<double>(rate, INT32_MAX);
  const auto wholeRate = static_cast<std::int64_t>(std::ceil(rate));
  DeclareParameter(root, "ttp:frameRate", std::to_string(wholeRate));
  if (rate == std::ceil(rate)) return root->DeleteAttribute("ttp:frameRateMultiplier");
  DeclareParameter(root, "ttp:frameRateMultiplier", MultiplierText(rate, wholeRate));
}

// Reading

std::size_t FieldLength(TextView text) {
  const auto endsField = [](char16_t unit) { return unit == u':' || unit == u'.' || unit == u','; };
  return std::ranges::find_if(text, endsField) - text.begin();
}

// The milliseconds of the digits after a decimal point, down to the nanosecond.
double FractionMs(TextView text) {
  std::int32_t nanoseconds = 0;
  // The weight reaches 0 after nine digits, so further ones add nothing and the sum stays below
  // 1e9, within 32 bits. "074" gives 74,000,000 ns, or 74 ms.
  std::int32_t weight = 100'000'000;
  for (const char16_t unit : text) {
    if (!IsDigit(unit)) break;
    nanoseconds += (unit - u'0') * weight;
    weight /= 10;
  }
  return nanoseconds / 1e6;
}

// The shift moves the decimal point: "1.5" with a shift of 3 is 1500.
double Decimal(TextView text, int decimalShift = 0) {
  WideString number(text);
  std::ranges::replace(number, u',', u'.');
  return wideToDouble(number, decimalShift);
}

// Seconds that were printed from a double ("100.099999999999994") mean the whole millisecond.
double SecondsToMs(TextView seconds) {
  const double ms = Decimal(seconds, 3);
  return std::abs(ms - std::round(ms)) < 1e-6 ? std::round(ms) : ms;
}

double TicksToMs(std::int64_t ticks, std::int64_t rate) {
  // Whole seconds are split off, so that only the remainder is scaled as a fraction. At 10,000,000
  // ticks a second, 15,000,000 ticks are 1 s and 500 ms. The rate must not be 0.
  const std::int64_t seconds = ticks / rate;
  const double rest = static_cast<double>(ticks % rate) * 1000 / static_cast<double>(rate);
  return static_cast<double>(seconds) * 1000 + rest;
}

double Milliseconds(TextView text, FourthField fourth, const TimeBase& base) {
  // "ms" is tested before "s", since "250ms" ends in both.
  if (text.ends_with(u"ms")) return Decimal(text);
  if (text.ends_with(u's')) return SecondsToMs(text);
  if (text.ends_with(u'm')) return SecondsToMs(text) * 60;
  if (text.ends_with(u'h')) return SecondsToMs(text) * 3600;
  if (text.ends_with(u't')) return TicksToMs(wideToLongLong(text), base.TickRate);
  if (text.ends_with(u'f')) {
    // The shift by 3 makes the quotient milliseconds: "30f" at 30 with a multiplier of 1000/1001
    // is 30000 / 30 * 1.001 = 1001 ms.
    return RoundHalfUp(Decimal(text, 3) / base.FrameRate / base.FrameRateMultiplier);
  }
  const bool frames = fourth == FourthField::Frames;
  const auto rate = frames ? std::optional(base.EffectiveFrameRate()) : std::nullopt;
  return ReadClockTime(text, rate, base.Labels).Milliseconds;
}

// The forms of times

// Takes a run of `least` to `most` digits off the front of the text.
bool TakeDigits(TextView& text, std::size_t least, std::size_t most = SIZE_MAX) {
  // The whole run is measured, so a longer one fails instead of being cut: "123" does not pass for
  // two digits. On failure the text is left as it was.
  const auto digits =
      static_cast<std::size_t>(std::ranges::find_if_not(text, IsDigit) - text.begin());
  if (digits < least || digits > most) return false;
  text.remove_prefix(digits);
  return true;
}

bool Take(TextView& text, char16_t unit) {
  if (!text.starts_with(unit)) return false;
  text.remove_prefix(1);
  return true;
}

// Takes a decimal fraction off the front, if there is one; false for a decimal mark alone.
bool TakeFraction(TextView& text) {
  return !(Take(text, u'.') || Take(text, u',')) || TakeDigits(text, 1);
}

// "HH:MM:SS", then a fraction or frames, "HH:MM:SS.5" or "HH:MM:SS:15.1" (TTML 1.0, 10.3.1).
bool IsClockTime(TextView text) {
  // The number of digits is checked, not the range: "00:75:00" passes.
  if (!TakeDigits(text, 2) || !Take(text, u':') || !TakeDigits(text, 2, 2) || !Take(text, u':') ||
      !TakeDigits(text, 2, 2)) {
    return false;
  }
  if (Take(text, u':') && !TakeDigits(text, 2)) return false;
  return TakeFraction(text) && text.empty();
}

// A count and its metric, "1.5s" or "250ms" (TTML 1.0, 10.3.1).
bool IsOffsetTime(TextView text) {
  constexpr TextView kMetrics[] = {u"h", u"m", u"s", u"ms", u"f", u"t"};
  return TakeDigits(text, 1) && TakeFraction(text) &&
         std::ranges::find(kMetrics, text) != std::end(kMetrics);
}

// Seconds, "9.400"; minutes and seconds, "3:42.074"; hours, minutes and seconds, "1:02:03.074".
bool IsAppleTime(TextView text) {
  const std::size_t length = text.size();
  if (!TakeDigits(text, 1)) return false;
  const std::size_t leading = length - text.size();
  if (Take(text, u':')) {
    if (!TakeDigits(text, 2, 2)) return false;
    // Minutes have one or two digits; hours have any number, and minutes and seconds after them.
    const bool hours = Take(text, u':');
    // "123:45:06" passes and "123:45" does not.
    if (hours ? !TakeDigits(text, 2, 2) : leading > 2) return false;
  }
  return TakeFraction(text) && text.empty();
}

TimeForm FormOf(TextView text, TimeForm otherwise) {
  if (text.ends_with(u"ms")) return TimeForm::Milliseconds;
  if (text.ends_with(u's')) return TimeForm::Seconds;
  if (text.ends_with(u't')) return TimeForm::Ticks;
  // The length is tested first, which keeps the indexes in range. "00:00:01.000" has 12 units.
  const bool exactClock =
      text.size() == 12 && text[2] == u':' && text[5] == u':' && text[8] == u'.';
  return exactClock ? TimeForm::ClockMilliseconds : otherwise;
}

// Writing

// To the millisecond, without the zeros at the end of the fraction: "1s", "1.5s", "1500ms".
WideString FormatOffset(double ms, int decimals, TextView metric) {
  WideString text = doubleToWStr(std::round(ms) / std::pow(10, decimals), decimals);
  // Without decimals the zeros belong to the number: 1500 must not become 15.
  if (decimals > 0) {
    while (text.ends_with(u'0')) text.pop_back();
    if (text.ends_with(u'.')) text.pop_back();
  }
  return text.append(metric);
}

// The nearest tick, which reads back as the same millisecond.
WideString FormatTicks(std::int64_t ms, std::int64_t rate) {
  const std::int64_t seconds = ms / 1000;
  const double rest = static_cast<double>(ms % 1000) * static_cast<double>(rate) / 1000;
  const double ticks = static_cast<double>(seconds) * static_cast<double>(rate) + RoundHalfUp(rest);
  return intToWStr(SaturatingCast<std::int64_t>(ticks)) + u't';
}

// Frame numbers run up to the stated rate, so a multiplier counts only while it leaves as many.
double CountedFrameRate(const TimeBase& base) {
  const double effective = base.FrameRate * base.FrameRateMultiplier;
  // 30 with 1000/1001 is about 29.97, which rounds up to 30 again, so 29.97 is used. 30 with 1/2
  // is 15, so 30 stays.
  return std::ceil(effective) == base.FrameRate ? effective : base.FrameRate;
}

}  // namespace

TimeBase TimeBase::Of(const XmlElement* root) {
  const double frameRate = StatedFrameRate(root);
  const std::int64_t tickRate = StatedTickRate(root);
  const bool stated = IsUsableFrameRate(frameRate);
  // The multiplier belongs to the stated rate, so it is not applied to the rate from the settings.
  return {stated ? frameRate : CurrentSettings().FrameRate, stated ? StatedMultiplier(root) : 1,
          tickRate > 0 ? tickRate : kDefaultTickRate, StatedFrameLabels(root)};
}

// Each field read moves the earlier ones a place up, so the last whole field is seconds however
// many there are. "3:42.074" goes from 0:0:3 to 0:3:42, stops at the decimal mark and adds 74 ms.
// In "01:02:03:15" the 15 is a frame number if a rate is given, or else the clock's fraction.
TimeCode ReadClockTime(TextView text, std::optional<double> frameRate, FrameLabels labels) {
  ClockTime clock;
  bool decimal = false;
  for (int field = 0; field < 3; ++field) {
    const std::size_t length = FieldLength(text);
    // A point or comma before the last field is a decimal mark; before an earlier one it parts
    // fields as a colon does.
    if (decimal && length == text.size()) break;
    clock = {clock.Minutes, clock.Seconds, wideToInt(text)};
    if (length == text.size()) return clock.ToTimeCode();
    decimal = text[length] != u':';
    text.remove_prefix(length + 1);
  }
  if (decimal) return {clock.ToTimeCode().Milliseconds + FractionMs(text)};
  clock.Fraction = wideToInt(text);
  return frameRate ? FromFrameLabel(clock, *frameRate, labels) : clock.ToTimeCode();
}

TimeCode ReadTimeExpression(TextView text, FourthField fourth, const TimeBase& base) {
  return {std::clamp(Milliseconds(TrimBothCopy(text), fourth, base), -kLatestMs, kLatestMs)};
}

bool IsLyricTime(TextView text) {
  text = TrimBothCopy(text);
  return IsClockTime(text) || IsOffsetTime(text) || IsAppleTime(text);
}

// Unlike ReadTimeExpression, this changes TimeExpressionMode. A form that FormOf does not single
// out, such as "2h" or a clock time with frames, leaves the mode as it was.
TimeCode ParseTimeExpression(TextView text, FourthField fourth, const TimeBase& base) {
  TimeExpressionMode = FormOf(TrimBothCopy(text), TimeExpressionMode);
  return ReadTimeExpression(text, fourth, base);
}

WideString FormatClockMilliseconds(TimeCode time) { return ClockTime::Of(time).Format(u'.', 3); }

WideString FormatTimeExpression(TimeCode time, const TimeBase& base) {
  const double ms = time.Clamped().Milliseconds;
  switch (TimeExpressionMode) {
    case TimeForm::Seconds:
      return FormatOffset(ms, 3, u"s");
    case TimeForm::Milliseconds:
      return FormatOffset(ms, 0, u"ms");
    case TimeForm::Ticks:
      return FormatTicks(time.Clamped().WholeMs(), base.TickRate);
    case TimeForm::ClockMilliseconds:
      return FormatClockMilliseconds(time);
    case TimeForm::Frames:
      break;
  }
  return FormatFrameTimeCode(time, CountedFrameRate(base), base.Labels);
}

void DeclareFrameRate(XmlElement* root) {
  // A usable rate that the root already states is kept, along with its multiplier.
  if (!IsUsableFrameRate(StatedFrameRate(root))) {
    DeclareFrameRate(root, CurrentSettings().FrameRate);
  }
}

// The other forms need no rate. The tick rate declared here is the one TimeBase::Of falls back on,
// so ticks counted with a base read before this call keep their meaning.
void DeclareTimeBase(XmlElement* root) {
  if (TimeExpressionMode == TimeForm::Frames) {
    DeclareFrameRate(root);
  } else if (TimeExpressionMode == TimeForm::Ticks && StatedTickRate(root) <= 0) {
    DeclareParameter(root, "ttp:tickRate", std::to_string(kDefaultTickRate));
  }
}

}  // namespace mivo::Ttml
