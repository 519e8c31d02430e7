#pragma once

#include <bit>
#include <string>
#include <string_view>

namespace mivo::test {

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

/// The text in UTF-16 of that byte order, after a byte-order mark when `marked`.
std::string Utf16Bytes(std::u16string_view text, std::endian order, bool marked = true);

}  // namespace mivo::test
