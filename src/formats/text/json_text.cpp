#include "formats/text/json_text.h"

#include "platform/numbers.h"
#include "util/line_breaks.h"
#include "util/text.h"

namespace mivo::json {
namespace {

using namespace Utility;

constexpr TextView kBreakTag = u"<br />";
constexpr Replacement kBreakTags[] = {{kBreakTag, CrLf}, {u"<br>", CrLf}, {u"<br/>", CrLf}};

struct Escape {
  char16_t Letter;
  char16_t Unit;
};

// RFC 8259, section 7.
constexpr Escape kEscapes[] = {{u'"', u'"'},  {u'\\', u'\\'}, {u'b', u'\b'}, {u'f', u'\f'},
                               {u'n', u'\n'}, {u'r', u'\r'},  {u't', u'\t'}};
constexpr int kCodeDigits = 4;

constexpr bool NeedsEscape(char16_t unit) { return unit < u' ' || unit == u'"' || unit == u'\\'; }

void AppendEscape(WideString& content, char16_t unit) {
  const auto* escape = std::ranges::find(kEscapes, unit, &Escape::Unit);
  if (escape != std::end(kEscapes)) {
    Append(content, u'\\', escape->Letter);
  } else {
    content += u"\\u";
    AppendHex(content, unit, kCodeDigits);
  }
}

// Takes what follows a backslash.
char16_t TakeEscape(TextView& content) {
  const char16_t letter = content.front();
  content.remove_prefix(1);
  const TextView code = content.substr(0, kCodeDigits);
  if (letter == u'u' && std::ranges::count_if(code, IsHexDigit) == kCodeDigits) {
    content.remove_prefix(kCodeDigits);
    return static_cast<char16_t>(wideHexToUInt(code));
  }
  const auto* escape = std::ranges::find(kEscapes, letter, &Escape::Letter);
  return escape == std::end(kEscapes) ? letter : escape->Unit;
}

}  // namespace

WideString EncodeText(TextView text) {
  WideString content;
  content.reserve(text.size() + kBreakTag.size());
  while (true) {
    const TextView plain(text.begin(), std::ranges::find_if(text, NeedsEscape));
    content += plain;
    text.remove_prefix(plain.size());
    if (text.empty()) return content;
    if (text.starts_with(CrLf)) text.remove_prefix(1);
    if (text.front() == u'\n') {
      content += kBreakTag;
    } else {
      AppendEscape(content, text.front());
    }
    text.remove_prefix(1);
  }
}

WideString DecodeText(TextView content) {
  WideString text;
  text.reserve(content.size());
  for (std::size_t backslash = 0; (backslash = Find(content, u'\\')) != kNotFound;) {
    text += content.substr(0, backslash);
    content.remove_prefix(backslash + 1);
    if (!content.empty()) text += TakeEscape(content);
  }
  text += content;
  NormalizeLineBreaks(text);
  if (ContainsText(text, u"<br")) ReplaceEach(text, kBreakTags);
  return text;
}

}  // namespace mivo::json
