/*
 * Feeds hand-built ancillary data to ExtractSMPTE436 and checks the frame it leaves: flags, size,
 * the caption block, then a two-byte length and a copy of the input. The fixture owns one frame,
 * which Extract refills with EE bytes before the call, so that written bytes stand out from
 * untouched ones. The Expect helpers run Extract themselves, while Copied searches the input kept
 * in that frame and needs an extraction first. Error output is captured during the call and
 * compared as well.
 */
#include <gtest/gtest.h>
#include <mivo/mivo.h>

#include <algorithm>
#include <memory>

#include "support/error_output.h"
#include "support/frame_fixtures.h"

namespace mivo {
namespace {

using namespace test;

constexpr char kRangeWarning[] =
    "WARNING(miVO436): Unable to decode ANC packets, size out of range \n";

class Smpte436 : public testing::Test {
 protected:
  /// Extracts into a frame that still holds something else.
  std::uint32_t Extract(const Bytes& input) {
    frame_->CaptionFlags = frame_->CaptionSize = 0xEEEEEEEE;
    std::ranges::fill(frame_->CaptionData, 0xEE);
    // A fresh copy carries no spare capacity from building the input, so a memory checker can
    // notice a read past the end.
    const Bytes exact(input);
    std::uint32_t result = 0;
    messages_ = ErrorOutputOf([&] {
      result =
          ExtractSMPTE436(exact.data(), static_cast<std::uint32_t>(exact.size()), frame_.get());
    });
    return result;
  }

  Bytes Stored(std::size_t count) const {
    return {frame_->CaptionData, frame_->CaptionData + count};
  }

  /// Expects the block, followed by the input.
  void ExpectExtracted(const Bytes& input, std::uint32_t flags, std::uint32_t size,
                       const Bytes& block, const std::string& messages = "") {
    SCOPED_TRACE(testing::PrintToString(input));
    EXPECT_EQ(Extract(input), size != 0 ? kFrameOk : kFrameFailed);
    EXPECT_EQ(frame_->CaptionFlags, flags | kCaptionSmpte436);
    EXPECT_EQ(frame_->CaptionSize, size);
    // The length is big-endian: an input of 300 bytes is stored as 01 2C.
    const Bytes length = {static_cast<std::uint8_t>(input.size() >> 8),
                          static_cast<std::uint8_t>(input.size())};
    // The closing EE shows that nothing was written behind the copied input.
    const Bytes expected = Join({block, length, input, {0xEE}});
    EXPECT_EQ(Stored(expected.size()), expected);
    EXPECT_EQ(messages_, messages);
  }

  // Unlike a plain lack of captions, which still keeps the input, this failure clears the flags
  // and writes just the four 80 bytes.
  void ExpectOutOfRange(const Bytes& input) {
    EXPECT_EQ(Extract(input), kFrameFailed);
    EXPECT_EQ(messages_, kRangeWarning);
    EXPECT_EQ(frame_->CaptionFlags, 0);
    EXPECT_EQ(frame_->CaptionSize, 0);
    EXPECT_EQ(Stored(5), Hex("80*4 EE"));
  }

  Bytes Copied(std::uint32_t did, std::uint32_t sdid) const {
    // The kept input starts after a block of at least four bytes and the two length bytes: at 6
    // for a pair of size 2, at 82 for a block of 80.
    return CopiedAt(std::max(frame_->CaptionSize, 4U) + 2, did, sdid);
  }

  Bytes CopiedAt(std::uint32_t offset, std::uint32_t did, std::uint32_t sdid) const {
    // Starts out non-null, so the check below proves that a search without a match sets the
    // pointer to null.
    std::uint8_t* packet = frame_->CaptionData;
    const std::uint32_t size =
        ExtractData(frame_->CaptionData, offset, kCaptionSmpte436, did, sdid, &packet);
    EXPECT_EQ(packet == nullptr, size == 0);
    const Bytes bytes(packet, packet + size);
    KRFree(packet);
    return bytes;
  }

  std::unique_ptr<VFRAME> frame_ = std::make_unique<VFRAME>();
  std::string messages_;
  const Bytes afd_ = Hex("41 05 02 44 77");
};

TEST_F(Smpte436, TakesTwoBytesAsABarePair) {
  ExpectExtracted(Hex("94 00"), kCaption608Field1, 2, Hex("94 00 80 80"));
  ExpectExtracted(Hex("00 00"), kCaption608Field1, 2, Hex("80*4"));
}

TEST_F(Smpte436, PrefersThePacketOnLineNineButFindsOneAnywhere) {
  const ElementPacket other = {10, Cea708Packet(1)};
  ExpectExtracted(Smpte436Element({{11, afd_}, other, {9, Cea708Packet(2)}}), kCaption708, 80,
                  CaptionBlock(2));
  ExpectExtracted(Smpte436Element({other, {9, Cea708Packet(2), 7}}), kCaption708, 80,
                  CaptionBlock(1));
}

TEST_F(Smpte436, SkipsAByteWhereTheLineNumberReadsZero) {
  Bytes element = Smpte436Element({{10, Cea708Packet(1)}, {11, afd_}, {9, Cea708Packet(2)}});
  element.insert(element.begin() + 2, 0);
  ExpectExtracted(element, kCaption708, 80, CaptionBlock(2));
  EXPECT_EQ(Copied(0x41, 0x05), afd_);
}

TEST_F(Smpte436, KeepsAFaultyPacketWholeAndReportsIt) {
  Bytes packet = Cea708Packet(0x0102);
  // Changes the low byte of the first sequence count, so that it reads 01 03 while the closing one
  // stays 01 02.
  packet[9] = 0x03;
  for (const std::uint16_t line : {std::uint16_t{9}, std::uint16_t{10}}) {
    ExpectExtracted(Smpte436Element({{line, packet}}), kCaption708, 80, Join({Hex("80*4"), packet}),
                    "ERROR: rubo, counts don't match 0x01 0x03 != 0x01 0x02  \n");
  }
}

TEST_F(Smpte436, DecodesAWaveformOnLineTwentyOneOnly) {
  const Bytes waveform = Line21Waveform(0x94, 0x2C);
  const ElementPacket black = {21, Hex("10*720")};
  ExpectExtracted(Smpte436Element({black, {21, waveform}}), kCaption608Field1, 2,
                  Hex("94 2C 80 80"));
  ExpectExtracted(
      Smpte436Element({{20, waveform}, {21, waveform, 5}, {21, Join({waveform, {16}})}}), 0, 0,
      Hex("80*4"));
  ExpectExtracted(Smpte436Element({black}), 0, 0, Hex("FF FF 80 80"));
}

TEST_F(Smpte436, ScansLooseBytesForTheFirstWholePacket) {
  // SMPTE 334-1 sends a line byte before each pair.
  ExpectExtracted(Hex("61 02 03 15 94 2C"), kCaption608Field1, 2, Hex("94 2C 80 80"));
  ExpectExtracted(Hex("55 61 02 03 8C 'ab'"), 0x100, 2, Hex("'ab' 80 80"));
  // The count of 1 is too short for a line byte and a pair, so the scan goes on to the second
  // packet, whose six bytes hold two pairs.
  ExpectExtracted(Hex("61 02 01 61 02 06 8C 'ab' 0C 'cd'"), 0x300, 4, Hex("'abcd'"));
  // Of the five counted bytes the first three make 'ab'; the remaining 'cd' is no full group and
  // is dropped.
  ExpectExtracted(Hex("61 02 02 'ab' 61 02 05 15 'abcd'"), 0x100, 2, Hex("'ab' 80 80"));
  // The count of 0x40 reaches past the end of the input, so that packet is not whole and the scan
  // continues behind it.
  ExpectExtracted(Hex("61 01 40 96 69 61 02 03 15 'ab'"), 0x100, 2, Hex("'ab' 80 80"));
  ExpectExtracted(Join({Hex("00 00 61 01 00"), Cea708Packet(3)}), kCaption708, 80, CaptionBlock(3));
  ExpectExtracted(Hex("61 02 04 'abc'"), 0, 0, Hex("80*4"));
  ExpectExtracted(Hex("61"), 0, 0, Hex("80*4"));
}

TEST_F(Smpte436, GivesUpOnAnElementThatRunsOutOfRange) {
  Bytes overcounted = Smpte436Element({{21, Hex("10*720")}, {10, Cea708Packet(1)}});
  // Two packets are present but three are announced. The caption packet already passed does not
  // rescue the result.
  overcounted[1] = 3;
  ExpectOutOfRange(overcounted);
  // Its DID and SDID read as the count of packets.
  ExpectOutOfRange(Cea708Packet(1));

  for (const Bytes& whole : {Smpte436Element({{11, afd_}, {9, Cea708Packet(1)}}),
                             Smpte436Element({{21, Line21Waveform(0x80, 0x80)}})}) {
    for (std::size_t size = 14; size < whole.size(); ++size) {
      SCOPED_TRACE(size);
      ExpectOutOfRange({whole.begin(), whole.begin() + size});
    }
  }
}

TEST_F(Smpte436, KeepsTheInputOnlyWhenItFits) {
  Bytes input = Smpte436Element({{9, Cea708Packet(1)}});
  // Block, length and input fill the frame exactly: 80 + 2 + 8110 = 8192. One byte more, and the
  // captions still succeed but the length becomes zero and the SMPTE 436 flag is missing.
  input.resize(8192 - 80 - 2, 0x33);
  EXPECT_EQ(Extract(input), kFrameOk);
  EXPECT_EQ(frame_->CaptionFlags, kCaption708 | kCaptionSmpte436);
  EXPECT_EQ(frame_->CaptionData[8191], 0x33);

  input.push_back(0x33);
  EXPECT_EQ(Extract(input), kFrameOk);
  EXPECT_EQ(frame_->CaptionFlags, kCaption708);
  EXPECT_EQ(Stored(83), Join({CaptionBlock(1), Hex("00 00 EE")}));
}

TEST_F(Smpte436, CopiesTheFirstPacketOfATypeWithItsLastWord) {
  // The copy ends with the two words that the count announces, so CC is left out. The later 41 05
  // packet is not reached, and 0x141 must not be cut down to 0x41.
  Extract(
      Smpte436Element({{9, Cea708Packet(1)}, {11, Join({afd_, {0xCC}})}, {12, Hex("41 05 00")}}));
  EXPECT_EQ(Copied(0x41, 0x05), afd_);
  EXPECT_EQ(Copied(0x61, 0x01), Cea708Packet(1));
  EXPECT_EQ(Copied(0x41, 0x06), Bytes());
  EXPECT_EQ(Copied(0x141, 0x05), Bytes());
}

TEST_F(Smpte436, CopiesNothingFromBeyondTheKeptLengthOrTheFrame) {
  const Bytes element = Smpte436Element({{10, Hex("50 01 01 00")}, {11, afd_}});
  // The five bytes of the packet are followed by three of padding, which a search does not need.
  const std::size_t afdEnd = element.size() - 3;
  Extract(element);
  for (std::uint8_t length = 0; length <= element.size(); ++length) {
    // Byte 5 is the low byte of the stored length, so the search sees a shorter input although the
    // packet's bytes are still there.
    frame_->CaptionData[5] = length;
    EXPECT_EQ(Copied(0x41, 0x05), length >= afdEnd ? afd_ : Bytes()) << +length;
  }

  for (std::uint32_t room = 0; room <= element.size(); ++room) {
    // Places the element so that its first `room` bytes end at the frame's last byte. The stored
    // length of FF FF claims more, which leaves the end of the frame as the limit.
    std::copy_n(Join({Hex("FF FF"), element}).begin(), 2 + room, frame_->CaptionData + 8190 - room);
    EXPECT_EQ(CopiedAt(8192 - room, 0x41, 0x05), room >= afdEnd ? afd_ : Bytes()) << room;
  }
  // Offsets 0 and 1 leave no room for the length in front of the input; the other two lie beyond
  // the frame.
  for (const std::uint32_t offset : {0U, 1U, 8193U, 0xFFFFFFFFU}) {
    EXPECT_EQ(CopiedAt(offset, 0x41, 0x05), Bytes());
  }
}

TEST_F(Smpte436, TouchesNothingWithoutInput) {
  Extract(Smpte436Element({{11, afd_}}));
  EXPECT_EQ(ExtractSMPTE436(afd_.data(), 0, frame_.get()), kFrameFailed);
  EXPECT_EQ(ExtractSMPTE436(nullptr, 5, frame_.get()), kFrameFailed);
  EXPECT_EQ(ExtractSMPTE436(afd_.data(), 5, nullptr), kFrameFailed);
  EXPECT_EQ(frame_->CaptionFlags, kCaptionSmpte436);

  // Refused arguments leave the pointer as it was, whereas a search that finds nothing sets it to
  // null.
  std::uint8_t* packet = frame_->CaptionData;
  EXPECT_EQ(ExtractData(frame_->CaptionData, 6, kCaption608Field1, 0x41, 0x05, &packet), 0);
  EXPECT_EQ(ExtractData(nullptr, 6, kCaptionSmpte436, 0x41, 0x05, &packet), 0);
  EXPECT_EQ(ExtractData(frame_->CaptionData, 6, kCaptionSmpte436, 0x41, 0x05, nullptr), 0);
  EXPECT_EQ(packet, frame_->CaptionData);
}

}  // namespace
}  // namespace mivo
