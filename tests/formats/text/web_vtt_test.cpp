#include "formats/text/web_vtt.h"

#include "support/formats.h"

namespace mivo::test {
namespace {

TEST(WebVTT, ReadsTimesWithAndWithoutHours) {
  const std::pair<std::string, Cue> cases[] = {
      {"00:00:01.000 --> 00:00:02.000 align:start position:10.5%", {1000, 2000}},
      {"00:01.500 --> 00:04.000 1", {1500, 4000}},
      {"00:01.500\t-->\t00:04.000", {1500, 4000}},
      {"01:02.500-->01:01:04.000", {62500, 3664000}},
      {"00:00:-1.-500 --> 600:00:00.000", {-1500, 2160000000}}};
  for (const auto& [line, cue] : cases) {
    EXPECT_EQ(Read<WebVTT>(line + "\nx"), (Cues{{cue.StartMs, cue.EndMs, u"x"}})) << line;
  }
  EXPECT_FALSE(Load<WebVTT>("01:02.500 -->01:04.000\nx"));
  EXPECT_FALSE(Load<WebVTT>("00:00:01,000 --> 00:00:02,000\nx"));
}

TEST(WebVTT, DropsAllButTheCues) {
  const Subtitle subtitle =
      Load<WebVTT>(
          "WEBVTT\nKind: captions\n\n00:01.000 --> 00:02.000\n  WEBVTT \n \na --> b\n\n"
          "NOTE a comment\n\n2\n00:03.000 --> 00:04.000\nEnd")
          .value();
  EXPECT_EQ(CuesOf(subtitle), (Cues{{1000, 2000, u"WEBVTT\r\na --> b"}, {3000, 4000, u"End"}}));
  EXPECT_EQ(subtitle.HeaderText, u"WEBVTT");
}

TEST(WebVTT, WritesItsOwnSpacing) {
  EXPECT_EQ(
      Write<WebVTT>(Cues{{-1500, 1000, u"A"}, {1000, 2000, u"B\r\n\r\nC"}, {2000, 3000, u"D"}}),
      "WEBVTT\r\n\r\n00:00:-1.-500 --> 00:00:01.000\r\nA\r\n\r\n\r\n"
      "00:00:01.000 --> 00:00:02.000\r\nB\r\nC\r\n\r\n00:00:02.000 --> 00:00:03.000\r\nD");
  EXPECT_EQ(Write<WebVTT>(Cues{}), "WEBVTT");
}

TEST(WebVTT, StripsTheFirstAnnotatedTagOfEachKind) {
  Subtitle subtitle = MakeSubtitle({{0, 1, u"<v A>Hi</v> <v B><c.red>Yo</c></v>"}});
  WebVTT().StripNativeMarkup(subtitle);
  EXPECT_EQ(subtitle.Paragraphs[0].Text, u"Hi <v B><c.red>Yo</c>");
}

}  // namespace
}  // namespace mivo::test
