#include "formats/cinema/belle_nuit.h"

#include "support/formats.h"
#include "support/xml_text.h"

namespace mivo::test {
namespace {

std::string Project(const std::string& titles, const std::string& rate = "25") {
  return "<xmldict><key>style</key><dict><key>framerate</key><string>" + rate +
         "</string></dict><key>titlelist</key><string>" + titles + "</string></xmldict>";
}

const std::string kCueLine = "/tc 00:00:01:13 00:00:02:00\n";

TEST(BelleNuit, WritesOneBlockForEachCue) {
  CurrentSettings().FrameRate = 25;
  const std::string file = Write<BelleNuitSubtitler>(
      Cues{{1000, 2500, u"Hello\r\nyou"}, {3000, 4000, u"{\\an8}Top"}, {5000, 6000, u""}});
  EXPECT_TRUE(file.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xmldict>"));
  EXPECT_TRUE(
      file.ends_with("<key>titlelist</key>\n    <string>/tc 00:00:01:00 00:00:02:13\nHello\nyou\n\n"
                     "/tc 00:00:03:00 00:00:04:00\n/STYLE VERTICAL(-25)\nTop\n\n"
                     "/tc 00:00:05:00 00:00:06:00\n\n</string>\n</xmldict>"))
      << file;
}

TEST(BelleNuit, WritesPositionsAndItalicsOnly) {
  const std::pair<WideString, std::string> cases[] = {
      {u"{\\an3} Right ", "/STYLE RIGHT\nRight"},
      {u"<b>{\\an4}Left</b>", "/STYLE LEFT\nLeft"},
      {u"{\\an9}Top right", "/STYLE VERTICAL(-25)\nTop right"},
      {u"{\\an5}Middle", "Middle"},
      {u"<b>bold</b> <i>it\r\ntoo</i>", "bold <i>it\ntoo</i>"},
      {u"</i>a <i>open", "a <i>open</i>"}};
  for (const auto& [text, title] : cases) {
    EXPECT_TRUE(
        Holds(Write<BelleNuitSubtitler>(Cues{{0, 0, text}}), ":00\n" + title + "\n</string>"));
  }
}

TEST(BelleNuit, DeclaresTheFrameRate) {
  const std::tuple<double, bool, std::string> cases[] = {{25, true, "25"},
                                                         {29.97, false, "29.97"},
                                                         {29.97, true, "30"},
                                                         {59.94, true, "60"},
                                                         {23.976, true, "23.98"}};
  for (const auto& [rate, dropFrame, text] : cases) {
    CurrentSettings().FrameRate = rate;
    CurrentSettings().DropFrame = dropFrame;
    EXPECT_TRUE(Holds(Write<BelleNuitSubtitler>(Cues{}),
                      "<key>framerate</key><string>" + text + "</string></dict>"));
  }
}

TEST(BelleNuit, ReadsTitlesAtTheFilesRate) {
  const std::pair<std::string, WideString> cases[] = {
      {"/STYLE TOP\nA", u"{\\an8}A"},
      {"/STYLE VERTICAL(-19)\nA", u"{\\an8}A"},
      {"/STYLE VERTICAL(-18)\nA", u"{\\an5}A"},
      {"/STYLE VERTICAL(-30)\nA", u"/STYLE VERTICAL(-30)\r\nA"},
      {"/file 12\nA\n\nB", u"A\r\nB"},
      {"un<i>believ</i>able &amp; <b c=\"d\">&lt;so</b>!",
       u"un<i>believ</i>able & <b c=\"d\"><so</b>!"},
      {"<i>one</i> \n<i>two</i> three", u"<i>one</i> \r\n<i>two</i> three"},
      {"<![CDATA[<i>open]]>", u"<i>open</i>"}};
  for (const auto& [title, text] : cases) {
    EXPECT_EQ(Read<BelleNuitSubtitler>(Project(kCueLine + title)), (Cues{{1520, 2000, text}}));
  }
  EXPECT_EQ(CurrentSettings().FrameRate, 25);
}

TEST(BelleNuit, NeedsMoreCuesThanStrayLines) {
  EXPECT_FALSE(Load<BelleNuitSubtitler>(Project("")));
  EXPECT_FALSE(Load<BelleNuitSubtitler>(Project("stray\n" + kCueLine, "0")));
  EXPECT_EQ(CurrentSettings().FrameRate, 29.97);
  EXPECT_EQ(Read<BelleNuitSubtitler>(Project("/file 1\nstray\n" + kCueLine + kCueLine)).size(), 2);
}

}  // namespace
}  // namespace mivo::test
