#include "formats/text/quick_time_text.h"

#include "support/formats.h"

namespace mivo::test {
namespace {

TEST(QuickTimeText, WritesPlainTextBetweenTwoStamps) {
  CurrentSettings().FrameRate = 25;
  EXPECT_EQ(Write<QuickTimeText>(Cues{{1480, 90000000, u"<i>A</i>\r\nB"}}),
            "{QTtext} {font:Tahoma}\r\n{plain} {size:20}\r\n{timeScale:30}\r\n"
            "{width:160} {height:32}\r\n{timestamps:absolute} {language:0}\r\n\n"
            "[00:00:01.12]\r\nA\r\nB\r\n[25:00:00.00]\r\n\n");
}

TEST(QuickTimeText, EachStampEndsOneTextAndOpensTheNext) {
  CurrentSettings().FrameRate = 25;
  EXPECT_EQ(Read<QuickTimeText>("[00:00:00.00]\n[00:00:01.12] A\n B \n[00:00:02:00]\n{bold}\n"
                                "[00:00:02,50] ignored\n [00:00:03.00]\n[00:00:04.00]\nno end"),
            (Cues{{1480, 2000, u" A\r\nB"}, {2000, 4000, u"{bold}\r\n[00:00:03.00]"}}));
}

TEST(QuickTimeText, StrayLinesCountAgainstAFileButItsHeaderDoesNot) {
  const std::string cue = "[00:00:01.00]\nA\n[00:00:02.00]\n";
  EXPECT_TRUE(Load<QuickTimeText>("{QTtext} {font:Tahoma}\n {plain} \n\n" + cue));
  EXPECT_FALSE(Load<QuickTimeText>("stray\n" + cue));
  EXPECT_TRUE(Load<QuickTimeText>("stray\n" + cue + cue));
  EXPECT_FALSE(Load<QuickTimeText>("{\\rtf1}\n" + cue + cue));
}

}  // namespace
}  // namespace mivo::test
