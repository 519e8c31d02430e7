#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/wide_text.h"

namespace mivo {

/// The lines of a file, each followed by one LF. The encoding is the code page unless that is 0,
/// else that of a byte-order mark, else UTF-8, else ANSI. Nothing when the code page is unknown.
///
/// A line ends at CR LF, LF CR, CR or LF, and its text at a zero. There is always a first line; a
/// later last line is dropped when empty. In UTF-16, a run of line breaks counts as one.
std::optional<WideString> DecodeLines(std::string_view bytes, std::uint32_t codePage);

}  // namespace mivo
