#include <mivo/caption_block.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "framedata/anc_packet.h"
#include "framedata/block_layout.h"
#include "framedata/cdp_layout.h"
#include "platform/byte_view.h"
#include "platform/diagnostics.h"

namespace mivo {
namespace {

using namespace BlockLayout;

/// A block without captions. The rate decides how much padding there is; the lengths, the rate,
/// cc_count, the sequence numbers and the checksum are filled in.
namespace Blank608708Template {
constexpr auto kHead = std::to_array<std::uint8_t>({
    0x80, 0x80, 0x80, 0x80,              // an empty pair for each field
    0x61, 0x01, 0x00,                    // DID, SDID, data count
    0x96, 0x69, 0x00, 0x0F,              // identifier, length, rate
    0x7F, 0x00, 0x00,                    // every flag but the time code's; sequence number
    0x72, 0xE0,                          // caption data section, cc_count
    0xFC, 0x80, 0x80, 0xFD, 0x80, 0x80,  // the empty pairs again, as triplets
});
constexpr int kTripletsInHead = 2;
constexpr auto kPadding = std::to_array<std::uint8_t>({0xFA, 0x00, 0x00});
constexpr auto kTail = std::to_array<std::uint8_t>({
    0x73, 0xF2,                                // service section, two services
    0xE0, ' ',  ' ',  ' ',  0x7E, 0x3F, 0xFF,  // line 21, field 1
    0xE1, 'e',  'n',  'g',  0xC1, 0x3F, 0xFF,  // digital service 1
    0x74, 0x00, 0x00, 0x00,                    // footer, sequence number, checksum
});
}  // namespace Blank608708Template

constexpr const CdpLayout::FrameRate& kPalRate = CdpLayout::kFrameRates[2];
constexpr const CdpLayout::FrameRate& kNtscRate = CdpLayout::kFrameRates[3];
static_assert(kPalRate.WholeFps == 25 && kNtscRate.WholeFps == 29);

/// The block's own size, from its data count. Past it lie bytes of the caller's that are no part
/// of the packet.
std::uint32_t OwnSize(ByteView block) { return block[kDataCount] + kCdp; }

/// The footer ends with the sequence number and the checksum.
std::size_t FooterSequence(ByteView block) { return OwnSize(block) - 3; }

/// The sum of the CDP's bytes before offset `end` in the block.
std::uint8_t CdpSum(ByteView block, std::size_t end) {
  const ByteView bytes = block.Sub(0, end).Sub(kCdp);
  return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0U));
}

/// A CEA-708 packet whose CDP is well formed, as far as the block reaches. The CDP's own length
/// bounds it, whatever the data count says.
bool CarriesCdp(ByteView block) {
  return block.Has(0, kHeaderSize) && block.BigEndian(kPacket, 2) == kCea708Key &&
         CdpLayout::IsWellFormed(block.Sub(kCdp, block[kCdpLength]));
}

bool HasValidHeader(ByteView block) {
  return CarriesCdp(block) && block[kDataCount] == block[kCdpLength];
}

void ReportBadStart(const char* tag, ByteView block) {
  const ByteView start = block.Sub(kPacket);
  ErrOut("ERROR: %s, bad start or size 0x%02X 0x%02X 0x%02X 0x%02X 0x%02X 0x%02X ", tag, start[0],
         start[1], start[2], start[3], start[4], start[5]);
}

/// Writes the low 16 bits of `sequence` into header and footer, and then the checksum. The block
/// must hold its own size.
void Stamp(std::uint8_t* block, std::uint32_t sequence) {
  const ByteView packet(block, OwnSize(ByteView(block, kHeaderSize)));
  const std::size_t footer = FooterSequence(packet);
  const std::size_t checksum = footer + 2;
  block[kSequence] = block[footer] = static_cast<std::uint8_t>(sequence >> 8);
  block[kSequence + 1] = block[footer + 1] = static_cast<std::uint8_t>(sequence);
  block[checksum] = static_cast<std::uint8_t>(-CdpSum(packet, checksum));
}

void FillBlank(VFRAME& frame, const CdpLayout::FrameRate& rate) {
  using namespace Blank608708Template;
  std::uint8_t* const block = frame.CaptionData;
  std::uint8_t* end = std::ranges::copy(kHead, block).out;
  for (int i = kTripletsInHead; i < rate.CcCount; ++i) end = std::ranges::copy(kPadding, end).out;
  end = std::ranges::copy(kTail, end).out;

  block[kDataCount] = block[kCdpLength] = static_cast<std::uint8_t>(end - (block + kCdp));
  block[kFrameRate] |= static_cast<std::uint8_t>(rate.Code << 4);
  block[kCcCount] |= rate.CcCount;
  Stamp(block, frame.FrameCount);
  frame.CaptionFlags |= kCaption708;
  frame.CaptionSize = static_cast<std::uint32_t>(end - block);
}

/// `packet` holds the whole block, and no more.
bool CheckSequence(ByteView packet) {
  const ByteView header = packet.Sub(kSequence, 2);
  const ByteView footer = packet.Sub(FooterSequence(packet), 2);
  if (header.BigEndian(0, 2) == footer.BigEndian(0, 2)) return true;
  ErrOut("ERROR: rubo, counts don't match 0x%02X 0x%02X != 0x%02X 0x%02X  ", header[0], header[1],
         footer[0], footer[1]);
  return false;
}

/// `packet` holds the whole block, and no more: its last byte is the checksum.
bool CheckChecksum(ByteView packet) {
  const std::size_t last = packet.size() - 1;
  const std::uint8_t sum = CdpSum(packet, last);
  const std::uint8_t checksum = packet[last];
  if (checksum == static_cast<std::uint8_t>(-sum) || checksum == sum) return true;
  ErrOut("ERROR: rubo, bad CC 708 Checksum ");
  return false;
}

}  // namespace
}  // namespace mivo

using namespace mivo;

std::uint32_t mivoGet608708Blank(VFRAME* frame) noexcept {
  if (frame == nullptr) return kFrameFailed;
  FillBlank(*frame, kPalRate);
  return kFrameOk;
}

std::uint32_t mivoGet608708BlankExact(VFRAME* frame, std::uint32_t rateNumerator,
                                      std::uint32_t rateDenominator) noexcept {
  if (frame == nullptr || rateDenominator == 0) return kFrameFailed;
  const auto* rate = std::ranges::find(CdpLayout::kFrameRates, rateNumerator / rateDenominator,
                                       &CdpLayout::FrameRate::WholeFps);
  FillBlank(*frame, rate != std::end(CdpLayout::kFrameRates) ? *rate : kNtscRate);
  return kFrameOk;
}

std::uint32_t mivoCheck608708(const std::uint8_t* block, std::uint32_t size) noexcept {
  if (block == nullptr) return kFrameFailed;
  const ByteView bytes(block, size);
  if (!HasValidHeader(bytes)) return kFrameFailed;

  // The packet is judged by its own bytes; what follows it in the caller's buffer is no part of it.
  const std::uint32_t ownSize = OwnSize(bytes);
  const ByteView packet = bytes.Sub(0, ownSize);
  const bool isWhole = packet.size() == ownSize;
  const bool sequencesDiffer = isWhole && !CheckSequence(packet);
  if (size != ownSize) ErrOut("ERROR: rubo, expectsize %u, calculated size %u ", size, ownSize);
  if (sequencesDiffer) return kFrameSequenceMismatch;
  return isWhole && CheckChecksum(packet) ? kFrameOk : kFrameBadChecksum;
}

std::uint32_t mivoRestripe708(std::uint8_t* block, std::uint32_t size, std::uint32_t* counter,
                              std::uint32_t* blockSize) noexcept {
  if (block == nullptr) return kFrameFailed;
  if (size < kPacket) return kFrameOk;
  const ByteView bytes(block, size);
  if (!HasValidHeader(bytes) || size < OwnSize(bytes)) {
    ReportBadStart("rubo", bytes);
    return kFrameFailed;
  }

  if (blockSize != nullptr) *blockSize = OwnSize(bytes);
  Stamp(block, counter != nullptr ? *counter : bytes.BigEndian(kSequence, 2));
  if (counter != nullptr) *counter = (*counter + 1) & 0xFFFF;
  return kFrameOk;
}

std::uint32_t mivoUpdateCC(std::uint8_t* block, std::uint32_t flags, std::uint32_t size,
                           std::uint16_t sequence) noexcept {
  if (block == nullptr || (flags & kCaption708) == 0) return size;
  // The data count and `size` may be out of date: the CDP's length says where the block ends.
  const std::size_t cdpLength = ByteView(block, kHeaderSize)[kCdpLength];
  const ByteView bytes(block, std::max(kHeaderSize, kCdp + cdpLength));
  if (!CarriesCdp(bytes)) {
    ReportBadStart("mivoUpdateCC", bytes);
    return size;
  }

  block[kDataCount] = block[kCdpLength];
  Stamp(block, sequence);
  return OwnSize(bytes);
}
