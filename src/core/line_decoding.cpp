#include "core/line_decoding.h"

#include <algorithm>

#include "platform/charset.h"
#include "platform/unicode.h"

namespace mivo {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr std::uint32_t kUtf8CodePage = 65001;

// Takes the text up to the next line break, and the break: CR LF, LF CR where that pair ends a
// line, CR or LF.
template <typename View>
View NextLine(View& rest, LineEnds ends) {
  const auto isBreak = [](auto unit) { return unit == '\r' || unit == '\n'; };
  const View line(rest.begin(), std::find_if(rest.begin(), rest.end(), isBreak));
  rest.remove_prefix(line.size());
  const bool pair = rest.size() >= 2 && isBreak(rest[1]) && rest[0] != rest[1] &&
                    (ends == LineEnds::EitherPair || rest[0] == '\r');
  rest.remove_prefix(pair ? 2 : std::min<std::size_t>(rest.size(), 1));
  return line;
}

// Each line of `rest`, decoded and followed by one LF. A last line that is empty is left out,
// unless it is the only one. A zero becomes U+FFFD, as the W3C WebVTT rules have it: what follows
// it stays text, and no zero reaches a format, which may stop reading at one.
template <typename View>
WideString JoinLines(View rest, LineEnds ends, auto appendDecoded) {
  // Decoding makes a zero of a zero only, and most files hold none.
  const bool holdsZero = rest.find(typename View::value_type{}) != View::npos;
  WideString text;
  text.reserve(rest.size() + 1);
  do {
    const View line = NextLine(rest, ends);
    if (line.empty() && rest.empty() && !text.empty()) break;
    if (!line.empty()) {
      const std::size_t start = text.size();
      appendDecoded(line, text);
      if (holdsZero) std::replace(text.begin() + start, text.end(), u'\0', kReplacementCharacter);
    }
    text += u'\n';
  } while (!rest.empty());
  return text;
}

WideString JoinDecodedLines(TextView units, LineEnds ends) {
  return JoinLines(units, ends, [](TextView line, WideString& text) { text += line; });
}

// A file that names its encoding by a mark, or is named UTF-8 by the host: what does not decode
// becomes U+FFFD.
WideString SplitUtf8Lines(std::string_view bytes, LineEnds ends) {
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  return JoinLines(bytes, ends, [](std::string_view line, WideString& text) {
    krStr_UTF8_to_wchar(line, text);
  });
}

WideString SplitAnsiLines(std::string_view bytes, LineEnds ends) {
  return JoinLines(bytes, ends, krStr_ANSI_to_wchar);
}

// UTF-8 where the bytes are UTF-8. A file that is Windows-1252 throughout may hold a few pairs of
// bytes that happen to be UTF-8 too; when the places that are not UTF-8 outnumber those pairs, it
// is read as Windows-1252 throughout.
WideString SplitUnmarkedLines(std::string_view bytes, LineEnds ends) {
  Utf8Tally tally;
  WideString text = JoinLines(bytes, ends, [&tally](std::string_view line, WideString& decoded) {
    DecodeUtf8OrAnsi(line, decoded, tally);
  });
  if (tally.Sequences != 0 && tally.Undecodable > tally.Sequences) {
    return SplitAnsiLines(bytes, ends);
  }
  return text;
}

// The whole file is decoded before it is split: in UTF-16 and in EBCDIC, a line break is not the
// byte 10 or 13.
std::optional<WideString> SplitCodePageLines(std::string_view bytes, std::uint32_t codePage,
                                             LineEnds ends) {
  if (codePage == kUtf8CodePage) return SplitUtf8Lines(bytes, ends);
  std::optional<Charset> charset = Charset::OfCodePage(codePage);
  if (!charset) return std::nullopt;
  if (charset->IsAnsi()) return SplitAnsiLines(bytes, ends);
  WideString units;
  charset->krStr_CodePage_to_wchar(bytes, units);
  // Only a byte-order mark of the named encoding decodes as U+FEFF at the start.
  TextView text = units;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(1);
  return JoinDecodedLines(text, ends);
}

}  // namespace

std::optional<WideString> DecodeLines(std::string_view bytes, std::uint32_t codePage,
                                      LineEnds ends) {
  if (codePage != 0) return SplitCodePageLines(bytes, codePage, ends);
  if (HasUtf16Mark(ByteView(bytes))) {
    return JoinDecodedLines(krStr_UTF16_to_wchar(ByteView(bytes)), ends);
  }
  if (bytes.starts_with(kUtf8Mark)) return SplitUtf8Lines(bytes, ends);
  return SplitUnmarkedLines(bytes, ends);
}

}  // namespace mivo
