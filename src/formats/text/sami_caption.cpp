#include "formats/text/sami_caption.h"

#include <optional>
#include <utility>

#include "util/escapes.h"
#include "util/markup.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

// Any tag that begins so, in any letter case, is replaced up to its ">".
constexpr Replacement kLayoutTags[] = {{u"<br", CrLf}, {u"</body>", u""}, {u"</sami>", u""}};

constexpr char16_t kNoBreakSpace = 0xA0;

// Tags that begin a line of their own.
constexpr TextView kBlockTags[] = {TagNameP, u"div"};

std::size_t EndOfTag(TextView text, std::size_t start) {
  const std::size_t close = Find(text, u'>', start);
  return close == kNotFound ? text.size() : close + 1;
}

WideString ReplaceLayoutTags(TextView text) {
  WideString result;
  result.reserve(text.size());
  std::size_t copied = 0;
  for (std::size_t at = 0; (at = Find(text, u'<', std::max(at, copied))) != kNotFound; ++at) {
    for (const auto& [opening, replacement] : kLayoutTags) {
      if (!StartsWithText(text.substr(at), opening, Case::Ignored)) continue;
      Append(result, text.substr(copied, at - copied), replacement);
      copied = EndOfTag(text, at);
    }
  }
  result += text.substr(copied);
  return result;
}

// "&NBSP;" is no name that HTML knows, but SAMI files write it.
void AppendDecoded(WideString& result, TextView text) {
  if (!ContainsChar(text, u'&')) {
    result += text;
    return;
  }
  result += DecodeCharacterReferences(ReplaceAllCopy(text, u"&NBSP;", u"&nbsp;"));
}

// Leaves no space beside another or beside a line break.
void CollapseSpaces(WideString& text) {
  std::size_t kept = 0;
  for (const char16_t unit : text) {
    const char16_t last = kept == 0 ? u'\n' : text[kept - 1];
    if (unit == u' ' && (last == u' ' || last == u'\n')) continue;
    if (unit == u'\r' && last == u' ') --kept;
    text[kept++] = unit;
  }
  text.resize(kept);
}

}  // namespace

WideString SamiCaptionText(TextView block) {
  const WideString laidOut = ReplaceLayoutTags(block);
  TextView text = laidOut;
  WideString result;
  result.reserve(text.size());
  std::size_t copied = 0;
  std::optional<TextView> language;
  bool hasWords = false;
  bool breakPending = false;
  const auto appendText = [&](TextView run) {
    if (IsAllBlank(run)) return AppendDecoded(result, run);
    if (std::exchange(breakPending, false) && hasWords) result += CrLf;
    hasWords = true;
    AppendDecoded(result, run);
  };
  for (auto tag = FindTag(text); tag; tag = FindTag(text, tag->End)) {
    if (EqualsNoCase(tag->Name, TagNameP) && !tag->Closing) {
      const TextView name = TagAttribute(text, *tag, u"class");
      if (language && !EqualsNoCase(name, *language)) {
        text = text.substr(0, tag->Start);
        break;
      }
      language = name;
    }
    appendText(text.substr(copied, tag->Start - copied));
    copied = tag->End;
    if (!AppendCommonTag(result, text, *tag)) {
      breakPending |= std::ranges::any_of(
          kBlockTags, [&tag](TextView name) { return EqualsNoCase(tag->Name, name); });
    }
  }
  appendText(text.substr(copied));
  std::ranges::replace(result, kNoBreakSpace, u' ');
  CollapseSpaces(result);
  TrimBoth(result);
  return result;
}

}  // namespace mivo
