#pragma once

// CEA-608 extended data service (XDS) packets as text. Both calls take a packet's informational
// characters, without its start, type and checksum bytes, and read no more than `length` of them.

#include <mivo/export.h>
#include <mivo/frame_results.h>
#include <mivo/memory.h>

#include <cstdint>

/// The packet types that XDSToString knows.
enum KR_CC608_XDSType : std::uint32_t {
  KR_CC608_XDSProgramId = 1,
  KR_CC608_XDSLengthAndTimeInShow,
  KR_CC608_XDSProgramName,
  KR_CC608_XDSProgramType,
  KR_CC608_XDSContentAdvisory,
  KR_CC608_XDSAudioServices,
  KR_CC608_XDSCaptioningServices,
  KR_CC608_XDSCopyAndRedistribution,
  KR_CC608_XDSComposite1,
  KR_CC608_XDSComposite2,
  KR_CC608_XDSDescriptionRow1,
  KR_CC608_XDSDescriptionRow2,
  KR_CC608_XDSDescriptionRow3,
  KR_CC608_XDSDescriptionRow4,
  KR_CC608_XDSDescriptionRow5,
  KR_CC608_XDSDescriptionRow6,
  KR_CC608_XDSDescriptionRow7,
  KR_CC608_XDSDescriptionRow8,
};

namespace mivo {

/// The rating systems, as XDSContentAdvisoryTypeToShortString returns them.
inline constexpr std::uint32_t kRatingReserved = 0;
inline constexpr std::uint32_t kRatingMpa = 1;
inline constexpr std::uint32_t kRatingUsTv = 2;
inline constexpr std::uint32_t kRatingCanadianEnglish = 4;
inline constexpr std::uint32_t kRatingCanadianFrench = 8;

/// The size of the buffer that XDSContentAdvisoryTypeToShortString writes to.
inline constexpr std::uint32_t kShortRatingSize = 12;

}  // namespace mivo

/// Describes a packet, as in "XDS Program ID = 7/4 12:30". A packet whose length does not suit its
/// type gets a text that calls its data incomplete.
/// \param text receives the text, which the host releases with KRFree.
/// \return kFrameOk, or kFrameFailed, with `*text` as it was, for an unknown type, a null pointer
///   or lack of memory.
MIVO_API std::uint32_t XDSToString(KR_CC608_XDSType type, const std::uint8_t* data,
                                   std::int32_t length, char** text) noexcept;

/// Writes the rating in the two bytes of a content advisory, as in "PG-13" or "TV-PG(VL)".
/// \param text a buffer of kShortRatingSize bytes.
/// \return the rating system. It is kRatingReserved, with the text "Not_defined", also for fewer
///   than two bytes, and with nothing written for a null pointer.
MIVO_API std::uint32_t XDSContentAdvisoryTypeToShortString(const std::uint8_t* data,
                                                           std::int32_t length,
                                                           char* text) noexcept;
