#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace mivo {

/// The one way to read bytes that come from outside. No offset, however wrong, leaves the view:
/// a byte beyond the end reads as 0, and a part is cut to what exists.
class ByteView {
 public:
  constexpr ByteView() = default;
  constexpr ByteView(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}
  explicit ByteView(std::string_view bytes)
      : ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) {}

  constexpr std::size_t size() const { return bytes_.size(); }
  constexpr bool empty() const { return bytes_.empty(); }
  constexpr auto begin() const { return bytes_.begin(); }
  constexpr auto end() const { return bytes_.end(); }

  /// Whether all of the `count` bytes at `offset` exist.
  constexpr bool Has(std::size_t offset, std::size_t count) const {
    return offset <= size() && count <= size() - offset;
  }

  constexpr std::uint8_t operator[](std::size_t offset) const {
    return offset < size() ? bytes_[offset] : 0;
  }

  /// Those of the `count` bytes at `offset` that exist.
  constexpr ByteView Sub(std::size_t offset, std::size_t count = SIZE_MAX) const {
    offset = std::min(offset, size());
    return {bytes_.data() + offset, std::min(count, size() - offset)};
  }

  /// The number in the `count` (at most 4) bytes at `offset`, most significant first.
  constexpr std::uint32_t BigEndian(std::size_t offset, std::size_t count) const {
    const ByteView field = Sub(offset);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | field[i];
    return value;
  }

  /// The number in the `count` (at most 4) bytes at `offset`, least significant first.
  constexpr std::uint32_t LittleEndian(std::size_t offset, std::size_t count) const {
    const ByteView field = Sub(offset);
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = value << 8 | field[i];
    return value;
  }

  std::string_view Chars() const { return {reinterpret_cast<const char*>(bytes_.data()), size()}; }

 private:
  std::span<const std::uint8_t> bytes_;
};

/// The characters of a text field, which a zero byte ends early.
inline std::string_view TextField(ByteView bytes) {
  return bytes.Chars().substr(0, bytes.Chars().find('\0'));
}

}  // namespace mivo
