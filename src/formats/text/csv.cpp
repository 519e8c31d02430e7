/*
 * Reads and writes three CSV dialects with one set of methods, steered by a CsvLayout. Parse looks
 * for the first row, then hands each row and the lines up to the next one to ReadRow, which adds
 * the cue and sorts the leftover lines. Two separate counts result: ParseErrorCount for lines that
 * no cue took, and tally_, by which Detect decides after a trial parse. Parse resets both before
 * it reads.
 */
#include "formats/text/csv.h"

#include "core/current_settings.h"
#include "core/frame_time.h"
#include "util/regex.h"
#include "util/text.h"

namespace mivo {

// CsvFormat and RowRegex hold references, so layouts and patterns must outlive the formats; here
// all of them have static storage.
struct CsvLayout {
  enum class Times { Milliseconds, Frames };
  enum class Text { OneField, FieldPerLine };

  TextView Header;
  char16_t Separator;
  const LinePattern& RowRegex;  ///< the columns before the text
  bool Numbered;
  Times TimeColumns;
  Text TextColumns;

  /// Blanks at the ends of a text's further lines and empty columns around it are dropped, and so
  /// is a row that then has no text column.
  bool Tidied;
};

namespace {

using namespace Utility;
using enum CsvLayout::Times;
using enum CsvLayout::Text;

constexpr std::size_t kTimeCodeLength = TextView(u"00:00:00:00").size();

// Whether the line begins with a number, in quotes or not, and the separator.
template <char16_t kSeparator>
bool BeginsWithNumberColumn(TextView line) {
  const auto inNumber = [](char16_t unit) { return IsDigit(unit) || unit == u'"'; };
  // For "12"; with its quotes, the first unit that is neither digit nor quote is at index 4, where
  // the separator must be.
  return HasAt(line, std::ranges::find_if_not(line, inNumber) - line.begin(), kSeparator);
}

bool BeginsWithTimeColumn(TextView line) { return HasAt(line, kTimeCodeLength, u','); }

// Each function accepts every line that its pattern can match, and has to keep doing so when
// either is changed.
constinit const LinePattern CsvRowRegex(R"(^"?\d+"?;"?\d+"?;"?\d+"?;)",
                                        BeginsWithNumberColumn<u';'>);
constinit const LinePattern Csv2RowRegex(R"(^\d+,\d\d:\d\d:\d\d:\d\d,\d\d:\d\d:\d\d:\d\d,)",
                                         BeginsWithNumberColumn<u','>);
constinit const LinePattern Csv3RowRegex(R"(^\d\d:\d\d:\d\d:\d\d,\d\d:\d\d:\d\d:\d\d,)",
                                         BeginsWithTimeColumn);

constexpr CsvLayout kCsv = {
    .Header = uR"(Number;Start time in milliseconds;End time in milliseconds;"Text")",
    .Separator = u';',
    .RowRegex = CsvRowRegex,
    .Numbered = true,
    .TimeColumns = Milliseconds,
    .TextColumns = OneField,
    .Tidied = true};

constexpr CsvLayout kCsv2 = {
    .Header = uR"x(Number,Start time (hh:mm:ss:ff),End time (hh:mm:ss:ff),"Text")x",
    .Separator = u',',
    .RowRegex = Csv2RowRegex,
    .Numbered = true,
    .TimeColumns = Frames,
    .TextColumns = OneField,
    .Tidied = false};

constexpr CsvLayout kCsv3 = {
    .Header = uR"x(Start time (hh:mm:ss:ff),End time (hh:mm:ss:ff),"Line 1","Line 2")x",
    .Separator = u',',
    .RowRegex = Csv3RowRegex,
    .Numbered = false,
    .TimeColumns = Frames,
    .TextColumns = FieldPerLine,
    .Tidied = false};

// The lines from the first row on. Nearly every file of another format passes through this loop.
csv::Lines SkipToRow(csv::Lines lines, const CsvLayout& layout) {
  const auto isRow = [&layout](TextView line) {
    constexpr TextView kShortestRow = u"0;0;0;";
    // The length test must come first, since line[0] may not be read on an empty line. Six
    // characters are the least a Csv row can have; rows of the other layouts are longer.
    return line.size() >= kShortestRow.size() && (IsDigit(line[0]) || line[0] == u'"') &&
           layout.RowRegex.Matches(line);
  };
  return {std::find_if(lines.begin(), lines.end(), isRow), lines.end()};
}

TextView TakeColumn(TextView& row, char16_t separator) {
  const TextView column = row.substr(0, Find(row, separator));
  // The separator must be present, or the prefix would be longer than the row. The row pattern
  // ensures this for the number and time columns: 1;1000;2500; gives "1" and leaves 1000;2500;
  row.remove_prefix(column.size() + 1);
  return column;
}

TimeCode TakeTime(TextView& row, const CsvLayout& layout) {
  const TextView column = TakeColumn(row, layout.Separator);
  if (layout.TimeColumns == Frames) return ReadFrameTimeCode(column, CurrentSettings().FrameRate);
  // The pattern allows quotes around the number, so an opening one is removed before the
  // conversion.
  return {static_cast<double>(wideToLongLong(TrimLeftCopy(column, u'"')))};
}

WideString FormatTime(TimeCode time, const CsvLayout& layout) {
  if (layout.TimeColumns == Frames) return FormatFrameTimeCode(time, CurrentSettings().FrameRate);
  return doubleToWStr(time.Clamped().Milliseconds, 0);
}

// The lines after the first that is not blank.
csv::Lines SkipOneLine(csv::Lines lines) {
  const auto first = std::ranges::find_if_not(lines, IsAllBlank);
  return {first == lines.end() ? first : first + 1, lines.end()};
}

// These mark a DVD authoring script, whose cue lines look like rows of Csv3.
bool IsStyleDirective(TextView line) {
  return line.starts_with(u"$FontName") || line.starts_with(u"$ColorIndex1");
}

}  // namespace

Csv::Csv() : CsvFormat(kCsv) {}
Csv2::Csv2() : CsvFormat(kCsv2) {}
Csv3::Csv3() : CsvFormat(kCsv3) {}

bool CsvFormat::Detect(const InputFile& input) {
  // A file without any row is refused here, before the cost of a trial parse.
  if (SkipToRow(input.Lines(), layout_).empty()) return false;
  TrialParse(input);
  // A tie is refused: one row and one misplaced line are not enough.
  return tally_.Hits > tally_.Misses;
}

bool Csv3::Detect(const InputFile& input) {
  constexpr int kMaxMisses = 20;
  // The base call must stay first, because it fills tally_. A file with 100 rows and 21 misses
  // passes there and fails here.
  return CsvFormat::Detect(input) && tally_.Misses <= kMaxMisses &&
         std::ranges::none_of(input.Lines(), IsStyleDirective);
}

void CsvFormat::Parse(Subtitle& subtitle, const InputFile& input) {
  ParseErrorCount = 0;
  tally_ = {};
  const csv::Lines lines = input.Lines();
  csv::Lines rest = SkipToRow(lines, layout_);
  const csv::Lines preamble(lines.begin(), rest.begin());
  CountErrors(preamble);
  CountMisses(preamble);
  while (!rest.empty()) {
    // Searching from the line after the current row keeps the loop moving. If no row is left, next
    // is empty and starts at the end of the file, so the last row gets all remaining lines.
    const csv::Lines next = SkipToRow(rest.subspan(1), layout_);
    ReadRow(rest.front(), {rest.begin() + 1, next.begin()}, subtitle.Paragraphs);
    rest = next;
  }
  subtitle.NumberFrom(1);
}

// `following` reaches to the next row, which begins a cue even when a quote is still open.
void CsvFormat::ReadRow(TextView row, csv::Lines following, std::vector<Paragraph>& cues) {
  // The number in the file is discarded, as Parse numbers the cues afresh at the end.
  if (layout_.Numbered) TakeColumn(row, layout_.Separator);
  const TimeCode start = TakeTime(row, layout_);
  const TimeCode end = TakeTime(row, layout_);
  const TextView field = layout_.Tidied ? csv::DropEmptyColumns(row, layout_.Separator) : row;
  // Null means that the text opens with a quote and no line up to the next row ends in one. Zero
  // means that the text needs no further line.
  const std::optional<std::size_t> further = csv::CountFurtherLines(field, following);

  // One line after a quoted text is always given the benefit of the doubt.
  const std::size_t explained = further.value_or(0);
  const bool doubtful = explained == 0 && field.starts_with(u'"');
  // With the field "Hello left open, then world" and a stray line, one further line is explained,
  // so only the stray line is a miss.
  CountMisses(doubtful ? SkipOneLine(following) : following.subspan(explained));
  // Rows are counted, not cues: in a tidied layout a row without text is a hit but adds no cue.
  ++tally_.Hits;

  std::size_t taken = 0;
  if (layout_.TextColumns == FieldPerLine) {
    // If the quote is never closed, this layout takes no further line and all of them go to
    // CountErrors.
    taken = explained;
    cues.emplace_back(start, end, csv::CleanField(field, following.first(taken)));
  } else if (!field.empty() || !layout_.Tidied) {
    // Here a quote that is never closed takes every line up to the next row, so none is an error,
    // though CountMisses has still counted all but the first that is not blank. ReadTextField
    // limits how much of them enters the text.
    taken = further.value_or(following.size());
    const auto indentation = layout_.Tidied ? csv::Indentation::Drop : csv::Indentation::Keep;
    cues.emplace_back(start, end, csv::ReadTextField(field, following.first(taken), indentation));
  }
  CountErrors(following.subspan(taken));
}

void CsvFormat::CountErrors(csv::Lines unread) {
  // In a tidied layout a line of nothing but blanks counts as well; in the others it does not.
  ParseErrorCount += std::ranges::count_if(
      unread, [this](TextView line) { return layout_.Tidied ? !line.empty() : !IsAllBlank(line); });
}

void CsvFormat::CountMisses(csv::Lines unexplained) {
  tally_.Misses += std::ranges::count_if(unexplained, [this](TextView line) {
    return !IsAllBlank(line) && TrimBothCopy(line) != layout_.Header;
  });
}

WideString CsvFormat::Write(const Subtitle& subtitle, TextView /*title*/) {
  // Both functions have the same signature, so the choice is made once for the whole file.
  const auto appendText =
      layout_.TextColumns == OneField ? csv::AppendTextField : csv::AppendLineFields;
  WideString file(layout_.Header);
  for (const Paragraph& cue : subtitle.Paragraphs) {
    // The line break precedes each row, so the file ends without one, and a subtitle without cues
    // gives the header alone.
    file += u'\n';
    if (layout_.Numbered) {
      AppendInt(file, cue.Number);
      file += layout_.Separator;
    }
    Append(file, FormatTime(cue.StartTime, layout_), layout_.Separator,
           FormatTime(cue.EndTime, layout_), layout_.Separator);
    appendText(file, cue.Text);
  }
  return file;
}

}  // namespace mivo
