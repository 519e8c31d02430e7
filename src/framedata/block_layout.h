#pragma once

#include <cstddef>
#include <cstdint>

#include "framedata/cdp_layout.h"

/// Offsets in the caption block that VFRAME describes: the ancillary packet's DID from kPacket on,
/// and from kCdp on the CDP, laid out as CdpLayout says.
namespace mivo::BlockLayout {

inline constexpr std::size_t kPacket = 4;
inline constexpr std::size_t kDataCount = 6;
inline constexpr std::size_t kCdp = 7;
inline constexpr std::size_t kCdpLength = kCdp + CdpLayout::kLength;
inline constexpr std::size_t kFrameRate = kCdp + CdpLayout::kFrameRate;
inline constexpr std::size_t kSequence = kCdp + CdpLayout::kSequence;
inline constexpr std::size_t kHeaderSize = kCdp + CdpLayout::kHeaderSize;
/// cc_count, where no time code section comes before the caption data section.
inline constexpr std::size_t kCcCount = kHeaderSize + 1;

}  // namespace mivo::BlockLayout
