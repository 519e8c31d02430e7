#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

#include "platform/wide_text.h"

// Numbers to and from text, whatever the host's locale. The readers skip leading blanks and give
// the number that the text begins with, or 0 when there is none; they saturate and never throw.

namespace mivo {

std::int32_t wideToInt(TextView text) noexcept;
std::int64_t wideToLongLong(TextView text) noexcept;

/// The number times ten to the power of `decimalShift`. Shifting the digits is exact where
/// multiplying is not: "1.001" shifted by 3 is 1001, while 1.001 * 1000 falls just short of it.
double wideToDouble(TextView text, int decimalShift = 0);

/// The low 32 bits of the hexadecimal number that the text begins with.
std::uint32_t wideHexToUInt(TextView text) noexcept;

/// Appends the number as "%0*d" does: a minus sign counts toward the width.
void AppendInt(WideString& text, std::int64_t value, int width = 0);

/// Appends the low `digits` hexadecimal digits of the number, in upper case.
void AppendHex(WideString& text, std::uint32_t value, int digits);

WideString intToWStr(std::int64_t value, int width = 0);

/// The number as "%.*f" gives it, always with "." as the decimal separator.
WideString doubleToWStr(double value, int decimals = 6);

/// The value truncated toward zero and held within plus and minus the type's maximum, so that the
/// result can always be negated. NaN gives 0.
template <std::signed_integral Integer>
constexpr Integer SaturatingCast(double value) {
  constexpr Integer kMax = std::numeric_limits<Integer>::max();
  constexpr auto kLimit = static_cast<double>(kMax);
  if (value > -kLimit && value < kLimit) return static_cast<Integer>(value);
  return value > 0 ? kMax : value < 0 ? -kMax : 0;
}

}  // namespace mivo
