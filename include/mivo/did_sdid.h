#pragma once

// Names and descriptions of SMPTE ST 291 ancillary packets. A packet's type is its data identifier
// (DID) and secondary data identifier (SDID); only the low byte of each counts, so 10-bit words
// may be passed with their parity bits.

#include <mivo/export.h>
#include <mivo/frame_results.h>

#include <cstdint>

namespace mivo {

/// The size of the title buffer that DID_SDID_GetInfo writes to.
inline constexpr std::uint32_t kPacketTitleSize = 32;

}  // namespace mivo

/// Names a packet type. The names are constants of the library and are not to be released.
/// \return kFrameOk, or kFrameFailed with the names "Unknown DID/SDID" and "Unknown".
MIVO_API std::uint32_t DID_SDID_ToString(std::uint16_t did, std::uint16_t sdid,
                                         const char*& longName, const char*& shortName) noexcept;

/// Lists the 112 named packet types.
/// \return DID × 256 + SDID of the type at `index`, with SDID 0 where the DID alone names it, or
///   kFrameFailed past the last.
MIVO_API std::uint32_t DID_SDID_GetList(std::uint32_t index) noexcept;

/// Describes one packet for a person to read. `did` and `sdid` choose how it is decoded.
///
/// Both texts are cut to fit and terminated. They are ASCII, but for Windows-1252 in units and
/// CEA-608 text, UTF-8 in ARIB katakana, and names that are copied from the packet as they stand.
/// Types that are known but not decoded get a title at most, and unknown types nothing, so start
/// with both buffers empty.
/// \param packet DID, SDID, data count and user data words, one byte each. Nothing is read beyond
///   `size`; a packet that ends before a byte which its decoder needs counts as too short.
/// \param title a buffer of kPacketTitleSize bytes.
/// \param details a buffer of `detailsSize` bytes, which may be 0.
/// \return kFrameOk when the packet was decoded, and for the known types that the DID alone names.
///   kFrameFailed for a packet that is too short or invalid (the texts or a line on standard error
///   usually say why), for any other type, and, with nothing written, for a null pointer.
MIVO_API std::uint32_t DID_SDID_GetInfo(std::uint16_t did, std::uint16_t sdid,
                                        const std::uint8_t* packet, std::uint32_t size, char* title,
                                        char* details, std::uint32_t detailsSize) noexcept;

/// As DID_SDID_GetInfo, for a packet of `count` 10-bit words. The low 8 bits of each are read.
MIVO_API std::uint32_t DID_SDID_GetInfoW(std::uint16_t did, std::uint16_t sdid,
                                         const std::uint16_t* words, std::uint32_t count,
                                         char* title, char* details,
                                         std::uint32_t detailsSize) noexcept;
