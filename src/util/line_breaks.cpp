/*
 * Rewrites the CR and LF units of a text in place. The blank-line functions look for two CR LF
 * pairs in a row, so lone breaks count for them only once normalized.
 */
#include "util/line_breaks.h"

#include "util/text.h"

namespace mivo::Utility {
namespace {

constexpr TextView kBlankLine = u"\r\n\r\n";

// The next CR must stand directly before the next LF: in "a\r\r\n" they are at 1 and 3, so a break
// is alone.
bool HasLoneBreak(TextView text) {
  for (std::size_t at = 0;;) {
    const std::size_t cr = Find(text, u'\r', at);
    const std::size_t lf = Find(text, u'\n', at);
    if (cr == kNotFound) return lf != kNotFound;
    if (lf != cr + 1) return true;
    at = lf + 1;
  }
}

}  // namespace

void NormalizeLineBreaks(WideString& text) {
  if (!HasLoneBreak(text)) return;
  WideString result;
  result.reserve(text.size() + CrLf.size());
  char16_t previous = 0;
  for (const char16_t unit : text) {
    if (!IsLineBreak(unit)) {
      result += unit;
    } else if (unit == u'\r' || previous != u'\r') {
      result += CrLf;
    }
    previous = unit;
  }
  text = std::move(result);
}

void HalveBlankLines(WideString& text) { ReplaceAllInPlace(text, kBlankLine, CrLf); }

void RemoveBlankLines(WideString& text) {
  if (!ContainsText(text, kBlankLine)) return;
  WideString result;
  for (const char16_t unit : text) {
    result += unit;
    // Dropping the second pair at once lets a third meet the first, so a run of any length ends as
    // one.
    if (result.ends_with(kBlankLine)) result.erase(result.size() - CrLf.size());
  }
  text = std::move(result);
}

}  // namespace mivo::Utility
