#pragma once

#include <mivo/wide_string.h>

#include <string_view>

// Wide text and the classes of its units. All of it is ASCII-only on purpose: no result of the
// library may depend on the host's locale.

namespace mivo {

using TextView = std::u16string_view;

/// The position that a failed search gives.
inline constexpr std::size_t kNotFound = TextView::npos;

inline constexpr char16_t kReplacementCharacter = 0xFFFD;

/// Tab, line feed, vertical tab, form feed, carriage return or space.
constexpr bool IsBlank(char16_t unit) { return unit == u' ' || (unit >= u'\t' && unit <= u'\r'); }
constexpr bool IsLineBreak(char16_t unit) { return unit == u'\r' || unit == u'\n'; }
constexpr bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
constexpr bool IsUpper(char16_t unit) { return unit >= u'A' && unit <= u'Z'; }
constexpr bool IsLower(char16_t unit) { return unit >= u'a' && unit <= u'z'; }
constexpr bool IsLetter(char16_t unit) { return IsUpper(unit) || IsLower(unit); }
constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

constexpr char16_t ToLower(char16_t unit) {
  return IsUpper(unit) ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

constexpr char16_t ToUpper(char16_t unit) {
  return IsLower(unit) ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

/// The value of a hexadecimal digit, or -1 for any other unit.
constexpr int HexDigitValue(char16_t unit) {
  if (IsDigit(unit)) return unit - u'0';
  const char16_t lower = ToLower(unit);
  return lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

constexpr bool IsHexDigit(char16_t unit) { return HexDigitValue(unit) >= 0; }

/// The units from First to Last, both included.
struct UnitRange {
  char16_t First;
  char16_t Last;

  constexpr bool Holds(char16_t unit) const { return unit >= First && unit <= Last; }
};

WideString wStrToLower(TextView text);
WideString wStrToUpper(TextView text);

}  // namespace mivo
