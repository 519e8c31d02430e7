#include "formats/text/you_tube_sbv.h"
#include "formats/text/you_tube_transcript.h"
#include "support/converted_file.h"
#include "support/formats.h"

namespace mivo::test {
namespace {

TEST(YouTubeSbv, ReadsTimeLines) {
  const std::pair<std::string, Cue> cases[] = {
      {"0:00:01.000,0:00:04.500", {1000, 4500}},
      {"0:00:01,000,0:00:02,000 \t", {1000, 2000}},
      {"0.0.1.5,0:0:2:50", {1005, 2050}},
      {"0Â¡00:01.000ØŒ0:00:02.000", {1000, 2000}},
      {"-1:00:-1.-500,600:00:00.000", {-3601500, 2160000000}}};
  for (const auto& [line, cue] : cases) {
    EXPECT_EQ(Read<YouTubeSbv>(line + "\nx"), (Cues{{cue.StartMs, cue.EndMs, u"x"}})) << line;
  }
  EXPECT_FALSE(Load<YouTubeSbv>("0:00:01.000, 0:00:02.000\nx"));
  EXPECT_FALSE(Load<YouTubeSbv>(" 0:00:01.000,0:00:02.000\nx"));
}

TEST(YouTubeSbv, OnlyATimeLineBeginsACueAndItAlwaysDoes) {
  EXPECT_EQ(Read<YouTubeSbv>("0:00:01.000,0:00:02.000\n Hello \n\n \nworld\n"
                             "0:00:03.000,0:00:04.000 \n"
                             "0:00:05.000,0:00:06.000\nBye\n"
                             "0:00:07.000,0:00:08.000"),
            (Cues{{1000, 2000, u" Hello\r\nworld"}, {3000, 4000, u""}, {5000, 6000, u"Bye"}}));
}

// Times parted by "." or ";" are read; a line that has the shape of a time line but still cannot
// be read drops its caption, so that no time is shown as words of the caption before it.
TEST(YouTubeSbv, NoTimeLineBecomesWords) {
  const std::string first = "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n";
  const std::string last = "00:00:20,000 --> 00:00:21,000\r\nEnd\r\n\r\n";
  const std::string seventh = "00:00:07,980 --> 00:00:11,300\r\nIf\r\nso\r\n\r\n";
  const std::pair<std::string, std::string> cases[] = {
      {"0:00:07.980.0:00:11.300", first + "2\r\n" + seventh + "3\r\n" + last},
      {"0:00:07.980;0:00:11.300", first + "2\r\n" + seventh + "3\r\n" + last},
      {"0:00:07.980, 0:00:11.300", first + "2\r\n" + last},
      {"0:00:07.980 - 0:00:11.300", first + "2\r\n" + last},
      {" 0:00:07.980,0:00:11.300", first + "2\r\n" + last},
      {"0:00:07.980,0:00:11.300 (music)", first + "2\r\n" + last},
      {"0:00:07.980,0:00:11.3OO", first + "2\r\n" + last},
      {"0:07 and 0:11 are late",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n0:07 and 0:11 are late\r\nIf\r\nso\r\n\r\n"
       "2\r\n" +
           last}};
  for (const auto& [line, subRip] : cases) {
    EXPECT_EQ(ConvertedFile("0:00:01.000,0:00:02.000\nHello\n\n" + line +
                                "\nIf\n\nso\n\n0:00:20.000,0:00:21.000\nEnd\n",
                            u"SubRip"),
              subRip)
        << line;
  }
}

TEST(YouTubeSbv, LinesBeforeTheFirstCueCountAgainstIt) {
  const std::string cue = "0:00:01.000,0:00:02.000\nx\n";
  EXPECT_FALSE(Load<YouTubeSbv>("Title\n" + cue));
  EXPECT_TRUE(Load<YouTubeSbv>("Title\n\n" + cue + cue));
}

TEST(YouTubeSbv, WritesHoursUnpadded) {
  EXPECT_EQ(Write<YouTubeSbv>(Cues{{-1500, 4000.9, u"A\r\nB"}, {3600000, 36000000, u"Bye "}}),
            "0:00:-1.-500,0:00:04.000\r\nA\r\nB\r\n\r\n1:00:00.000,10:00:00.000\r\nBye");
  EXPECT_EQ(Write<YouTubeSbv>(Cues{}), "");
}

TEST(YouTubeTranscript, EndsACueAtTheNextAndTheLastWhenItIsRead) {
  EXPECT_EQ(Read<YouTubeTranscript>("Title\n0:05\n Hello\n \n1000:00\n 75:30\t\n"
                                    "thirty characters\nin all, here"),
            (Cues{{5000, 4530000, u" Hello\r\n1000:00"},
                  {4530000, 4530000 + 31000.0 / 15, u"thirty characters\r\nin all, here"}}));
}

TEST(YouTubeTranscript, AnOverlongTextIsOneErrorAndReadingGoesOn) {
  const std::string overlong = "0:01\n" + std::string(801, 'a') + "\nb\nc\n";
  EXPECT_EQ(Read<YouTubeTranscript>(overlong + "0:02\nEnd"),
            (Cues{{1000, 2000, WideString(801, u'a') + u"\r\nb\r\nc"}, {2000, 3000, u"End"}}));
  EXPECT_FALSE(Load<YouTubeTranscript>(overlong));
  EXPECT_TRUE(Load<YouTubeTranscript>("0:01\n" + std::string(800, 'a')));
}

TEST(YouTubeTranscript, WritesWholeMinutesAndOneLine) {
  EXPECT_EQ(Write<YouTubeTranscript>(Cues{{-1500, 0, u"x"}, {3725999, 0, u"a\r\nb"}}),
            "0:00\r\nx\r\n62:05\r\na b\r\n");
}

}  // namespace
}  // namespace mivo::test
