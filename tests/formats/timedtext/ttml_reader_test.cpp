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

// TTML presents text as XSL does with its default white-space handling: a run of white space, line
// feeds included, is one blank, lines lose the blanks at their ends, and only br breaks a line.
TEST(TtmlReader, ReadsWhiteSpaceAsTtmlPresentsIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"<span tts:fontStyle='italic' tts:fontWeight='bold'>Hi</span>", "<i><b>Hi</b></i>"},
      {"<span tts:fontStyle='normal'>a<br/>b</span><ttml:br/>c", "a\nb\nc"},
      {"\n   one  \n   <br/>\n  <br/> two\n   three\n", "one\ntwo three"},
      {"This is <span tts:fontStyle='italic'>italic</span>, <span tts:fontWeight='bold'>bold\n"
       "    </span>, <span tts:textDecoration='underline'>\n    underline</span>.",
       "This is <i>italic</i>, <b>bold </b>, underline."},
      {"\n <span tts:fontStyle='italic'>\n  a\n </span>\n <span tts:fontWeight='bold'>\n  b\n "
       "</span>\n",
       "<i>a </i><b>b</b>"},
      {"<span tts:fontStyle='italic'>a <br/></span> b", "<i>a</i>\nb"},
      {"<span>a</span> <span>b</span><span>c</span>", "a bc"},
      {" a   b<!-- no -->c <![CDATA[<&]]> &lt; ", "a bc <& <"},
      {"<span xml:space='preserve'>a  b\nc</span>", "a  b\nc"}};
  for (const auto& [content, text] : cases) {
    EXPECT_EQ(Read<TimedText10>(Document("<p>" + content + "</p>")),
              (Cues{{0, 3000, FromUtf8(text)}}));
  }
}

TEST(TtmlReader, KnowsElementsAndStylesByTheirNamespace) {
  const std::string prefixed =
      "<tt:tt xmlns:tt='http://www.w3.org/ns/ttml' xmlns:s='http://www.w3.org/ns/ttml#styling' "
      "xmlns:m='urn:other'><tt:head/><tt:body><tt:div><tt:p begin='1s' end='2s'>a "
      "<tt:span s:fontStyle='italic'>b</tt:span><tt:br/><m:note>no</m:note>c"
      "<tt:metadata>not shown</tt:metadata></tt:p></tt:div></tt:body></tt:tt>";
  EXPECT_EQ(Read<TimedText10>(prefixed), (Cues{{1000, 2000, u"a <i>b</i>\nc"}}));
  // Elements of another namespace are no paragraphs, whatever their names.
  EXPECT_FALSE(Load<TimedText10>(
      Document("<x:p xmlns:x='urn:other'>no</x:p><div xmlns='urn:other'><p>no</p></div>")));
}

TEST(TtmlReader, AppliesStylesByReferenceRegionAndInheritance) {
  const std::string styling =
      "<styling><style xml:id='it' tts:fontStyle='italic'/>"
      "<style xml:id='bold' tts:fontWeight='bold'/>"
      "<style xml:id='both' style='it bold' tts:color='red'/>"
      "<style xml:id='loop' style='loop' tts:fontWeight='bold'/></styling>";
  const auto text = [&styling](const std::string& layout, const std::string& body) {
    const Subtitle subtitle =
        Load<TimedText10>(
            "<tt xmlns='http://www.w3.org/ns/ttml' xmlns:tts='http://www.w3.org/ns/ttml#styling'>"
            "<head>" +
            styling + layout + "</head><body>" + body + "</body></tt>")
            .value();
    return CuesOf(subtitle).at(0).Text;
  };
  const std::pair<std::string, std::string> cases[] = {
      {"<p><span style='it'>a</span> b</p>", "<i>a</i> b"},
      {"<p style='it'>a <span tts:fontStyle='normal'>b</span></p>", "<i>a </i>b"},
      {"<p style='both'>a</p>", "<i><b>a</b></i>"},
      {"<p style='both' tts:fontWeight='normal'>a</p>", "<i>a</i>"},
      {"<p style='loop'>a</p>", "<b>a</b>"},
      {"<div style='bold'><p><span style='it'>a</span></p></div>", "<i><b>a</b></i>"}};
  for (const auto& [body, expected] : cases) EXPECT_EQ(text("", body), FromUtf8(expected)) << body;
  EXPECT_EQ(text("<layout><region xml:id='r' style='it'/></layout>", "<p region='r'>a</p>"),
            u"<i>a</i>");
  EXPECT_EQ(
      Load<TimedText10>(
          "<tt xmlns='http://www.w3.org/ns/ttml' xmlns:tts='http://www.w3.org/ns/ttml#styling'>"
          "<head>" +
          styling + "</head><body><p style='both'>a</p></body></tt>")
          ->Paragraphs.at(0)
          .FontColor,
      Color::Red);
}

TEST(TtmlReader, ResolvesAChainOfStylesAsLongAsTheDocument) {
  constexpr int kStyles = 50000;
  std::string styles;
  for (int i = 0; i < kStyles; ++i) {
    styles += "<style xml:id='s" + std::to_string(i) + "' style='s" + std::to_string(i + 1) + "'/>";
  }
  styles += "<style xml:id='s" + std::to_string(kStyles) + "' tts:fontStyle='italic'/>";
  EXPECT_EQ(
      Read<TimedText10>(
          "<tt xmlns='http://www.w3.org/ns/ttml' xmlns:tts='http://www.w3.org/ns/ttml#styling'>"
          "<head><styling>" +
          styles + "</styling></head><body><p style='s0'>a</p></body></tt>"),
      (Cues{{0, 3000, u"<i>a</i>"}}));
}

TEST(TtmlReader, CountsTimesFromTheParentsBeginAndEndsWithIt) {
  EXPECT_EQ(Read<TimedText10>(Document(
                "<div begin='5s' end='9s'><p begin='0s' end='1s'>a</p><p>b</p>"
                "<p begin='3s' dur='10s'>c</p></div><div begin='20s' dur='2s'><p>d</p></div>")),
            (Cues{{5000, 6000, u"a\r\nb"}, {8000, 9000, u"c"}, {20000, 22000, u"d"}}));
  EXPECT_EQ(Read<TimedText10>(Document("<p begin='1s'>a</p>", "")).at(0).EndMs, 4000);
  EXPECT_EQ(Read<TimedText10>(
                "<tt xmlns='http://www.w3.org/ns/ttml'><body begin='10s'><div><p begin='1s' "
                "end='2s'>a</p></div></body></tt>"),
            (Cues{{11000, 12000, u"a"}}));
}

// TTML 1.0 times every element within its parent (section 10): a paragraph shows one cue for each
// stretch of time in which its shown text stays the same.
TEST(TtmlReader, ReadsTheTimelineOfEveryElement) {
  const std::pair<std::string, Cues> cases[] = {
      {"<p begin='0s' end='4s'>A <span begin='2s'>B</span></p>",
       {{0, 2000, u"A"}, {2000, 4000, u"A B"}}},
      {"<p begin='0s' end='3s'><span>One</span> <span begin='1s'>two</span>\n"
       "<span begin='2s' end='9s'>three</span></p>",
       {{0, 1000, u"One"}, {1000, 2000, u"One two"}, {2000, 3000, u"One two three"}}},
      {"<p begin='1s' end='5s'><span end='1s'>gone</span><span begin='1s' dur='1s'>, back</span>"
       "</p>",
       {{1000, 2000, u"gone"}, {2000, 3000, u", back"}}},
      // In a sequence a child begins where the one before ends, one without a duration lasts as
      // what it holds, and its own text passes at once.
      {"<div timeContainer='seq'><p begin='1s' dur='2s'>A</p><p begin='1s' dur='2s'>B</p>"
       "<p><span dur='1s'>held</span></p><p end='1s'>C</p></div>",
       {{1000, 3000, u"A"}, {4000, 6000, u"B"}, {6000, 7000, u"held"}, {7000, 8000, u"C"}}},
      {"<p begin='0s' end='3s' timeContainer='seq'>X<span dur='3s'>A</span>Y</p>",
       {{0, 3000, u"A"}}},
      {"<p begin='0s' end='3s' timeContainer='seq'><span dur='1s'>A</span>"
       "<span begin='0.5s' dur='1s'>B</span><span dur='9s'>C</span></p>",
       {{0, 1000, u"A"}, {1500, 2500, u"B"}, {2500, 3000, u"C"}}},
      // A blank parts what is around it while it shows, unless a blank is there already.
      {"<p begin='0s' end='3s'>a<span begin='1s' end='2s'> </span>b</p>",
       {{0, 1000, u"ab"}, {1000, 2000, u"a b"}, {2000, 3000, u"ab"}}},
      {"<p begin='0s' end='3s'>x<span begin='1s'>a </span><span end='2s'> </span>b</p>",
       {{0, 1000, u"x b"}, {1000, 3000, u"xa b"}}},
      {"<p begin='0s' end='3s'>a <span xml:space='preserve' begin='1s' end='2s'> </span>b</p>",
       {{0, 1000, u"a b"}, {1000, 2000, u"a  b"}, {2000, 3000, u"a b"}}},
      // What is never active gives no cue.
      {"<div end='2s'><p begin='2s' end='3s'>A</p><p begin='1s' end='3s'>B</p></div>"
       "<p begin='5s' end='4s'>C</p>",
       {{1000, 2000, u"B"}}}};
  for (const auto& [body, cues] : cases) EXPECT_EQ(Read<TimedText10>(Document(body)), cues) << body;
}

// tts:display="none" hides an element and all within it, tts:visibility="hidden" what does not
// say otherwise (section 8.2); a set changes either for its own interval (section 11.1.1).
TEST(TtmlReader, ShowsWhatDisplayAndVisibilitySayWhenTheySayIt) {
  const std::pair<std::string, Cues> cases[] = {
      {"<p begin='0s' end='2s' tts:display='none'>A</p><p begin='3s' end='4s'>B "
       "<span tts:display='none'>C <span tts:display='auto'>D</span></span></p>",
       {{3000, 4000, u"B"}}},
      {"<p begin='0s' end='2s' tts:visibility='hidden'>A <span tts:visibility='visible'>B</span>"
       "</p>",
       {{0, 2000, u"B"}}},
      {"<p begin='0s' end='10s'>A <span tts:visibility='hidden'>B"
       "<set begin='5s' tts:visibility='visible'/></span></p>",
       {{0, 5000, u"A"}, {5000, 10000, u"A B"}}},
      {"<p begin='0s' end='4s'>A<set begin='1s' end='2s' tts:display='none'/></p>",
       {{0, 1000, u"A"}, {2000, 4000, u"A"}}},
      {"<div tts:display='none'><set begin='1s' end='3s' tts:display='auto'/>"
       "<p begin='0s' end='2s' style='s'>A</p><p begin='0s' end='2s'>B</p></div>",
       {{1000, 2000, u"B"}}}};
  for (const auto& [body, cues] : cases) {
    EXPECT_EQ(
        Read<TimedText10>(
            "<tt xmlns='http://www.w3.org/ns/ttml' xmlns:tts='http://www.w3.org/ns/ttml#styling'>"
            "<head><styling><style xml:id='s' tts:display='none'/></styling></head><body>" +
            body + "</body></tt>"),
        cues)
        << body;
  }
}

// Once a document defines regions, content shows only in the region that it belongs to
// (section 9.3): that of the nearest element around it that names one, even where an element
// further out names another.
TEST(TtmlReader, ShowsContentOnlyInItsRegion) {
  const std::pair<std::string, Cues> cases[] = {
      {"<p begin='0s' end='1s' region='r2'>thank you. <span region='r1'>And now</span></p>",
       {{0, 1000, u"thank you.\nAnd now"}}},
      {"<p begin='0s' end='1s'>nowhere</p><p begin='1s' end='2s' region='none'>undefined</p>"
       "<div region='r1'><p begin='2s' end='3s' region='r2'>torn</p></div>",
       {{2000, 3000, u"torn"}}},
      {"<div region='r1'><p begin='0s' end='2s'>a <span region='r1'>b</span></p></div>"
       "<p begin='1s' end='3s' region='r2'>c</p>",
       {{0, 2000, u"a b"}, {1000, 3000, u"c"}}},
      {"<p begin='0s' end='1s'>not <span region='r1'>only</span> this</p>", {{0, 1000, u"only"}}}};
  for (const auto& [body, cues] : cases) {
    EXPECT_EQ(Read<TimedText10>("<tt xmlns='http://www.w3.org/ns/ttml'><head><layout>"
                                "<region xml:id='r1'/><region xml:id='r2'/></layout></head><body>" +
                                body + "</body></tt>"),
              cues)
        << body;
  }
}

TEST(TtmlReader, PlacesAtTheTopWhatARegionPutsThere) {
  const std::string layout =
      "<head><layout><region xml:id='up' tts:displayAlign='before'/>"
      "<region xml:id='down' tts:displayAlign='after'/></layout></head>";
  EXPECT_EQ(Read<TimedText10>("<tt xmlns='http://www.w3.org/ns/ttml' "
                              "xmlns:tts='http://www.w3.org/ns/ttml#styling'>" +
                              layout +
                              "<body><p begin='0s' region='up'>a</p><p begin='1s' region='down'>b"
                              "</p><div region='up'><p begin='2s'>c</p></div></body></tt>"),
            (Cues{{0, 2000, u"{\\an8}a"}, {1000, 2000, u"b"}, {2000, 5000, u"{\\an8}c"}}));
}

TEST(TtmlReader, TakesInstructionsAfterACommentOrADoctype) {
  for (const char* prolog : {"<!-- made by hand -->\n<?xml-stylesheet href='a.css'?>",
                             "<!DOCTYPE tt>\n<?xml-stylesheet href='a.css'?>"}) {
    EXPECT_EQ(Read<TimedText10>("<?xml version='1.0' encoding='utf-8'?>\n" + std::string(prolog) +
                                "\n" + Document("<p begin='1s' end='2s'>a<?pi x?></p>")),
              (Cues{{1000, 2000, u"a"}}))
        << prolog;
  }
}

TEST(TtmlReader, FillsInTimesAndMergesCuesThatStartTogether) {
  EXPECT_EQ(Read<TimedText10>(
                Document("<div><p begin='00:00:01:10' dur='1s' region='top'> a</p><p begin='1.4s' "
                         "end='5s'> b</p></div><div><p region='topCenter'>c</p></div>",
                         "ttp:frameRate='25'")),
            (Cues{{1400, 2400, u"{\\an8}a\r\nb"}, {0, 5000, u"c"}}));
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
      "<p><span tts:color='#ff0000ff' tts:backgroundColor='rgba(255,255,0,128)'>c</span></p>",
      "style='base'");
  const Subtitle subtitle = Load<TimedText10>(document).value();
  EXPECT_EQ(subtitle.HeaderText, FromUtf8(document + "\n"));
  const auto summary = [](const Paragraph& cue) {
    return std::tuple(cue.Number, cue.StyleName, cue.FontColor, cue.BackgroundColor);
  };
  EXPECT_EQ(summary(subtitle.Paragraphs.at(0)),
            std::tuple(1, WideString(u"s1 / fr"), Color::Red, Color::Blue));
  EXPECT_EQ(summary(subtitle.Paragraphs.at(1)),
            std::tuple(2, WideString(u"base / -"), Color::Red, Color{0x80, 0xFF, 0xFF, 0}));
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

// Tools of the Flash era wrote the draft of October 2006, whose elements TTML 1.0 took over; the
// draft of April keeps its own format.
TEST(TtmlReader, ReadsTheDraftOfOctober2006AsTtml) {
  const std::string draft =
      "<tt xmlns='http://www.w3.org/2006/10/ttaf1' "
      "xmlns:tts='http://www.w3.org/2006/10/ttaf1#style'><body><div>"
      "<p begin='00:00:01.000' end='00:00:02.000'>Hello "
      "<span tts:fontStyle='italic'>you</span></p></div></body></tt>";
  const Subtitle subtitle = Load<TimedText10>(draft).value();
  EXPECT_EQ(CuesOf(subtitle), (Cues{{1000, 2000, u"Hello <i>you</i>"}}));
  // Written out again, it is TTML 1.0.
  const std::string written = Write<TimedText10>(subtitle);
  EXPECT_EQ(written.find("2006/10"), std::string::npos) << written;
  EXPECT_EQ(Read<TimedText10>(written), CuesOf(subtitle));
  EXPECT_FALSE(Load<TimedText10>(
      "<tt xmlns='http://www.w3.org/2006/04/ttaf1'><body><div><p begin='1s' end='2s'>a</p></div>"
      "</body></tt>"));
}

TEST(TtmlReader, ReadsWhatBreaksXmlOnlyWhereItsMeaningIsPlain) {
  EXPECT_EQ(Read<TimedText10>(Document("<p begin='1s' end='2s' begin='5s'><span>thx<<</span> "
                                       "caf&eacute;&nbsp;&amp; < 3</p>")),
            (Cues{{1000, 2000, u"thx<< caf\u00E9\u00A0& < 3"}}));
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
