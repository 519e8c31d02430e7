/*
 * Checks two binary caption readers on files built in memory: how a file is recognised, how times
 * and text bytes become cues, and what is left of a damaged file. The read helpers first set the
 * shared frame rate to 25, which turns a frame into 40 ms, then hand the bytes to the reader as
 * film.cap. A last test runs both formats through the conversion call, as input and as output.
 */
#include "formats/broadcast/cap_maker_plus.h"
#include "formats/broadcast/cheetah_caption.h"
#include "formats/text/sub_rip.h"
#include "support/cap_files.h"
#include "support/formats.h"
#include "support/scratch_folder.h"

namespace mivo::test {
namespace {

using namespace std::string_literals;

// At 25 frames a second, every frame is a whole number of milliseconds.
Cues ReadAt25(auto read) {
  // The reader takes its rate from the shared settings, so the rate must be set before the read,
  // and it stays set afterwards.
  CurrentSettings().FrameRate = 25;
  return read();
}
Cues ReadCapMaker(std::string_view file) {
  return ReadAt25([file] { return Read<CapMakerPlus>(file, u"film.cap"); });
}
Cues ReadCheetah(std::string_view file) {
  return ReadAt25([file] { return Read<CheetahCaption>(file, u"film.cap"); });
}

TEST(CapMakerPlus, IsKnownByNameSizeAndFirstByte) {
  EXPECT_TRUE(Load<CapMakerPlus>(std::string(640, '+'), u"x.CAP"));
  EXPECT_TRUE(Load<CapMakerPlus>(std::string(1'023'999, '+'), u"x.cap"));
  EXPECT_FALSE(Load<CapMakerPlus>(std::string(1'024'000, '+'), u"x.cap"));
  EXPECT_FALSE(Load<CapMakerPlus>(std::string(639, '+'), u"x.cap"));
  EXPECT_FALSE(Load<CapMakerPlus>(std::string(640, '-'), u"x.cap"));
  EXPECT_FALSE(Load<CapMakerPlus>(std::string(640, '+'), u"x.cap2"));
}

TEST(CapMakerPlus, JoinsRecordsOfOneStartAndEndsCuesAtTheNextRecord) {
  // Three records at 1000 become one cue that ends 1 ms before the next start, 3000 - 1 = 2999.
  // The empty record at 4 s and 15 frames only ends the cue before it, at 4000 + 15 * 40 = 4600.
  // The last cue has no successor and gets 1000 ms.
  EXPECT_EQ(ReadCapMaker(MakeCapMakerFile({{"00:00:00:00", "no time"},
                                           {"00:00:01:00", "One"},
                                           {"00:00:01:00", "two", true},
                                           {"00:00:01:00", "caf\xE9 \x80"},
                                           {"00:00:0x:00", "no time"},
                                           {"00:00:03:00", "xx{\\rtf1 a}", true},
                                           {"00:00:04:15", "", true},
                                           {"00:00:06:00", "Bye"}})),
            (Cues{{1000, 2999, u"One\r\n<i>two</i>\r\ncafé €"},
                  {3000, 4600, u"{\\rtf1 a}"},
                  {6000, 7000, u"Bye"}}));
}

TEST(CapMakerPlus, CountsFromTheProgrammeStart) {
  const std::vector<CapMakerRecord> records = {{"01:00:00:00", std::string(30, 'x')}};
  const WideString text(30, u'x');
  EXPECT_EQ(ReadCapMaker(MakeCapMakerFile(records, "00:59:58:00")), (Cues{{2000, 4000, text}}));
  for (const char* noStart : {"x0:59:58:00", "00:59:58.00"}) {
    EXPECT_EQ(ReadCapMaker(MakeCapMakerFile(records, noStart)), (Cues{{3600000, 3602000, text}}));
  }
  // At 29.97 the labels count frames: 01:00:00:00 is frame 108,000, and 60 frames take 2,002 ms.
  CurrentSettings().FrameRate = 29.97;
  // Read directly, because ReadCapMaker would set the rate back to 25.
  EXPECT_EQ(Read<CapMakerPlus>(MakeCapMakerFile(records, "00:59:58:00"), u"film.cap"),
            (Cues{{2002, 4002, text}}));
  // 108,000 frames come to 3,603,600 ms only at 30000/1001 frames a second; a plain 29.97 would
  // give 3,603,604.
  EXPECT_EQ(Read<CapMakerPlus>(MakeCapMakerFile(records, "x0:59:58:00"), u"film.cap"),
            (Cues{{3603600, 3605600, text}}));
}

TEST(CapMakerPlus, ACutFileLosesOnlyWhatWasCut) {
  const std::string file = MakeCapMakerFile({{"00:00:01:00", "A"}, {"00:00:03:00", "Bye", true}});
  const auto cutBy = [&file](int count) {
    return ReadCapMaker(file.substr(0, file.size() - count));
  };
  EXPECT_EQ(cutBy(2), (Cues{{1000, 2999, u"A"}, {3000, 4000, u"<i>By</i>"}}));
  // The second start survives without its text and acts like an empty record, so the first cue
  // ends at 3000 exactly. With nine bytes gone that start is lost too, and the cue falls back to
  // 1000 ms.
  for (int count = 4; count <= 8; ++count) EXPECT_EQ(cutBy(count), (Cues{{1000, 3000, u"A"}}));
  EXPECT_EQ(cutBy(9), (Cues{{1000, 2000, u"A"}}));
}

TEST(CapMakerPlus, ATextWithoutItsZeroEndsAtTheNextRecord) {
  std::string file(128, '+');
  for (int i = 0; i < 1000; ++i) {
    file +=
        "\x0B"
        "00:00:01:00";
  }
  const Cues cues = ReadCapMaker(file);
  ASSERT_EQ(cues.size(), 1U);
  // If each text ran on to the end of the file, the joined cue would grow with the square of the
  // record count, to millions of characters; the limit here is 2 * 12,128.
  EXPECT_LT(cues[0].Text.size(), 2 * file.size());
}

TEST(CheetahCaption, IsKnownByNameSizeAndSignature) {
  const auto detected = [](std::size_t size, std::size_t at, char version,
                           TextView name = u"x.cap") {
    return Load<CheetahCaption>(std::string(size, '\0').replace(at, 3, "\xEA\x22"s + version), name)
        .has_value();
  };
  EXPECT_TRUE(detected(200, 179, 3));
  EXPECT_FALSE(detected(200, 180, 3));
  EXPECT_FALSE(detected(200, 150, 4));
  EXPECT_FALSE(detected(199, 150, 2));
  EXPECT_FALSE(detected(200, 150, 2, u"x.bin"));
}

TEST(CheetahCaption, DecodesText) {
  // 0xD0 turns italics on up to the next zero, which ends the row. Two zeros in a row make one
  // break, and italics on both sides of it join into one tag pair.
  const std::pair<std::string, WideString> cases[] = {
      {"\xD0Hi\0there"s, u"<i>Hi</i>\r\nthere"},
      {"\xD0One\0\0\xD0two"s, u"<i>One\r\ntwo</i>"},
      {"\x81 \x83\x95\x96\xBF\xC0\x14!\0"s, u"♪ é®–¿!"}};
  for (const auto& [bytes, text] : cases) {
    for (std::size_t controlBytes = 0; controlBytes <= 4; ++controlBytes) {
      EXPECT_EQ(
          ReadCheetah(MakeCheetahFile({{{0, 0, 1}, {0, 0, 2}, "    " + bytes, controlBytes}})),
          (Cues{{1000, 2000, text}}));
    }
  }
  EXPECT_EQ(ReadCheetah(MakeCheetahFile({{{0, 0, 1}, {0, 0, 2}, "Early", 0}}))[0].Text, u"Early");
}

TEST(CheetahCaption, MendsOverlapsAndAnEndlessLastCue) {
  // Frame 30 at 40 ms would be 1200, so it is held at 999. A ends 24 ms before B starts, 3727600 -
  // 24, and the blank record between them does not shorten it.
  EXPECT_EQ(ReadCheetah(MakeCheetahFile({{{1, 2, 3, 30}, {1, 2, 9, 0}, "A"},
                                         {{1, 2, 5, 0}, {1, 2, 6, 0}, ""},
                                         {{1, 2, 7, 15}, {0, 0, 0, 0}, "B"}})),
            (Cues{{3723999, 3727576, u"A"}, {3727600, 3728600, u"B"}}));
}

TEST(CheetahCaption, DropsARecordThatWasCut) {
  const std::string file = MakeCheetahFile(
      {{{0, 0, 1}, {0, 0, 9}, "A"}, {{0, 0, 9}, {0, 0, 10}, std::string(100, 'x')}});
  EXPECT_EQ(ReadCheetah(file.substr(0, file.size() - 20)).size(), 2U);
  EXPECT_EQ(ReadCheetah(file.substr(0, file.size() - 21)), (Cues{{1000, 9000, u"A"}}));
}

TEST(CapFormat, IsASourceOfConversionsButNoTarget) {
  const ScratchFolder folder;
  const std::pair<WideString, std::string> files[] = {
      {u"CapMaker Plus", MakeCapMakerFile({{"00:00:01:00", "Hi"}})},
      {u"Cheetah Caption", MakeCheetahFile({{{0, 0, 1}, {0, 0, 2}, "Hi"}})}};
  MIVOSettings at25;
  at25.FrameRate = 25;
  for (const auto& [name, bytes] : files) {
    const WideString input = folder.Write("in.cap", bytes);
    EXPECT_EQ(mivoConvertCC(input, u"SubRip", folder.Path("out"), &at25), kConverted);
    EXPECT_EQ(Read<SubRip>(folder.Read("out.srt")), (Cues{{1000, 2000, u"Hi"}}));
    EXPECT_EQ(mivoConvertCC(input, name, folder.Path("out.cap")), kNoOutput);
    EXPECT_EQ(folder.Read("out.cap"), "");
  }
}

}  // namespace
}  // namespace mivo::test
