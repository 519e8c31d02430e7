/*
 * Checks what the Avid Caption format writes, reads and refuses through the Write, Read and Load
 * helpers.
 */
#include "formats/text/avid_caption.h"

#include "support/formats.h"

namespace mivo::test {
namespace {

TEST(AvidCaption, WritesTheTextAsItIsBetweenTheMarkers) {
  // A frame lasts 40 ms, so 1480 ms is 1 s and 12 frames; 2999 ms rounds up to 3 s, and the odd 20
  // ms, half a frame, to frame 01.
  CurrentSettings().FrameRate = 25;
  EXPECT_EQ(Write<AvidCaption>(Cues{{1480, 2999, u"<i>A</i>\r\nB"}, {90000000, 90061020, u"C"}}),
            "@ This file written with the Avid Caption plugin, version 1\n\n<begin subtitles>\n"
            "00:00:01:12 00:00:03:00\r\n<i>A</i>\r\nB\r\n25:00:00:00 25:01:01:01\r\nC\r\n"
            "<end subtitles>\r\n");
}

TEST(AvidCaption, TellsTimeLinesCommentsAndTextApart) {
  CurrentSettings().FrameRate = 25;
  // A time line may have blanks around it, but two blanks between the stamps or a word behind them
  // make it text.
  EXPECT_EQ(Read<AvidCaption>("stray\n<BEGIN Subtitles>\n 00:00:01:12 00:00:02:00 \n  A  \n"
                              " @ comment\n \n  B \n00:00:03:00 00:00:04:00\n"
                              "00:00:05:00  00:00:06:00\n00:00:05:00 00:00:06:00 x\n"
                              " <End subtitles>\n00:00:07:00 00:00:08:00\nlate"),
            (Cues{{1480, 2000, u"  A\r\nB"},
                  {3000, 4000, u"00:00:05:00  00:00:06:00\r\n00:00:05:00 00:00:06:00 x"}}));
}

TEST(AvidCaption, NeedsOneMoreCueForEachMissingMarker) {
  const std::string cue = "00:00:01:00 00:00:02:00\nA\n";
  // Two cues make up for one lost marker, three for both.
  EXPECT_FALSE(Load<AvidCaption>("<begin subtitles>\n" + cue));
  EXPECT_TRUE(Load<AvidCaption>(cue + cue + "<end subtitles>"));
  EXPECT_FALSE(Load<AvidCaption>(cue + cue));
  EXPECT_EQ(Load<AvidCaption>(cue + cue + cue).value().Paragraphs.back().Number, 3);
}

}  // namespace
}  // namespace mivo::test
