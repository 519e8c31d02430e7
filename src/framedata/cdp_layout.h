#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/byte_view.h"

/// A caption distribution packet (CDP) as SMPTE 334-2 lays it out: the header; a time code
/// section when the header's flags announce one; the caption data section; a caption service
/// information section, if there is one; and the footer, which ends where the packet's length
/// does. Each section begins with its identifier and says how long it is, and the next one begins
/// where it ends. Offsets count from cdp_identifier.
namespace mivo::CdpLayout {

inline constexpr std::uint32_t kIdentifier = 0x9669;
inline constexpr std::size_t kLength = 2;
inline constexpr std::size_t kFrameRate = 3;
inline constexpr std::size_t kFlags = 4;
inline constexpr std::size_t kSequence = 5;
inline constexpr std::size_t kHeaderSize = 7;
/// Identifier, sequence number and checksum.
inline constexpr std::size_t kFooterSize = 4;
/// A header and a footer, with nothing between them.
inline constexpr std::size_t kShortest = kHeaderSize + kFooterSize;

inline constexpr std::uint8_t kTimeCodePresent = 0x80;
inline constexpr std::uint8_t kFooterId = 0x74;

/// A section that says how long it is: a head of `HeadSize` bytes (the identifier, and the byte
/// whose `CountBits` count the items after it), then the items.
struct Section {
  std::uint8_t Id;
  std::size_t HeadSize;
  std::uint8_t CountBits = 0;
  std::size_t ItemSize = 0;
  /// Bits of the count byte that are always set.
  std::uint8_t Marker = 0;
};

/// The identifier and four bytes of SMPTE 12M time code.
inline constexpr Section kTimeCode = {.Id = 0x71, .HeadSize = 5};
/// cc_count triplets, behind the marker bits 111.
inline constexpr Section kCcData = {
    .Id = 0x72, .HeadSize = 2, .CountBits = 0x1F, .ItemSize = 3, .Marker = 0xE0};
/// svc_count service records.
inline constexpr Section kServiceInfo = {
    .Id = 0x73, .HeadSize = 2, .CountBits = 0x0F, .ItemSize = 7};

struct FrameRate {
  std::uint32_t WholeFps;
  std::uint8_t Code;
  /// The triplets that keep the caption channel at 9600 bits a second.
  std::uint8_t CcCount;
};

/// The frame rates that cdp_frame_rate names, by the whole part of the rate. Code 0 is
/// forbidden, and 9 to 15 are reserved.
inline constexpr FrameRate kFrameRates[] = {{23, 1, 25}, {24, 2, 25}, {25, 3, 24}, {29, 4, 20},
                                            {30, 5, 20}, {50, 6, 12}, {59, 7, 10}, {60, 8, 10}};

/// Where the caption data section begins: after the header, and after the time code section
/// when the flags announce one.
constexpr std::size_t CcDataOffset(ByteView cdp) {
  return kHeaderSize + ((cdp[kFlags] & kTimeCodePresent) != 0 ? kTimeCode.HeadSize : 0);
}

/// Whether the packet in `cdp` is laid out as above, with its own identifier, a length that holds
/// a header and a footer, and a frame rate of the table. `cdp` ends where the packet does, or
/// earlier: what lies beyond it cannot be judged, and is not held against the packet.
bool IsWellFormed(ByteView cdp);

}  // namespace mivo::CdpLayout
