#pragma once

#include <cstdint>

namespace mivo {

/// The results of the exports that work on frames, ancillary packets and XDS packets.
inline constexpr std::uint32_t kFrameOk = 0;
inline constexpr std::uint32_t kFrameFailed = 0xFFFFFFFF;

/// The further results of mivoCheck608708.
inline constexpr std::uint32_t kFrameSequenceMismatch = 0xFFFFFFFE;
inline constexpr std::uint32_t kFrameBadChecksum = 0xFFFFFFFD;

}  // namespace mivo
