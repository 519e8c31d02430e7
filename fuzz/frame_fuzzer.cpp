// Any bytes go to every frame export, in buffers of exactly the size that each call is told. The
// first byte of the input sizes the details buffer and chooses the XDS type.

#include <mivo/mivo.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/byte_view.h"

namespace {

using mivo::ByteView;
using Bytes = std::vector<std::uint8_t>;

// Calls abort directly instead of using assert, so the checks also hold in builds that define
// NDEBUG.
void Require(bool holds) {
  if (!holds) std::abort();
}

std::uint32_t SizeOf(ByteView bytes) { return static_cast<std::uint32_t>(bytes.size()); }

Bytes Join(const Bytes& first, ByteView second) {
  Bytes bytes = first;
  bytes.insert(bytes.end(), second.begin(), second.end());
  return bytes;
}

void AsCaptionBlock(ByteView input) {
  Bytes block(input.begin(), input.end());
  const std::uint32_t before = mivoCheck608708(block.data(), SizeOf(input));
  // Byte 6 is the data count. Seven more bytes surround the data: six before it and the checksum
  // after it. A count of 97 thus makes a packet of 104 bytes.
  if (input.size() >= input[6] + 7U) {
    // A whole packet is judged by its own bytes, whatever follows it.
    const Bytes longer = Join(block, input.Sub(0, 2));
    Require(mivoCheck608708(longer.data(), SizeOf(input) + 2) == before);
  }

  std::uint32_t counter = input.BigEndian(0, 4);
  std::uint32_t blockSize = 0;
  const std::uint32_t result = mivoRestripe708(block.data(), SizeOf(input), &counter, &blockSize);
  // With fewer than 4 bytes the call reports kFrameOk without a packet and blockSize stays 0, so
  // there is nothing to check.
  if (result == mivo::kFrameOk && blockSize > 0) {
    // Restriping mends the sequence numbers and the checksum, and refuses whatever else is wrong.
    Require(mivoCheck608708(block.data(), blockSize) == mivo::kFrameOk);
  }

  block.resize(std::max(14, input[9] + 7));  // what mivoUpdateCC asks of its caller
  // A vector that resize has shrunk keeps its old capacity, which could hide a write past the end.
  // The copy is allocated anew for the resized content.
  mivoUpdateCC(Bytes(block).data(), mivo::kCaption708, 0, 1);
}

void AsFrameRate(ByteView input) {
  const auto frame = std::make_unique<VFRAME>();
  // A denominator of 0 is refused with the frame unchanged. The plain blank then fills it, so that
  // the check below has a packet either way.
  if (mivoGet608708BlankExact(frame.get(), input.BigEndian(0, 4), input.BigEndian(4, 4)) != 0) {
    mivoGet608708Blank(frame.get());
  }
  Require(mivoCheck608708(frame->CaptionData, frame->CaptionSize) == mivo::kFrameOk);
}

void AsElement(ByteView input) {
  const Bytes element(input.begin(), input.end());
  const auto frame = std::make_unique<VFRAME>();
  ExtractSMPTE436(element.data(), SizeOf(input), frame.get());
  const Bytes area(std::begin(frame->CaptionData), std::end(frame->CaptionData));
  // The first length ends two bytes after the caption block, which counts as at least 4 bytes: an
  // empty frame gives 6, a block of 108 gives 110. The second comes from the input, 0 to 65535.
  for (const std::uint32_t offset : {std::max(frame->CaptionSize, 4U) + 2, input.BigEndian(0, 2)}) {
    std::uint8_t* packet = nullptr;
    const std::uint32_t size =
        ExtractData(area.data(), offset, frame->CaptionFlags, input[16], input[17], &packet);
    // A packet's size is its data count, in byte 2, plus the three bytes up to and including that
    // count. No size must mean no packet.
    Require(size == 0 ? packet == nullptr : size == packet[2] + 3U);
    KRFree(packet);
  }
}

void AsAncillaryPacket(ByteView input, std::uint32_t detailsSize) {
  const Bytes packet(input.begin(), input.end());
  // Each byte becomes one word with its high bits zero, so both variants see the same values and
  // must return the same result.
  const std::vector<std::uint16_t> words(input.begin(), input.end());
  std::vector<char> title(mivo::kPacketTitleSize);
  std::vector<char> details(detailsSize);
  const std::uint32_t result = DID_SDID_GetInfo(input[0], input[1], packet.data(), SizeOf(input),
                                                title.data(), details.data(), detailsSize);
  Require(result == DID_SDID_GetInfoW(input[0], input[1], words.data(), SizeOf(input), title.data(),
                                      details.data(), detailsSize));
  // The wide variant has written last, so its texts are the ones judged here. The details buffer
  // is empty when its size is 0, and back() must not be called then.
  Require(title.back() == '\0' && (details.empty() || details.back() == '\0'));

  const char* name = nullptr;
  DID_SDID_ToString(input[0], input[1], name, name);
  DID_SDID_GetList(input[0]);
}

void AsXdsPacket(ByteView input, std::uint32_t type) {
  const Bytes packet(input.begin(), input.end());
  const auto length = static_cast<std::int32_t>(packet.size());
  char* text = nullptr;
  XDSToString(static_cast<KR_CC608_XDSType>(type), packet.data(), length, &text);
  KRFree(text);
  std::vector<char> rating(mivo::kShortRatingSize);
  XDSContentAdvisoryTypeToShortString(packet.data(), length, rating.data());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint32_t choice = ByteView(data, size)[0];
  const ByteView input = ByteView(data, size).Sub(1);
  AsCaptionBlock(input);
  AsFrameRate(input);
  AsElement(input);
  // The square spreads one byte over sizes from 0 to 65025.
  AsAncillaryPacket(input, choice * choice);
  AsXdsPacket(input.Sub(0, 64), choice % 20);
  return 0;
}
