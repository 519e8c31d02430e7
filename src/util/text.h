#pragma once

#include <algorithm>
#include <concepts>
#include <span>
#include <vector>

#include "platform/wide_text.h"

// Searching, trimming, splitting and replacing wide text. Results that are views live as long as
// the text they were taken from.

namespace mivo::Utility {

inline constexpr TextView CrLf = u"\r\n";

// Searching

/// As TextView::find, several times as fast.
std::size_t Find(TextView text, char16_t unit, std::size_t from = 0);
std::size_t Find(TextView text, TextView part, std::size_t from = 0);

inline bool ContainsChar(TextView text, char16_t unit) { return Find(text, unit) != kNotFound; }

inline bool ContainsText(TextView text, TextView part) {
  return !text.empty() && Find(text, part) != kNotFound;
}

/// The number of occurrences, overlapping ones included.
std::size_t CountSubstring(TextView text, TextView part);

// Testing

constexpr bool IsNotBlank(char16_t unit) { return !IsBlank(unit); }

/// Whether the text is empty or holds only blanks.
constexpr bool IsAllBlank(TextView text) { return std::ranges::all_of(text, IsBlank); }

/// Whether the text is one or more decimal digits and nothing else.
constexpr bool IsAllDigits(TextView text) {
  return !text.empty() && std::ranges::all_of(text, IsDigit);
}

/// Whether the text reaches to `index` and has `unit` there.
constexpr bool HasAt(TextView text, std::size_t index, char16_t unit) {
  return index < text.size() && text[index] == unit;
}

constexpr bool IsOneOf(char16_t unit, TextView set) { return set.find(unit) != kNotFound; }

/// Equality that ignores the case of the letters A to Z.
constexpr bool EqualsNoCase(TextView a, TextView b) {
  return std::ranges::equal(a, b, {}, ToUpper, ToUpper);
}

constexpr bool StartsWithChar(TextView text, char16_t unit) { return text.starts_with(unit); }
constexpr bool EndsWithChar(TextView text, char16_t unit) { return text.ends_with(unit); }

enum class Case { Exact, Ignored };

constexpr bool StartsWithText(TextView text, TextView prefix, Case letterCase = Case::Exact) {
  if (text.empty()) return false;
  return letterCase == Case::Exact ? text.starts_with(prefix)
                                   : EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

constexpr bool EndsWithText(TextView text, TextView suffix, Case letterCase = Case::Exact) {
  return text.size() >= suffix.size() && !text.empty() &&
         (suffix.empty() ||
          StartsWithText(text.substr(text.size() - suffix.size()), suffix, letterCase));
}

// Trimming. Each function removes the run of one unit, or of blanks when given kBlanks.

inline constexpr char16_t kBlanks = 0;

constexpr bool IsNotTrimChar(char16_t unit, char16_t trimmed) {
  return trimmed == kBlanks ? IsNotBlank(unit) : unit != trimmed;
}

[[nodiscard]] constexpr TextView TrimLeftCopy(TextView text, char16_t unit = kBlanks) {
  while (!text.empty() && !IsNotTrimChar(text.front(), unit)) text.remove_prefix(1);
  return text;
}

[[nodiscard]] constexpr TextView TrimRightCopy(TextView text, char16_t unit = kBlanks) {
  while (!text.empty() && !IsNotTrimChar(text.back(), unit)) text.remove_suffix(1);
  return text;
}

[[nodiscard]] constexpr TextView TrimBothCopy(TextView text, char16_t unit = kBlanks) {
  return TrimLeftCopy(TrimRightCopy(text, unit), unit);
}

void TrimLeft(WideString& text, char16_t unit = kBlanks);
void TrimRight(WideString& text, char16_t unit = kBlanks);
void TrimBoth(WideString& text, char16_t unit = kBlanks);

/// Takes the prefix off the text, if the text begins with it, and tells whether it did.
constexpr bool RemovePrefix(TextView& text, TextView prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Splitting

enum class EmptyPieces { Keep, Drop };

/// Appends the pieces that the separator ends, as a line reader sees them: an empty text has
/// none, and a separator at the end starts no further piece.
void SplitInto(TextView text, char16_t separator, std::vector<TextView>& pieces,
               EmptyPieces empties = EmptyPieces::Keep);
std::vector<TextView> SplitAt(TextView text, char16_t separator,
                              EmptyPieces empties = EmptyPieces::Keep);

/// The pieces between units of the set: always one more than there are separators.
std::vector<TextView> SplitAtAny(TextView text, TextView separators,
                                 EmptyPieces empties = EmptyPieces::Keep);

/// The lines of a cue text that are not empty, whichever way they are broken.
std::vector<TextView> SplitLines(TextView text);

// A view of a temporary string would dangle.
void TrimLeftCopy(std::same_as<WideString> auto&&, char16_t = kBlanks) = delete;
void TrimRightCopy(std::same_as<WideString> auto&&, char16_t = kBlanks) = delete;
void TrimBothCopy(std::same_as<WideString> auto&&, char16_t = kBlanks) = delete;
void SplitAt(std::same_as<WideString> auto&&, char16_t, EmptyPieces = {}) = delete;
void SplitAtAny(std::same_as<WideString> auto&&, TextView, EmptyPieces = {}) = delete;
void SplitLines(std::same_as<WideString> auto&&) = delete;

// Joining and replacing

/// Appends each of the parts: texts or single units.
void Append(WideString& text, const auto&... parts) { ((text += parts), ...); }

/// Appends the line, after a line break unless the text is empty.
inline void AppendLine(WideString& text, TextView line) {
  Append(text, text.empty() ? TextView() : CrLf, line);
}

[[nodiscard]] WideString Concat(const auto&... parts) {
  WideString text;
  Append(text, parts...);
  return text;
}

/// One pass from left to right; inserted text is not searched again. An empty `from` is not found.
void ReplaceAllInPlace(WideString& text, TextView from, TextView to);
[[nodiscard]] WideString ReplaceAllCopy(TextView text, TextView from, TextView to);
[[nodiscard]] WideString ReplaceAllWithChar(TextView text, TextView from, char16_t unit);

/// Appends `text` to `result` with the replacement made on the way.
void AppendReplaced(WideString& result, TextView text, TextView from, TextView to);

struct Replacement {
  TextView From;
  TextView To;
};

/// One whole pass for each row, in order.
void ReplaceEach(WideString& text, std::span<const Replacement> replacements);

}  // namespace mivo::Utility
