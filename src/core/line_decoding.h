#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/wide_text.h"

namespace mivo {

/// Which pairs of CR and LF end a line together.
enum class LineEnds {
  /// CR LF and LF CR, as files from every kind of system have them.
  EitherPair,
  /// CR LF only, as the W3C WebVTT rules read a file: LF CR is two line ends.
  CrLfPair,
};

/// The lines of a file, each followed by one LF. Nothing when the code page is unknown.
///
/// The encoding is the code page unless that is 0, else that of a byte-order mark, else UTF-8,
/// with each byte that is no part of a UTF-8 character read as ANSI. A file of ANSI text in which
/// a few pairs of bytes happen to be UTF-8 is read as ANSI throughout. A mark of the encoding that
/// is used is dropped; a mark of another one is text.
///
/// A line ends at CR LF, LF CR, CR or LF, in every encoding; with `LineEnds::CrLfPair`, LF CR is
/// two line ends. A zero is U+FFFD, and the text after it is kept. There is always a first line; a
/// later last line is dropped when empty.
std::optional<WideString> DecodeLines(std::string_view bytes, std::uint32_t codePage,
                                      LineEnds ends = LineEnds::EitherPair);

}  // namespace mivo
