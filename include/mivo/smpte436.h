#pragma once

// Captions and other ancillary packets from a SMPTE ST 436 element, as MXF files carry them.

#include <mivo/export.h>
#include <mivo/frame_results.h>
#include <mivo/memory.h>
#include <mivo/vframe.h>

#include <cstdint>

/// Replaces the frame's caption block, CaptionSize and CaptionFlags with the first captions in
/// `data`, which must not lie inside the frame. In this order it takes:
///   - two bytes as a bare CEA-608 pair;
///   - from 14 bytes or more, read as an element, a CEA-708 packet on line 9 or a CEA-608 waveform
///     of 720 8-bit samples on line 21;
///   - when that reading found nothing and stayed within `size`, and for fewer than 14 bytes, the
///     first whole CEA-708 (61 01, with its CDP identifier) or CEA-608 (61 02) ancillary packet
///     at any offset. Of a CEA-608 packet, each SMPTE 334-1 triplet (a line byte, then the pair)
///     gives a pair: the first goes to field 1, a second to field 2.
/// Bytes of 14 or more are always read as an element first, so a bare ancillary packet of that
/// size is usually refused as out of range: its DID and SDID read as a count of packets.
/// What mivoCheck608708 finds wrong with a packet is reported, but the packet is kept.
///
/// Captions or not, the input is then kept for ExtractData: its length as two big-endian bytes at
/// P, the larger of CaptionSize and 4, its bytes at P + 2, and kCaptionSmpte436 in CaptionFlags.
/// Input that does not fit leaves a length of 0 and no flag.
/// \return kFrameOk when captions were found, otherwise kFrameFailed. A null pointer or a size of
///   0 leaves the frame as it was. An element whose packets run past `size` before any captions
///   are found gives a warning and an empty block, and is not kept.
MIVO_API std::uint32_t ExtractSMPTE436(const std::uint8_t* data, std::uint32_t size,
                                       VFRAME* frame) noexcept;

/// Copies the first packet with the given DID and SDID out of the element that ExtractSMPTE436
/// kept: its DID, SDID, data count and all user data words.
/// \param data the frame's CaptionData.
/// \param offset where the element begins, P + 2. The two bytes before it give its length, and
///   nothing is read beyond that or beyond kCaptionDataSize.
/// \param flags the frame's CaptionFlags. Without kCaptionSmpte436, `*packet` is left as it was.
/// \param packet receives the copy, which the host releases with KRFree, or null when there is
///   none.
/// \return the number of bytes copied; 0 when there is no such packet or a pointer is null.
MIVO_API std::uint32_t ExtractData(const std::uint8_t* data, std::uint32_t offset,
                                   std::uint32_t flags, std::uint32_t did, std::uint32_t sdid,
                                   std::uint8_t** packet) noexcept;
