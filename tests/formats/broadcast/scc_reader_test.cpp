#include <span>

#include "formats/broadcast/scc.h"
#include "support/converted_file.h"
#include "support/formats.h"

namespace mivo::test {
namespace {

using SccFormat = ScenaristClosedCaptions;

std::vector<Color> ColorsOf(std::string_view file) {
  std::vector<Color> colors;
  const Subtitle subtitle = Load<SccFormat>(file).value();
  for (const Paragraph& cue : subtitle.Paragraphs) colors.push_back(cue.FontColor);
  return colors;
}

TEST(SccReader, TimesPaintOnCaptionsByTheirWords) {
  EXPECT_EQ(Read<SccFormat>("Scenarist_SCC V1.0\n\n"
                            "00:00:00:26\t942c 942c 9429 9429 9476 9476 9723 9723 9120 c8e9\n\n"
                            "00:00:03:00\t942c 942c\n"
                            "00:00:04:00\t9429 942c d9ef 942f\n"
                            "00:00:05:00\t9429 c180\n"),
            (Cues{{1168, 3003, u"Hi"}, {4071, 4104, u"Yo"}, {5038, 6072, u"A"}}));
}

TEST(SccReader, EndsAPopOnCaptionWhenItIsErasedReplacedOrLast) {
  EXPECT_EQ(Read<SccFormat>("00:00:01:00\t9420 9420 94ae 94ae 9470 9470 c8e9 942f 942f\n"
                            "00:00:03:00\t942c 942c\n"
                            "00:00:04:00\t9420 c2c2 94ae c180 942f\n"
                            "00:00:05:00\t9420 9420 94ae 94ae 9470 9470 d9ef 942f 942f\n"),
            (Cues{{1235, 3003, u"Hi"}, {4137, 5239, u"A"}, {5239, 6305, u"Yo"}}));
  // Painting on leaves what is on display.
  EXPECT_EQ(Read<SccFormat>("00:00:01:00\t9420 c180 942f\n00:00:02:00\t9429\n"),
            (Cues{{1068, 3035, u"A"}}));
}

TEST(SccReader, MakesACueOfEachRollUpRow) {
  EXPECT_EQ(Read<SccFormat>("00:00:10:00\t9425 9425 94ad 94ad 946e 946e c8e9\n"
                            "00:00:12:00\t94a7 94a7 94ad 94ad 9470 9470 d9ef\n"),
            (Cues{{10210, 12212, u"<i>Hi</i>"}, {12212, 13246, u"<i>Hi</i>\r\nYo"}}));
}

// The file of these caption lines, each a time code and its words.
std::string SccFile(std::initializer_list<std::string_view> lines) {
  std::string file = "Scenarist_SCC V1.0\r\n\r\n";
  for (const std::string_view line : lines) {
    const std::size_t blank = line.find(' ');
    file.append(line.substr(0, blank))
        .append("\t")
        .append(line.substr(blank + 1))
        .append("\r\n\r\n");
  }
  return file;
}

// Worked out by hand from CEA-608 at 29.97 frames a second: 00:00:01:00 is frame 30, and each
// word of a line is sent a frame after the one before it. A doubled code acts in the frame of its
// first copy. A pop-on caption shows from its end of caption code, and the state of a painted
// screen from the first character that a line changes, until the screen changes again.
TEST(SccReader, ShowsWhatADecoderShows) {
  const struct {
    const char* What;
    std::string File;
    Cues Shown;
  } cases[] = {
      {"bytes with wrong or no parity",
       SccFile(
           {"00:00:01:00 9420 9420 9470 9470 c1c2 c3c4 c580 942f 942f", "00:00:03:00 942c 942c"}),
       {{1235, 3003, u"ABCDE"}}},
      {"bytes without parity",
       SccFile({"00:00:01:00 9420 9420 9470 9470 5061 2e80 942f 942f", "00:00:03:00 942c 942c"}),
       {{1201, 3003, u"Pa."}}},
      {"a cursor moved back",
       SccFile({"00:00:01:00 9420 9420 9470 9470 c1c2 9470 9470 c1c2 942f 942f",
                "00:00:03:00 942c 942c"}),
       {{1268, 3003, u"AB"}}},
      {"the last column",
       SccFile({"00:00:01:00 9420 9420 9470 9470 c1c2 c1c2 c1c2 c1c2 c1c2 c1c2 c1c2 c1c2 c1c2 "
                "c1c2 c1c2 c1c2 c1c2 c1c2 c1c2 c1c2 d9ef 942f 942f",
                "00:00:03:00 942c 942c"}),
       {{1702, 3003, u"ABABABABABABABABABABABABABABABAo"}}},
      {"backspace",
       SccFile({"00:00:01:00 9420 9420 9470 9470 c1c2 c1c2 94a1 94a1 942f 942f",
                "00:00:03:00 942c 942c"}),
       {{1268, 3003, u"ABA"}}},
      {"delete to end of row",
       SccFile({"00:00:01:00 9420 9420 9470 9470 c1c2 c1c2 9470 9470 97a2 97a2 94a4 94a4 942f 942f",
                "00:00:03:00 942c 942c"}),
       {{1401, 3003, u"AB"}}},
      {"end of caption swaps the memories",
       SccFile({"00:00:01:00 9420 9420 9470 9470 c1c2 942f 942f", "00:00:02:00 9420 9420 942f 942f",
                "00:00:03:00 9420 9420 942f 942f", "00:00:04:00 942c 942c"}),
       {{1168, 2069, u"AB"}, {3070, 4004, u"AB"}}},
      {"each erase clears its own memory",
       SccFile({"00:00:01:00 9420 9420 9470 9470 c1c2 942f 942f",
                "00:00:02:00 9420 9420 9470 9470 c3c4 94ae 94ae 942f 942f",
                "00:00:03:00 942c 942c 942f 942f"}),
       {{1168, 2236, u"AB"}, {3070, 4136, u"AB"}}},
      {"roll-up keeps its window",
       SccFile({"00:00:01:00 9425 9425 94ad 94ad 9470 9470 c1c2",
                "00:00:02:00 9425 9425 94ad 94ad 9470 9470 c3c4",
                "00:00:03:00 9425 9425 94ad 94ad 9470 9470 c5c6"}),
       {{1201, 2202, u"AB"}, {2202, 3070, u"AB\r\nCD"}, {3070, 4237, u"CD\r\nEF"}}},
      {"roll-up moves to the row of its preamble",
       SccFile({"00:00:01:00 94a7 94a7 9470 9470 c1c2 94ad 94ad c3c4",
                "00:00:02:00 1370 1370 94ad 94ad c5c6"}),
       {{1134, 2135, u"AB\r\nCD"}, {2135, 3169, u"AB\r\nCD\r\nEF"}}},
      {"roll-up erases a caption of another mode",
       SccFile({"00:00:01:00 9420 9420 9470 9470 c1c2 942f 942f",
                "00:00:02:00 9425 9425 94ad 94ad 9470 9470 c3c4"}),
       {{1168, 2002, u"AB"}, {2202, 3236, u"CD"}}},
      {"paint-on shows text when it is sent",
       SccFile({"00:00:01:00 9429 9429 94d0 94d0 c1c2", "00:00:03:00 9429 9429 9470 9470 43c4",
                "00:00:05:00 942c 942c"}),
       {{1134, 3136, u"AB"}, {3136, 5005, u"AB\r\nCD"}}},
      {"paint-on overwrites a row",
       SccFile({"00:00:01:00 9429 9429 94d0 94d0 c1c2", "00:00:03:00 9429 9429 94d0 94d0 43c4",
                "00:00:05:00 942c 942c"}),
       {{1134, 3136, u"AB"}, {3136, 5005, u"CD"}}},
      {"extended characters replace their fallback, special ones do not",
       SccFile({"00:00:01:00 9429 9429 91d6 cdc1 13b0 5254 c8c1 ba80 c180 91b0"}),
       {{1101, 2335, u"MÄRTHA:A®"}}},
      {"channel 2 is not shown",
       SccFile({"00:00:01:00 9429 9429 9470 c1c2 1c70 c3c4 9476 c580"}),
       {{1101, 2268, u"AB E"}}},
      {"drop-frame and non-drop lines in one file",
       SccFile({"00:00:01;00 9420 9420 9470 9470 c1c2 942f 942f",
                "00:00:03:00 9420 9420 9470 9470 c4c4 942f 942f", "00:10:00;00 942c 942c"}),
       {{1168, 3170, u"AB"}, {3170, 599999, u"DD"}}},
  };
  for (const auto& [what, file, shown] : cases) EXPECT_EQ(Read<SccFormat>(file), shown) << what;
  // Either format takes the file, and reads each line by its own separator.
  EXPECT_EQ(Read<ScenaristClosedCaptionsDropFrame>(cases[std::size(cases) - 1].File),
            cases[std::size(cases) - 1].Shown);
}

// Worked out by hand at 29.97 in drop frame: 00:00:02;00 is frame 60, 2,002 ms, and 00:00:04;00
// frame 120, 4,004 ms. A decoder that has had no mode code loads the memory off display, which
// the end of caption code in frame 62 (2,068.7 ms) shows until it is erased.
TEST(SccReader, LoadsPopOnUntilACodeChoosesAMode) {
  const std::string file =
      SccFile({"00:00:01;00 942f 942f", "00:00:02;00 73e9 e329 942f", "00:00:04;00 942c 942c"});
  EXPECT_EQ(ConvertedFile(file, u"SubRip"), "1\r\n00:00:02,069 --> 00:00:04,004\r\nsic)\r\n\r\n");
  // Frames past the rate count on into the seconds: 00:00:01;45 is frame 75, and its end of caption
  // code is sent in frame 78, at 2,602.6 ms.
  EXPECT_EQ(ConvertedFile(SccFile({"00:00:01;45 9420 9420 c180 942f", "00:00:03;00 942c 942c"}),
                          u"SubRip"),
            "1\r\n00:00:02,603 --> 00:00:03,003\r\nA\r\n\r\n");
}

// Worked out by hand at 29.97: an encoder sends a file's lines in order, one word a frame, so a
// line whose time code falls among or before the words of the line above is sent after them.
TEST(SccReader, SendsEachLineAfterTheWordsOfTheLineAbove) {
  // The end of caption code is the ninth word from frame 30 and shows the caption in frame 38. The
  // next line, labelled frame 35, begins in frame 40 and erases it there; its own end of caption
  // code, its eighth word, shows "PQ" in frame 47 (1,568.2 ms) until frame 90.
  EXPECT_EQ(ConvertedFile(SccFile({"00:00:01:00 9420 9420 94d0 94d0 c1c2 43c4 4546 c7c8 942f 942f",
                                   "00:00:01:05 942c 942c 9420 9420 94d0 94d0 d051 942f 942f",
                                   "00:00:03:00 942c 942c"}),
                          u"SubRip"),
            "1\r\n00:00:01,268 --> 00:00:01,335\r\nABCDEFGH\r\n\r\n"
            "2\r\n00:00:01,568 --> 00:00:03,003\r\nPQ\r\n\r\n");
  // 00:00:13;40 carries to frame 430, whose line sends "ABCD" in frames 436 and 437. The line
  // labelled frame 427 then begins in frame 438 and adds a row in frame 442 (14,748.1 ms).
  EXPECT_EQ(
      ConvertedFile(SccFile({"00:00:13;40 9425 9425 94ad 94ad 9470 9470 c1c2 c3c4",
                             "00:00:14;07 94ad 94ad 9470 9470 c5c6", "00:00:16;00 942c 942c"}),
                    u"SubRip"),
      "1\r\n00:00:14,548 --> 00:00:14,748\r\nABCD\r\n\r\n"
      "2\r\n00:00:14,748 --> 00:00:16,016\r\nABCD\r\nEF\r\n\r\n");
}

// Each caption, painted on and popped on, reads as the one cue of its text.
void ExpectTextInEitherMemory(std::span<const std::pair<std::string, WideString>> cases) {
  for (const auto& [words, text] : cases) {
    for (const std::string& line : {"9429 " + words, "9420 " + words + " 942f"}) {
      const Cues cues = Read<SccFormat>("00:00:01:00\t" + line);
      ASSERT_EQ(cues.size(), 1U) << line;
      EXPECT_EQ(krStr_wchar_to_UTF8(cues[0].Text), krStr_wchar_to_UTF8(text)) << line;
    }
  }
}

TEST(SccReader, RebuildsTextInEitherMemory) {
  const std::pair<std::string, WideString> cases[] = {
      {"c180 9220 9220", u"Á"},
      {"4f80 13ba 13ba", u"Ø"},
      {"91ae 9220", u"<i>Á</i>"},
      {"91b3 91b3 91b3 a180 92a7 92a7", u"¿¡"},
      {"9137 9137 8080 9137", u"♪♪"},
      {"49f4 80a7 9229 7320 80a2 92ae e6e9 6ee5 80a2 922f 20ad 922a 20e3 92ab", u"It’s “fine” — ©"},
      {"80ef 92ad 80ec 1337 80d9 13b5 a1a1 92a7 92a7", u"•¦¥!¡"},
      {"C8E9 20 2c61 2C52 2cf2 2c20 c1 xyz c2c", u"Hi ar, AB"},
      {"c180 91b9 91b9 c280", u"A B"},
      {"91ae 91ae c8e9 97a1 c180 9120 9120 20c2", u"<i>Hi A</i> B"},
      {"91ae c180 9120 91ae c280", u"<i>A B</i>"},
      {"91ae c120 9120 91ae c280", u"<i>A B</i>"},
      {"91ae c180 91a1 c280", u"<i>A</i> B"},
      {"94d0 94d0 c8e9 9470 9470 20d9 ef80 94d0 c180", u"Ai\r\nYo"},
      {"2020 94ce c180 9470 91ae c280", u"<i>A\r\nB</i>"}};
  ExpectTextInEitherMemory(cases);
}

// A mid-row code shows as a blank, and a tab offset or a preamble address code skips columns.
TEST(SccReader, PartsTextWhereTheCursorMovesOrAMidRowCodeStands) {
  const std::pair<std::string, WideString> cases[] = {
      {"c8e9 91ae 91ae f468 e5f2 e580", u"Hi <i>there</i>"},
      {"c8e9 91a8 91a8 f468 e5f2 e580", u"Hi there"},
      {"9470 b032 e3e3 9476 b032 6464", u"02cc 02dd"},
      {"b032 e3e3 9723 b032 6464 97a1 2020 97a2 a180", u"02cc 02dd !"},
      {"9476 c8e9 9470 d9ef 9470 c180", u"Ao Hi"},
      {"9470 c8e9 94d0 d9ef 1370 a180", u"!\r\nYo\r\nHi"},
      {"9470 91ae c8e9 94d0 d9ef", u"Yo\r\n<i>Hi</i>"}};
  ExpectTextInEitherMemory(cases);
}

TEST(SccReader, StartsAPaintOnCueWithItsFirstCharacter) {
  EXPECT_EQ(Read<SccFormat>("00:00:10:00\t9429 9429 9470 9470 c8e9\n"
                            "00:00:11:00\t9429 9429 20f4 68e5 f2e5\n"
                            "00:00:14:00\t942c 942c\n"
                            "00:00:15:00\t9429 9429 942c 942c\n"
                            "00:00:16:00\t9429 9429 d9ef\n"),
            (Cues{{10143, 11078, u"Hi"}, {11078, 14014, u"Hi there"}, {16083, 17116, u"Yo"}}));
}

TEST(SccReader, GivesEachCueItsOwnColour) {
  EXPECT_EQ(ColorsOf("00:00:01:00\t9429 9470 91a8 91ae c180 9120 942c\n"
                     "00:00:02:00\t9429 c180\n"
                     "00:00:03:00\t9425 9462 c180\n"
                     "00:00:04:00\t9420 9464 c180 942c 942f\n"
                     "00:00:05:00\t9420 9468 c180\n"),
            (std::vector{Color::Red, Color::White, Color::Green, Color::Blue}));
}

TEST(SccReader, TakesOnlyLinesWithItsOwnTimeCodes) {
  const struct {
    std::string Opening;
    double NonDropMs;
    double DropMs;
  } cases[] = {{" 00:00:01:45\t", 2536, -1},  {"00:00:01;15\t", -1, 1535},
               {"00:00:01,15\t", 1535, 1535}, {"1000:00:00:00\t", 3603600033, -1},
               {"00:00:01:15 \t", -1, -1},    {"00:00:0x:15\t", -1, -1},
               {":00:01:15\t", -1, -1}};
  const auto start = [](const Cues& cues) { return cues.empty() ? -1 : cues[0].StartMs; };
  for (const auto& [opening, nonDropMs, dropMs] : cases) {
    const std::string file = opening + "9429 c180";
    EXPECT_EQ(start(Read<SccFormat>(file)), nonDropMs) << opening;
    EXPECT_EQ(start(Read<ScenaristClosedCaptionsDropFrame>(file)), dropMs) << opening;
  }
}

TEST(SccReader, NotesTheFirstCaptionLineOfAFileItTakes) {
  for (const std::string words : {"8080", "942c"}) {
    EXPECT_FALSE(Load<SccFormat>("00:00:01:00\t\n00:00:02:00\t" + words + "\n00:00:03:00\t8080"));
    EXPECT_EQ(CurrentSettings().FirstCaptionMs, -1);
  }
  EXPECT_TRUE(Load<SccFormat>("00:00:01:00\t\n00:00:02:00\t8080\n00:00:05:00\t94A7 C180"));
  EXPECT_EQ(CurrentSettings().FirstCaptionMs, 2002);
  EXPECT_TRUE(Load<SccFormat>("00:00:05:00\t94A7 C180"));
  EXPECT_EQ(CurrentSettings().FirstCaptionMs, 2002);
}

TEST(SccReader, CountsFramesAsSmpte12MDoes) {
  // At 29.97, 01:00:00:00 is frame 108,000, shown at 3,603.6 s; in drop frame, 01:00:00;00 is
  // frame 107,892 and 00:10:00;00 frame 17,982.
  const auto startOf = []<typename Format>(Format, const std::string& line) {
    return Read<Format>("00:00:00:00\t9429\n" + line + "\tc180 942c")[0].StartMs;
  };
  EXPECT_EQ(startOf(SccFormat(), "01:00:00:00"), 3603600);
  EXPECT_EQ(startOf(ScenaristClosedCaptionsDropFrame(), "01:00:00;00"), 3599996);
  EXPECT_EQ(startOf(ScenaristClosedCaptionsDropFrame(), "00:10:00;00"), 599999);
  // Frames past the last of a second count on into the next: 00:00:59;45 is frame 1,815 (60 s
  // and 15 frames, none of them skipped), at 60,560.5 ms.
  EXPECT_EQ(startOf(SccFormat(), "00:00:01:45"), 2503);
  EXPECT_EQ(startOf(ScenaristClosedCaptionsDropFrame(), "00:00:59;45"), 60561);
  EXPECT_EQ(startOf(ScenaristClosedCaptionsDropFrame(), "00:01:00;99"), 63297);
  CurrentSettings().FrameRate = 25;
  EXPECT_EQ(startOf(SccFormat(), "01:00:00:00"), 3600000);
  EXPECT_EQ(startOf(SccFormat(), "00:00:01:45"), 2800);
}

}  // namespace
}  // namespace mivo::test
