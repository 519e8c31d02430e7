#include "formats/text/sami_caption.h"

#include "util/escapes.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

// Any tag that begins so, in any letter case, is replaced up to its ">".
constexpr Replacement kLayoutTags[] = {{u"<br", CrLf}, {u"</body>", u""}, {u"</sami>", u""}};

// The entities inside a tag that begins so stay as they are.
constexpr TextView kInlineTags[] = {u"<font", u"<div", u"<i", u"<b", u"<s", u"</"};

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

TextView WithoutEnclosingTags(TextView text) {
  constexpr TextView kSyncCloser = u"</sync>";
  text = TrimBothCopy(text);
  const TextView firstTag = text.substr(0, EndOfTag(text, 0));
  if (firstTag.starts_with(u'<') && firstTag.ends_with(u'>') &&
      !EndsWithText(firstTag, kSyncCloser, Case::Ignored)) {
    text.remove_prefix(firstTag.size());
  }
  for (const TextView closer : {kSyncCloser, TextView(u"</p>")}) {
    if (EndsWithText(text, closer, Case::Ignored)) {
      text = TrimRightCopy(text.substr(0, text.size() - closer.size()));
    }
  }
  return text;
}

WideString DecodeOutsideTags(TextView text) {
  WideString result;
  std::size_t copied = 0;
  for (std::size_t at = 0; (at = Find(text, u'<', std::max(at, copied))) != kNotFound; ++at) {
    const auto opens = [rest = text.substr(at)](TextView tag) { return rest.starts_with(tag); };
    if (std::ranges::none_of(kInlineTags, opens)) continue;
    result += DecodeBasicEntities(WideString(text.substr(copied, at - copied)));
    copied = EndOfTag(text, at);
    result += text.substr(at, copied - at);
  }
  result += DecodeBasicEntities(WideString(text.substr(copied)));
  return result;
}

void DecodeEntities(WideString& text) {
  if (!ContainsChar(text, u'&')) return;
  ReplaceAllInPlace(text, u"&nbsp;", u" ");
  ReplaceAllInPlace(text, u"&NBSP;", u" ");
  text = ContainsChar(text, u'>') ? DecodeOutsideTags(text) : DecodeBasicEntities(text);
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
  WideString text(WithoutEnclosingTags(laidOut));
  DecodeEntities(text);
  CollapseSpaces(text);
  TrimBoth(text);
  return text;
}

}  // namespace mivo
