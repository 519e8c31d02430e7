/*
 * Builds caption blocks byte by byte and checks that the mivo calls create, verify, renumber and
 * repair them with exact return values, bytes and error text. In a block, bytes 0 to 6 are a
 * prefix ending in a length, and the CDP runs from byte 7: a seven-byte header with its own length
 * at 9 and counter at 12, then the sections, then a four-byte footer repeating the counter and
 * ending in the checksum. Tests damage one byte of a good block through With, and call Sealed
 * again when the checksum must not be what fails.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <mivo/mivo.h>

#include <cstring>
#include <numeric>

#include "support/error_output.h"
#include "support/frame_fixtures.h"

namespace mivo {
namespace {

using namespace test;

Bytes BlockOf(const VFRAME& frame) {
  return {frame.CaptionData, frame.CaptionData + frame.CaptionSize};
}

std::uint32_t SizeOf(const Bytes& block) { return static_cast<std::uint32_t>(block.size()); }

// Takes the block by value, so the caller's copy stays intact. The checksum is left stale, and the
// offset must lie inside the block because the index is unchecked.
Bytes With(Bytes block, std::size_t offset, std::uint8_t value) {
  block[offset] = value;
  return block;
}

// Checks the status and the exact error output together; an empty string for messages asserts that
// nothing was printed.
void ExpectCheck(const Bytes& block, std::uint32_t result, const std::string& messages) {
  EXPECT_EQ(ErrorOutputOf([&] { EXPECT_EQ(mivoCheck608708(block.data(), SizeOf(block)), result); }),
            messages);
}

Bytes Repeat(const Bytes& bytes, int times) {
  Bytes repeated;
  for (int i = 0; i < times; ++i) repeated = Join({repeated, bytes});
  return repeated;
}

/// The block with its last byte set so that the CDP's bytes sum to a multiple of 256.
Bytes Sealed(Bytes block) {
  // Skips the seven prefix bytes, which the checksum does not cover, and the checksum byte itself.
  // The sum is unsigned, so negating it wraps and the low byte is the complement: a sum ending in
  // 0xD2 gives 0x2E.
  const auto sum = std::accumulate(block.begin() + 7, block.end() - 1, 0U);
  block.back() = static_cast<std::uint8_t>(-sum);
  return block;
}

/// A caption block whose CDP holds `sections` between its header and its footer, numbered 0x1234.
Bytes Block(std::uint8_t rate, std::uint8_t flags, const Bytes& sections) {
  // Seven header bytes plus four footer bytes surround the sections. The 32 section bytes of
  // kSixty give 43, and the whole block is 7 longer, 50. Sections over 244 bytes would overflow
  // this one-byte length.
  const auto length = static_cast<std::uint8_t>(7 + sections.size() + 4);
  return Sealed(Join({Hex("80*4 61 01"),
                      {length},
                      Hex("96 69"),
                      {length, rate, flags},
                      Hex("12 34"),
                      sections,
                      Hex("74 12 34 00")}));
}

// Uses the same counter that Block writes, 0x1234, so blank and hand-built blocks can share
// expectations.
Bytes BlankBlock(std::uint32_t numerator, std::uint32_t denominator) {
  VFRAME frame = {.FrameCount = 0x1234};
  mivoGet608708BlankExact(&frame, numerator, denominator);
  return BlockOf(frame);
}

// Caption data as SMPTE 334-2 lays it out, with the cc_count of each rate. Flags 0x43:
// ccdata_present, caption_service_active and the reserved bit; 0xC3 adds time_code_present.
const Bytes kPadding = Hex("FA 00 00");
// 29.97 (code 4) with the time code 01:02:03;04, and a CEA-608 resume caption loading.
const Bytes kNtscTimed =
    Block(0x4F, 0xC3, Join({Hex("71 C1 82 03 84 72 F4 FC 94 20 F9 80 80"), Repeat(kPadding, 18)}));
// 60 (code 8): a CEA-708 packet start and its data, then padding.
const Bytes kSixty = Block(
    0x8F, 0x43, Join({Hex("72 EA FC 80 80 F9 80 80 FF 02 21 FE 8C 00"), Repeat(kPadding, 6)}));
// 24 (code 2).
const Bytes kFilm = Block(0x2F, 0x43, Join({Hex("72 F9 FC C8 E9 F9 80 80"), Repeat(kPadding, 23)}));

// The frame count is wider than the 16-bit counter, so 0x10071 is stamped as 00 71. Byte 108 is
// the first one past the block and must keep its marker value.
TEST(BlankBlock, IsStampedWithTheFrameCountAndKeepsOtherFlags) {
  VFRAME frame = {.FrameCount = 0x10071, .CaptionFlags = kCaption608Field1};
  frame.CaptionData[108] = 0xAB;
  ASSERT_EQ(mivoGet608708Blank(&frame), kFrameOk);

  Bytes expected = Hex("80*4 61 01 65 96 69 65 3F 7F 00 71 72 F8 FC 80 80 FD 80 80");
  // These 22 triples and the two before them make 24, the low five bits of the count byte 0xF8.
  for (int i = 0; i < 22; ++i) expected = Join({expected, Hex("FA 00 00")});
  expected = Join({expected, Hex("73 F2 E0 '   ' 7E 3F FF E1 'eng' C1 3F FF 74 00 71 2E")});
  EXPECT_EQ(BlockOf(frame), expected);
  EXPECT_EQ(frame.CaptionFlags, 0x1100);
  EXPECT_EQ(frame.CaptionData[108], 0xAB);
}

// Size is 36 fixed bytes plus three per caption triple: 0xF9 carries 25 triples, giving 111. The
// 48 row shows a rate with no code of its own getting the 29.97 code and its 20 triples.
TEST(BlankBlock, DeclaresTheRateThatItIsSizedFor) {
  const struct {
    std::uint32_t Numerator, Denominator, RateByte, CountByte, Size;
  } cases[] = {{24000, 1001, 0x1F, 0xF9, 111}, {24, 1, 0x2F, 0xF9, 111}, {25, 1, 0x3F, 0xF8, 108},
               {30000, 1001, 0x4F, 0xF4, 96},  {30, 1, 0x5F, 0xF4, 96},  {50, 1, 0x6F, 0xEC, 72},
               {60000, 1001, 0x7F, 0xEA, 66},  {60, 1, 0x8F, 0xEA, 66},  {48, 1, 0x4F, 0xF4, 96}};
  for (const auto& rate : cases) {
    SCOPED_TRACE(rate.Numerator);
    VFRAME frame = {.FrameCount = 70000};
    ASSERT_EQ(mivoGet608708BlankExact(&frame, rate.Numerator, rate.Denominator), kFrameOk);
    const Bytes block = BlockOf(frame);
    ASSERT_EQ(block.size(), rate.Size);
    EXPECT_EQ(block[10], rate.RateByte);
    EXPECT_EQ(block[15], rate.CountByte);
    // 70000 is 0x11170, and its low 16 bits are 11 70.
    EXPECT_EQ(Bytes(block.end() - 4, block.end() - 1), Hex("74 11 70"));
    ExpectCheck(block, kFrameOk, "");
  }
}

TEST(CheckBlock, TellsTheFaultsApart) {
  const Bytes good = CaptionBlock(0x1234);
  ASSERT_EQ(good.size(), 80);
  ExpectCheck(good, kFrameOk, "");
  // The negated checksum byte equals the plain sum of the other bytes, and the check accepts that
  // form as well.
  ExpectCheck(With(good, 79, static_cast<std::uint8_t>(-good[79])), kFrameOk, "");
  // Damage to any of these six header bytes fails without printing anything.
  for (const int offset : {4, 5, 6, 7, 8, 9}) ExpectCheck(With(good, offset, 2), kFrameFailed, "");

  const std::string counts = "ERROR: rubo, counts don't match 0x12 0x34 != 0x12 0xAB  \n";
  const std::string size = "ERROR: rubo, expectsize 81, calculated size 80 \n";
  const std::string checksum = "ERROR: rubo, bad CC 708 Checksum \n";
  // Byte 78 is the low counter byte in the footer. Changing it spoils the checksum too, yet only
  // the counter mismatch is reported.
  ExpectCheck(With(good, 78, 0xAB), kFrameSequenceMismatch, counts);
  ExpectCheck(With(good, 20, 1), kFrameBadChecksum, checksum);
  // One extra byte adds the size message without changing the status. The messages come in a fixed
  // order: counters, size, checksum.
  ExpectCheck(Join({With(good, 78, 0xAB), {0}}), kFrameSequenceMismatch, counts + size);
  ExpectCheck(Join({With(good, 20, 1), {0}}), kFrameBadChecksum, size + checksum);
}

// A size that disagrees with the packet's length is reported but is not a failure by itself; the
// checksum is looked for where the length byte says the packet ends.
TEST(CheckBlock, FindsTheChecksumWhereThePacketEnds) {
  const Bytes blank = BlankBlock(25, 1);
  ExpectCheck(Join({blank, Hex("11 22")}), kFrameOk,
              "ERROR: rubo, expectsize 110, calculated size 108 \n");
  ExpectCheck(Join({blank, Hex("00")}), kFrameOk,
              "ERROR: rubo, expectsize 109, calculated size 108 \n");
  // The checksum moved one byte on, where a sum over the caller's size would look for it.
  ExpectCheck(Join({With(blank, 107, 0), {blank[107]}}), kFrameBadChecksum,
              "ERROR: rubo, expectsize 109, calculated size 108 \n"
              "ERROR: rubo, bad CC 708 Checksum \n");
}

TEST(CaptionBlock, IsNeverFollowedBeyondTheGivenSize) {
  for (const Bytes& whole : {CaptionBlock(7), kNtscTimed, BlankBlock(25, 1)}) {
    for (std::uint32_t size = 1; size < whole.size(); ++size) {
      SCOPED_TRACE(testing::Message() << whole.size() << " bytes cut to " << size);
      // An exact-size copy, so a read past the given size leaves the vector's storage instead of
      // finding the rest of the block.
      const Bytes cut(whole.begin(), whole.begin() + size);
      // Fourteen bytes are the prefix and the full CDP header. Below that the check fails
      // silently; from there on the length is readable and the shortfall can be printed.
      if (size < 14) {
        ExpectCheck(cut, kFrameFailed, "");
      } else {
        ExpectCheck(
            cut, kFrameBadChecksum,
            fmt::format("ERROR: rubo, expectsize {}, calculated size {} \n", size, whole.size()));
      }

      Bytes block = cut;
      std::uint32_t counter = 1;
      std::uint32_t blockSize = 2;
      const std::string message = ErrorOutputOf([&] {
        // Fewer than four bytes count as nothing to restripe and succeed quietly; longer cuts are
        // refused. In both cases the block, the counter and the size output stay as they were.
        EXPECT_EQ(mivoRestripe708(block.data(), size, &counter, &blockSize),
                  size < 4 ? kFrameOk : kFrameFailed);
      });
      EXPECT_EQ(message.starts_with("ERROR: rubo, bad start or size"), size >= 4);
      EXPECT_EQ(std::tie(block, counter, blockSize), std::tuple(cut, 1, 2));
    }
  }
}

TEST(CaptionBlock, RefusesALengthTooShortForHeaderAndFooter) {
  // Eleven is the smallest length that holds header and footer. With 10, the footer would start on
  // the last header byte.
  for (std::uint8_t length = 0; length < 11; ++length) {
    SCOPED_TRACE(length);
    const Bytes header = {0x80, 0x80, 0x80,   0x80, 0x61, 1, length,
                          0x96, 0x69, length, 0x4F, 0,    0, 0};
    Bytes block = header;
    const std::string start =
        fmt::format("bad start or size 0x61 0x01 0x{0:02X} 0x96 0x69 0x{0:02X} \n", length);
    EXPECT_EQ(ErrorOutputOf([&] {
                EXPECT_EQ(mivoCheck608708(block.data(), 14), kFrameFailed);
                EXPECT_EQ(mivoRestripe708(block.data(), 14, nullptr, nullptr), kFrameFailed);
                // On refusal mivoUpdateCC hands back the size it was given, here 14.
                EXPECT_EQ(mivoUpdateCC(block.data(), kCaption708, 14, 0xFFFF), 14);
              }),
              "ERROR: rubo, " + start + "ERROR: mivoUpdateCC, " + start);
    EXPECT_EQ(block, header);
  }
}

TEST(CaptionBlock, PassesPacketsLaidOutAsSmpte334Says) {
  // Changes the rate byte from 0x8F to 0x80: same rate code, low four bits cleared. It is sealed
  // again so that only those bits are under test.
  const Bytes reservedBitsClear = Sealed(With(kSixty, 10, 0x80));
  for (const Bytes& good : {kNtscTimed, kSixty, kFilm, reservedBitsClear}) {
    SCOPED_TRACE(good.size());
    ExpectCheck(good, kFrameOk, "");
    Bytes block = good;
    std::uint32_t counter = 0x0102;
    std::uint32_t blockSize = 0;
    ASSERT_EQ(mivoRestripe708(block.data(), SizeOf(block), &counter, &blockSize), kFrameOk);
    EXPECT_EQ(blockSize, good.size());
    EXPECT_EQ(Bytes(block.begin() + 12, block.begin() + 14), Hex("01 02"));
    ExpectCheck(block, kFrameOk, "");

    // Byte 6 lies outside the checksum. The update restores it from the CDP's own length and
    // returns the full size even though it was passed 0; counter 0x1234 then makes the block equal
    // to the original again.
    block[6] = 0;
    EXPECT_EQ(mivoUpdateCC(block.data(), kCaption708, 0, 0x1234), good.size());
    EXPECT_EQ(block, good);
  }
}

// Each case breaks one structural byte. The counts decide where the next section identifier is
// expected: 0xE9 in kSixty means 9 triples, so the footer is looked for at 16 + 27 = 43, where
// padding stands, not at 46. In the blank block 0xFF means 31 triples, which reach 109, beyond its
// 108 bytes.
TEST(CaptionBlock, RefusesWhatSmpte334Forbids) {
  const Bytes blank = BlankBlock(25, 1);
  ASSERT_EQ(Bytes(blank.begin() + 88, blank.begin() + 90), Hex("73 F2"));
  const struct {
    std::string_view Fault;
    const Bytes& Good;
    std::size_t Offset;
    std::uint8_t Value;
  } cases[] = {
      {"frame-rate code 0, forbidden", kSixty, 10, 0x0F},
      {"frame-rate code 9, reserved", kSixty, 10, 0x9F},
      {"frame-rate code 15, reserved", kNtscTimed, 10, 0xFF},
      {"no caption data section", kSixty, 14, 0x73},
      {"cc_count one too many, into the footer", kSixty, 15, 0xEB},
      {"cc_count one too few", kSixty, 15, 0xE9},
      {"cc_count one too many, into the service section", blank, 15, 0xF9},
      {"cc_count one too few, before the service section", blank, 15, 0xF7},
      {"cc_count past the footer", blank, 15, 0xFF},
      {"cc_count without its marker bits", blank, 15, 0x18},
      {"cc_count with a marker bit clear", kNtscTimed, 20, 0xB4},
      {"time code flagged, and the caption data section in its place", kSixty, 11, 0xC3},
      {"time code section without its identifier", kNtscTimed, 14, 0x70},
      {"time code not flagged, and its section where caption data belongs", kNtscTimed, 11, 0x43},
      {"no caption data section after the time code", kNtscTimed, 19, 0x73},
      {"svc_count one too many", blank, 89, 0xF3},
      {"svc_count one too few", blank, 89, 0xF1},
      {"no footer identifier", kSixty, 46, 0x75},
  };
  for (const auto& [fault, good, offset, value] : cases) {
    SCOPED_TRACE(fault);
    // Sealing again keeps the checksum valid, so the refusal can come only from the structure.
    const Bytes wrong = Sealed(With(good, offset, value));
    ExpectCheck(wrong, kFrameFailed, "");

    Bytes block = wrong;
    const std::string start = fmt::format(
        "bad start or size 0x61 0x01 0x{:02X} 0x96 0x69 0x{:02X} \n", block[6], block[9]);
    EXPECT_EQ(ErrorOutputOf([&] {
                EXPECT_EQ(mivoRestripe708(block.data(), SizeOf(block), nullptr, nullptr),
                          kFrameFailed);
                EXPECT_EQ(mivoUpdateCC(block.data(), kCaption708, 7, 1), 7);
              }),
              "ERROR: rubo, " + start + "ERROR: mivoUpdateCC, " + start);
    EXPECT_EQ(block, wrong);
  }
}

// The counter is stamped before it advances, and it wraps at 16 bits, from 0xFFFF to 0. The
// reported size is the packet's 80 bytes, and the extra byte behind it is not touched.
TEST(Restripe, StampsAndAdvancesTheCounter) {
  Bytes block = CaptionBlock(1);
  block.push_back(0xEE);
  std::uint32_t counter = 0xFFFF;
  std::uint32_t blockSize = 0;
  EXPECT_EQ(mivoRestripe708(block.data(), SizeOf(block), &counter, &blockSize), kFrameOk);
  EXPECT_EQ(block, Join({CaptionBlock(0xFFFF), {0xEE}}));
  EXPECT_EQ(counter, 0);
  EXPECT_EQ(blockSize, 80);
}

// Header counter 77 02 is copied over the footer's 01 02 and the checksum is renewed, giving the
// same bytes as a block built with 0x7702.
TEST(Restripe, WithoutACounterMakesTheFooterFollowTheHeader) {
  Bytes block = With(CaptionBlock(0x0102), 12, 0x77);
  EXPECT_EQ(mivoRestripe708(block.data(), SizeOf(block), nullptr, nullptr), kFrameOk);
  EXPECT_EQ(block, CaptionBlock(0x7702));
}

// The stale prefix length 20 matches the stale size 27. Without the 708 flag nothing changes; with
// it, the CDP's length 73 gives 80 and the prefix, both counters and the checksum are rewritten.
TEST(UpdateBlock, BringsAStaleCountAndSizeUpToDate) {
  Bytes block = With(CaptionBlock(1), 6, 20);
  EXPECT_EQ(mivoUpdateCC(block.data(), kCaption608Field1, 27, 0x0405), 27);
  EXPECT_EQ(block, With(CaptionBlock(1), 6, 20));
  EXPECT_EQ(mivoUpdateCC(block.data(), kCaption708, 27, 0x0405), 80);
  EXPECT_EQ(block, CaptionBlock(0x0405));
}

// The message prints bytes 4 to 9, so the damaged byte 8 appears as 0xAB. Neither call may write
// to a block it refuses.
TEST(CaptionBlock, WithAWrongHeaderIsReportedAndLeftAlone) {
  const Bytes wrong = With(CaptionBlock(1), 8, 0xAB);
  Bytes block = wrong;
  EXPECT_EQ(ErrorOutputOf([&] {
              EXPECT_EQ(mivoRestripe708(block.data(), 80, nullptr, nullptr), kFrameFailed);
              EXPECT_EQ(mivoUpdateCC(block.data(), kCaption708, 99, 5), 99);
            }),
            "ERROR: rubo, bad start or size 0x61 0x01 0x49 0x96 0xAB 0x49 \n"
            "ERROR: mivoUpdateCC, bad start or size 0x61 0x01 0x49 0x96 0xAB 0x49 \n");
  EXPECT_EQ(block, wrong);
}

TEST(CaptionBlock, RefusesNullPointersAndAZeroDenominator) {
  VFRAME frame = {};
  const VFRAME untouched = {};
  EXPECT_EQ(mivoGet608708BlankExact(&frame, 25, 0), kFrameFailed);
  // A zero denominator must be refused before anything is written to the frame.
  EXPECT_EQ(std::memcmp(&frame, &untouched, sizeof frame), 0);
  EXPECT_EQ(mivoGet608708Blank(nullptr), kFrameFailed);
  EXPECT_EQ(mivoGet608708BlankExact(nullptr, 25, 1), kFrameFailed);
  EXPECT_EQ(mivoCheck608708(nullptr, 80), kFrameFailed);
  EXPECT_EQ(mivoRestripe708(nullptr, 80, nullptr, nullptr), kFrameFailed);
  EXPECT_EQ(mivoUpdateCC(nullptr, kCaption708, 80, 0), 80);
}

}  // namespace
}  // namespace mivo
