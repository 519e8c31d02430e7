/*
 * These tests call the DID/SDID functions with built packets and compare the result code, title
 * and details with fixed values. The InfoOf helpers carry most of the work: they copy a packet to
 * the heap, prefill both text buffers with a mark, make the call and pack what came back into one
 * Info value for a single comparison. NamesOf does the like for the catalogue lookups. Several
 * tests walk the shared SamplePackets table, once whole, once with details buffers of many sizes,
 * once cut short and once as 16-bit words. Others hold their own tables of packets that must fail
 * or leave the buffers alone.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <mivo/mivo.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <set>

#include "framedata/sample_packets.h"
#include "support/error_output.h"
#include "support/frame_fixtures.h"

namespace mivo {
namespace {

using namespace test;
using testing::EndsWith;

/// What both buffers hold before a call.
const std::string kUntouched = "~";
// The default details size must stay larger than the longest expected details text, or the
// whole-text comparisons would see a cut string.
constexpr std::uint32_t kRoomy = 8192;

// Gathers the outcome of one call, so that one comparison covers the code and both texts,
// including the case where a buffer was left alone.
struct Info {
  std::uint32_t Result;
  std::string Title;
  std::string Details;

  bool operator==(const Info&) const = default;
  // GoogleTest uses this to print both sides of a failed comparison. std::hex stays set on the
  // stream, so integers written after an Info come out in hexadecimal too.
  friend std::ostream& operator<<(std::ostream& out, const Info& info) {
    return out << std::hex << info.Result << " [" << info.Title << "] [" << info.Details << "]";
  }
};

/// Each buffer is an allocation of exactly its size, so that the sanitizers see any overrun.
Info InfoOf(std::uint16_t key, const Bytes& packet, std::size_t size = SIZE_MAX,
            std::uint32_t detailsSize = kRoomy) {
  // The default SIZE_MAX means the whole packet. The clamp also keeps the copy below from reading
  // past the end of the packet.
  size = std::min(size, packet.size());
  // The for_overwrite form leaves the memory uninitialized, and a size of 0 is allowed, which the
  // tests with cut packets and empty details buffers need.
  const auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  const auto title = std::make_unique_for_overwrite<char[]>(kPacketTitleSize);
  const auto details = std::make_unique_for_overwrite<char[]>(detailsSize);
  std::copy_n(packet.begin(), size, bytes.get());
  // Two bytes are the mark and its terminator, so the title reads as a string even when the call
  // writes nothing.
  std::memcpy(title.get(), kUntouched.c_str(), 2);
  // A details buffer of 0 or 1 bytes can't take both bytes. With size 1 it holds the mark without
  // a terminator, so it ends properly only if the call writes one.
  std::memcpy(details.get(), kUntouched.c_str(), std::min(detailsSize, 2U));
  // The key holds the DID in its high byte and the SDID in its low byte: 0x4105 is passed as 0x41
  // and 0x05.
  const std::uint32_t result =
      DID_SDID_GetInfo(key >> 8, key & 0xFF, bytes.get(), static_cast<std::uint32_t>(size),
                       title.get(), details.get(), detailsSize);
  // strnlen stops at the end of the buffer, so a missing terminator gives a string of the full
  // detailsSize instead of an overrun. FitsDetailsOfEverySize relies on that to notice it.
  return {result, title.get(), std::string(details.get(), strnlen(details.get(), detailsSize))};
}

// Takes the payload as text and has the packet built for the key, then passes it whole. Only the
// details size can be varied here; cutting a packet needs the other overload.
Info InfoOf(std::uint16_t key, std::string_view words, std::uint32_t detailsSize = kRoomy) {
  return InfoOf(key, AncillaryPacket(key, Hex(words)), SIZE_MAX, detailsSize);
}

// Joins the code and both names in one string, such as "0: long / short". Callers may pass a
// complete key as sdid: 0x6108 still has 0x08 in its low byte, and the lookup has to ignore the
// bits above it.
std::string NamesOf(std::uint32_t did, std::uint32_t sdid) {
  // Both pointers start null and are formatted whatever the result is, so the lookup has to set
  // them for unknown types as well.
  const char* longName = nullptr;
  const char* shortName = nullptr;
  const std::uint32_t result = DID_SDID_ToString(
      static_cast<std::uint16_t>(did), static_cast<std::uint16_t>(sdid), longName, shortName);
  return fmt::format("{:X}: {} / {}", result, longName, shortName);
}

TEST(DidSdidCatalogue, NamesATypeByItsKeyOrByItsDidAlone) {
  // Only the low bytes count: 0x161 and 0x201 are looked up as 0x61 and 0x01.
  EXPECT_EQ(NamesOf(0x161, 0x201), "0: SMPTE-334 HD CEA-708 CC / EIA-708 Caption");
  // The SDID 0x55 doesn't keep DID 0xE4 from getting its name. Under DID 0x80 the SDID does
  // matter, since 0x00 and 0x07 give different names.
  EXPECT_EQ(NamesOf(0xE4, 0x55), "0: SMPTE-299M HD Aud Data 4 / HD Aud Data 4");
  EXPECT_EQ(NamesOf(0x80, 0x00), "0: Packet marked for deletion / Mark Deleted");
  EXPECT_EQ(NamesOf(0x80, 0x07),
            "0: SMPTE-291 Ctrl Pkt 'Marked for Deletion' / Ctrl Marked Delete");
  // 0x6108 has no name here although the sample table expects a title and details for it. The
  // catalogue and the decoders therefore don't cover the same set of types.
  for (const std::uint32_t key : {0x0001, 0x6108, 0x9001}) {
    EXPECT_EQ(NamesOf(key >> 8, key), "FFFFFFFF: Unknown DID/SDID / Unknown");
  }
}

TEST(DidSdidCatalogue, ListsEachNamedTypeOnce) {
  std::set<std::uint32_t> keys;
  // The valid indexes are 0 to 111. A new catalogue entry changes this bound, the set size below,
  // the pinned positions and the loop over 112 entries in NeverDescribesBytesThatAreNotThere.
  for (std::uint32_t index = 0; index < 112; ++index) {
    const std::uint32_t key = DID_SDID_GetList(index);
    EXPECT_THAT(NamesOf(key >> 8, key), testing::StartsWith("0: "));
    keys.insert(key);
  }
  // The set drops duplicates, so 112 keys from 112 calls means that none is listed twice.
  EXPECT_EQ(keys.size(), 112);
  EXPECT_EQ(DID_SDID_GetList(0), 0x0000);
  // Fixed positions pin the order of the list as well as its content; index 112, the first one
  // past the end, has to report failure.
  EXPECT_EQ(DID_SDID_GetList(68), 0x6101);
  EXPECT_EQ(DID_SDID_GetList(111), 0xFF00);
  EXPECT_EQ(DID_SDID_GetList(112), kFrameFailed);
}

// Compares code, title and details in one go, so a sample passes only if its texts match to the
// last character.
TEST(PacketInfo, DescribesEverySample) {
  for (const auto& [key, words, title, details] : SamplePackets()) {
    EXPECT_EQ(InfoOf(key, words), (Info{kFrameOk, title, details}));
  }
}

// The result code and the title are independent here: a failed call may still set a title, and
// 0x8401 and 0xE000 succeed with both buffers left alone. A caller can't take kFrameOk as proof
// that text was written.
TEST(PacketInfo, GivesTypesWithoutADecoderATitleAtMost) {
  const std::tuple<std::uint16_t, std::uint32_t, std::string> cases[] = {
      {0x4404, kFrameFailed, "KLV Metadata in VANC space"},
      {0x8400, kFrameFailed, "End packet (Deleted)"},
      {0xF007, kFrameOk, "SMPTE-315 Camera Position"},
      {0x8401, kFrameOk, kUntouched},
      {0xE000, kFrameOk, kUntouched},
      {0xE800, kFrameFailed, kUntouched},
      {0x7F00, kFrameFailed, kUntouched}};
  for (const auto& [key, result, title] : cases) {
    // The details must still hold the mark in each of these cases. The key is printed in decimal
    // on failure, so 0x4404 shows up as 17412.
    EXPECT_EQ(InfoOf(key, "00*8"), (Info{result, title, kUntouched})) << key;
  }
  // Covers just the first 80 list entries, so it depends on the order of the list. Only the title
  // is checked, because 40 zero bytes need not be a valid payload for a type.
  for (std::uint32_t index = 0; index < 80; ++index) {
    const auto key = static_cast<std::uint16_t>(DID_SDID_GetList(index));
    EXPECT_NE(InfoOf(key, "00*40").Title, kUntouched) << key;
  }
}

// Tests both sides of each limit: with the least count the decoder must get past its length check,
// and with one less it must fail with exactly the given texts.
TEST(PacketInfo, SaysWhenTheCountIsBelowTheTypesLeast) {
  const struct {
    std::uint16_t Key;
    // The smallest data count that the decoder accepts. It must be at least 1, since the test
    // lowers it by one in an unsigned byte.
    std::uint8_t Least;
    std::string Title;
    std::string Details;
    // What the call writes to standard error. Rows that leave it out get an empty string, which
    // means that nothing may be printed.
    std::string Message;
  } cases[] = {
      {0x01F4, 3, "RP-165 (Invalid)", "Packet too short for RP-165 (len=2)"},
      {0x1001, 3, "Invalid Packet", "Packet too short (len=2)"},
      {0x4001, 6, "RP-305 SDTI (Invalid)", "Packet too short for RP-305 SDTI header (len=5)"},
      {0x4002, 8, "RP-348 SDTI (Invalid)", "Packet too short for RP-348 SDTI header (len=7)"},
      {0x4101, 3, "Invalid VPID", "",
       "ERROR(mivoXDS): Not enough payload bytes for SMPTE 352 VPID.\n"},
      {0x4106, 9, "SMPTE 2016 (Invalid)", "Packet too short for SMPTE ST 2016 Pan & Scan (len=8)"},
      {0x4107, 5, kUntouched, kUntouched, "ERROR(mivoSCTE104): Packet too short to decode.\n"},
      {0x4108, 6, kUntouched, kUntouched, "ERROR(mivoSCTEVBI): Packet too short to decode.\n"},
      {0x410A, 2, "Invalid 3D Packing", "",
       "ERROR(mivo3DSP): Packet too short for 3D Packing Signal.\n"},
      {0x410B, 8, "Invalid Lip-Sync", "",
       "ERROR(mivoLipSync): Packet too short for SMPTE 2064 Lip-Sync metadata.\n"},
      {0x410D, 4, "Invalid HDR/WCG Config", "Expected ?4 bytes, got 3"},
      {0x4301, 5, "BT.1685 Control (Invalid)", "Inter-station control packet too short (len=4)"},
      {0x4304, 3, "Invalid ARIB TR-B29", "Expected at least 3 bytes, got 2"},
      {0x4305, 13, "Invalid RDD 18 Camera Meta", "Expected ?13 bytes, got 12"},
      {0x4444, 32, kUntouched, kUntouched,
       "ERROR(mivoSCTEVBI): Packet too short for RP 223 UMID.\n"},
      {0x4601, 1, "Invalid 2-Frame Marker", "Expected 1 byte, got 0"},
      {0x5001, 2, "Invalid WSS", "Expected at least 2 bytes, got 1"},
      {0x5051, 9, "Invalid CineLink-2", "CineLink-2 metadata too short (size = 8)"},
      {0x5101, 6, "Invalid RP 215", "Packet too short for RP 215 (size = 5)"},
      {0x5102, 6, "Invalid RDD-18", "Packet too short for RDD-18 (size = 5)"},
      {0x5153, 4, "BMCCP (Invalid)", "Blackmagic Camera Control packet too short (len=3)"},
      {0x524D, 6, "RecordCtrl (Invalid)",
       "Packet too short for Record Start/Stop decode. Length=5"},
      {0x5FCF, 5, "ARIB Color (Invalid)", "Packet too short for ARIB TR-B18 color info. Length=4"},
      {0x5FDC, 4, "ARIB B37 Mobile Captions", "Packet too short for mobile caption block: len = 3"},
      {0x5FDD, 9, "ARIB B37 Program Info", "Packet too short for program info: len = 8"},
      {0x5FDE, 5, "ARIB B37 Content Desc", "Packet too short for content description: len = 4"},
      {0x5FDF, 8, "ARIB B37 Schedule Info", "Packet too short for scheduling info: len = 7"},
      {0x5FE0, 3, "ARIB B37 Content Control", "Packet too short for control data: len = 2"},
      {0x5FFA, 3, "ARIB B37 Analog Captions",
       "Packet too short to contain analog caption data. Length = 2"},
      {0x5FFB, 3, "ARIB B37 Mobile Captions 2", "Too short for mobile captions (len=2)"},
      {0x5FFC, 1, "ARIB TR-B23 (1)", "Too short for ARIB TR-B23(1) packet. Length = 0"},
      {0x5FFD, 5, "ARIB-B35 Trigger (Invalid)", "Too short for ARIB B35 Trigger signal. Length=4"},
      {0x5FFE, 4, "ARIB-B39 Control (Invalid)", "Too short for ARIB B39 Control signal. Length=3"},
      {0x5FFF, 6, "ARIB-B15 Resource ID (Invalid)",
       "Too short for ARIB B15 Resource ID packet. Length=5"},
      {0x6062, 10, "Gen Time Label (Invalid)",
       "Too short for SMPTE 2109 Generic Time Label (length=9)"},
      {0x6101, 2, "CEA?708 (Invalid)", "Closed Caption packet too short (len=1)"},
      {0x6102, 3, "CEA-608 (Invalid)", "Closed Caption packet too short (len=2)"},
      {0x6103, 2, "WST (Invalid)", "Closed Caption packet too short (len=1)"},
      {0x6108, 7, "SMPTE 334-1 Generic Data", "Too short for 334-1 SEI format. Length=6"},
      {0x6201, 2, "RP207 Description (Invalid)",
       "Too short for SMPTE RP 207 Program Description (length=1)"},
      {0x6202, 3, "BT.1619 (Invalid)", "Too short for SMPTE 334-1/BT.1619 packet (len=2)"},
      {0x6203, 4, "RP208 VBI (Invalid)", "Too short for RP208 VBI packet (len=3)"},
  };
  for (const auto& [key, least, title, details, message] : cases) {
    SCOPED_TRACE(fmt::format("{:04X}", key));
    // The packet stays at 64 bytes throughout, so it is the count in byte 2, not the size passed
    // in, that makes a type too short.
    Bytes packet(64);
    packet[2] = least;
    // Only the text is checked, because zeros may be invalid for another reason: 0x6201 with two
    // zero bytes passes the length check and then fails with "Invalid descriptor length: 0". The
    // pattern "oo short" matches both "Too short" and "too short".
    EXPECT_THAT(
        InfoOf(key, packet).Details,
        testing::Not(testing::AnyOf(testing::IsEmpty(), kUntouched, testing::HasSubstr("oo short"),
                                    testing::StartsWith("Expected"))));
    // For 0x01F4 the count drops from 3 to 2, which the message then reports as len=2.
    --packet[2];
    // Capturing starts only after the call above, so whatever that one prints isn't compared.
    // GoogleTest allows one capture of standard error at a time, so each must be ended before the
    // next round.
    testing::internal::CaptureStderr();
    EXPECT_EQ(InfoOf(key, packet), (Info{kFrameFailed, title, details}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), message);
  }
}

TEST(PacketInfo, SaysWhatIsInvalid) {
  // Most of these packets pass the first length check but hold a value that contradicts their
  // size. In "00 02 41" for 0x6201 the second byte announces two bytes of text and only one
  // follows, so the length 2 is rejected. The expected titles are cut at 31 characters, as in
  // "RP207 Description (Invalid Leng".
  const SamplePacket cases[] = {
      {0x1001, "08 00*3", "0x10/0x01 Unknown", "Unrecognized format, length=4"},
      {0x1001, "00*5", "0x10/0x01 Unknown", "Unrecognized format, length=5"},
      {0x4106, "00 08 00*8", "SMPTE 2016 P&S", "SMPTE 2016 Pan & Scan: Unexpected block size: 8"},
      {0x5101, "00*5 02 00*4", "Invalid RP 215",
       "Invalid name length (2) exceeds packet size (10)"},
      {0x5102, "00 00 01 00*3", "Invalid RDD-18", "Device name too long (len=1) for size=6"},
      {0x6201, "00 00", "RP207 Description (Invalid Leng", "Invalid descriptor length: 0"},
      {0x6201, "00 02 41", "RP207 Description (Invalid Leng", "Invalid descriptor length: 2"},
      // The count is high enough, or not tested, but a field lies beyond the packet.
      {0x4106, "00 07 00*7", "SMPTE 2016 (Invalid)",
       "Packet too short for SMPTE ST 2016 Pan & Scan (len=9)"},
      {0x410C, "00 19 00*25", "", ""},
      {0x6060, "00*14", "", ""},
  };
  for (const auto& [key, words, title, details] : cases) {
    EXPECT_EQ(InfoOf(key, words), (Info{kFrameFailed, title, details}));
  }
}

// The payload is a run of items, each with a type, a length and its data. Item 07 has length 0 and
// is described; item 01 then claims 5 bytes where 4 are left. Decoding stops there with a message
// on standard error, but the call still succeeds and keeps the text gathered so far.
TEST(PacketInfo, StopsAtAnHdrItemThatOverrunsThePacket) {
  EXPECT_EQ(
      ErrorOutputOf([] {
        EXPECT_EQ(InfoOf(0x410C, "07 00 01 05 00*4"), (Info{kFrameOk, "T7-Unknown", "T7-Unknown"}));
      }),
      "ERROR(mivoS2108): Truncated HDR/WCG metadata block.\n");
}

TEST(PacketInfo, LimitsLongDumps) {
  // Each mark is a character that appears once per dumped byte or group and nowhere else in the
  // text, so counting it gives the number of dumped units.
  const auto count = [](const Info& info, char mark) {
    return std::ranges::count(info.Details, mark);
  };
  // The byte 0x7E appears as '~' only in the ASCII part, since the hex part spells it "7E". Of 100
  // bytes, 64 are shown.
  EXPECT_EQ(count(InfoOf(0x5FFA, "7E*100"), '~'), 64);
  // The third byte, 0xC8, announces 200 bytes of data, of which 127 are shown.
  EXPECT_EQ(count(InfoOf(0x5FFF, "00 00 C8 7E*250"), '~'), 127);
  EXPECT_EQ(count(InfoOf(0x6108, "00*8 70*200"), '7'), 85);
  // The low five bits of 0x9F ask for 31 groups of three bytes. The payload has room for them, but
  // only 10 are listed, each opening with one bracket.
  EXPECT_EQ(count(InfoOf(0x6202, "9F 00*200"), '['), 10);
  // The second byte gives a unit length of 0x20, or 32 bytes, and the dump stops after 16.
  EXPECT_EQ(count(InfoOf(0x6203, "00 20 00 00 70*100"), '7'), 16);
}

TEST(PacketInfo, EndsADumpOnAWholeByteInASmallBuffer) {
  // The caption is cut early enough for the closing quote to fit: 147 characters and the
  // terminator use 148 of the 150 bytes.
  const std::string caption = InfoOf(0x5FDC, "01 01 00 41*200", 150).Details;
  EXPECT_EQ(caption.size(), 147);
  EXPECT_THAT(caption, EndsWith("AAA\""));

  // Four of the 100 bytes are header fields, which leaves a payload of 96. At 200 bytes the dump
  // is left out altogether; one byte more and it appears.
  EXPECT_THAT(InfoOf(0x5FFD, "AB*100", 200).Details, EndsWith("Payload Length: 96"));
  // A dumped byte takes three characters, "AB ", so three sizes in a row cover each remainder. The
  // text may end 4 to 6 characters below the buffer size, and never in the middle of a byte.
  for (const std::uint32_t size : {201, 202, 203}) {
    const std::string trigger = InfoOf(0x5FFD, "AB*100", size).Details;
    EXPECT_THAT(trigger, EndsWith("AB AB "));
    EXPECT_NEAR(static_cast<double>(trigger.size()), size - 5, 1);
  }
}

// The size of the details buffer may shorten the details but must not change the result or the
// title.
TEST(PacketInfo, FitsDetailsOfEverySize) {
  for (const auto& [key, words, title, details] : SamplePackets()) {
    const Bytes packet = AncillaryPacket(key, Hex(words));
    // Starts with no buffer space at all and ends a little beyond what the full text and its
    // terminator need.
    for (std::uint32_t size = 0; size <= details.size() + 8; ++size) {
      const Info info = InfoOf(key, packet, packet.size(), size);
      ASSERT_EQ(info.Result, kFrameOk);
      ASSERT_EQ(info.Title, title);
      // A length equal to the size would mean that no terminator was written. For size 0 the bound
      // becomes 1, so the empty string passes.
      ASSERT_LT(info.Details.size(), std::max(size, 1U)) << title;
    }
  }
}

// Bytes beyond the size read as zeros, which no sanitizer would notice. So a packet that is cut at
// any length must either fail or give just what it gives whole.
TEST(PacketInfo, NeverDescribesBytesThatAreNotThere) {
  std::vector<std::pair<std::uint16_t, Bytes>> packets;
  // The set merges the sample keys with the listed ones. Both sources are needed, since a sample
  // key such as 0x6108 isn't in the list.
  std::set<std::uint16_t> keys;
  for (const SamplePacket& sample : SamplePackets()) {
    // The extra byte lies behind the sample's own packet. Because it isn't zero, text that
    // depended on it would change once it is cut off.
    packets.emplace_back(sample.Key,
                         Join({AncillaryPacket(sample.Key, Hex(sample.Words)), {0x7E}}));
    keys.insert(sample.Key);
  }
  for (std::uint32_t i = 0; i < 112; ++i) {
    keys.insert(static_cast<std::uint16_t>(DID_SDID_GetList(i)));
  }
  // The fixed seed, and a plain remainder instead of a library distribution, give the same packets
  // on every run and platform. Adding a key or a count shifts the bytes of the packets that come
  // after it.
  std::minstd_rand random(1);
  for (const std::uint16_t key : keys) {
    for (const int count : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 28, 32, 42, 255}) {
      // The bytes run from 1 to 7 or from 1 to 255. None is zero, so a byte that is cut off and
      // read as zero differs from the real one. The small range makes inner length fields that
      // often fit in the packet.
      for (const unsigned range : {7, 255}) {
        // A small count still gets 20 bytes, so such packets continue past their data, while a
        // count of 255 gives 259 bytes.
        Bytes packet(std::max(count + 4, 20));
        for (std::uint8_t& byte : packet) byte = static_cast<std::uint8_t>(1 + random() % range);
        // This must follow the fill, which would otherwise overwrite the count with a random byte.
        packet[2] = static_cast<std::uint8_t>(count);
        packets.emplace_back(key, packet);
      }
    }
  }

  // The wrapper collects the messages that the decoders print for broken packets, and its return
  // value is dropped. A failed ASSERT_TRUE leaves only the lambda, which skips the remaining
  // packets.
  ErrorOutputOf([&] {
    for (const auto& [key, packet] : packets) {
      const Info whole = InfoOf(key, packet);
      for (std::size_t size = 0; size < packet.size(); ++size) {
        const Info cut = InfoOf(key, packet, size);
        // If the whole packet fails, a shorter one must not succeed. If it succeeds, a cut is
        // accepted only with the identical code, title and details.
        ASSERT_TRUE(cut.Result == kFrameFailed || cut == whole) << size << ": " << cut << whole;
      }
    }
  });
}

TEST(PacketInfo, ReadsTheLowBytesOfTenBitWordsAsTheTypeItIsTold) {
  for (const auto& [key, words, title, details] : SamplePackets()) {
    std::vector<std::uint16_t> wide;
    // Bit 9 is set on each word, so the texts match only if the upper bits are dropped. The packet
    // is built for key 0, so its own header names another type than the arguments do, and the
    // arguments must win.
    for (const std::uint8_t byte : AncillaryPacket(0, Hex(words))) wide.push_back(byte | 0x200);
    // Adds zero words up to 1000, far beyond the packet's own data, and still expects the same
    // text.
    if (key == 0x4105) wide.resize(1000);
    char gotTitle[kPacketTitleSize];
    char gotDetails[kRoomy];
    // The DID and SDID carry extra high bits as well: 0x4105 is passed as 0x141 and 0x4305, of
    // which only 0x41 and 0x05 may count. Both buffers start uninitialized, so the call must write
    // and terminate them.
    const std::uint32_t result =
        DID_SDID_GetInfoW(key >> 8 | 0x100, key | 0x200, wide.data(),
                          static_cast<std::uint32_t>(wide.size()), gotTitle, gotDetails, kRoomy);
    EXPECT_EQ((Info{result, gotTitle, gotDetails}), (Info{kFrameOk, title, details}));
  }
}

// One pointer is null in each call and the others are valid. The same array serves as title and
// details, so a write to either one would show in the final check.
TEST(PacketInfo, TouchesNothingForANullPointer) {
  // The bytes are DID, SDID, a count of 1 and the data byte 0x44, which is a payload that the
  // sample table decodes, so only the null pointer can cause the failure.
  const Bytes packet = Hex("41 05 01 44");
  char text[kPacketTitleSize] = "before";
  EXPECT_EQ(DID_SDID_GetInfo(0x41, 0x05, nullptr, 4, text, text, sizeof text), kFrameFailed);
  EXPECT_EQ(DID_SDID_GetInfo(0x41, 0x05, packet.data(), 4, nullptr, text, sizeof text),
            kFrameFailed);
  EXPECT_EQ(DID_SDID_GetInfo(0x41, 0x05, packet.data(), 4, text, nullptr, sizeof text),
            kFrameFailed);
  EXPECT_EQ(DID_SDID_GetInfoW(0x41, 0x05, nullptr, 4, text, text, sizeof text), kFrameFailed);
  EXPECT_STREQ(text, "before");
}

}  // namespace
}  // namespace mivo
