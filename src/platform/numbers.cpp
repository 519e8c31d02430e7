/*
 * Parses numbers from the front of wide text and formats them back without consulting a locale.
 * The integer and floating-point readers consume their view piece by piece, so blanks, sign and
 * digits must be taken in that order. The integer readers saturate through one 64-bit parser,
 * which also reads the exponents of floating-point text.
 */
#include "platform/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/unicode.h"

namespace mivo {
namespace {

TextView SkipBlanks(TextView text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

// Takes a sign, if there is one, and tells whether it was a minus.
bool TakeSign(TextView& text) {
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);
  return negative;
}

TextView TakeDigits(TextView& text) {
  const TextView digits = text.substr(0, std::ranges::find_if_not(text, IsDigit) - text.begin());
  text.remove_prefix(digits.size());
  return digits;
}

// The unit after the "e" must not be blank, since wideToInt would skip it and take "1e 5" for 1e5.
// A bare "e" gives 0.
std::int32_t ReadExponent(TextView text) {
  const bool present = text.size() >= 2 && ToLower(text[0]) == u'e' && !IsBlank(text[1]);
  return present ? wideToInt(text.substr(1)) : 0;
}

}  // namespace

std::int64_t wideToLongLong(TextView text) noexcept {
  using Limits = std::numeric_limits<std::int64_t>;
  text = SkipBlanks(text);
  const bool negative = TakeSign(text);
  std::int64_t value = 0;
  for (const char16_t unit : text) {
    if (!IsDigit(unit)) break;
    // The digits gather as a positive number, so the magnitude of the 64-bit minimum overflows
    // too, and the limit returned for it is exactly right.
    if (__builtin_mul_overflow(value, 10, &value) ||
        __builtin_add_overflow(value, unit - u'0', &value)) {
      return negative ? Limits::min() : Limits::max();
    }
  }
  return negative ? -value : value;
}

std::int32_t wideToInt(TextView text) noexcept {
  // Clamped while still 64 bits wide; casting 2147483648 directly would turn it negative.
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(wideToLongLong(text), INT32_MIN, INT32_MAX));
}

double wideToDouble(TextView text, int decimalShift) {
  text = SkipBlanks(text);
  const bool negative = TakeSign(text);
  std::string digits = wideToString(TakeDigits(text));
  std::int64_t exponent = decimalShift;
  if (text.starts_with(u'.')) {
    text.remove_prefix(1);
    const TextView fraction = TakeDigits(text);
    digits += wideToString(fraction);
    // The fraction's digits join the whole ones and the exponent makes up for it: "1.001" shifted
    // by 3 becomes 1001 with exponent 3 - 3 = 0.
    exponent -= std::ssize(fraction);
  }
  // Without leading zeros, digit count plus exponent shows whether an out-of-range number is huge
  // or tiny: "1e400" gives the maximum, "1e-400" gives 0. Text of zeros alone is erased entirely.
  digits.erase(0, digits.find_first_not_of('0'));
  if (digits.empty()) return 0;
  exponent += ReadExponent(text);

  // from_chars leaves this in place when the number is out of range.
  double value = std::ssize(digits) + exponent > 0 ? std::numeric_limits<double>::max() : 0;
  digits += 'e';
  digits += fmt::format_int(exponent).c_str();
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return negative ? -value : value;
}

std::uint32_t wideHexToUInt(TextView text) noexcept {
  std::uint32_t value = 0;
  for (const char16_t unit : SkipBlanks(text)) {
    const int digit = HexDigitValue(unit);
    if (digit < 0) break;
    // Earlier digits fall off the top, so "123456789" gives 0x23456789.
    value = value << 4 | digit;
  }
  return value;
}

void AppendInt(WideString& text, std::int64_t value, int width) {
  if (width == 2 && value >= 0 && value < 100) {  // nearly every field of every time
    text += static_cast<char16_t>(u'0' + value / 10);
    text += static_cast<char16_t>(u'0' + value % 10);
    return;
  }
  const fmt::format_int formatted(value);
  std::string_view digits(formatted.data(), formatted.size());
  if (value < 0) {
    text += u'-';
    digits.remove_prefix(1);
  }
  // The size still includes the minus sign, so -5 at width 3 becomes "-05".
  for (auto length = static_cast<int>(formatted.size()); length < width; ++length) text += u'0';
  for (const char digit : digits) text += static_cast<char16_t>(digit);
}

// Goes from the highest digit down; `digits` must not exceed 8, or the shift would be as wide as
// the value.
void AppendHex(WideString& text, std::uint32_t value, int digits) {
  while (digits-- > 0) text += u"0123456789ABCDEF"[value >> 4 * digits & 0xF];
}

WideString intToWStr(std::int64_t value, int width) {
  WideString text;
  AppendInt(text, value, width);
  return text;
}

// to_chars, because {fmt} falls back to big-number arithmetic for a whole number.
WideString doubleToWStr(double value, int decimals) {
  // The largest double has max_exponent10 + 1 digits before the point; the other two places are
  // for sign and point.
  constexpr int kSignDigitsAndPoint = std::numeric_limits<double>::max_exponent10 + 3;
  std::string digits(kSignDigitsAndPoint + decimals, '\0');
  char* const first = digits.data();
  const auto result =
      std::to_chars(first, first + digits.size(), value, std::chars_format::fixed, decimals);
  return stringToWide({first, result.ptr});
}

}  // namespace mivo
