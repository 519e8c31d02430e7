#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/byte_view.h"

/// Offsets in the caption block that VFRAME describes.
namespace mivo::BlockLayout {

inline constexpr std::size_t kPacket = 4;
inline constexpr std::size_t kDataCount = 6;
inline constexpr std::size_t kCdp = 7;
inline constexpr std::size_t kCdpLength = 9;
inline constexpr std::size_t kFrameRate = 10;
inline constexpr std::size_t kFlags = 11;
inline constexpr std::size_t kSequence = 12;
inline constexpr std::size_t kHeaderSize = 14;
inline constexpr std::size_t kCcCount = 15;

/// The two bytes that every caption distribution packet begins with.
inline constexpr std::uint32_t kCdpIdentifier = 0x9669;

/// CEA-708: the header (identifier, length, frame rate, flags, sequence number) and the footer
/// (identifier, sequence number, checksum) of the shortest packet.
inline constexpr std::size_t kShortestCdp = 11;

inline constexpr std::uint8_t kCcDataId = 0x72;
inline constexpr std::uint8_t kFooterId = 0x74;

/// Where the caption data section begins in the ancillary packet (counted from its DID): after
/// the header, and after the time code section when the flags announce one.
constexpr std::size_t CcDataOffset(ByteView packet) {
  constexpr std::size_t kTimeCodeSectionSize = 5;
  constexpr std::uint8_t kTimeCodePresent = 0x80;
  const bool timeCode = (packet[kFlags - kPacket] & kTimeCodePresent) != 0;
  return kHeaderSize - kPacket + (timeCode ? kTimeCodeSectionSize : 0);
}

}  // namespace mivo::BlockLayout
