#include "formats/cinema/dcinema_smpte.h"

#include "support/formats.h"
#include "support/xml_text.h"

namespace mivo::test {
namespace {

std::string Spot(const std::string& content) {
  return "<Subtitle TimeIn='00:00:01:12' TimeOut='01:00:00.05'>" + content + "</Subtitle>";
}

std::string Reel(const std::string& list, const std::string& header = "") {
  return "<SubtitleReel>" + header + "<SubtitleList>" + list + "</SubtitleList></SubtitleReel>";
}

TEST(DCinemaSmpte, WritesDefaultsUnlessTheSettingsNameAnEffect) {
  CurrentSettings().FrameRate = 24;
  CurrentSettings().DCinemaReelNumber = u"7";
  const std::string file =
      Write<DCinemaSmpte2010>(Cues{{0, 1, u""}, {1500, 1990, u"{\\an5}"}, {0, 1, u"{\\an7}A"}});
  EXPECT_TRUE(file.starts_with(
      "<dcst:SubtitleReel xmlns:dcst=\"http://www.smpte-ra.org/schemas/428-7/2010/DCST\" "
      "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n    <dcst:Id>urn:uuid:"));
  EXPECT_TRUE(Holds(file, "Text>title</dcst:ContentTitleText><dcst:AnnotationText>This is a"));
  EXPECT_TRUE(Holds(
      file,
      "</dcst:IssueDate><dcst:ReelNumber>1</dcst:ReelNumber><dcst:Language>en</dcst:Language>"
      "<dcst:EditRate>25 1</dcst:EditRate><dcst:TimeCodeRate>25</dcst:TimeCodeRate>"
      "<dcst:StartTime>00:00:00:00</dcst:StartTime><dcst:LoadFont ID=\"theFontId\">"
      "urn:uuid:3dec6dc0-39d0-498d-97d0-928d2eb78391</dcst:LoadFont><dcst:SubtitleList>"
      R"(<dcst:Font ID="theFontId" Size="42" Weight="normal" Color="FFFFFFFF" Effect="border" )"
      R"(EffectColor="FF000000"><dcst:Subtitle SpotNumber="1" FadeUpTime="00:00:00:01" )"
      R"(FadeDownTime="00:00:00:01" TimeIn="00:00:01:13" TimeOut="00:00:02:00">)"
      R"(<dcst:Text Vposition="0" Valign="bottom"> </dcst:Text></dcst:Subtitle>)"
      R"(<dcst:Subtitle SpotNumber="2")"));
  EXPECT_TRUE(
      Holds(file, R"(<dcst:Text Vposition="8" Valign="top" Halign="left" Direction="ltr">)"));
}

TEST(DCinemaSmpte, CountsFramesAtTheRateThatItDeclares) {
  struct Case {
    WideString EditRate, TimeCodeRate;
    std::string WrittenEditRate, WrittenTimeCodeRate, LastFrame;
  };
  const Case cases[] = {{u"", u"", "24 1", "24", "23"},
                        {u"25 1", u"", "25 1", "25", "24"},
                        {u"30000 1001", u"-1", "30000 1001", "30", "29"},
                        {u"25 0", u"48", "48 1", "48", "47"},
                        {u"x y", u"29.97", "30000 1001", "30", "29"},
                        {u"24/1", u"", "24 1", "24", "23"},
                        {u"23.976", u"", "24000 1001", "24", "23"},
                        {u"12.5", u"", "25 2", "13", "12"},
                        {u"fast", u"", "24 1", "24", "23"},
                        {u"48 1", u"24", "48 1", "24", "23"},
                        {u"29.97 1", u"", "30000 1001", "30", "29"}};
  const auto configure = [](const Case& row) {
    CurrentSettings() = {.FrameRate = 24,
                         .DCinemaEditRate = row.EditRate,
                         .DCinemaTimeCodeRate = row.TimeCodeRate,
                         .DCinemaEffect = u"none"};
  };
  for (const Case& row : cases) {
    configure(row);
    const std::string file = Write<DCinemaSmpte2007>(Cues{{0, 975, u"A"}});
    EXPECT_TRUE(Holds(file, '>' + row.WrittenEditRate + "</dcst:EditRate><dcst:TimeCodeRate>" +
                                row.WrittenTimeCodeRate + '<'));
    EXPECT_TRUE(Holds(file, "TimeOut=\"00:00:00:" + row.LastFrame));
  }
  configure({u"24", u"", "", "", ""});
  EXPECT_TRUE(Holds(Write<DCinemaSmpte2010>(Cues{}), "<dcst:EditRate>24 1<"));
}

TEST(DCinemaSmpte, WritesSpansAsFontElements) {
  const std::string colors = R"(Color="FFFFFFFF" EffectColor="FF000000")";
  const std::string plain = "<dcst:Font " + colors + ">";
  const std::string italic = "<dcst:Font Italic=\"yes\" " + colors + ">";
  const std::pair<WideString, std::string> cases[] = {
      {u"<i>Hello</i> world", italic + "Hello</dcst:Font>" + plain + " world</dcst:Font>"},
      {u"<b>Hi</b> <i>a</i>b<i>c</i>",
       "Hi " + italic + "a</dcst:Font>b" + italic + "c</dcst:Font>"},
      {u"a<font color=red>b</font><u>c</u>", plain + "abc</dcst:Font>"},
      {u"<i>one\r\ntwo</i>", "<dcst:Font " + colors + " Italic=\"yes\">one</dcst:Font>"},
      {u"<i>one\r\ntwo</i>", italic + "two</dcst:Font>"}};
  for (const auto& [text, line] : cases) {
    EXPECT_TRUE(
        Holds(Write<DCinemaSmpte2007>(Cues{{0, 1, text}}), "ltr\">" + line + "</dcst:Text>"));
  }
  Subtitle unnamed = MakeSubtitle({{0, 1, u"A"}});
  unnamed.Paragraphs[0].FontColor = Color::FromArgb(0xFF123456);
  EXPECT_TRUE(Holds(Write<DCinemaSmpte2007>(unnamed), R"(<dcst:Font EffectColor="FF000000">A)"));
}

TEST(DCinemaSmpte, EachEditionLeavesTheOthersFiles) {
  const Cues cues = {{1000, 2000, u"A"}};
  EXPECT_FALSE(Load<DCinemaSmpte2007>(Write<DCinemaSmpte2010>(cues)));
  EXPECT_FALSE(Load<DCinemaSmpte2010>(Write<DCinemaSmpte2007>(cues)));
  EXPECT_FALSE(Load<DCinemaSmpte2007>(Write<DCinemaSmpte2007>(Cues{})));
}

// Time codes count edit units: at 24000/1001 "01:00:00:00" is unit 86,400, at 3,603.6 s.
TEST(DCinemaSmpte, CountsEditUnitsAtAnNtscEditRate) {
  const std::string header = "<EditRate>24000 1001</EditRate><TimeCodeRate>24</TimeCodeRate>";
  const std::string spot =
      "<Subtitle TimeIn='01:00:00:00' TimeOut='01:00:01:00'><Text>A</Text></Subtitle>";
  EXPECT_EQ(Read<DCinemaSmpte2007>(Reel(spot, header)), (Cues{{3603600, 3604601, u"A"}}));

  CurrentSettings() = {.DCinemaEditRate = u"24000 1001", .DCinemaEffect = u"none"};
  const std::string file = Write<DCinemaSmpte2007>(Cues{{3603600, 3604601, u"A"}});
  EXPECT_TRUE(Holds(file, R"(TimeIn="01:00:00:00" TimeOut="01:00:01:00")")) << file;
}

TEST(DCinemaSmpte, ReadsFramesAtTheFilesRate) {
  const std::tuple<std::string, double, double> cases[] = {
      {"", 1500, 29.97},
      {"<EditRate>48 1</EditRate><TimeCodeRate>0</TimeCodeRate>", 1250, 29.97},
      {"<EditRate>25</EditRate>", 1480, 29.97},
      {"<EditRate>25</EditRate><TimeCodeRate>30</TimeCodeRate>", 1400, 25}};
  for (const auto& [header, startMs, frameRate] : cases) {
    EXPECT_EQ(Read<DCinemaSmpte2007>(Reel(Spot(""), header)).at(0).StartMs, startMs) << header;
    EXPECT_EQ(CurrentSettings().FrameRate, frameRate) << header;
  }
  const std::string nested = Reel(Spot(""), "<Head><EditRate>48 1</EditRate></Head>");
  EXPECT_EQ(Read<DCinemaSmpte2007>(nested).at(0).StartMs, 1500);
  EXPECT_EQ(Read<DCinemaSmpte2010>(nested).at(0).StartMs, 1250);
}

TEST(DCinemaSmpte, ReadsAllOfALineWithoutTheLayout) {
  const std::pair<std::string, WideString> cases[] = {
      {"", u""},
      {"<Text Vposition='14'>a</Text><Text Vposition='8'>b </Text><Text Vposition='8'>c</Text>"
       "<Text Vposition='8'>d</Text>",
       u"a\r\nb c d"},
      {"<Text>un<Font Italic='YES'>believ</Font>able <Font Italic='no'>x</Font></Text>",
       u"un<i>believ</i>able x"},
      {"<Text> <Font>a</Font> <Font Italic='yes'>b</Font> </Text>", u"a <i>b</i>"},
      {"<Text>\n  Hello\n  <Font Italic='yes'>\n    big\n    wide</Font>\n  world\n</Text>",
       u"Hello <i>big wide</i> world"},
      {"<Text>\n  <Font Italic='yes'>Hello</Font>\n  <Font Italic='no'>world</Font>\n</Text>",
       u"<i>Hello</i> world"},
      {"<Font Italic='yes'><Text Vposition='14'>a</Text><Text Vposition='8'>b</Text></Font>",
       u"<i>a</i>\r\n<i>b</i>"},
      {"<Text Valign='Top'>a</Text><Text Halign='left'>b</Text><Text Valign='top'>c</Text>",
       u"{\\an1}a b c"},
      {"<Text Valign='center' Halign='right'>a</Text>", u"{\\an6}a"}};
  for (const auto& [content, text] : cases) {
    EXPECT_EQ(Read<DCinemaSmpte2007>(Reel(Spot(content))), (Cues{{1500, 3600208, text}}));
  }
}

// ST 428-7 places images, depths and ruby beside or within the text of a subtitle.
TEST(DCinemaSmpte, ReadsOnlyTheWordsThatTheScreenShows) {
  const std::pair<std::string, WideString> cases[] = {
      {"<Image>urn:uuid:0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0</Image><Text>A</Text>", u"A"},
      {"<Text>Hello<LoadVariableZ ID='z'>-2.0:120 0.0:120</LoadVariableZ> world</Text>",
       u"Hello world"},
      {"<LoadVariableZ>-2.0:120</LoadVariableZ><Text>A</Text><Later>B</Later>", u"A"},
      {"<Text><Ruby><Rb>Base</Rb><Rt Position='before'>Annotate</Rt></Ruby>Hello world</Text>",
       u"Base(Annotate)Hello world"},
      {"<Text><Font Italic='yes'>a<Ruby><Rb>B</Rb><Rt/></Ruby><Unknown>x</Unknown></Font></Text>",
       u"<i>aB</i>"},
      {"<Text>\u5e73\u6210<HGroup>21</HGroup>\u5e74<Rotate Direction='left'>!</Rotate></Text>",
       u"\u5e73\u621021\u5e74!"},
      {"<Font Italic='yes'><Font><Text>a</Text></Font></Font>", u"<i>a</i>"}};
  for (const auto& [content, text] : cases) {
    EXPECT_EQ(Read<DCinemaSmpte2010>(Reel(Spot(content))), (Cues{{1500, 3600208, text}}))
        << content;
  }
  // A subtitle that is only an image is no cue.
  EXPECT_EQ(Read<DCinemaSmpte2007>(Reel(
                Spot("<Image Valign='top' Vposition='80'>a.png</Image>") + "<Font Italic='yes'>" +
                Spot("<Font><Image>b</Image></Font>") + "</Font>" + Spot("<Text>A</Text>"))),
            (Cues{{1500, 3600208, u"A"}}));
}

TEST(DCinemaSmpte, ReadsCuesInAndBesideAnItalicFont) {
  const Cues cues = Read<DCinemaSmpte2010>(
      Reel(Spot("<Text>a</Text>") + "<Font Italic='yes'>" + Spot("<Text Valign='top'>b</Text>") +
           Spot("<Text>c<Font Italic='yes'>d</Font></Text>") + "</Font>"));
  EXPECT_EQ(cues, (Cues{{1500, 3600208, u"a"},
                        {1500, 3600208, u"{\\an8}<i>b</i>"},
                        {1500, 3600208, u"c<i>d</i>"}}));
}

TEST(DCinemaSmpte, CountsAndSkipsCuesWithoutTimes) {
  const auto [cues, errors] = CuesAndErrors<DCinemaSmpte2007>(
      Reel("<Subtitle/><Subtitle TimeIn='0:0:0:0' TimeOut='0:0:1'/>" + Spot("")));
  EXPECT_EQ(cues.size(), 1);
  EXPECT_EQ(errors, 2);
}

TEST(DCinemaSmpte, CarriesTheHeaderAndColoursToTheWriter) {
  const Subtitle subtitle =
      Load<DCinemaSmpte2007>(
          Reel("<Font ID='F' Size='30' Color='FFFFFF00' Effect='shadow' EffectColor='80123456'>" +
                   Spot("<Text><Font Color='FFFF0000'>a</Font></Text>") +
                   Spot("<Text><Font Color='FF123456' EffectColor='Blue'>b</Font></Text>") +
                   "</Font>",
               "<Id>urn:uuid:0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0</Id><ContentTitleText/>"))
          .value();
  const std::string file = Write<DCinemaSmpte2010>(subtitle);
  for (
      const char* part :
      {"<dcst:Id>urn:uuid:0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0</"
       "dcst:Id><dcst:ContentTitleText>film<",
       R"(ID="F" Size="30" Weight="normal" Color="FFFFFF00" Effect="shadow" EffectColor="FF123456")",
       R"(Color="FFFF0000" EffectColor="FF000000">a)",
       R"(Color="FFFFFF00" EffectColor="FF0000FF">b)"}) {
    EXPECT_TRUE(Holds(file, part));
  }
}

}  // namespace
}  // namespace mivo::test
