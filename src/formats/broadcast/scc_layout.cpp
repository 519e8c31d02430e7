#include "formats/broadcast/scc_layout.h"

#include "formats/broadcast/scc_codes.h"
#include "util/italic_repair.h"
#include "util/markup.h"
#include "util/rebreak.h"
#include "util/text.h"

namespace mivo::Scc {
namespace {

using namespace Utility;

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

// Each italics code shows as a blank, so the blanks between two words may stand on either side of
// the codes there. They stand after the end of italics and before their start: rows that break at
// blanks then neither begin with the end of italics nor end with their start.
WideString PutBlanksOutsideTags(TextView line, int openItalics) {
  WideString moved;
  moved.reserve(line.size());
  std::size_t blanks = 0;    // none before the first character or after the last
  std::size_t openings = 0;  // that follow the blanks
  bool begun = false;
  const auto flush = [&](bool ending) {
    if (begun && !ending) moved.append(blanks, u' ');
    blanks = 0;
    for (; openings > 0; --openings) moved += kItalicOn;
  };
  while (!line.empty()) {
    if (line.starts_with(kItalicOn)) {
      ++openItalics;
      ++openings;
      line.remove_prefix(kItalicOn.size());
    } else if (openItalics > 0 && line.starts_with(kItalicOff)) {
      --openItalics;
      for (; openings > 0; --openings) moved += kItalicOn;
      moved += kItalicOff;
      line.remove_prefix(kItalicOff.size());
    } else if (line.front() == u' ') {
      ++blanks;
      line.remove_prefix(1);
    } else {
      flush(false);
      moved += line.front();
      begun = true;
      line.remove_prefix(1);
    }
  }
  flush(true);
  return moved;
}

// A row of tags alone would show as an empty row, and italics that end as a row begins would
// take a cell of it: such tags go to the end of the row before, or the first row's to the one
// after. Blanks beside tags stand outside them.
WideString JoinTagRows(TextView text, int openItalics) {
  WideString joined;
  WideString heldTags;
  for (const TextView untrimmed : SplitLines(text)) {
    const WideString moved = PutBlanksOutsideTags(TrimBothCopy(untrimmed), openItalics);
    TextView line = moved;
    for (; !joined.empty() && openItalics > 0 && line.starts_with(kItalicOff); --openItalics) {
      joined += kItalicOff;
      line = TrimLeftCopy(line.substr(kItalicOff.size()));
    }
    if (MeasureRow(line, openItalics).Characters > 0) {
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

// Whether each row holds within its cells, italics going on from the rows before.
bool RowsFit(TextView text, int openItalics) {
  return std::ranges::all_of(SplitLines(text), [&openItalics](TextView line) {
    return MeasureRow(line, openItalics).Cells <= kColumns;
  });
}

// How much of the text a row of these cells holds. Only as much of it is looked at as one cell
// more can take, so that filling row after row takes time in step with the text.
std::size_t FittingUnits(TextView text, int openItalics, std::size_t rowCells = kColumns) {
  constexpr std::size_t kMostUnitsACell = kItalicOff.size();
  return MeasureRow(text.substr(0, (rowCells + 1) * kMostUnitsACell), openItalics, rowCells)
      .FittingUnits;
}

// Where a row that holds a word too long for any row ends: at the cell before the last, which the
// hyphen takes. Italics that end there would take the last cell too, so the row ends a character
// earlier, and before the tags that stand at its end; only a row of tags alone keeps them all.
std::size_t HyphenationPoint(TextView rest, int openItalics) {
  const std::size_t full = FittingUnits(rest, openItalics, kColumns - 1);
  std::size_t point = full;
  while (point > 0 && rest.substr(point).starts_with(kItalicOff)) {
    const TextView row = rest.substr(0, point);
    if (row.ends_with(kItalicOn)) {
      point -= kItalicOn.size();
    } else if (row.ends_with(kItalicOff)) {
      point -= kItalicOff.size();
    } else {
      --point;
    }
  }
  if (point == 0) point = full;
  if (point > 1 && IsLowSurrogate(rest[point]) && IsHighSurrogate(rest[point - 1])) --point;
  return point;
}

// Fills row after row, each with the words that its cells hold.
WideString FillRows(TextView line, int openItalics) {
  WideString wrapped;
  TextView rest = TrimBothCopy(line);
  while (!rest.empty()) {
    const std::size_t fitting = FittingUnits(rest, openItalics);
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

// The rows of a line too long for one: broken once near its middle where both halves fit, else
// filled row after row.
WideString WrapLine(TextView line, int openItalics) {
  WideString broken = JoinTagRows(RebreakText(line, 1, 4), openItalics);
  return RowsFit(broken, openItalics) ? broken : FillRows(line, openItalics);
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

// Each line of the cue begins a row of its own, so that no row holds the words of two speakers.
WideString FitText(TextView text) {
  const bool tagged = ContainsText(text, kItalicOn) || ContainsText(text, kItalicOff);
  const WideString lines = tagged ? JoinTagRows(text, 0) : WideString(text);
  WideString fitted;
  int openItalics = 0;
  for (const TextView untrimmed : SplitLines(TrimBothCopy(lines))) {
    const TextView line = TrimBothCopy(untrimmed);
    if (line.empty()) continue;
    if (!fitted.empty()) fitted += CrLf;
    int afterLine = openItalics;
    if (MeasureRow(line, afterLine).Cells <= kColumns) {
      fitted += line;
    } else {
      fitted += WrapLine(line, openItalics);
    }
    openItalics = afterLine;
  }
  return fitted;
}

}  // namespace mivo::Scc
