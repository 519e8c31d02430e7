/*
 * Checks the SubRip reader on loosely written and damaged files, and the writer on its one fixed
 * layout. Read and Load run the format on a string, and Load refuses a file whose errors are as
 * many as its cues. ConvertedFile runs a whole conversion and returns the text written, or nothing
 * when it fails. It can still save cues from a file that Load alone would refuse, so the two
 * routes are not interchangeable in these tests.
 */
#include "formats/text/sub_rip.h"

#include "support/converted_file.h"
#include "support/formats.h"

namespace mivo::test {
namespace {

TEST(SubRip, ForgivesSlipsInATimeLine) {
  // The fraction is a count of milliseconds and not a decimal, so 1,5 is 1005 ms. A minus sign
  // covers the whole time: -01:00:01,500 is -3601500. Hours may have three digits.
  const std::pair<std::string, Cue> cases[] = {
      {"00:00:01.000 --> 00:00:02.000", {1000, 2000}},
      {"00:00:01;000-->00:00:02;000", {1000, 2000}},
      {"00:00:01,000 -> 00:00:02,000", {1000, 2000}},
      {"00:00:01ØŒ000 -- > 00: 00: 02,000", {1000, 2000}},
      {"00:00:01,000 --   > 00:00:02,000", {1000, 2000}},
      {"00:00:01,000\t-->\t00:00:02,000", {1000, 2000}},
      {"00:00:01,000 --> 00:00:02,000 X1:100 X2:600", {1000, 2000}},
      {"0:0:1,5 --> 0:0:2,5", {1005, 2005}},
      {"-00:00:01,000 --> 00:00:02,000", {-1000, 2000}},
      {"-01:00:01,500 --> -00:00:02,000", {-3601500, -2000}},
      {"600:00:00,000 --> 600:00:01,000", {2160000000, 2160001000}}};
  for (const auto& [line, cue] : cases) {
    // The cases hold times only, so the expected cue is put together here with the text x.
    EXPECT_EQ(Read<SubRip>("1\n" + line + "\nx"), (Cues{{cue.StartMs, cue.EndMs, u"x"}})) << line;
  }
  // A short arrow needs spaces around it, and a broken arrow may not have three dashes.
  for (const std::string line : {"00:00:01,000->00:00:02,000", "00:00:01,000 --- > 00:00:02,000"}) {
    EXPECT_FALSE(Load<SubRip>("1\n" + line + "\nx")) << line;
  }
}

// A time without its fraction is whole seconds; a place after the times is no part of them.
TEST(SubRip, ReadsWholeSecondsAndSkipsThePlaceAfterTheTimes) {
  // An empty second value marks a file that must not convert: 00:13 has two parts where hours,
  // minutes and seconds are needed. A third time after the first two is skipped like a place.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"1\n00:00:13 --> 00:00:16\nGuard this envelope.\n", "00:00:13,000 --> 00:00:16,000"},
      {"\n00:00:13 --> 00:00:16\nGuard this envelope.\n", "00:00:13,000 --> 00:00:16,000"},
      {"1\n00:00:13,250 --> 0:0:16\nGuard this envelope.\n", "00:00:13,250 --> 00:00:16,000"},
      {"1\n00:00:01,500 --> 00:00:02,500 X1:40 X2:600 Y1:20 Y2:50\nGuard this envelope.\n",
       "00:00:01,500 --> 00:00:02,500"},
      {"1\n0:00:01,500 --> 0:00:02,500 X1:40 X2:600 Y1:20 Y2:50\nGuard this envelope.\n",
       "00:00:01,500 --> 00:00:02,500"},
      {"1\n00:00:13 --> 00:00:16  X1:40 X2:600\nGuard this envelope.\n",
       "00:00:13,000 --> 00:00:16,000"},
      {"1\n00:00:01,000 --> 00: 00: 02 ,500\nGuard this envelope.\n",
       "00:00:01,000 --> 00:00:02,500"},
      {"1\n00:13 --> 00:16\nGuard this envelope.\n", std::nullopt},
      {"1\n00:00:13 --> 00:00:16 00:00:17\nGuard this envelope.\n",
       "00:00:13,000 --> 00:00:16,000"}};
  for (const auto& [file, times] : cases) {
    // Each file holds one cue with the same text, so the table needs to give only its time line.
    const std::optional<std::string> expected =
        times ? std::optional("1\r\n" + *times + "\r\nGuard this envelope.\r\n\r\n") : std::nullopt;
    EXPECT_EQ(ConvertedFile(file, u"SubRip"), expected) << file;
  }
}

TEST(SubRip, FindsTheCuesWhateverLiesBetweenThem) {
  // Blank lines inside a text are dropped, and 42 stays text because no time line follows it.
  // After two blank lines, world joins the text when the next number is 2, but stray is dropped
  // when it is 7. The literal with the delete character is split in two, as the digit 2 would
  // otherwise become part of the hex escape.
  const std::pair<std::string, WideString> cases[] = {
      {"Hello\n\n2\n", u"Hello"},
      {"Hello\n2\n", u"Hello"},
      {"Hello\n\n", u"Hello"},
      {" Hello \n42\n\n\n\n\x7F"
       "2\n\n",
       u" Hello\r\n42"},
      {"Hello\n\nworld\n\n2\n", u"Hello\r\nworld"},
      {"Hello\n\n\nworld\n\n2\n", u"Hello\r\nworld"},
      {"Hello\n\n\nstray\n\n7\n", u"Hello"},
      {"\n\nHello\n\n2\n", u"Hello"},
      {"\n\n2\n", u""},
      {"Hello\n\n2 \n", u"Hello"},
      {"Hello\n \n2\t\n", u"Hello"},
      {"Hello\n\nworld\n\n2 \n", u"Hello\r\nworld"}};
  for (const auto& [between, text] : cases) {
    // Each case sits between two time lines, so it supplies both the text of the first cue and
    // whatever stands for the number of the second.
    EXPECT_EQ(Read<SubRip>("\n1\n00:00:01,000 --> 00:00:02,000\n" + between +
                           "00:00:03,000 --> 00:00:04,000\nEnd"),
              (Cues{{1000, 2000, text}, {3000, 4000, u"End"}}))
        << between;
  }
}

// A cue without its number is found by any time line that is read after a number.
TEST(SubRip, FindsACueWithoutItsNumberByItsTimeLine) {
  for (const std::string line :
       {"00:00:04,080 --> 00:00:07,120", "00:00:04,080 --> 00:00:07,120 X1:40 X2:600 Y1:20 Y2:50",
        "00:00:04.080 --> 00:00:07.120", "00:00:04,080 -> 00:00:07,120",
        "0:0:4,80 --> 0:0:7,120"}) {
    // Two cues in a row lack their number, so the second of them is found after a cue that had
    // none either.
    const std::string file =
        "1\n00:00:01,000 --> 00:00:02,000\nX\n\n" + line + "\nY\n\n" + line + "\nZ\n";
    EXPECT_EQ(ConvertedFile(file, u"SubRip"),
              "1\r\n00:00:01,000 --> 00:00:02,000\r\nX\r\n\r\n"
              "2\r\n00:00:04,080 --> 00:00:07,120\r\nY\r\n\r\n"
              "3\r\n00:00:04,080 --> 00:00:07,120\r\nZ\r\n\r\n")
        << line;
    // A number straight after a cue's text, with no blank line between them, ends that cue.
    EXPECT_EQ(Read<SubRip>("1\n00:00:01,000 --> 00:00:02,000\nX\n2\n" + line + "\nY"),
              (Cues{{1000, 2000, u"X"}, {4080, 7120, u"Y"}}))
        << line;
  }
}

// After a blank line, a line that is no number but that a time line follows is a damaged number.
TEST(SubRip, ReadsTheCueBehindADamagedNumber) {
  for (const std::string number : {"-2", "2.2", "x", "2 (two)", "#2", " 2a"}) {
    // The damaged line must neither end up in the text of the first cue nor cost the second cue,
    // which comes out as number 2.
    EXPECT_EQ(ConvertedFile("1\n00:00:01,000 --> 00:00:02,500\nHello\n\n" + number +
                                "\n00:00:03,000 --> 00:00:04,250\nTwo\nlines\n",
                            u"SubRip"),
              "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\n\r\n"
              "2\r\n00:00:03,000 --> 00:00:04,250\r\nTwo\r\nlines\r\n\r\n")
        << number;
  }
}

// Of a file with more errors than cues, the whole cues are kept when it holds any time line that
// the reader takes: a stray first line, or one cue whose time line cannot be read.
TEST(SubRip, KeepsTheWholeCuesOfADamagedFile) {
  // Each pair holds what is put before and after one good cue. In the second, the time 00:03,000
  // has too few parts, so the cue called Lost is given up while the good one stays.
  const std::pair<std::string, std::string> damages[] = {
      {"Notes\n1\n", ""}, {"", "\n2\n00:03,000 --> 00:04,000\nLost\n"}};
  for (const std::string line :
       {"00:00:01,000-->00:00:02,000", "00:00:01,000 --> 00:00:02,000", "0:0:1,0 --> 0:0:2,0",
        "00:00:01,000 -> 00:00:02,000", "00:00:01,000\t-->\t00:00:02,000"}) {
    for (const auto& [before, after] : damages) {
      EXPECT_EQ(ConvertedFile(before + line + "\nOne\n" + after, u"SubRip"),
                "1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n")
          << before << line << after;
    }
  }
}

TEST(SubRip, KeepsTheNumbersUnlessOneIsMissing) {
  const std::string cue = "00:00:01,000 --> 00:00:02,000\nx\n\n";
  // A gap between the numbers is no reason to renumber, so 9 stays.
  EXPECT_EQ(Load<SubRip>("7\n" + cue + "9\n" + cue).value().Paragraphs[1].Number, 9);
  // The first cue has no number here, so all are counted afresh and 9 becomes 2.
  EXPECT_EQ(Load<SubRip>(cue + "9\n" + cue).value().Paragraphs[1].Number, 2);
}

TEST(SubRip, KeepsALastCueWithTextWhateverItsTimes) {
  // The end lies before the start, and the two are neither swapped nor corrected.
  EXPECT_EQ(Read<SubRip>("1\n00:00:02,000 --> 00:00:01,000\nx"), (Cues{{2000, 1000, u"x"}}));
}

TEST(SubRip, RefusesWebVttAndFilesWithAsManyErrorsAsCues) {
  const std::string cue = "1\n00:00:01,000 --> 00:00:02,000\nx\n\n";
  // Two whole cues would outweigh one stray line, so it is the WebVTT heading, in whatever letter
  // case, that refuses the file.
  EXPECT_FALSE(Load<SubRip>("webVTT\n\n" + cue + cue));
  // One error against one cue is too many; with the second cue below, the same title is forgiven.
  EXPECT_FALSE(Load<SubRip>("title\n" + cue));
  EXPECT_TRUE(Load<SubRip>("title\n" + cue + cue));
}

TEST(SubRip, WritesTheCanonicalLayout) {
  // The sign goes before the whole time, and 360000000 ms gives three digits of hours. Blank lines
  // inside a text are removed, since a blank line separates cues, and the space at the end of a
  // text goes too.
  EXPECT_EQ(Write<SubRip>(Cues{{-1500, 2000, u"a\r\n\r\n\r\nb"}, {3000, 360000000, u"c "}}),
            "1\r\n-00:00:01,500 --> 00:00:02,000\r\na\r\nb\r\n\r\n"
            "2\r\n00:00:03,000 --> 100:00:00,000\r\nc\r\n\r\n");
  EXPECT_EQ(Write<SubRip>(Cues{}), "\r\n\r\n");
}

}  // namespace
}  // namespace mivo::test
