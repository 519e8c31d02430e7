/*
 * Checks the tab-separated Scenarist list by writing cues to a string and loading strings back.
 * The last part of a time counts frames, so tests that compare such times first set 25 frames a
 * second, which makes a frame 40 ms.
 */
#include "formats/text/scenarist.h"

#include "formats/text/sony_dvd_architect.h"
#include "support/formats.h"

namespace mivo::test {
namespace {

TEST(Scenarist, WritesEachCueOnOneLine) {
  CurrentSettings().FrameRate = 25;
  // 480 ms is frame 12. A line break becomes a tab, and an empty text still leaves the tab before
  // it.
  EXPECT_EQ(Write<Scenarist>(Cues{{1480, 3000, u"<i>A</i>\r\nB"}, {4000, 90000000, u""}}),
            "0001\t00:00:01:12\t00:00:03:00\tA\tB\n0002\t00:00:04:00\t25:00:00:00\t\n");
}

TEST(Scenarist, ReadsNumbersOfFourDigitsOrMoreAndRenumbers) {
  CurrentSettings().FrameRate = 25;
  const Subtitle subtitle = Load<Scenarist>(
                                "9999\t00:00:01:12\t00:00:03:00\t A\tB\t\n"
                                "10000\t00:00:04:00\t00:00:05:00\tC\n"
                                "123\t00:00:06:00\t00:00:07:00\tno cue\n")
                                .value();
  // The numbers 9999 and 10000 are accepted and replaced by 1 and 2. The line numbered 123 yields
  // no cue.
  EXPECT_EQ(CuesOf(subtitle), (Cues{{1480, 3000, u"A\r\nB"}, {4000, 5000, u"C"}}));
  EXPECT_EQ(subtitle.Paragraphs.back().Number, 2);
}

TEST(Scenarist, OnlyStrayLinesAfterTheFirstCueCountAgainstAFile) {
  const std::string cue = "0001\t00:00:01:00\t00:00:02:00\tA\n";
  EXPECT_TRUE(Load<Scenarist>("stray\nstray\n" + cue + " \n"));
  // One cue against one stray line is refused.
  EXPECT_FALSE(Load<Scenarist>(cue + "stray\n"));
}

TEST(Scenarist, LeavesALongSonyListAlone) {
  // Record 1000 is the first whose number has four digits, followed by tabbed times as in a
  // Scenarist line. The lines before it do not count as errors, yet the list must be refused.
  EXPECT_FALSE(Load<Scenarist>(Write<SonyDVDArchitectLineAndDuration>(Cues(1000, {0, 40, u""}))));
}

}  // namespace
}  // namespace mivo::test
