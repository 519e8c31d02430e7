#include "formats/text/csv_text.h"

#include "util/escapes.h"
#include "util/rebreak.h"
#include "util/text.h"

namespace mivo::csv {
namespace {

using namespace Utility;

constexpr char16_t kQuote = u'"';
constexpr TextView kOneQuote = u"\"";
constexpr TextView kTwoQuotes = u"\"\"";

// A text this long takes no further lines: a quote left open must not swallow a whole file.
constexpr std::size_t kFullTextLength = 300;

constexpr int kMaxLineLength = 80;
constexpr int kMinLengthToBreak = 10;

bool HasOddQuotes(TextView text) { return CountSubstring(text, kOneQuote) % 2 != 0; }
bool EndsWithQuote(TextView line) { return TrimRightCopy(line).ends_with(kQuote); }

TextView WithoutClosingQuote(TextView line) {
  return EndsWithQuote(line) ? line.substr(0, line.rfind(kQuote)) : line;
}

void AppendFurtherLine(WideString& text, TextView line, Indentation indentation) {
  text += CrLf;
  const bool keep = indentation == Indentation::Keep;
  AppendReplaced(text, keep ? line : TrimBothCopy(line), kTwoQuotes, kOneQuote);
  if (keep) TrimBoth(text);
}

// The length of the quoted field that the text begins with, if all quotes inside it are doubled.
std::optional<std::size_t> WellQuotedLength(TextView fields) {
  std::size_t quote = Find(fields, kQuote, 1);
  while (quote != kNotFound && HasAt(fields, quote + 1, kQuote)) {
    quote = Find(fields, kQuote, quote + 2);
  }
  if (quote == kNotFound) return std::nullopt;
  const TextView rest = TrimLeftCopy(fields.substr(quote + 1));
  if (!rest.empty() && !rest.starts_with(u',')) return std::nullopt;
  return quote + 1;
}

// With undoubled quotes, only the opening of the next field tells where one ends.
std::size_t LooselyQuotedLength(TextView fields) {
  for (std::size_t quote = 0; (quote = Find(fields, kQuote, quote + 1)) != kNotFound;) {
    const TextView rest = TrimLeftCopy(fields.substr(quote + 1));
    if (rest.starts_with(u',') && TrimLeftCopy(rest.substr(1)).starts_with(kQuote)) {
      return quote + 1;
    }
  }
  return fields.size();
}

// Each comma after a quoted field is a line break.
void TakeQuotedLine(TextView& fields, WideString& text) {
  const std::optional<std::size_t> wellQuoted = WellQuotedLength(fields);
  const std::size_t length = wellQuoted ? *wellQuoted : LooselyQuotedLength(fields);
  text += UnquoteCsvField(fields.substr(0, length));
  fields = TrimLeftCopy(fields.substr(length));
  for (; fields.starts_with(u','); fields = TrimLeftCopy(fields.substr(1))) text += CrLf;
}

// Commas outside quotes may be the text's own, so they stay.
void TakeBareText(TextView& fields, WideString& text) {
  const std::size_t comma = Find(fields, u",\"");
  const std::size_t length = comma == kNotFound ? fields.size() : comma + 1;
  AppendReplaced(text, fields.substr(0, length), kTwoQuotes, kOneQuote);
  fields.remove_prefix(length);
}

}  // namespace

void AppendTextField(WideString& file, TextView text) {
  file += kQuote;
  AppendReplaced(file, ReplaceAllCopy(TrimBothCopy(text), CrLf, u"\n"), kOneQuote, kTwoQuotes);
  file += kQuote;
}

void AppendLineFields(WideString& file, TextView text) {
  std::vector<TextView> lines = SplitLines(TrimBothCopy(text));
  WideString rebroken;
  if (lines.size() > 2) {
    rebroken = RebreakText(text, kMaxLineLength, kMinLengthToBreak);
    lines = SplitLines(TrimBothCopy(rebroken));
  }
  file += kQuote;
  if (!lines.empty()) AppendReplaced(file, lines[0], kOneQuote, kTwoQuotes);
  file += u"\",\"";
  // A short dialogue is not re-broken; its further speakers share the second line.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (i > 1) file += u' ';
    AppendReplaced(file, lines[i], kOneQuote, kTwoQuotes);
  }
  file += kQuote;
}

TextView DropEmptyColumns(TextView field, char16_t separator) {
  field = TrimLeftCopy(field, separator);
  const bool insideQuotes = field.starts_with(kQuote) && HasOddQuotes(field);
  return insideQuotes ? field : TrimRightCopy(field, separator);
}

// A line may end in a quote of the text, so the quotes must also pair up. Where they never do,
// they were not doubled, and the first line that ends in one is the last.
std::optional<std::size_t> CountFurtherLines(TextView field, Lines following) {
  if (!field.starts_with(kQuote)) return 0;
  std::optional<std::size_t> firstEndingInQuote;
  bool open = false;
  for (std::size_t count = 0; count <= following.size(); ++count) {
    const TextView line = count == 0 ? field : following[count - 1];
    open = open != HasOddQuotes(line);
    if (!EndsWithQuote(line)) continue;
    if (!open) return count;
    if (!firstEndingInQuote) firstEndingInQuote = count;
  }
  return firstEndingInQuote;
}

WideString ReadTextField(TextView field, Lines further, Indentation indentation) {
  if (further.empty()) return UnquoteCsvField(EndsWithQuote(field) ? TrimRightCopy(field) : field);
  WideString text = ReplaceAllCopy(field.substr(1), kTwoQuotes, kOneQuote);
  for (const TextView& line : further) {
    if (text.size() >= kFullTextLength) break;
    if (indentation == Indentation::Keep ? IsAllBlank(line) : line.empty()) continue;
    const bool last = &line == &further.back();
    AppendFurtherLine(text, last ? WithoutClosingQuote(line) : line, indentation);
  }
  return text;
}

// A quoted field may hold line breaks (RFC 4180, section 2, rule 6); they stay in the text.
WideString CleanField(TextView fields, Lines further) {
  fields = TrimBothCopy(fields);
  WideString joined;
  if (!further.empty()) {
    joined = fields;
    for (const TextView line : further) {
      if (!IsAllBlank(line)) Append(joined, CrLf, TrimRightCopy(line));
    }
    fields = joined;
  }
  WideString text;
  while (!fields.empty()) {
    if (fields.starts_with(kQuote)) {
      TakeQuotedLine(fields, text);
    } else {
      TakeBareText(fields, text);
    }
  }
  TrimBoth(text);
  return text;
}

}  // namespace mivo::csv
