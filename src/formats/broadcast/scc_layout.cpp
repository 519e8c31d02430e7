#include "formats/broadcast/scc_layout.h"

#include "formats/broadcast/scc_codes.h"
#include "util/italic_repair.h"
#include "util/markup.h"
#include "util/rebreak.h"
#include "util/text.h"

namespace mivo::Scc {
namespace {

using namespace Utility;

constexpr std::size_t kMaxLines = 4;

WideString RespellItalicTags(TextView text) {
  WideString result;
  std::size_t copied = 0;
  for (auto tag = FindTag(text); tag; tag = FindTag(text, tag->End)) {
    if (!EqualsNoCase(tag->Name, TagNameI)) continue;
    Append(result, text.substr(copied, tag->Start - copied), tag->Closing ? kItalicOff : kItalicOn);
    copied = tag->End;
  }
  return result += text.substr(copied);
}

bool Fits(TextView text) {
  const auto lines = SplitLines(TrimBothCopy(text));
  int openItalics = 0;
  return lines.size() <= kMaxLines && std::ranges::all_of(lines, [&openItalics](TextView line) {
           return MeasureRow(line, openItalics).Cells <= kColumns;
         });
}

bool HasVisibleText(TextView line) {
  int openItalics = 1;  // a closing tag on its own is markup too
  return MeasureRow(line, openItalics).Characters > 0;
}

// Where a row that holds a word too long for any row ends: at the cell before the last, which the
// hyphen takes. Italics that end there would take the last cell too, so the row ends a character
// earlier.
std::size_t HyphenationPoint(TextView rest, int openItalics) {
  std::size_t point = MeasureRow(rest, openItalics, kColumns - 1).FittingUnits;
  if (rest.substr(point).starts_with(kItalicOff)) {
    point -= rest.substr(0, point).ends_with(kItalicOn) ? kItalicOn.size() : 1;
  }
  if (point > 1 && IsLowSurrogate(rest[point]) && IsHighSurrogate(rest[point - 1])) --point;
  return point;
}

// Fills row after row, each with the words that its cells hold; what a fourth row leaves over is
// dropped.
WideString WrapText(WideString text) {
  constexpr Replacement kJoinLines[] = {{CrLf, u" "}, {u"  ", u" "}};
  ReplaceEach(text, kJoinLines);
  WideString wrapped;
  TextView rest = TrimBothCopy(text);
  int openItalics = 0;
  for (std::size_t line = 0; line < kMaxLines && !rest.empty(); ++line) {
    int afterRest = openItalics;
    const std::size_t fitting = MeasureRow(rest, afterRest).FittingUnits;
    if (fitting == rest.size()) {
      wrapped += rest;
      break;
    }
    const std::size_t blank = rest.rfind(u' ', fitting);
    const bool atBlank = blank != kNotFound && blank != 0;
    const std::size_t end = atBlank ? blank : HyphenationPoint(rest, openItalics);
    MeasureRow(rest.substr(0, end), openItalics);
    Append(wrapped, rest.substr(0, end), atBlank ? CrLf : TextView(u"-\r\n"));
    rest = TrimBothCopy(rest.substr(end));
  }
  TrimBoth(wrapped);
  return wrapped;
}

// The first rows, each as far as it fits.
WideString CutText(TextView text) {
  auto lines = SplitLines(text);
  lines.resize(std::min(lines.size(), kMaxLines));
  WideString cut;
  int openItalics = 0;
  for (const TextView line : lines) {
    int afterLine = openItalics;
    const TextView fitting = line.substr(0, MeasureRow(line, afterLine).FittingUnits);
    MeasureRow(fitting, openItalics);
    Append(cut, fitting, CrLf);
  }
  TrimBoth(cut);
  return cut;
}

// A row of tags alone would show as an empty row, and italics that end as a row begins would
// take cells of it: such tags go to the end of the row before, or the first row's to the one after.
WideString JoinTagRows(TextView text) {
  WideString joined;
  WideString heldTags;
  for (const TextView untrimmed : SplitLines(text)) {
    TextView line = TrimBothCopy(untrimmed);
    if (!joined.empty()) {
      for (; line.starts_with(kItalicOff); line = TrimLeftCopy(line.substr(kItalicOff.size()))) {
        joined += kItalicOff;
      }
    }
    if (HasVisibleText(line)) {
      if (!joined.empty()) joined += CrLf;
      Append(joined, heldTags, line);
      heldTags.clear();
    } else if (joined.empty()) {
      heldTags += line;
    } else {
      joined += line;
    }
  }
  return joined += heldTags;
}

}  // namespace

WideString KeepOnlyItalics(TextView text) {
  WideString kept = EraseRunsToNextBrace(WideString(text), u"{\\");
  if (!ContainsChar(kept, u'<')) return kept;
  return RespellItalicTags(EraseNamedTags(kept, {TagNameB, TagNameU, TagNameP, TagNameFont}));
}

RowMeasure MeasureRow(TextView line, int& openItalics, std::size_t rowCells) {
  // The colour code, and the italics code that goes on with italics from the row before.
  RowMeasure row{openItalics > 0 ? 2U : 1U, 0, kNotFound};
  for (std::size_t at = 0; at < line.size(); ++at) {
    const TextView rest = line[at] == u'<' ? line.substr(at) : TextView();
    if (row.Cells >= rowCells && row.FittingUnits == kNotFound) row.FittingUnits = at;
    ++row.Cells;
    if (rest.starts_with(kItalicOn)) {
      ++openItalics;
      at += kItalicOn.size() - 1;
    } else if (openItalics > 0 && rest.starts_with(kItalicOff)) {
      --openItalics;
      at += kItalicOff.size() - 1;
    } else {
      ++row.Characters;
    }
  }
  if (row.FittingUnits == kNotFound) row.FittingUnits = line.size();
  return row;
}

// Wrapping starts from the text as it was: a hyphen that the line breaker put in would stay in it.
WideString FitText(WideString text) {
  if (!Fits(text)) {
    WideString rebroken = RebreakText(text, 1, 4);
    text = Fits(rebroken) ? std::move(rebroken) : WrapText(std::move(text));
  }
  if (!Fits(text)) text = CutText(text);
  return ContainsText(text, kItalicOn) || ContainsText(text, kItalicOff) ? JoinTagRows(text) : text;
}

}  // namespace mivo::Scc
