#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/wide_text.h"

namespace mivo {

/// The lines of a file, each followed by one LF. Nothing when the code page is unknown.
///
/// The encoding is the code page unless that is 0, else that of a byte-order mark, else UTF-8,
/// with each byte that is no part of a UTF-8 character read as ANSI. A file of ANSI text in which
/// a few pairs of bytes happen to be UTF-8 is read as ANSI throughout. A mark of the encoding that
/// is used is dropped; a mark of another one is text.
///
/// A line ends at CR LF, LF CR, CR or LF, in every encoding. A zero is U+FFFD, and the text after
/// it is kept. There is always a first line; a later last line is dropped when empty.
std::optional<WideString> DecodeLines(std::string_view bytes, std::uint32_t codePage);

}  // namespace mivo
