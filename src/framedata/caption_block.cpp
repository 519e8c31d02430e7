#include <mivo/caption_block.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "framedata/anc_packet.h"
#include "framedata/block_layout.h"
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

struct CdpRate {
  std::uint32_t WholeFps;
  std::uint8_t Code;
  std::uint8_t CcCount;
};

// SMPTE 334-2: cc_count keeps the caption channel at 9600 bits a second.
constexpr CdpRate kPalRate = {25, 3, 24};
constexpr CdpRate kNtscRate = {29, 4, 20};
constexpr CdpRate kRates[] = {{23, 1, 25}, {24, 2, 25}, kPalRate,    kNtscRate,
                              {30, 5, 20}, {50, 6, 12}, {59, 7, 10}, {60, 8, 10}};

std::uint32_t OwnSize(const std::uint8_t* block) { return block[kDataCount] + kCdp; }

/// The footer ends with the sequence number and the checksum.
std::size_t FooterSequence(const std::uint8_t* block) { return OwnSize(block) - 3; }

/// The sum of the CDP's bytes before the one at `end`.
std::uint8_t CdpSum(const std::uint8_t* block, std::size_t end) {
  const ByteView bytes = ByteView(block, end).Sub(kCdp);
  return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0U));
}

bool HasIdentifiers(ByteView block) {
  return block.BigEndian(kPacket, 2) == kCea708Key && block.BigEndian(kCdp, 2) == kCdpIdentifier;
}

/// A shorter length would put the footer over the header.
bool HasPossibleLength(ByteView block) { return block[kCdpLength] >= kShortestCdp; }

bool HasValidHeader(ByteView block) {
  return block.Has(0, kHeaderSize) && HasIdentifiers(block) && HasPossibleLength(block) &&
         block[kDataCount] == block[kCdpLength];
}

/// SMPTE 334-2 requires a caption data section and the footer. A block cut short of either is
/// judged by its checksum instead.
bool HasSections(const std::uint8_t* block, std::uint32_t size) {
  const auto holds = [&](std::size_t offset, std::uint8_t id) {
    return offset >= size || block[offset] == id;
  };
  const std::size_t ccData = kPacket + CcDataOffset(ByteView(block, size).Sub(kPacket));
  return holds(ccData, kCcDataId) && holds(FooterSequence(block) - 1, kFooterId);
}

void ReportBadStart(const char* tag, ByteView block) {
  const ByteView start = block.Sub(kPacket);
  ErrOut("ERROR: %s, bad start or size 0x%02X 0x%02X 0x%02X 0x%02X 0x%02X 0x%02X ", tag, start[0],
         start[1], start[2], start[3], start[4], start[5]);
}

/// Writes the low 16 bits of `sequence` into header and footer, and then the checksum.
void Stamp(std::uint8_t* block, std::uint32_t sequence) {
  const std::size_t footer = FooterSequence(block);
  const std::size_t checksum = footer + 2;
  block[kSequence] = block[footer] = static_cast<std::uint8_t>(sequence >> 8);
  block[kSequence + 1] = block[footer + 1] = static_cast<std::uint8_t>(sequence);
  block[checksum] = static_cast<std::uint8_t>(-CdpSum(block, checksum));
}

void FillBlank(VFRAME& frame, const CdpRate& rate) {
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
  frame.CaptionSize = OwnSize(block);
}

bool CheckSequence(const std::uint8_t* block) {
  const std::uint8_t* header = block + kSequence;
  const std::uint8_t* footer = block + FooterSequence(block);
  if (header[0] == footer[0] && header[1] == footer[1]) return true;
  ErrOut("ERROR: rubo, counts don't match 0x%02X 0x%02X != 0x%02X 0x%02X  ", header[0], header[1],
         footer[0], footer[1]);
  return false;
}

bool CheckChecksum(const std::uint8_t* block, std::size_t size) {
  const std::uint8_t sum = CdpSum(block, size - 1);
  const std::uint8_t checksum = block[size - 1];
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
  const auto* rate = std::ranges::find(kRates, rateNumerator / rateDenominator, &CdpRate::WholeFps);
  FillBlank(*frame, rate != std::end(kRates) ? *rate : kNtscRate);
  return kFrameOk;
}

std::uint32_t mivoCheck608708(const std::uint8_t* block, std::uint32_t size) noexcept {
  if (block == nullptr || !HasValidHeader({block, size}) || !HasSections(block, size)) {
    return kFrameFailed;
  }

  const std::uint32_t ownSize = OwnSize(block);
  const bool isCut = size < ownSize;
  const bool sequencesDiffer = !isCut && !CheckSequence(block);
  if (size != ownSize) ErrOut("ERROR: rubo, expectsize %u, calculated size %u ", size, ownSize);
  if (sequencesDiffer) return kFrameSequenceMismatch;
  return !isCut && CheckChecksum(block, size) ? kFrameOk : kFrameBadChecksum;
}

std::uint32_t mivoRestripe708(std::uint8_t* block, std::uint32_t size, std::uint32_t* counter,
                              std::uint32_t* blockSize) noexcept {
  if (block == nullptr) return kFrameFailed;
  if (size < kPacket) return kFrameOk;
  const ByteView bytes(block, size);
  if (!HasValidHeader(bytes) || size < OwnSize(block)) {
    ReportBadStart("rubo", bytes);
    return kFrameFailed;
  }

  if (blockSize != nullptr) *blockSize = OwnSize(block);
  Stamp(block, counter != nullptr ? *counter : bytes.BigEndian(kSequence, 2));
  if (counter != nullptr) *counter = (*counter + 1) & 0xFFFF;
  return kFrameOk;
}

std::uint32_t mivoUpdateCC(std::uint8_t* block, std::uint32_t flags, std::uint32_t size,
                           std::uint16_t sequence) noexcept {
  if (block == nullptr || (flags & kCaption708) == 0) return size;
  const ByteView header(block, kHeaderSize);
  if (!HasIdentifiers(header) || !HasPossibleLength(header)) {
    ReportBadStart("mivoUpdateCC", header);
    return size;
  }

  block[kDataCount] = block[kCdpLength];
  Stamp(block, sequence);
  return OwnSize(block);
}
