/*
 * Checks how DecodeLines turns raw bytes into text whose lines end in a single LF, detecting the
 * encoding for code page 0 and otherwise using the page it is given. One test then carries a zero
 * through whole conversions, and the last checks that InputFile shares parsed XML between
 * requests.
 */
#include "core/line_decoding.h"

#include "support/converted_file.h"
#include "support/encodings.h"
#include "support/formats.h"

namespace mivo {
namespace {

using namespace std::literals;

TEST(LineDecoding, FindsLinesAndEncoding) {
  // One blank line at the very end is dropped: two line ends after Hi leave one LF, three leave
  // two. Empty input still makes one line. LF CR counts as one line end, CR CR as two. After a
  // UTF-8 mark a stray E9 becomes U+FFFD and is not read as ANSI.
  const std::pair<std::string_view, TextView> cases[] = {
      {"", u"\n"},
      {"Hi", u"Hi\n"},
      {"Hi\r\n\r\n", u"Hi\n"},
      {"Hi\n\n\n", u"Hi\n\n"},
      {"a\n\rb\r\rc", u"a\nb\n\nc\n"},
      {"é\0\xFF\nb\0"sv, u"é\uFFFDÿ\nb\uFFFD\n"},
      {"\xEF\xBB\xBFé\xE9\nrest", u"é\uFFFD\nrest\n"},
      // UTF-16 has the lines of UTF-8, blank ones included.
      {"\xFF\xFEx\0\r\0\n\0\r\0\n\0\x6A\x26\n\0\n\0\n\0"sv, u"x\n\n♪\n\n"},
      {"\xFE\xFF\0x\0\n\x26\x6A\0"sv, u"x\n♪\n"},
      {"\xFF\xFE\r\0\r\0\n\0\n\0\r\0"sv, u"\n\n"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(DecodeLines(bytes, 0), text) << bytes;
  // As the W3C WebVTT rules have it, only CR LF is one line end.
  EXPECT_EQ(DecodeLines("a\n\rb\r\rc\n\r\nd", 0, LineEnds::CrLfPair), u"a\n\nb\n\nc\n\nd\n");
  EXPECT_EQ(DecodeLines("\xFF\xFEx\0\n\0\r\0y\0"sv, 0, LineEnds::CrLfPair), u"x\n\ny\n");
  // In code page 37 LF is the byte 25, so 25 0D is LF CR, which makes two line ends in this mode.
  EXPECT_EQ(DecodeLines("\xC8\x89\x25\x0D\x81", 37, LineEnds::CrLfPair), u"Hi\n\na\n");
}

TEST(LineDecoding, ReadsAStrayByteOfAUtf8FileAsAnsi) {
  EXPECT_EQ(DecodeLines("Café\r\nIt\x92s", 0), u"Café\nIt’s\n");
  EXPECT_EQ(DecodeLines("é\n\xE9\x80", 0), u"é\né€\n");
  EXPECT_EQ(DecodeLines("😀 \xF0\x9F\x98 ok", 0), u"😀 ðŸ˜ ok\n");
  // Pairs that happen to be UTF-8 in a file of ANSI text stay ANSI.
  EXPECT_EQ(DecodeLines("\xC9\x94 \xC7"
                        "a \xE9t\xE9",
                        0),
            u"É” Ça été\n");
}

TEST(LineDecoding, ACodePageDropsItsOwnMarkOnly) {
  // In little-endian UTF-16 the bytes 0A 01 are the one letter U+010A, so line ends have to be
  // found in whole characters, not in bytes.
  const std::tuple<std::uint32_t, std::string_view, TextView> cases[] = {
      {1252, "\xEF\xBB\xBFx", u"ï»¿x\n"},
      {65001, "\xEF\xBB\xBFx\xE9\r\n\r\ny", u"x\uFFFD\n\ny\n"},
      {65001, "\xFF\xFEx", u"\uFFFD\uFFFDx\n"},
      {1200, "\xFF\xFEx\0\r\0\n\0\r\0\n\0\n\x01"sv, u"x\n\n\u010A\n"},
      {1200, "x\0\0\0y\0\n\0z\0"sv, u"x\uFFFDy\nz\n"},
      {1201, "\xFE\xFF\0x\0\r"sv, u"x\n"},
      {1201, "\xFF\xFE\0x"sv, u"\uFFFEx\n"},
      {12000, "\xFF\xFE\0\0x\0\0\0"sv, u"x\n"},
      {37, "\xC8\x89\x0D\x25\x81", u"Hi\na\n"},  // EBCDIC
      {20106, "\x7B\x7C\x7D", u"äöü\n"}};
  for (const auto& [codePage, bytes, text] : cases) {
    EXPECT_EQ(DecodeLines(bytes, codePage), text) << codePage;
  }
  EXPECT_EQ(DecodeLines("x", 12345), std::nullopt);
}

// A zero is U+FFFD in every encoding and every text format; it ends neither a line nor a time.
TEST(LineDecoding, KeepsWhatFollowsAZero) {
  const std::string kept =
      "1\r\n00:00:01,000 --> 00:00:02,000\r\ntext\xEF\xBF\xBD"
      "2\r\n\r\n"s;
  // The literals are split after each zero because \02 would be read as one octal escape.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"1\n00:00:01,000 --> 00:00:02,000\ntext\0"
       "2\n"s,
       kept},
      {test::Utf16Bytes(u"1\n00:00:01,000 --> 00:00:02,000\ntext\0"
                        u"2"s,
                        std::endian::little),
       kept},
      {"WEBVTT\n\n00:01.000 --> 00:02.000\ntext\0"
       "2\n"s,
       kept},
      {"<SAMI><BODY><SYNC Start=1000><P>text\0"
       "2\n<SYNC Start=2000><P>&nbsp;</BODY></SAMI>"s,
       kept},
      {"[Script Info]\n\n[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, "
       "MarginV, Effect, Text\nDialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,text\0"
       "2\n"s,
       kept},
      {"1\n00:00:01,000 --> 00:00:02,0\0\ntext\n"s, std::nullopt}};
  // In the last case a zero that ended the time would leave 00:00:02,0, which can be read. Kept as
  // U+FFFD it spoils the only time line, so no file comes out.
  for (const auto& [bytes, file] : cases) {
    EXPECT_EQ(test::ConvertedFile(bytes, u"SubRip"), file) << bytes;
  }
}

TEST(InputFile, ParsesEachDistinctTextOnce) {
  static constexpr Utility::Replacement kRename[] = {{u"<a/>", u"<b/>"}};
  static constexpr Utility::Replacement kIdle[] = {{u"<x/>", u"<b/>"}};
  const InputFile input = test::MakeInput("\n <a/>");
  EXPECT_STREQ(input.Xml()->RootElement()->Name(), "a");
  EXPECT_STREQ(input.Xml(kRename)->RootElement()->Name(), "b");
  EXPECT_EQ(input.Xml(kRename), input.Xml(kRename));
  // The idle list changes nothing, so both calls share one document: the text after replacement
  // decides, not the list.
  EXPECT_EQ(input.Xml(kIdle), input.Xml());
}

}  // namespace
}  // namespace mivo
