#pragma once

#include <cstdint>

namespace mivo {

/// The bits of VFRAME::CaptionFlags.
inline constexpr std::uint32_t kCaption608Field1 = 0x100;   ///< Bytes 0 and 1 hold a pair.
inline constexpr std::uint32_t kCaption608Field2 = 0x200;   ///< So do 2 and 3; never set alone.
inline constexpr std::uint32_t kCaption708 = 0x1000;        ///< A packet begins at byte 4.
inline constexpr std::uint32_t kCaptionSmpte436 = 0x20000;  ///< An element follows the captions.

/// The size of VFRAME::CaptionData.
inline constexpr std::uint32_t kCaptionDataSize = 8192;

}  // namespace mivo

/// The captions of one video frame.
///
/// CaptionData begins with the caption block: a CEA-608 byte pair for each field, then a SMPTE 291
/// ancillary packet that carries a CEA-708 caption distribution packet (CDP) of N bytes.
///
///     0, 1    the pair of field 1, with parity; 80 80 when empty
///     2, 3    the pair of field 2
///     4, 5    DID 61 and SDID 01
///     6       the data count, N
///     7 on    the CDP: 96 69, its length N, the frame rate, flags, the sequence number (12, 13),
///             the caption data, and at N + 3 the footer: 74, the sequence number again, a checksum
///
/// A block with a packet is thus N + 7 bytes long. ExtractSMPTE436 puts its input behind the block.
struct VFRAME {
  std::uint32_t FrameCount;    ///< The host's running frame counter.
  std::uint32_t CaptionFlags;  ///< What CaptionData holds: the mivo::kCaption... bits above.
  std::uint32_t CaptionSize;   ///< The length of the caption block.
  std::uint8_t CaptionData[mivo::kCaptionDataSize];
};
