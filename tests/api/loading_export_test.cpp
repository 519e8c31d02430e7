#include <gtest/gtest.h>
#include <mivo/mivo.h>

#include <filesystem>

#include "support/encodings.h"
#include "support/scratch_folder.h"

// What a host sees of loading: how a file's bytes become text, and which format reads them.

namespace mivo {
namespace {

using test::kUtf8Mark;
using test::Utf16Bytes;

class LoadingExport : public testing::Test {
 protected:
  /// The SubRip file that the input becomes; empty when the conversion fails.
  std::string ToSubRip(std::string_view input) {
    const WideString path = folder.Write("input.txt", input);
    const std::uint32_t result = mivoConvertCC(path, u"SubRip", folder.Path("out"), &settings);
    if (result != kConverted) return "";
    std::string output = folder.Read("out.srt");
    std::filesystem::remove(folder.Root() / "out.srt");
    return output;
  }

  test::ScratchFolder folder;
  MIVOSettings settings;
};

constexpr std::string_view kTwoCues =
    "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n"
    "2\r\n00:00:03,000 --> 00:00:04,000\r\nBye\r\n\r\n";

TEST_F(LoadingExport, ANamedCodePageDropsItsOwnMark) {
  settings.InputCodePage = 65001;
  settings.FrameRate = 25;  // Scenarist counts frames
  const std::string_view files[] = {
      "0:00:01.000,0:00:02.000\nHello\n\n0:00:03.000,0:00:04.000\nBye\n",  // YouTube sbv
      "0001\t00:00:01:00\t00:00:02:00\tHello\n0002\t00:00:03:00\t00:00:04:00\tBye\n",  // Scenarist
  };
  for (const std::string_view file : files) {
    EXPECT_EQ(ToSubRip(std::string(kUtf8Mark) + std::string(file)), kTwoCues) << file;
  }
  const std::u16string_view subRip =
      u"1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n"
      u"2\r\n00:00:03,000 --> 00:00:04,000\r\nBye";
  settings.InputCodePage = 1200;
  EXPECT_EQ(ToSubRip(Utf16Bytes(subRip, std::endian::little)), kTwoCues);
  settings.InputCodePage = 1201;
  EXPECT_EQ(ToSubRip(Utf16Bytes(subRip, std::endian::big)), kTwoCues);
}

TEST_F(LoadingExport, KnowsCodePagesThatIconvNamesOtherwise) {
  // "1", CR LF, "00:00:01,000 --> 00:00:02,000", CR LF, "Hi" in EBCDIC (code page 37).
  settings.InputCodePage = 37;
  EXPECT_EQ(ToSubRip("\xF1\x0D\x25\xF0\xF0\x7A\xF0\xF0\x7A\xF0\xF1\x6B\xF0\xF0\xF0\x40\x60\x60\x6E"
                     "\x40\xF0\xF0\x7A\xF0\xF0\x7A\xF0\xF2\x6B\xF0\xF0\xF0\x0D\x25\xC8\x89"),
            "1\r\n00:00:01,000 --> 00:00:02,000\r\nHi\r\n\r\n");
  settings.InputCodePage = 12345;
  EXPECT_EQ(ToSubRip(kTwoCues), "");
}

TEST_F(LoadingExport, AStrayByteSparesTheRestOfAUtf8File) {
  EXPECT_EQ(ToSubRip("1\r\n00:00:01,000 --> 00:00:02,000\r\nCafé\r\n\r\n"
                     "2\r\n00:00:03,000 --> 00:00:04,000\r\nIt\x92s"),
            "1\r\n00:00:01,000 --> 00:00:02,000\r\nCafé\r\n\r\n"
            "2\r\n00:00:03,000 --> 00:00:04,000\r\nIt’s\r\n\r\n");
  EXPECT_EQ(ToSubRip("1\r\n00:00:01,000 --> 00:00:02,000\r\nCaf\xE9 cr\xE8me"),
            "1\r\n00:00:01,000 --> 00:00:02,000\r\nCafé crème\r\n\r\n");
}

// A Sony DVD Tabs line looks like an SCC line, and SCC is asked first.
TEST_F(LoadingExport, OnlyTheFormatThatTakesAFileLeavesItsFindings) {
  settings.TargetStartFrame = 0;
  // SCC refuses the first at a glance, and the second after parsing it, for "942" might open a
  // caption.
  for (const std::string_view text : {"Hello", "Room 942"}) {
    EXPECT_EQ(ToSubRip("00:00:10:00\t00:00:12:00\t" + std::string(text) + "\r\n"),
              "1\r\n00:00:10,000 --> 00:00:12,000\r\n" + std::string(text) + "\r\n\r\n");
  }
}

// Blocks 2, 4 and 5 have no time line that can be read: three errors against two cues.
constexpr std::string_view kDamagedSubRip =
    "1\n02:00:00,000 --> 02:00:02,000\nThe first\n\n"
    "2\n             --> 02:00:10,901\nLost\n\n"
    "3\n02:00:20,000 --> 02:00:22,500\nThe third\n\n"
    "4\n02:00:12,901 -->\nLost\n\n"
    "5\n             --> 02:00:10,901\nLost\n";

// Four of the eight events have a start or an end that is no time.
constexpr std::string_view kDamagedScript =
    "[Script Info]\nScriptType: v4.00+\n\n[Events]\n"
    "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
    "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,One\n"
    "Dialogue: 0,Invalid,0:00:03.00,Default,,0,0,0,,Lost\n"
    "Dialogue: 0,0:00:04.00,0:00:05.50,Default,,0,0,0,,Three\n"
    "Dialogue: 0,,0:00:07.00,Default,,0,0,0,,Lost\n"
    "Dialogue: 0,0:00:08.00,0:00:09.00,Default,,0,0,0,,Five\n"
    "Dialogue: 0,0:00:10.00,Invalid,Default,,0,0,0,,Lost\n"
    "Dialogue: 0,0:00:11.00,0:00:12.25,Default,,0,0,0,,Seven\n"
    "Dialogue: 0,0:00:13.00,,Default,,0,0,0,,Lost\n";

// No format detects these files, but each bears a mark of its own format, which reads its good
// cues.
TEST_F(LoadingExport, ADamagedFileKeepsItsGoodCues) {
  EXPECT_EQ(ToSubRip(kDamagedSubRip),
            "1\r\n02:00:00,000 --> 02:00:02,000\r\nThe first\r\n\r\n"
            "3\r\n02:00:20,000 --> 02:00:22,500\r\nThe third\r\n\r\n");
  EXPECT_EQ(ToSubRip(kDamagedScript),
            "1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n"
            "2\r\n00:00:04,000 --> 00:00:05,500\r\nThree\r\n\r\n"
            "3\r\n00:00:08,000 --> 00:00:09,000\r\nFive\r\n\r\n"
            "4\r\n00:00:11,000 --> 00:00:12,250\r\nSeven\r\n\r\n");
  // More stray lines than cues, and a time line of an unusual shape.
  EXPECT_EQ(ToSubRip("Notes\nand more notes\n1\n0:0:1,5 --> 0:0:2,5\nx\n"),
            "1\r\n00:00:01,005 --> 00:00:02,005\r\nx\r\n\r\n");
}

TEST_F(LoadingExport, AFileWithoutTheMarkOrTheCuesOfAFormatIsRefused) {
  using namespace std::literals;
  const std::string_view files[] = {
      "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x02\xD0\0\0\x01\xE0\x08\x06\0\0\0\xFF\xFE\x92"sv,
      "Just some words,\nand more of them.\n",
      // A script whose events have no Format line, or no time that can be read.
      "[Events]\nDialogue: 0,0:00:01.00,0:00:02.00,,,0,0,0,,a\nDialogue: 0,,,,,0,0,0,,b\n",
      "[Events]\nFormat: Layer, Start, End, Text\nDialogue: 0,Invalid,,a\n",
      // SubRip's time lines in a WebVTT file, which WebVTT cannot read.
      "WEBVTT\n\n1\n00:00:01,000 --> 00:00:02,000\nLost\n"};
  for (const std::string_view file : files) {
    EXPECT_EQ(ToSubRip(file), "") << file;
  }
}

TEST_F(LoadingExport, Utf16KeepsTheBlankLinesThatEndCues) {
  const std::u16string_view webVtt =
      u"WEBVTT\r\n\r\n1\r\n00:00:01.000 --> 00:00:02.000\r\nHello\r\n\r\n"
      u"NOTE a remark\r\n\r\n2\r\n00:00:03.000 --> 00:00:04.000\r\nBye";
  for (const std::endian order : {std::endian::little, std::endian::big}) {
    EXPECT_EQ(ToSubRip(Utf16Bytes(webVtt, order)), kTwoCues);
  }
}

TEST_F(LoadingExport, ItalicsAfterALeadingDashRunToTheEndOfATwoLineCue) {
  EXPECT_EQ(ToSubRip("<xmldict><key>style</key><dict><key>framerate</key><string>25</string>"
                     "</dict><key>titlelist</key><string>/tc 00:00:01:00 00:00:02:00\n"
                     "<![CDATA[-<i>Where are you?\n- Here.]]></string></xmldict>"),
            "1\r\n00:00:01,000 --> 00:00:02,000\r\n-<i>Where are you?\r\n- Here.</i>\r\n\r\n");
}

}  // namespace
}  // namespace mivo
