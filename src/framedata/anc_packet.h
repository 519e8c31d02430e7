#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/byte_view.h"

namespace mivo {

/// A packet type as one number: DID × 256 + SDID, without the parity bits of 10-bit words.
constexpr std::uint16_t PacketKey(std::uint16_t did, std::uint16_t sdid) {
  return static_cast<std::uint16_t>((did & 0xFF) << 8 | (sdid & 0xFF));
}

/// SMPTE 291: after a DID of 0x80 or more comes a data block number, which is no part of the type.
constexpr bool HasBlockNumber(std::uint16_t key) { return key >= 0x8000; }
constexpr std::uint16_t DidOnly(std::uint16_t key) { return key & 0xFF00; }

inline constexpr std::uint16_t kCea708Key = 0x6101;
inline constexpr std::uint16_t kCea608Key = 0x6102;

/// The bytes of a SMPTE 291 ancillary packet: DID, SDID, data count, user data words. The view
/// ends where the caller's bytes do, which may be before or after the end that the count claims.
class AncPacket : public ByteView {
 public:
  static constexpr std::size_t kHeaderSize = 3;
  /// The header, 255 words and the checksum.
  static constexpr std::size_t kMaxSize = kHeaderSize + 255 + 1;

  constexpr explicit AncPacket(ByteView bytes) : AncPacket(bytes, PacketKey(bytes[0], bytes[1])) {}
  /// A packet that is to be read as the given type, whatever its first bytes say.
  constexpr AncPacket(ByteView bytes, std::uint16_t key) : ByteView(bytes), key_(key) {}

  constexpr std::uint16_t Key() const { return key_; }
  constexpr std::size_t Count() const { return (*this)[2]; }
  /// The offset after the last user data word.
  constexpr std::size_t End() const { return kHeaderSize + Count(); }
  constexpr ByteView UserData() const { return Sub(kHeaderSize, Count()); }

  /// Whether the header and every byte before offset `end` are there.
  constexpr bool Reaches(std::size_t end) const { return size() >= std::max(end, kHeaderSize); }
  constexpr bool IsWhole() const { return Reaches(End()); }
  /// Whether the count is there, and below `leastCount`.
  constexpr bool ClaimsFewerThan(std::size_t leastCount) const {
    return Has(0, kHeaderSize) && Count() < leastCount;
  }
  /// Whether the packet claims fewer than `leastCount` words, or stops before offset `end`.
  constexpr bool IsShort(std::size_t leastCount, std::size_t end) const {
    return Count() < leastCount || !Reaches(end);
  }

  /// The bytes from offset `from` up to, but without, offset `end`.
  constexpr ByteView Range(std::size_t from, std::size_t end) const {
    return Sub(0, end).Sub(from);
  }
  constexpr std::uint32_t Word(std::size_t offset) const { return BigEndian(offset, 2); }
  constexpr bool Bit(std::size_t offset, int bit) const {
    return ((*this)[offset] >> bit & 1) != 0;
  }

 private:
  std::uint16_t key_;
};

}  // namespace mivo
