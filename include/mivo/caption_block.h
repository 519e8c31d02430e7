#pragma once

// Making, checking and renumbering the caption block that VFRAME describes. These calls keep no
// state and do not use the heap. What they find wrong goes to standard error, a line each.

#include <mivo/export.h>
#include <mivo/frame_results.h>
#include <mivo/vframe.h>

#include <cstdint>

/// Fills the frame's block with a packet for 25 frames a second that carries no captions (108
/// bytes), numbered with the low 16 bits of FrameCount. Sets CaptionSize, and adds kCaption708 to
/// CaptionFlags.
/// \return kFrameOk, or kFrameFailed for a null frame.
MIVO_API std::uint32_t mivoGet608708Blank(VFRAME* frame) noexcept;

/// As mivoGet608708Blank, for the given frame rate. The rate's whole part decides:
///
///     whole part    declared rate    cc_count    CaptionSize
///     23, 24        23.976, 24       25          111
///     25            25               24          108
///     29, 30        29.97, 30        20           96
///     50            50               12           72
///     59, 60        59.94, 60        10           66
///     any other     29.97            20           96
///
/// \return kFrameOk, or kFrameFailed, with nothing changed, for a null frame or a denominator of 0.
MIVO_API std::uint32_t mivoGet608708BlankExact(VFRAME* frame, std::uint32_t rateNumerator,
                                               std::uint32_t rateDenominator) noexcept;

/// Checks a block of `size` bytes against the layout of SMPTE 334-2. The packet ends where its
/// data count (byte 6) says, and only its own bytes are judged: a size above that is reported, but
/// is no failure in itself, and whatever follows the packet is not read. The packet's last byte is
/// its checksum, which passes when the bytes from cdp_identifier on sum to a multiple of 256, and
/// also when it is the plain sum of the bytes before it.
///
/// A header is wrong when the block holds any of these:
/// - a DID and SDID other than 0x61 0x01, a cdp_identifier other than 0x96 0x69, or a data count
///   other than the CDP length (byte 9);
/// - a CDP length below 11, the shortest that holds header and footer;
/// - a frame-rate code (the high four bits of byte 10) other than 1 to 8;
/// - flags that announce a time code section where no 0x71 begins one;
/// - no caption data section (0x72) after the header and the time code section, or a cc_count
///   byte without its marker bits 111;
/// - sections that do not lead to the footer: the cc_count triplets must end where a caption
///   service section (0x73) or the footer (0x74) begins, and the svc_count records of a service
///   section where the footer begins, at the CDP length less 4.
/// Of a block cut short by `size`, the part that `size` holds is judged.
/// \return kFrameOk;
///   kFrameFailed for a null block, fewer than the 14 bytes of the header, or a wrong header;
///   kFrameSequenceMismatch when header and footer carry different sequence numbers;
///   kFrameBadChecksum for a wrong checksum, or when `size` ends before the packet's last byte.
MIVO_API std::uint32_t mivoCheck608708(const std::uint8_t* block, std::uint32_t size) noexcept;

/// Rewrites both sequence numbers and the checksum of a block. A size below 4 means that there is
/// no packet: nothing is done, and the result is kFrameOk.
/// \param counter the number to write, which is then advanced by one, modulo 65536. When null, the
///   header's own number is used.
/// \param blockSize receives the block's own length. May be null.
/// \return kFrameOk, or kFrameFailed, with nothing changed, for a null block, a header that
///   mivoCheck608708 calls wrong, or a block that is longer than `size`.
MIVO_API std::uint32_t mivoRestripe708(std::uint8_t* block, std::uint32_t size,
                                       std::uint32_t* counter, std::uint32_t* blockSize) noexcept;

/// Finishes a block whose CDP the host has edited: the data count follows the CDP's length (byte
/// 9), and both sequence numbers and the checksum are rewritten.
///
/// `size` is taken to be out of date and does not bound this call. The buffer must hold the whole
/// block: byte 9 plus 7 bytes, and no fewer than the 14 of the header. VFRAME::CaptionData always
/// does.
/// \return the block's new length; or `size`, with nothing changed, when `flags` lack kCaption708,
///   the block is null, or its header is one that mivoCheck608708 calls wrong, the data count
///   aside.
MIVO_API std::uint32_t mivoUpdateCC(std::uint8_t* block, std::uint32_t flags, std::uint32_t size,
                                    std::uint16_t sequence) noexcept;
