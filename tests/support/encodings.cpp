/*
 * Encodes test text as file bytes, with the byte order written out by hand so that the result does
 * not depend on the machine.
 */
#include "support/encodings.h"

#include "platform/unicode.h"

namespace mivo::test {

std::string Utf16Bytes(std::u16string_view text, std::endian order, bool marked) {
  constexpr char16_t kByteOrderMark = 0xFEFF;
  std::string bytes;
  const auto put = [&](char16_t unit) {
    // For U+20AC the high byte is 20 and the low byte AC, so little-endian text holds AC 20.
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += order == std::endian::big ? std::string{high, low} : std::string{low, high};
  };
  if (marked) put(kByteOrderMark);
  for (const char16_t unit : text) put(unit);
  return bytes;
}

std::vector<std::string> EachUnicodeEncoding(std::u16string_view text) {
  const std::string utf8 = krStr_wchar_to_UTF8(text);
  return {utf8, std::string(kUtf8Mark) + utf8, Utf16Bytes(text, std::endian::little),
          Utf16Bytes(text, std::endian::big)};
}

}  // namespace mivo::test
