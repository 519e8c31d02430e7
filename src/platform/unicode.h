#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/byte_view.h"
#include "platform/wide_text.h"

namespace mivo {

/// The text as UTF-8. A lone surrogate becomes U+FFFD.
std::string krStr_wchar_to_UTF8(TextView text);

/// Appends the decoded bytes to `text`. What does not decode becomes U+FFFD and makes the
/// result false.
bool krStr_UTF8_to_wchar(std::string_view bytes, WideString& text);

/// What a decoding of bytes as UTF-8 met beyond ASCII.
struct Utf8Tally {
  std::size_t Sequences = 0;    ///< characters of two bytes or more
  std::size_t Undecodable = 0;  ///< places where the bytes are not UTF-8
};

/// Appends the decoded bytes to `text`, and counts into `tally`. Each byte that is no part of a
/// UTF-8 character is read as Windows-1252, as text pasted from another program often is.
void DecodeUtf8OrAnsi(std::string_view bytes, WideString& text, Utf8Tally& tally);

/// The decoded bytes, with U+FFFD for what does not decode.
WideString FromUtf8(std::string_view bytes);

/// Whether the bytes begin with a UTF-16 byte-order mark, of either order.
bool HasUtf16Mark(ByteView bytes);

/// The text of UTF-16 bytes that begin with a byte-order mark, without the mark.
WideString krStr_UTF16_to_wchar(ByteView bytes);

/// The text of the platform's own wide string, which holds one code point a unit.
WideString FromUtf32(std::wstring_view text);

/// Appends the code point, as two units when it lies beyond U+FFFF. One beyond U+10FFFF becomes
/// U+FFFD.
void AppendCodePoint(WideString& text, char32_t codePoint);

/// Each byte as the unit with the same code.
WideString stringToWide(std::string_view bytes);

/// Each unit as the byte with the same code, or as "?" when it is above 0xFF.
std::string wideToString(TextView text);

}  // namespace mivo
