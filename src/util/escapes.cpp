/*
 * Turns HTML character references into characters, and cue text into escaped markup. Decoding goes
 * from one "&" to the next, where AppendCharacterReference hands the rest to the numeric or the
 * named reader. Both readers append to the caller's string and return the units taken after their
 * prefix; 0 means no reference and nothing appended. Escaping goes from tag to tag instead, and
 * escapes the stretches between the tags it keeps.
 */
#include "util/escapes.h"

#include <algorithm>
#include <iterator>

#include "platform/unicode.h"
#include "util/markup.h"
#include "util/named_character_references.h"
#include "util/text.h"

namespace mivo::Utility {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
// Bounds the run that AppendNamedReference examines, and so its tries at each "&".
constexpr std::size_t kLongestName = 32;

struct Remap {
  char32_t Number;
  char16_t Unit;
};

// HTML reads the numbers of the C1 controls as the Windows-1252 characters that pages meant.
constexpr Remap kWindows1252[] = {
    {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020},
    {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152},
    {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022},
    {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
    {0x9C, 0x0153}, {0x9E, 0x017E}, {0x9F, 0x0178}};

constexpr bool IsAlphanumeric(char16_t unit) { return IsLetter(unit) || IsDigit(unit); }

// What HTML makes of the number of a numeric reference.
char32_t CodePointOfNumber(char32_t number) {
  if (number == 0 || number > kLastCodePoint || IsHighSurrogate(number) || IsLowSurrogate(number)) {
    return kReplacementCharacter;
  }
  // "&#150;" is 0x96 and becomes 0x2013; a number that the table lacks, such as 0x81, stays as it
  // is.
  const auto* remap = std::ranges::find(kWindows1252, number, &Remap::Number);
  return remap == std::end(kWindows1252) ? number : remap->Unit;
}

// `text` begins after "&#". A reference without digits is none.
std::size_t AppendNumericReference(WideString& result, TextView text) {
  const bool hex = text.starts_with(u'x') || text.starts_with(u'X');
  const int base = hex ? 16 : 10;
  std::size_t at = hex ? 1 : 0;
  char32_t number = 0;
  for (; at < text.size() && (hex ? IsHexDigit(text[at]) : IsDigit(text[at])); ++at) {
    // Held at one past the last code point, so that a long row of digits cannot wrap round to a
    // valid number: 0x110000 * 16 + 15 still fits in 32 bits.
    number = std::min<char32_t>(number * base + HexDigitValue(text[at]), kLastCodePoint + 1);
  }
  // Still at the first place for a digit: "&#;" and "&#x;" stay text.
  if (at == (hex ? 1U : 0U)) return 0;
  if (HasAt(text, at, u';')) ++at;
  AppendCodePoint(result, CodePointOfNumber(number));
  return at;
}

// `text` begins after "&". The longest name that HTML knows wins, as "&notin;" against "&not".
std::size_t AppendNamedReference(WideString& result, TextView text) {
  const auto runEnd = std::ranges::find_if_not(text.substr(0, kLongestName), IsAlphanumeric);
  const TextView run(text.begin(), runEnd);
  const auto append = [&result](const NamedCharacterReference& reference) {
    AppendCodePoint(result, reference.First);
    if (reference.Second != 0) AppendCodePoint(result, reference.Second);
  };
  // With a ";" the whole run is tried first. If it is unknown, the loop below may still find an
  // older name at its start: "&notit;" gives the sign of "&not" and leaves "it;".
  if (HasAt(text, run.size(), u';')) {
    if (const auto* reference = FindNamedCharacterReference(run)) {
      append(*reference);
      return run.size() + 1;
    }
  }
  for (std::size_t length = run.size(); length > 0; --length) {
    const TextView name = run.substr(0, length);
    // Each older name must also be in the full table, since the result of the lookup is used
    // unchecked.
    if (IsLegacyCharacterReferenceName(name)) {
      append(*FindNamedCharacterReference(name));
      return length;
    }
  }
  return 0;
}

void AppendEscapedText(WideString& result, TextView text) {
  for (const char16_t unit : text) {
    switch (unit) {
      case u'&':
        result += u"&amp;";
        break;
      case u'<':
        result += u"&lt;";
        break;
      case u'>':
        result += u"&gt;";
        break;
      default:
        result += unit;
    }
  }
}

}  // namespace

std::size_t AppendCharacterReference(WideString& result, TextView text) {
  if (!text.starts_with(u'&')) return 0;
  const std::size_t taken = HasAt(text, 1, u'#') ? AppendNumericReference(result, text.substr(2))
                                                 : AppendNamedReference(result, text.substr(1));
  // The readers count from after "&" or "&#": for "&#169;" the numeric one returns 4, and 2 more
  // make 6.
  return taken == 0 ? 0 : taken + (text[1] == u'#' ? 2 : 1);
}

WideString DecodeCharacterReferences(TextView text) {
  WideString result;
  result.reserve(text.size());
  for (std::size_t amp; (amp = Find(text, u'&')) != kNotFound;) {
    result += text.substr(0, amp);
    text.remove_prefix(amp);
    const std::size_t taken = AppendCharacterReference(result, text);
    if (taken == 0) result += u'&';
    // At least one unit goes each time, so the loop ends. Decoded text is not read again:
    // "&amp;lt;" gives "&lt;".
    text.remove_prefix(std::max<std::size_t>(taken, 1));
  }
  result += text;
  return result;
}

void AppendEscapedMarkup(WideString& result, TextView text) {
  std::size_t copied = 0;
  WideString tag;
  for (auto found = FindTag(text); found; found = FindTag(text, found->End)) {
    tag.clear();
    // A refused tag leaves `copied` where it was, so its characters are escaped with the next
    // stretch.
    if (!AppendCommonTag(tag, text, *found)) continue;
    AppendEscapedText(result, text.substr(copied, found->Start - copied));
    result += tag;
    copied = found->End;
  }
  AppendEscapedText(result, text.substr(copied));
}

WideString UnquoteCsvField(TextView field) {
  // The outer quotes must go first: a field of four quotes becomes two, then one. Halving first
  // would leave it empty.
  if (field.starts_with(u'"')) field.remove_prefix(1);
  if (field.ends_with(u'"')) field.remove_suffix(1);
  return ReplaceAllCopy(field, u"\"\"", u"\"");
}

}  // namespace mivo::Utility
