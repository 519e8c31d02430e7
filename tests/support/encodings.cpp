#include "support/encodings.h"

namespace mivo::test {

std::string Utf16Bytes(std::u16string_view text, std::endian order, bool marked) {
  constexpr char16_t kByteOrderMark = 0xFEFF;
  std::string bytes;
  const auto put = [&](char16_t unit) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += order == std::endian::big ? std::string{high, low} : std::string{low, high};
  };
  if (marked) put(kByteOrderMark);
  for (const char16_t unit : text) put(unit);
  return bytes;
}

}  // namespace mivo::test
