#pragma once

#include <bit>
#include <string>
#include <string_view>
#include <vector>

namespace mivo::test {

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

/// The text in UTF-16 of that byte order, after a byte-order mark when `marked`.
std::string Utf16Bytes(std::u16string_view text, std::endian order, bool marked = true);

/// The text as a file that loading reads by itself: UTF-8 without and with its mark, and marked
/// UTF-16 of either byte order.
std::vector<std::string> EachUnicodeEncoding(std::u16string_view text);

}  // namespace mivo::test
