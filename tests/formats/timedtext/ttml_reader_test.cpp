#include "formats/timedtext/time_expression.h"
#include "formats/timedtext/timed_text10.h"
#include "support/formats.h"
#include "support/scratch_folder.h"

namespace mivo::test {
namespace {

std::string Document(const std::string& body, const std::string& rootAttributes = "") {
  return "<tt xmlns='http://www.w3.org/ns/ttml' " + rootAttributes +
         "><head><title>body</title></head><body>" + body + "</body></tt>";
}

TEST(TtmlReader, ReadsTextWithoutTheIndentation) {
  const std::pair<std::string, std::string> cases[] = {
      {"<span tts:fontStyle='italic' tts:fontWeight='bold'>Hi</span>", "<i><b>Hi</b></i>"},
      {"<span tts:fontStyle='normal'>a<br/>b</span><ttml:br/><x>c</x>", "a\nbc"},
      {"\n   one  \n   <br/>\n  <br/> two\n   three\n", "one\ntwo\nthree"},
      {"\n <span tts:fontStyle='italic'>\n  a\n </span>\n <span tts:fontWeight='bold'>\n  b\n "
       "</span>\n",
       "<i>a</i>\n<b>b</b>"},
      {"<span tts:fontStyle='italic'>a <br/></span> b", "<i>a\n</i>b"},
      {"<span>a</span> <span>b</span><span>c</span>", "a bc"},
      {"\n <span>a</span>\n <span tts:fontWeight='bold'>b </span>\n <span>c</span>\n",
       "a <b>b </b>c"},
      {" a   b<!-- no -->c <![CDATA[<&]]> &lt; ", "a bc <& <"}};
  for (const auto& [content, text] : cases) {
    EXPECT_EQ(Read<TimedText10>(Document("<p>" + content + "</p>")),
              (Cues{{0, 3000, FromUtf8(text)}}));
  }
}

TEST(TtmlReader, FillsInTimesAndMergesCuesThatStartTogether) {
  EXPECT_EQ(Read<TimedText10>(
                Document("<div><p begin='00:00:01:10' dur='1s' region='top'> a</p><p begin='1.4s' "
                         "end='5s'> b</p></div><div><p region='topCenter'>c</p></div>",
                         "ttp:frameRate='25'")),
            (Cues{{1400, 2400, u"{\\an8}a\r\nb"}, {5000, 8000, u"c"}}));
  EXPECT_EQ(CurrentSettings().FrameRate, 25);
  EXPECT_EQ(Ttml::TimeExpressionMode, Ttml::TimeForm::Seconds);

  EXPECT_EQ(Read<TimedText10>(Document("<ttml:p end='00:00:01:10'/>", "frameRate='0'")),
            (Cues{{0, 1400}}));
  EXPECT_EQ(Ttml::TimeExpressionMode, Ttml::TimeForm::Frames);
}

TEST(TtmlReader, KeepsStylesLanguagesColoursAndTheDocument) {
  const std::string document = Document(
      "<div xml:lang='fr' lang='de'><p style='s1'><span tts:color='blue'>a</span>"
      "<span tts:color='#FF0000' tts:backgroundColor='rgba(0,0,255,255)'>b</span></p></div>"
      "<p><span tts:color='#123456' tts:backgroundColor='ffff00'>c</span></p>",
      "style='base'");
  const Subtitle subtitle = Load<TimedText10>(document).value();
  EXPECT_EQ(subtitle.HeaderText, FromUtf8(document + "\n"));
  const auto summary = [](const Paragraph& cue) {
    return std::tuple(cue.Number, cue.StyleName, cue.FontColor, cue.BackgroundColor);
  };
  EXPECT_EQ(summary(subtitle.Paragraphs.at(0)),
            std::tuple(1, WideString(u"s1 / fr"), Color::Red, Color::Blue));
  EXPECT_EQ(summary(subtitle.Paragraphs.at(1)),
            std::tuple(2, WideString(u"base / -"), Color::White, Color::Yellow));
}

TEST(TtmlReader, VariantsGoByNameAndMarker) {
  const std::string plain = Document("<p>x</p>");
  EXPECT_TRUE(Load<ItunesTimedText>(plain, u"x.ITT"));
  EXPECT_TRUE(Load<ItunesTimedText>(plain, u""));
  EXPECT_FALSE(Load<ItunesTimedText>(plain, u"x.xml"));
  EXPECT_FALSE(Load<NetflixTimedText>(plain, u"x.dfxp"));
  EXPECT_FALSE(Load<SmpteTt2052>(plain, u"x.xml"));

  const Cues cues = {{0, 1000, u"x"}};
  EXPECT_TRUE(Load<NetflixTimedText>(Write<NetflixTimedText>(cues), u"x.xml"));
  EXPECT_FALSE(Load<NetflixTimedText>(Write<NetflixTimedText>(cues), u"x.itt"));
  EXPECT_TRUE(Load<SmpteTt2052>(Write<SmpteTt2052>(cues), u"x.xml"));
  EXPECT_FALSE(Load<SmpteTt2052>(Write<SmpteTt2052>(cues), u"x.dfxp"));
}

TEST(TtmlReader, RefusesWhatHasNoTtmlCues) {
  EXPECT_FALSE(Load<TimedText10>(Document("<div>p</div>")));
  EXPECT_FALSE(Load<TimedText10>("<tt><body><p>x</p></body></tt>"));
  EXPECT_FALSE(Load<TimedText10>(
      Document("<p>x</p>", "xmlns:tts=\"http://www.w3.org/2006/04/ttaf1#styling\"")));
}

TEST(TimedTextFiles, MalformedOnesAreNotLoaded) {
  const ScratchFolder folder;
  for (const std::string& text :
       {Document("<p>x</div>"), std::string("<tt><div><p><sub>x</p></div></tt>"),
        std::string("<tt xmlns='http://www.w3.org/2006/04/ttaf1'><body><div><p end='1s'/>"),
        std::string("<document><annotations><TEXT></annotations></TEXT></document>")}) {
    EXPECT_EQ(mivoConvertCC(folder.Write("in.xml", text), u"SubRip", folder.Path("out"), nullptr),
              kNotLoaded)
        << text;
  }
}

}  // namespace
}  // namespace mivo::test
