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

// The length of the italic tag that the text begins with; 0 when it begins with none.
std::size_t ItalicTagAt(TextView text) {
  if (text.starts_with(kItalicOn)) return kItalicOn.size();
  return text.starts_with(kItalicOff) ? kItalicOff.size() : 0;
}

// Where the character stands that has `count` shown characters before it; past the tags before it.
std::size_t UnitsBefore(TextView text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t shown = 0; at < text.size(); ++at) {
    if (const std::size_t tag = ItalicTagAt(text.substr(at))) {
      at += tag - 1;
    } else if (shown++ == count) {
      break;
    }
  }
  return at;
}

bool Fits(TextView text) {
  const auto lines = SplitLines(TrimBothCopy(text));
  int openItalics = 0;
  return lines.size() <= kMaxLines && std::ranges::all_of(lines, [&openItalics](TextView line) {
           return VisibleLength(line, openItalics) <= kColumns;
         });
}

bool HasVisibleText(TextView line) {
  int openItalics = 1;  // a closing tag on its own is markup too
  return VisibleLength(line, openItalics) > 0;
}

// Fills line after line; what a fourth break would leave over is dropped.
WideString WrapText(WideString text) {
  constexpr Replacement kJoinLines[] = {{CrLf, u" "}, {u"  ", u" "}};
  ReplaceEach(text, kJoinLines);
  WideString wrapped;
  TextView rest = text;
  for (std::size_t line = 0; line < kMaxLines; ++line) {
    const std::size_t blank = rest.rfind(u' ', UnitsBefore(rest, kColumns));
    if (blank == kNotFound || blank == 0 ||
        (line > 0 && UnitsBefore(rest, kColumns) == rest.size())) {
      wrapped += rest;
      break;
    }
    Append(wrapped, rest.substr(0, blank), CrLf);
    rest = TrimBothCopy(rest.substr(blank));
  }
  TrimBoth(wrapped);
  return wrapped;
}

// The first rows, each of its first 32 characters and the tags that directly follow them.
WideString CutText(TextView text) {
  auto lines = SplitLines(text);
  lines.resize(std::min(lines.size(), kMaxLines));
  WideString cut;
  for (const TextView line : lines) {
    std::size_t end = UnitsBefore(line, kColumns);
    while (const std::size_t tag = ItalicTagAt(line.substr(end))) end += tag;
    Append(cut, line.substr(0, end), CrLf);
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

std::size_t VisibleLength(TextView line, int& openItalics) {
  std::size_t length = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const TextView rest = line.substr(at);
    if (rest.starts_with(kItalicOn)) {
      ++openItalics;
      at += kItalicOn.size() - 1;
    } else if (openItalics > 0 && rest.starts_with(kItalicOff)) {
      --openItalics;
      at += kItalicOff.size() - 1;
    } else {
      ++length;
    }
  }
  return length;
}

WideString FitText(WideString text) {
  if (!Fits(text)) text = RebreakText(text, 1, 4);
  if (!Fits(text)) text = WrapText(std::move(text));
  if (!Fits(text)) text = CutText(text);
  return ContainsText(text, kItalicOn) || ContainsText(text, kItalicOff) ? JoinTagRows(text) : text;
}

}  // namespace mivo::Scc
