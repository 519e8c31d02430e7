/*
 * Tests a text format whose bracketed stamps both end one text and open the next. The first tests
 * use the helpers, the later ones convert files in a scratch folder and pass the frame rate with
 * each call.
 */
#include "formats/text/quick_time_text.h"

#include <mivo/mivo.h>

#include "support/formats.h"
#include "support/scratch_folder.h"

namespace mivo::test {
namespace {

TEST(QuickTimeText, WritesPlainTextBetweenTwoStamps) {
  CurrentSettings().FrameRate = 25;
  // The 480 ms make 14.4 ticks of 1/30 s, written as 14; hours run past 24.
  EXPECT_EQ(Write<QuickTimeText>(Cues{{1480, 90000000, u"<i>A</i>\r\nB"}}),
            "{QTtext} {font:Tahoma}\r\n{plain} {size:20}\r\n{timeScale:30}\r\n"
            "{width:160} {height:32}\r\n{timestamps:absolute} {language:0}\r\n\n"
            "[00:00:01.14]\r\nA\r\nB\r\n[25:00:00.00]\r\n\n");
}

TEST(QuickTimeText, EachStampEndsOneTextAndOpensTheNext) {
  CurrentSettings().FrameRate = 25;
  // A stamp counts only at the start of a line, so the indented one is text. The stamp at 0 has no
  // text and the last text has no closing stamp, so neither makes a cue.
  EXPECT_EQ(Read<QuickTimeText>("[00:00:00.00]\n[00:00:01.12] A\n B \n[00:00:02:00]\n{bold}\n"
                                "[00:00:02,50] ignored\n [00:00:03.00]\n[00:00:04.00]\nno end"),
            (Cues{{1480, 2000, u" A\r\nB"}, {2000, 4000, u"{bold}\r\n[00:00:03.00]"}}));
}

TEST(QuickTimeText, StrayLinesCountAgainstAFileButItsHeaderDoesNot) {
  const std::string cue = "[00:00:01.00]\nA\n[00:00:02.00]\n";
  EXPECT_TRUE(Load<QuickTimeText>("{QTtext} {font:Tahoma}\n {plain} \n\n" + cue));
  // One stray line against one cue is too many, against two it is not; an RTF opening refuses the
  // file even then.
  EXPECT_FALSE(Load<QuickTimeText>("stray\n" + cue));
  EXPECT_TRUE(Load<QuickTimeText>("stray\n" + cue + cue));
  EXPECT_FALSE(Load<QuickTimeText>("{\\rtf1}\n" + cue + cue));
}

// The writer states a time scale of 30: each stamp is clock time, and 1/30 s after its point.
struct StampCase {
  double Rate;
  const char* Times;   // of a SubRip cue
  const char* Stamps;  // of the QuickTime cue
};

// 999 ms are 29.97 ticks, which round to 30 and carry into the next second; 16 ms round to 0 ticks
// and 17 ms to 1.
constexpr StampCase kStampCases[] = {
    {29.97, "01:00:01,000 --> 01:00:02,500", "[01:00:01.00]\r\nA\r\n[01:00:02.15]"},
    {25, "00:00:01,500 --> 00:00:01,999", "[00:00:01.15]\r\nA\r\n[00:00:02.00]"},
    {59.94, "00:00:00,016 --> 00:00:00,017", "[00:00:00.00]\r\nA\r\n[00:00:00.01]"},
};

TEST(QuickTimeText, WritesClockTimeInTicksOfItsTimeScale) {
  const ScratchFolder folder;
  for (const StampCase& row : kStampCases) {
    SCOPED_TRACE(row.Rate);
    const WideString input = folder.Write("in.srt", std::string("1\n") + row.Times + "\nA\n");
    const MIVOSettings settings{.FrameRate = row.Rate};
    ASSERT_EQ(mivoConvertCC(input, u"QuickTime text", folder.Path("out"), &settings), kConverted);
    const std::string file = folder.Read("out.txt");
    // The header has no square bracket, so the first one opens the cues.
    EXPECT_EQ(file.substr(file.find('[')), row.Stamps + std::string("\r\n\n"));
  }
}

// Read by the time scale that a file states, and in frames where it states none.
struct ScaleCase {
  const char* Header;
  double Rate;
  const char* Stamp;
  const char* Start;
};

// Tick 5 of 25 is 200 ms and tick 60 of 600 is 100 ms. Without a scale, or with 0, the number is a
// frame: 12 at 25 gives 480 ms. Whole seconds stay clock time even at 29.97.
constexpr ScaleCase kScaleCases[] = {
    {"{timeScale:25}", 29.97, "[00:00:01.05]", "00:00:01,200"},
    {"{timeScale:30} {width:160}", 29.97, "[01:00:01.15]", "01:00:01,500"},
    {"{timeScale:600}", 25, "[00:00:01.60]", "00:00:01,100"},
    {"{QTtext}", 25, "[00:00:01.12]", "00:00:01,480"},
    {"{QTtext}", 29.97, "[01:00:00.00]", "01:00:00,000"},
    {"{timeScale:0}", 25, "[00:00:01.12]", "00:00:01,480"},
};

TEST(QuickTimeText, ReadsTheTimeScaleThatTheFileStates) {
  const ScratchFolder folder;
  for (const ScaleCase& row : kScaleCases) {
    SCOPED_TRACE(row.Header);
    // The closing stamp has no ticks, so its time is the same for every scale.
    const WideString input =
        folder.Write("in.txt", std::string(row.Header) + "\n" + row.Stamp + "\nA\n[01:00:05.00]\n");
    const MIVOSettings settings{.FrameRate = row.Rate};
    ASSERT_EQ(mivoConvertCC(input, u"SubRip", folder.Path("out"), &settings), kConverted);
    EXPECT_EQ(folder.Read("out.srt"),
              "1\r\n" + std::string(row.Start) + " --> 01:00:05,000\r\nA\r\n\r\n");
  }
}

}  // namespace
}  // namespace mivo::test
