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
  return lines.size() <= kMaxLines &&
         std::ranges::all_of(lines, [](TextView line) { return line.size() <= kColumns; });
}

// Fills line after line; what a fourth break would leave over is dropped.
WideString WrapText(WideString text) {
  constexpr Replacement kJoinLines[] = {{CrLf, u" "}, {u"  ", u" "}};
  ReplaceEach(text, kJoinLines);
  WideString wrapped;
  TextView rest = text;
  for (std::size_t line = 0; line < kMaxLines; ++line) {
    const std::size_t blank = rest.rfind(u' ', kColumns);
    if (blank == kNotFound || blank == 0 || (line > 0 && rest.size() <= kColumns)) {
      wrapped += rest;
      break;
    }
    Append(wrapped, rest.substr(0, blank), CrLf);
    rest = TrimBothCopy(rest.substr(blank));
  }
  TrimBoth(wrapped);
  return wrapped;
}

WideString CutText(TextView text) {
  auto lines = SplitLines(text);
  lines.resize(std::min(lines.size(), kMaxLines));
  WideString cut;
  for (const TextView line : lines) Append(cut, line.substr(0, kColumns), CrLf);
  TrimBoth(cut);
  return cut;
}

}  // namespace

WideString KeepOnlyItalics(TextView text) {
  WideString kept = EraseRunsToNextBrace(WideString(text), u"{\\");
  if (!ContainsChar(kept, u'<')) return kept;
  return RespellItalicTags(EraseNamedTags(kept, {TagNameB, TagNameU, TagNameP, TagNameFont}));
}

WideString FitText(WideString text) {
  if (Fits(text)) return text;
  text = RebreakText(text, 1, 4);
  if (Fits(text)) return text;
  text = WrapText(std::move(text));
  return Fits(text) ? text : CutText(text);
}

}  // namespace mivo::Scc
