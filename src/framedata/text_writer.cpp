/*
 * Writes text into a fixed buffer and cuts off what does not fit; SetLength ends each change by
 * placing the terminator.
 */
#include "framedata/text_writer.h"

#include <fmt/format.h>

#include <algorithm>

namespace mivo {

void TextWriter::Clear() { SetLength(0); }

void TextWriter::CutTo(std::size_t length) { SetLength(std::min(length, length_)); }

void TextWriter::Append(std::string_view text) {
  SetLength(length_ + text.copy(buffer_ + length_, Room()));
}

void TextWriter::AppendHex(ByteView bytes, std::size_t margin) {
  for (const std::uint8_t byte : bytes) {
    if (length_ + margin >= size_) return;
    Print("{:02X} ", byte);
  }
}

void TextWriter::AppendPrintable(ByteView bytes, std::size_t margin) {
  for (const std::uint8_t byte : bytes) {
    if (length_ + margin >= size_) return;
    Append(IsPrintable(byte) ? static_cast<char>(byte) : '.');
  }
}

void TextWriter::PrintArguments(fmt::string_view format, fmt::format_args arguments) {
  // The size is that of the whole text, even where less was written: 11 characters with room for 4
  // give 11, so the length grows by 4.
  const std::size_t wanted = fmt::vformat_to_n(buffer_ + length_, Room(), format, arguments).size;
  SetLength(length_ + std::min(wanted, Room()));
}

void TextWriter::SetLength(std::size_t length) {
  length_ = length;
  // A buffer of size 0 has no place even for the terminator.
  if (size_ != 0) buffer_[length_] = '\0';
}

}  // namespace mivo
