#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/byte_view.h"

namespace mivo {

constexpr bool IsPrintable(std::uint32_t code) { return code >= 0x20 && code <= 0x7E; }

/// Builds a text in a buffer of fixed size, without the heap. What does not fit is dropped, and
/// the text is always terminated. The buffer stays as it was until the first write.
class TextWriter {
 public:
  TextWriter(char* buffer, std::size_t size) : buffer_(buffer), size_(size) {}
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  std::string_view Text() const { return {buffer_, length_}; }
  bool IsEmpty() const { return length_ == 0; }
  std::size_t BufferSize() const { return size_; }

  void Clear();
  /// Drops what lies beyond the first `length` characters.
  void CutTo(std::size_t length);

  void Append(std::string_view text);
  void Append(char character) { Append({&character, 1}); }

  template <typename... Args>
  void Print(fmt::format_string<const Args&...> format, const Args&... args) {
    PrintArguments(format, fmt::make_format_args(args...));
  }

  /// Appends each byte as two hex digits and a blank, until the text is within `margin` characters
  /// of the buffer's size.
  void AppendHex(ByteView bytes, std::size_t margin = 0);
  /// Likewise as characters, with a full stop for each byte that is not printable ASCII.
  void AppendPrintable(ByteView bytes, std::size_t margin = 0);

 private:
  void PrintArguments(fmt::string_view format, fmt::format_args arguments);
  std::size_t Room() const { return size_ == 0 ? 0 : size_ - 1 - length_; }
  void SetLength(std::size_t length);

  char* buffer_;
  std::size_t size_;
  std::size_t length_ = 0;
};

/// A writer with a buffer of its own, for a text of at most `MaxLength` characters.
template <std::size_t MaxLength>
class FixedText : public TextWriter {
 public:
  FixedText() : TextWriter(storage_, sizeof storage_) {}

 private:
  char storage_[MaxLength + 1] = {};
};

}  // namespace mivo
