#include "formats/cinema/dcinema_interop.h"

#include "support/formats.h"
#include "support/xml_text.h"

namespace mivo::test {
namespace {

TEST(DCinemaInterop, WritesDefaultsUnlessTheSettingsNameAnEffect) {
  CurrentSettings().DCinemaZPosition = 2;
  const std::string file = Write<DCSubtitle>(Cues{{0, 1, u""}, {500, 3723999, u"A"}});
  EXPECT_TRUE(file.starts_with("<DCSubtitle Version=\"1.0\">"));
  EXPECT_EQ(file.find("</SubtitleID>") - file.find("<SubtitleID>"), 12 + 36);
  EXPECT_TRUE(Holds(
      file,
      "</SubtitleID><MovieTitle>title</MovieTitle><ReelNumber>1</ReelNumber><Language>en</Language>"
      R"(<LoadFont URI="Arial.ttf" Id="Font1"/>)"
      R"(<Font Id="Font1" Color="FFFFFFFF" Effect="border" EffectColor="FF000000" Italic="no" )"
      R"(Underlined="no" Script="normal" Size="42"><Subtitle SpotNumber="1" FadeUpTime="5" )"
      R"(FadeDownTime="5" TimeIn="00:00:00:125" TimeOut="01:02:03:249"><Text VPosition="8" )"
      R"(VAlign="bottom" HAlign="center" Direction="horizontal">A</Text></Subtitle></Font>)"));
}

TEST(DCinemaInterop, WritesTheHostsSettings) {
  CurrentSettings() = {.DCinemaFadeUpTime = 9, .DCinemaFontId = u"F2", .DCinemaEffect = u"none"};
  for (const auto& [z, text] : {std::pair(2.0, "2"), std::pair(-1.5, "-1.50")}) {
    CurrentSettings().DCinemaZPosition = z;
    const std::string file = Write<DCSubtitle>(Cues{{0, 1, u"A"}});
    EXPECT_TRUE(Holds(file, "<MovieTitle>film<"));
    EXPECT_TRUE(Holds(file, R"(Id="F2"/><Font Id="F2" Color="FF7F7F7F" Effect="none")"));
    EXPECT_TRUE(Holds(file, R"(FadeUpTime="9" FadeDownTime="5")"));
    EXPECT_TRUE(Holds(file, std::string("\"8\" ZPosition=\"") + text + "\" VAlign"));
  }
}

TEST(DCinemaInterop, WritesSpansAsFontElements) {
  const std::string italic = R"(<Font Italic="yes" Effect="border">)";
  const std::string red = R"(<Font Color="FFFF0000" Effect="border">)";
  const std::pair<WideString, std::string> cases[] = {
      {u"a \t<i>b</i>   c  d", "a " + italic + "b</Font> c  d"},
      {u"Hi <i>there", "Hi " + italic + "there</Font>"},
      {u"un<i>believ</i><font color=\"#ff0000\">ab</font>le",
       "un" + italic + "believ</Font>" + red + "ab</Font>le"},
      {u"<font color=#ff0000>a<i>b</i></font>",
       red + R"(a</Font><Font Italic="yes" Effect="border" Color="FFFF0000">b</Font>)"},
      {u"<i><font color='red'>a</font>b</i>",
       R"(<Font Color="FFFF0000" Italic="yes" Effect="border">a</Font>)" + italic + "b</Font>"},
      {u"<font color=#f00>a</font> <font color=#80FF0000>b</font> <font color=olive>c</font>",
       red + R"(a</Font> <Font Color="80FF0000" Effect="border">b</Font> )" +
           R"(<Font Effect="border">c</Font>)"},
      {u"<font color=#00ff00></font><b>x</b>", "x"}};
  for (const auto& [text, line] : cases) {
    EXPECT_TRUE(Holds(Write<DCSubtitle>(Cues{{0, 1, text}}), "horizontal\">" + line + "</Text>"));
  }
}

// Every span repeats the effect, so an endless one from a host would make the output quadratic.
TEST(DCinemaInterop, WritesEffectsInTheSchemasSpelling) {
  const std::pair<WideString, std::string> cases[] = {{u"Border", "border"},
                                                      {u"SHADOW", "shadow"},
                                                      {u" None ", "none"},
                                                      {u"glow", "border"},
                                                      {WideString(1000, u'x'), "border"}};
  for (const auto& [effect, written] : cases) {
    CurrentSettings().DCinemaEffect = effect;
    const std::string file = Write<DCSubtitle>(Cues{{0, 1, u"<i>a</i>"}});
    EXPECT_TRUE(Holds(file, "Effect=\"" + written + "\" EffectColor"));
    EXPECT_TRUE(Holds(file, "<Font Italic=\"yes\" Effect=\"" + written + "\">a<"));
  }
}

TEST(DCinemaInterop, ReadsTicksAndDecimalSeconds) {
  const std::pair<std::string, double> cases[] = {
      {"01:02:03:249", 3723996}, {"00:00:01:300", 1999}, {"00:00:01,125", 1500},
      {"00:00:01.125", 1125},    {"00:00:01.5", 1500},   {"600:00:00.001", 2160000001}};
  for (const auto& [time, ms] : cases) {
    EXPECT_EQ(Read<DCSubtitle>("<DCSubtitle><Subtitle TimeIn='" + time +
                               "' TimeOut='0:0:0:0'/></DCSubtitle>"),
              (Cues{{ms, 0, u""}}));
  }
}

TEST(DCinemaInterop, ReadsOnlyTheWordsThatTheScreenShows) {
  const auto spot = [](const std::string& time, const std::string& content) {
    return "<Subtitle SpotNumber='1' TimeIn='" + time + "' TimeOut='00:00:09:000'>" + content +
           "</Subtitle>";
  };
  EXPECT_EQ(
      Read<DCSubtitle>("<DCSubtitle Version='1.0'><Font>" +
                       spot("00:00:01:000", "<Image VAlign='top' VPosition='80'>a.png</Image>") +
                       spot("00:00:02:000",
                            "<Text VPosition='10'><Ruby><Rb>Base</Rb><Rt Size='0.5em'>Annotate</Rt>"
                            "</Ruby>Hello world</Text><Image>b.png</Image>") +
                       "</Font></DCSubtitle>"),
      (Cues{{2000, 9000, u"Base(Annotate)Hello world"}}));
}

TEST(DCinemaInterop, ReadingReplacesTheSettingsWithTheHeader) {
  CurrentSettings().DCinemaFadeUpTime = 9;
  EXPECT_FALSE(Load<DCSubtitle>("<DCSubtitle><Font/></DCSubtitle>"));
  EXPECT_EQ(CurrentSettings().DCinemaFadeUpTime, 9);

  EXPECT_EQ(Read<DCSubtitle>("<DCSubtitle><MovieTitle>M</MovieTitle><LoadFont URI='f.ttf'/>"
                             "<Font Id='F' Size='0' Color='FF00FF00' Effect=''>"
                             "<Subtitle TimeIn='0:0:1:0' TimeOut='0:0:2:0'>"
                             "<Text VPosition='10' VAlign='top' HAlign='left'>A</Text>"
                             "<Text VPosition='20'>B <Font Italic='yes'>C</Font>\n"
                             "  <Font>D</Font>\n</Text>"
                             "</Subtitle></Font></DCSubtitle>"),
            (Cues{{1000, 2000, u"{\\an7}A\nB <i>C</i> D"}}));
  const MIVOSettings& settings = CurrentSettings();
  EXPECT_EQ(settings.DCinemaFadeUpTime, 5);
  EXPECT_EQ(settings.DCinemaContentTitle, u"M");
  EXPECT_EQ(settings.DCinemaLanguage, u"English");
  EXPECT_EQ(settings.DCinemaLoadFontUri, u"f.ttf");
  EXPECT_EQ(settings.DCinemaFontId, u"F");
  EXPECT_EQ(settings.DCinemaFontSize, 42);
  EXPECT_EQ(settings.DCinemaFontColor, 0x00FF00FF);
  EXPECT_EQ(settings.DCinemaEffect, u"border");
}

}  // namespace
}  // namespace mivo::test
