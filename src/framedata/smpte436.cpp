/*
 * Finds the captions in a SMPTE 436 element, or in looser input, and puts them into a frame's
 * caption block. ExtractSMPTE436 empties the block, then tries the input as a bare CEA-608 pair,
 * as an element, and as raw bytes in which a caption packet may begin anywhere. Unless the element
 * proves cut short, the input itself is then kept behind the captions, with its length in front.
 * ExtractData later searches that copy for a packet with a given DID and SDID.
 */
#include <mivo/caption_block.h>
#include <mivo/smpte436.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "framedata/anc_packet.h"
#include "framedata/block_layout.h"
#include "framedata/cdp_layout.h"
#include "framedata/smpte436_reader.h"
#include "platform/byte_view.h"
#include "platform/diagnostics.h"
#include "platform/line21.h"
#include "platform/memory.h"

namespace mivo {
namespace {

constexpr std::uint32_t kCea708Line = 9;
constexpr std::uint32_t kCea608Line = 21;
constexpr std::size_t kSamplesPerLine = 720;
constexpr std::size_t kPairSize = 2;
constexpr std::uint8_t kEmptyPairByte = 0x80;
/// The size of the length that precedes the input kept behind the caption block.
constexpr std::size_t kLengthSize = 2;

// NotFound lets the search go on to the next packet or method, while the other two results end it
// at once. OutOfRange makes the whole frame fail.
enum class Search { NotFound, Found, OutOfRange };

struct AjaCC608Decode {
  /// Reads a byte pair off a line of luma. A line without start bits sets both bytes to 0xFF.
  static bool Decode(std::uint8_t& first, std::uint8_t& second, ByteView luma) {
    const CNTV2Line21Captioner captioner(luma);
    const std::optional<double> firstBit = captioner.FindFirstDataBit_NTSC();
    if (firstBit) return captioner.DecodeCCBytes_NTSC(*firstBit, first, second);
    first = second = 0xFF;
    return false;
  }
};

void EmptyBlock(VFRAME& frame) {
  std::fill_n(frame.CaptionData, BlockLayout::kPacket, kEmptyPairByte);
  frame.CaptionSize = 0;
  frame.CaptionFlags = 0;
}

/// Stores the pair of field 1, or those of both fields.
void StorePairs(ByteView pairs, VFRAME& frame) {
  std::ranges::copy(pairs, frame.CaptionData);
  frame.CaptionSize = static_cast<std::uint32_t>(pairs.size());
  frame.CaptionFlags = kCaption608Field1 | (pairs.size() > kPairSize ? kCaption608Field2 : 0);
}

void StoreBarePair(ByteView pair, VFRAME& frame) {
  StorePairs(pair, frame);
  // Two zero bytes become 0x80 0x80, the same filling as in an empty block; the size and the field
  // 1 flag stay as StorePairs set them.
  if (pair.BigEndian(0, kPairSize) == 0) std::fill_n(frame.CaptionData, kPairSize, kEmptyPairByte);
}

void StoreCea708(const AncPacket& packet, VFRAME& frame) {
  std::ranges::copy(packet.Sub(0, packet.End()), frame.CaptionData + BlockLayout::kPacket);
  frame.CaptionSize = static_cast<std::uint32_t>(BlockLayout::kPacket + packet.End());
  frame.CaptionFlags = kCaption708;
  // A faulty packet is reported but kept: its captions may still be of use.
  mivoCheck608708(frame.CaptionData, frame.CaptionSize);
}

Search SearchPacket(const Smpte436Packet& packet, VFRAME& frame) {
  if (packet.SampleCoding != Smpte436Packet::kEightBitLuma) return Search::NotFound;
  const AncPacket& payload = packet.Payload;
  // A packet that announces one sample or none needs only that much, so an empty one at the end of
  // the element is not an error.
  if (!payload.Has(0, std::min<std::size_t>(packet.SampleCount, 2))) return Search::OutOfRange;

  if (packet.Carries(kCea708Key)) {
    if (packet.Line != kCea708Line) return Search::NotFound;
    if (!payload.IsWhole()) return Search::OutOfRange;
    StoreCea708(payload, frame);
    return Search::Found;
  }

  if (packet.Line != kCea608Line || packet.SampleCount != kSamplesPerLine) return Search::NotFound;
  if (!payload.Has(0, kSamplesPerLine)) return Search::OutOfRange;
  std::uint8_t* const pair = frame.CaptionData;
  if (!AjaCC608Decode::Decode(pair[0], pair[1], payload.Sub(0, kSamplesPerLine))) {
    return Search::NotFound;
  }
  frame.CaptionSize = kPairSize;
  frame.CaptionFlags = kCaption608Field1;
  return Search::Found;
}

Search SearchElement(ByteView input, VFRAME& frame) {
  // Input too short for one header cannot be an element, so it goes on to the byte search instead
  // of failing as out of range.
  if (input.size() < Smpte436Packet::kHeaderSize) return Search::NotFound;
  for (Smpte436Reader reader(input); !reader.AtEnd();) {
    const std::optional<Smpte436Packet> packet = reader.Next();
    const Search result = packet ? SearchPacket(*packet, frame) : Search::OutOfRange;
    if (result != Search::NotFound) return result;
  }
  return Search::NotFound;
}

/// SMPTE 334-1 sends each CEA-608 pair as a triplet: a byte that names the field and the line,
/// then the pair. Takes the pairs of the first two triplets.
bool StoreCea608(ByteView words, VFRAME& frame) {
  constexpr std::size_t kTripletSize = 3;
  // Seven words make two triplets, with the last word left over: words 1 and 2 go to pairs 0 and
  // 1, words 4 and 5 to pairs 2 and 3.
  const std::size_t triplets = std::min<std::size_t>(words.size() / kTripletSize, 2);
  std::array<std::uint8_t, 2 * kPairSize> pairs{};
  for (std::size_t i = 0; i < triplets; ++i) {
    std::ranges::copy(words.Sub(i * kTripletSize + 1, kPairSize), pairs.begin() + i * kPairSize);
  }
  if (triplets > 0) StorePairs(ByteView(pairs.data(), triplets * kPairSize), frame);
  return triplets > 0;
}

// In raw bytes the key alone could match by chance, so the CDP identifier must also follow the
// packet's header, and the packet must be whole.
bool HoldsCdp(const AncPacket& packet) {
  return packet.Key() == kCea708Key &&
         packet.Word(AncPacket::kHeaderSize) == CdpLayout::kIdentifier &&
         packet.Reaches(BlockLayout::kHeaderSize - BlockLayout::kPacket) && packet.IsWhole();
}

/// Takes the first whole caption packet, wherever in the input it begins.
Search SearchBytes(ByteView input, VFRAME& frame) {
  constexpr char kCaptionDid = kCea708Key >> 8;
  const std::string_view bytes = input.Chars();
  // The search resumes one byte after a false match, since a real packet may begin inside the
  // bytes just refused. When nothing is left, find gives npos, which is never below the size and
  // so ends the loop.
  for (auto i = bytes.find(kCaptionDid); i < bytes.size(); i = bytes.find(kCaptionDid, i + 1)) {
    const AncPacket packet(input.Sub(i));
    if (HoldsCdp(packet)) {
      StoreCea708(packet, frame);
      return Search::Found;
    }
    if (packet.Key() == kCea608Key && packet.IsWhole() && StoreCea608(packet.UserData(), frame)) {
      return Search::Found;
    }
  }
  return Search::NotFound;
}

Search FindCaptions(ByteView input, VFRAME& frame) {
  if (input.size() == kPairSize) {
    StoreBarePair(input, frame);
    return Search::Found;
  }
  const Search result = SearchElement(input, frame);
  return result == Search::NotFound ? SearchBytes(input, frame) : result;
}

void KeepInput(ByteView input, VFRAME& frame) {
  const std::size_t position = std::max<std::size_t>(frame.CaptionSize, BlockLayout::kPacket);
  const bool fits = position + kLengthSize + input.size() <= kCaptionDataSize;
  // Input that does not fit is replaced by an empty view, so a length of 0 is written and the flag
  // that ExtractData asks for stays off.
  const ByteView kept = fits ? input : ByteView();
  // Most significant byte first, as KeptInput reads it: 300 bytes give 0x01 0x2C.
  frame.CaptionData[position] = static_cast<std::uint8_t>(kept.size() >> 8);
  frame.CaptionData[position + 1] = static_cast<std::uint8_t>(kept.size());
  krOSCopyMemory(frame.CaptionData + position + kLengthSize, kept.Chars().data(), kept.size());
  if (fits) frame.CaptionFlags |= kCaptionSmpte436;
}

/// What KeepInput left at `offset`.
ByteView KeptInput(ByteView captionData, std::size_t offset) {
  if (offset < kLengthSize) return {};
  return captionData.Sub(offset, captionData.BigEndian(offset - kLengthSize, kLengthSize));
}

// Returns the packet's own length, while the memory also covers the announced samples, filled up
// with zeros: a packet of 90 bytes in 96 samples gets 96 bytes and returns 90. The caller owns the
// copy. A packet cut short or a failed allocation gives 0 and a null pointer.
std::uint32_t HandOver(const Smpte436Packet& packet, std::uint8_t*& copy) {
  if (!packet.Payload.IsWhole()) return 0;
  const ByteView bytes = packet.Payload.Sub(0, packet.Payload.End());
  const std::size_t capacity = std::max(packet.SampleCount, bytes.size());
  copy = static_cast<std::uint8_t*>(KRAlloc(capacity));
  if (copy == nullptr) return 0;
  std::fill(std::ranges::copy(bytes, copy).out, copy + capacity, 0);
  return static_cast<std::uint32_t>(bytes.size());
}

}  // namespace
}  // namespace mivo

using namespace mivo;

std::uint32_t ExtractSMPTE436(const std::uint8_t* data, std::uint32_t size,
                              VFRAME* frame) noexcept {
  if (data == nullptr || size == 0 || frame == nullptr) return kFrameFailed;
  const ByteView input(data, size);

  EmptyBlock(*frame);
  const Search result = FindCaptions(input, *frame);
  if (result == Search::OutOfRange) {
    ErrFmtOut(DiagnosticLevel::Warning, "WARNING(miVO436): %s\n",
              "Unable to decode ANC packets, size out of range ");
    EmptyBlock(*frame);  // A line 21 that did not decode may have left its mark.
    return kFrameFailed;
  }
  // This runs even when no captions were found, so that ExtractData can still reach other packets
  // although the frame is reported as failed.
  KeepInput(input, *frame);
  return result == Search::Found ? kFrameOk : kFrameFailed;
}

std::uint32_t ExtractData(const std::uint8_t* data, std::uint32_t offset, std::uint32_t flags,
                          std::uint32_t did, std::uint32_t sdid, std::uint8_t** packet) noexcept {
  if (data == nullptr || packet == nullptr || (flags & kCaptionSmpte436) == 0) return 0;
  *packet = nullptr;
  if (did > 0xFF || sdid > 0xFF) return 0;

  const auto key = PacketKey(static_cast<std::uint16_t>(did), static_cast<std::uint16_t>(sdid));
  // The view spans the full block size whatever the offset, so data must point to a whole caption
  // block.
  Smpte436Reader reader(KeptInput({data, kCaptionDataSize}, offset));
  while (const std::optional<Smpte436Packet> candidate = reader.Next()) {
    if (candidate->Carries(key)) return HandOver(*candidate, *packet);
  }
  return 0;
}
