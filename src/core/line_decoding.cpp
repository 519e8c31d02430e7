#include "core/line_decoding.h"

#include <algorithm>

#include "platform/charset.h"
#include "platform/unicode.h"

namespace mivo {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Takes the text up to the next line break.
template <typename View>
View TakeLine(View& rest) {
  const auto end = std::find_if(rest.begin(), rest.end(),
                                [](auto unit) { return unit == '\r' || unit == '\n'; });
  const View line(rest.begin(), end);
  rest.remove_prefix(line.size());
  return line.substr(0, line.find(typename View::value_type{}));
}

std::string_view NextByteLine(std::string_view& rest) {
  const std::string_view line = TakeLine(rest);
  const bool pair = rest.starts_with("\r\n") || rest.starts_with("\n\r");
  rest.remove_prefix(pair ? 2 : std::min<std::size_t>(rest.size(), 1));
  return line;
}

TextView NextWideLine(TextView& rest) {
  const TextView line = TakeLine(rest);
  while (!rest.empty() && IsLineBreak(rest.front())) rest.remove_prefix(1);
  return line;
}

template <typename View>
WideString JoinLines(View rest, View nextLine(View&), auto appendDecoded) {
  WideString text;
  text.reserve(rest.size() + 1);
  do {
    const View line = nextLine(rest);
    if (line.empty() && rest.empty() && !text.empty()) break;
    if (!line.empty()) appendDecoded(line, text);
    text += u'\n';
  } while (!rest.empty());
  return text;
}

WideString SplitUtf8Lines(std::string_view bytes, bool& valid) {
  return JoinLines(bytes, NextByteLine, [&valid](std::string_view line, WideString& text) {
    valid = krStr_UTF8_to_wchar(line, text) && valid;
  });
}

WideString SplitAnsiLines(std::string_view bytes) {
  return JoinLines(bytes, NextByteLine, krStr_ANSI_to_wchar);
}

WideString SplitUtf16Lines(ByteView bytes) {
  const WideString units = krStr_UTF16_to_wchar(bytes);
  return JoinLines(TextView(units), NextWideLine,
                   [](TextView line, WideString& text) { text += line; });
}

std::optional<WideString> SplitCodePageLines(std::string_view bytes, std::uint32_t codePage) {
  std::optional<Charset> charset = Charset::OfCodePage(codePage);
  if (!charset) return std::nullopt;
  return JoinLines(bytes, NextByteLine, [&charset](std::string_view line, WideString& text) {
    charset->krStr_CodePage_to_wchar(line, text);
  });
}

}  // namespace

std::optional<WideString> DecodeLines(std::string_view bytes, std::uint32_t codePage) {
  if (codePage != 0) return SplitCodePageLines(bytes, codePage);
  if (HasUtf16Mark(ByteView(bytes))) return SplitUtf16Lines(ByteView(bytes));
  const bool marked = bytes.starts_with(kUtf8Mark);
  bool valid = true;
  WideString text = SplitUtf8Lines(bytes.substr(marked ? kUtf8Mark.size() : 0), valid);
  if (valid || marked) return text;
  return SplitAnsiLines(bytes);
}

}  // namespace mivo
