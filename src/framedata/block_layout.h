#pragma once

#include <cstddef>
#include <cstdint>

/// Offsets in the caption block that VFRAME describes.
namespace mivo::BlockLayout {

inline constexpr std::size_t kPacket = 4;
inline constexpr std::size_t kDataCount = 6;
inline constexpr std::size_t kCdp = 7;
inline constexpr std::size_t kCdpLength = 9;
inline constexpr std::size_t kFrameRate = 10;
inline constexpr std::size_t kSequence = 12;
inline constexpr std::size_t kHeaderSize = 14;
inline constexpr std::size_t kCcCount = 15;

}  // namespace mivo::BlockLayout
