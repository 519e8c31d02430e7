/*
 * Checks the text that XDSToString makes of XDS packets and the short rating names of
 * XDSContentAdvisoryTypeToShortString. Most tests are tables whose rows go through TextOf, which
 * calls the library, copies the text it allocated and frees it. The rest probe lengths, unknown
 * types and null pointers.
 */
#include <gtest/gtest.h>
#include <mivo/mivo.h>

#include <string>

#include "support/frame_fixtures.h"

namespace mivo {
namespace {

using namespace test;

std::string TextOf(int type, const std::uint8_t* data, std::size_t length) {
  // Stays null when the call stores nothing, which then reads as "(null)" instead of building a
  // string from a null pointer.
  char* text = nullptr;
  EXPECT_EQ(XDSToString(static_cast<KR_CC608_XDSType>(type), data, static_cast<int>(length), &text),
            kFrameOk);
  const std::string copy = text != nullptr ? text : "(null)";
  KRFree(text);
  return copy;
}

std::string TextOf(int type, std::string_view hex) {
  const Bytes written = Hex(hex);
  const Bytes exact(written);
  return TextOf(type, exact.data(), exact.size());
}

// Numbers sit in the low bits of each byte. In 5E 6C 64 57 these give minute 30, hour 12, day 4
// and month 7. A lone third byte of a length, as in 45 41 40, adds no elapsed time.
TEST(Xds, DescribesEachType) {
  const struct {
    int Type;
    const char* Data;
    const char* Text;
  } cases[] = {
      {1, "5E 6C 64 57", "XDS Program ID = 7/4 12:30"},
      {2, "45 41 40", "XDS Program Length = 1:5"},
      {2, "45 41 42 43", "XDS Program Length = 1:5      Elapsed Time = 3:2"},
      {2, "45 41 42 43 7B", "XDS Program Length = 1:5      Elapsed Time = 3:2:59"},
      {3, "'News'", "XDS Program Name = News"},
      {3, "'Ne' 00 's'", "XDS Program Name = Ne"},
      {4, "20 00 6A", "XDS Program Type[0] = 0x20XDS Program Type[2] = 0x6A"},
      {6, "49 7F", "XDS Audio Services = 0x09 0x3F"},
      {7, "4A 00", "XDS Captioning Service[0] = 0x0AXDS Captioning Service[1] = 0x00"},
      {8, "58 40", "XDS Copy and Redistribution = 0x18 0x00"},
      {9, "61 62 63 64 65 4A 5E 41 4F 40 'Film'",
       "XDS Composite Packet #1 =       Program Type:     0x21 22 23 24 25      Content Advisory: "
       "0x0A      Length:  1:30      Elapsed: 0:15      Title: Film"},
      {10, "5E 4C 64 57 41 42 43 44 'KXYZ' 70 77 'Net'",
       "XDS Composite Packet #2 =       Program Start:    23/36  12:30      Audio Services:   0x01 "
       "02      Caption Services: 0x03 04      Call Letters:     KXYZ      Native Channel:   0x30 "
       "37      Network Name:     Net"},
      {11, "'One'", "XDS Program Desription Row #1 = One"},
      {18, "'Eight'", "XDS Program Desription Row #8 = Eight"},
  };
  for (const auto& packet : cases) EXPECT_EQ(TextOf(packet.Type, packet.Data), packet.Text);
}

TEST(Xds, AZeroInTheCallLettersDoesNotHideTheRest) {
  // The fields have fixed places: eight bytes, four call letters, two of channel, then the name.
  // The zero ends the letters alone.
  EXPECT_TRUE(TextOf(10, "40*8 'KXY' 00 40 40 'Net'")
                  .ends_with("KXY      Native Channel:   0x00 00      Network Name:     Net"));
}

TEST(Xds, CallsDataOfTheWrongLengthIncomplete) {
  const struct {
    int Type;
    std::string Name;
    std::size_t Least;
    // The default lies above the longest length tried, 32, and so means no upper limit.
    std::size_t Most = 99;
  } cases[] = {{1, "Program ID", 4, 4},
               {2, "Length/Time-in-Show", 2},
               {3, "", 0},
               {4, "Program Type", 1},
               {5, "Content Advisory", 2, 2},
               {6, "Audio Services", 2, 2},
               {7, "Captioning Services", 1},
               {8, "Copy and Redistribution", 2, 2},
               {9, "Composite Packet #1", 10},
               {10, "Composite Packet #2", 14},
               {11, "", 0}};
  const Bytes bytes(32, 'A');
  for (const auto& [type, name, least, most] : cases) {
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
      // The data is taken from the end of the buffer, so that reading beyond `length` also leaves
      // the allocation.
      const std::string text = TextOf(type, bytes.data() + bytes.size() - length, length);
      EXPECT_EQ(text == "XDS " + name + " data is incomplete", length < least || length > most)
          << text;
    }
    // A negative length counts as zero.
    EXPECT_EQ(TextOf(type, bytes.data(), -1), TextOf(type, bytes.data(), 0));
  }
}

// The low three bits of a byte choose the rating and higher bits add the content letters. In 68
// 7A, the 2 in 7A gives TV-Y7, its bits 0x20, 0x10 and 0x08 give F, S and L, and 0x20 in 68 gives
// D. The bit 0x20 of the second byte means fantasy violence for TV-Y7 but plain violence for
// TV-PG.
TEST(Xds, NamesRatingsInBothForms) {
  const struct {
    const char* Data;
    std::uint32_t System;
    const char* Short;
    std::string Long;
  } cases[] = {
      {"43 46", 1, "PG-13", "MPA: PG-13"},
      {"77 48", 1, "Not_Rated", "MPA: Not Rated"},
      {"48 43", 2, "TV-G", "US TV Guidelines: TV-G ( )"},
      {"48 64", 2, "TV-PG(V)", "US TV Guidelines: TV-PG ( Violence )"},
      {"48 4D", 2, "TV-14(L)", "US TV Guidelines: TV-14 ( Language )"},
      {"68 40", 2, "None(D)", "US TV Guidelines: None ( SexuallySuggestiveDialog )"},
      {"68 7A", 2, "TV-Y7(FSLD)",
       "US TV Guidelines: TV-Y7 ( FantasyViolence SexualSituations Language "
       "SexuallySuggestiveDialog )"},
      {"58 46", 4, "18+", "Canadian English Language Rating: 18+ - Adult Programming"},
      {"78 43", 8, "13+", "Canadian French Language Rating: 13 ans+"},
      {"58 4B", 0, "Not_defined", "Reserved: Not defined"},
  };
  for (const auto& rating : cases) {
    char text[kShortRatingSize];
    EXPECT_EQ(XDSContentAdvisoryTypeToShortString(Hex(rating.Data).data(), 2, text), rating.System);
    EXPECT_STREQ(text, rating.Short);
    EXPECT_EQ(TextOf(5, rating.Data), "XDS Content Advisory = " + rating.Long);
  }
}

// Too little data still fills the buffer with a name, so a caller can print it; null pointers,
// tested below, leave the buffer alone.
TEST(Xds, ARatingNeedsTwoBytes) {
  for (const int length : {-1, 0, 1}) {
    char text[kShortRatingSize];
    EXPECT_EQ(XDSContentAdvisoryTypeToShortString(Bytes{0x43}.data(), length, text),
              kRatingReserved);
    EXPECT_STREQ(text, "Not_defined");
  }
}

TEST(Xds, TouchesNothingForAnUnknownTypeOrANullPointer) {
  const Bytes data = Hex("43 46");
  char buffer[kShortRatingSize] = "before";
  char* text = buffer;
  // 0 and 19 are the neighbours of the valid types, 1 to 18.
  EXPECT_EQ(XDSToString(KR_CC608_XDSType{0}, data.data(), 2, &text), kFrameFailed);
  EXPECT_EQ(XDSToString(KR_CC608_XDSType{19}, data.data(), 2, &text), kFrameFailed);
  EXPECT_EQ(XDSToString(KR_CC608_XDSProgramName, nullptr, 2, &text), kFrameFailed);
  EXPECT_EQ(XDSToString(KR_CC608_XDSProgramName, data.data(), 2, nullptr), kFrameFailed);
  EXPECT_EQ(XDSContentAdvisoryTypeToShortString(nullptr, 2, buffer), kRatingReserved);
  EXPECT_EQ(XDSContentAdvisoryTypeToShortString(data.data(), 2, nullptr), kRatingReserved);
  EXPECT_EQ(text, buffer);
  EXPECT_STREQ(buffer, "before");
}

}  // namespace
}  // namespace mivo
