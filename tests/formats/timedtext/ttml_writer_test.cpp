/*
 * Writes subtitles through the TTML writers and checks the text that comes out, by looking for
 * exact parts of it, by parsing it, or by reading it back with TimedText10 and comparing the cues.
 * Subtitles come from three kinds of source: cues built in memory, Sub Station Alpha headers, and
 * loaded documents whose head and divs a writer may reuse. The frame rate, the drop frame setting
 * and the form of times are shared state that the writers consult, so a test sets them before it
 * calls Write. The last test also holds the output against the TTML 1.0 schema and against
 * IsShownAsMeant.
 */
#include <algorithm>
#include <cstdio>

#include "formats/text/sub_rip.h"
#include "formats/text/sub_station_alpha.h"
#include "formats/timedtext/time_expression.h"
#include "formats/timedtext/timed_text10.h"
#include "formats/timedtext/timed_text200604.h"
#include "support/formats.h"
#include "support/xml_text.h"
#include "support/xmllint.h"
#include "util/xml_search.h"

namespace mivo::test {
namespace {

using Ttml::TimeExpressionMode;
using Ttml::TimeForm;

// The part is looked for first, so a missing part is reported as such and the XML check runs just
// when the part is there. A false result therefore means either a missing part or a document that
// is not well formed, which matters where a test expects false.
testing::AssertionResult IsWellFormedAndHolds(std::string_view document, std::string_view part) {
  const testing::AssertionResult holds = Holds(document, part);
  return holds ? IsWellFormedXml(document) : holds;
}

// What a player of the IMSC 1 text profile needs beyond the schema: regions within the picture,
// the extent of the root wherever a length counts pixels, and no span without text.
testing::AssertionResult IsShownAsMeant(const std::string& written) {
  // The parsed document owns the elements and attribute strings that the rest of the function
  // points into, so it has to live until the return.
  const auto document = XmlUtil::ParseDocument(written);
  if (!document) return testing::AssertionFailure() << "not XML: " << written;
  const char* rootExtent = document->RootElement()->Attribute("tts:extent");
  // Gives two percentages, or -1 twice where the value does not have that form. "10% 70%" becomes
  // 10 and 70, while "0px 0px" stops at the "p", converts one number and becomes -1 and -1.
  const auto percents = [](const char* value) {
    double first = 0;
    double second = 0;
    return std::sscanf(value, "%lf%% %lf%%", &first, &second) == 2 ? std::pair(first, second)
                                                                   : std::pair(-1.0, -1.0);
  };
  for (const XmlElement* element : XmlUtil::AllElements(document.get())) {
    const std::string_view name = element->Name();
    const char* size = element->Attribute("tts:fontSize");
    // A size such as "20px" passes if the root states an extent such as "640px 480px", and fails
    // if the root has no extent or one that does not end in pixels. Sizes in percent need no
    // extent.
    if (size != nullptr && std::string_view(size).find("px") != std::string_view::npos &&
        (rootExtent == nullptr || !std::string_view(rootExtent).ends_with("px"))) {
      return testing::AssertionFailure() << "a size in pixels without the root's extent";
    }
    // A span that holds just a line break has a child and passes.
    if (name == "span" && element->NoChildren()) return testing::AssertionFailure() << "empty span";
    if (name != "region") continue;
    const char* origin = element->Attribute("tts:origin");
    const char* extent = element->Attribute("tts:extent");
    // A region that leaves out its origin or its extent has no rectangle to measure here, so it is
    // passed over, not failed.
    if (origin == nullptr || extent == nullptr) continue;
    const auto [x, y] = percents(origin);
    const auto [width, height] = percents(extent);
    // Origin "10% 70%" with extent "80% 20%" reaches 90 both ways and passes. The tests for less
    // than zero catch the -1 of values that are not percentages, so a region placed in pixels
    // fails here too.
    if (x < 0 || width < 0 || x + width > 100 || y + height > 100) {
      return testing::AssertionFailure()
             << "a region beyond the picture: " << origin << " / " << extent;
    }
  }
  return testing::AssertionSuccess();
}

// TTML states its parameters as attributes of the root, once; the draft of 2006 has an element of
// its own for them.
TEST(TtmlWriter, AnEmptySubtitleIsTheTemplate) {
  // This shows in the draft's document below as dropNTSC; the expected text of TimedText10 has no
  // drop mode. The rate is not set at this point, so the first check of the draft counts on 30
  // times 1000/1001 being in force.
  CurrentSettings().DropFrame = true;
  EXPECT_EQ(Write<TimedText10>(Cues{}),
            R"(<?xml version="1.0" encoding="utf-8" ?>
<tt xmlns="http://www.w3.org/ns/ttml" xmlns:ttp="http://www.w3.org/ns/ttml#parameter" ttp:timeBase="media" xmlns:tts="http://www.w3.org/ns/ttml#styling" xml:lang="en" xmlns:ttm="http://www.w3.org/ns/ttml#metadata">
    <head>
        <metadata>
            <ttm:title/>
        </metadata>
        <styling>
            <style xml:id="s0" tts:backgroundColor="black" tts:fontStyle="normal" tts:fontSize="100%" tts:fontFamily="sansSerif" tts:color="white"/>
        </styling>
    </head>
    <body>
        <div/>
    </body>
</tt>)");
  // In the draft's header the quotation marks are part of the text of the elements, not the
  // delimiters of attributes, so they belong to the expected part.
  EXPECT_TRUE(IsWellFormedAndHolds(
      Write<TimedText200604>(Cues{}),
      R"(<parameter><ttp:dropMode>"dropNTSC"</ttp:dropMode><ttp:frameRate>"30"</ttp:frameRate>)"
      R"(<ttp:frameRateMultiplier>"1000 1001"</ttp:frameRateMultiplier>)"));
  CurrentSettings().FrameRate = 25;
  EXPECT_TRUE(
      IsWellFormedAndHolds(Write<TimedText200604>(Cues{}), R"(>"25.000000"</ttp:frameRate>)"));
  // This rate leaves just the pair of quotation marks in the element. The TTML 1.0 writers treat a
  // broken rate otherwise: they declare 12.5 as 13 times 25/26, as a later test shows.
  CurrentSettings().FrameRate = 24.5;
  EXPECT_TRUE(IsWellFormedAndHolds(Write<TimedText200604>(Cues{}), R"(>""</ttp:frameRate>)"));
}

// One subtitle goes to four writers, so that their differences in regions, styles, ids and colours
// stand side by side. The first cue has a position tag, a colour and a background; the second has
// a line break, no colour and a style of its own. The background 0xFF123456 appears in none of the
// expected parts.
TEST(TtmlWriter, EachLayoutHasItsOwnParagraph) {
  Subtitle subtitle = MakeSubtitle({{0, 1000, u"{\\an8}a <i>b</i>"}, {1000, 2000, u"c\r\nd"}});
  subtitle.Paragraphs[0].FontColor = Color::Red;
  subtitle.Paragraphs[0].BackgroundColor = Color::FromArgb(0xFF123456);
  subtitle.Paragraphs[1].FontColor = Color::Empty;
  subtitle.Paragraphs[1].StyleId = u"own";

  // This layout has no regions, so the position tag stays in the text as plain characters. Both
  // cues refer to s0, the style that the template defines, even the one whose StyleId is "own".
  // The pair \r\n makes one break, not two.
  EXPECT_TRUE(IsWellFormedAndHolds(
      Write<TimedText10>(subtitle),
      R"(<p begin="00:00:00:00" xml:id="p0" end="00:00:01:00" style="s0" tts:color="red">)"
      R"({\an8}a <span tts:fontStyle="italic">b</span></p>)"
      R"(<p begin="00:00:01:00" xml:id="p1" end="00:00:02:00" style="s0">c<br/>d</p>)"));
  // Here the tag turns into region "top" and leaves the text, and the style "own" is kept. Runs of
  // text get spans of their own, so the colour is repeated on the italic run and the break stands
  // between two spans.
  EXPECT_TRUE(IsWellFormedAndHolds(
      Write<ItunesTimedText>(subtitle),
      R"(<p region="top" begin="00:00:00:00" end="00:00:01:00"><span tts:color="red">a </span>)"
      R"(<span tts:fontStyle="italic" tts:color="red">b</span></p>)"
      R"(<p region="bottom" style="own" begin="00:00:01:00" end="00:00:02:00">)"
      R"(<span tts:backgroundColor="black">c</span><br/><span tts:backgroundColor="black">d</span>)"));
  // Ids count from p1 here and from p0 in TimedText10.
  EXPECT_TRUE(IsWellFormedAndHolds(
      Write<NetflixTimedText>(subtitle),
      R"(<p xml:id="p1" begin="00:00:00:00" end="00:00:01:00" region="topCenter">)"));
  // The red of the first cue is not written in this layout, and both cues refer to the style
  // "basic".
  EXPECT_TRUE(IsWellFormedAndHolds(
      Write<SmpteTt2052>(subtitle),
      R"(<p begin="00:00:00:00" end="00:00:01:00" region="top" style="basic">a )"
      R"(<span tts:fontStyle="italic">b</span></p>)"
      R"(<p begin="00:00:01:00" end="00:00:02:00" region="bottom" style="basic">c<br/>d</p>)"));
}

TEST(TtmlWriter, StylesNestAndCrossLineBreaks) {
  const Cues cues = {{0, 1000, u"<i>a<b>b\r\nc</b></i> <font color=red>d</font><u>e</u></i>"}};
  // Styles are closed before the break and opened again after it in the same nesting, so both
  // lines carry the italic and the bold. The font colour and the underline do not come back, and
  // the closing tag without a partner leaves no trace.
  const Cues back = {{0, 1000, u"<i>a<b>b</b></i>\n<i><b>c</b></i> de"}};
  EXPECT_EQ(Read<TimedText10>(Write<TimedText10>(cues)), back);
  EXPECT_EQ(Read<TimedText10>(Write<NetflixTimedText>(cues)), back);
  EXPECT_EQ(Read<TimedText10>(Write<SmpteTt2052>(cues)), back);
}

// A rate that is not whole is its next whole number times a multiplier: 30 times 1000/1001 at
// 29.97 (TTML 1.0, section 6.2.4).
TEST(TtmlWriter, FramesAreCountedAtTheRateThatTheRootDeclares) {
  // Each cue ends nearer to the last frame of its second than to the next second.
  const std::tuple<double, std::string, std::string, double> cases[] = {
      {50, R"(ttp:frameRate="50">)", "00:00:00:49", 970},
      {29.97, R"(ttp:frameRate="30" ttp:frameRateMultiplier="1000 1001">)", "00:00:00:29", 970},
      {23.976, R"(ttp:frameRate="24" ttp:frameRateMultiplier="1000 1001">)", "00:00:00:23", 970},
      {59.94, R"(ttp:frameRate="60" ttp:frameRateMultiplier="1000 1001">)", "00:00:00:59", 985},
      {25, R"(ttp:frameRate="25">)", "00:00:00:24", 970},
      {12.5, R"(ttp:frameRate="13" ttp:frameRateMultiplier="25 26">)", "00:00:00:12", 970}};
  // At 29.97 a time of 970 ms is 29.07 frames and becomes frame 29; at 12.5 it is 12.1 and becomes
  // 12. At 59.94 it would be 58.1, a frame too early, so that case ends at 985 ms, which is 59.04.
  for (const auto& [rate, declaration, end, endMs] : cases) {
    CurrentSettings().FrameRate = rate;
    const Cues cues = {{500, endMs, u"x"}};
    for (const std::string& written :
         {Write<TimedText10>(cues), Write<ItunesTimedText>(cues), Write<SmpteTt2052>(cues)}) {
      // The declaration ends with the closing bracket of the root tag, so it must come last there,
      // and a multiplier added to a whole rate such as 50 would break the match.
      EXPECT_TRUE(IsWellFormedAndHolds(written, declaration));
      EXPECT_TRUE(IsWellFormedAndHolds(written, end));
    }
    // In this layout the declaration follows directly on the parameter namespace, and the check
    // pins it from both sides.
    EXPECT_TRUE(
        IsWellFormedAndHolds(Write<NetflixTimedText>(cues), "ttml#parameter\" " + declaration));
  }

  // Set after the loop, since the checks there expect times in frames. With ticks the root
  // declares a tick rate, ten million to the second, in the place where the frame rate stood.
  TimeExpressionMode = TimeForm::Ticks;
  EXPECT_TRUE(
      IsWellFormedAndHolds(Write<SmpteTt2052>({{500, 970, u"x"}}), R"(ttp:tickRate="10000000">)"));
}

// At 1000 ticks to the second, 1000t is one second. The languages are spelled in uneven ways ("EN
// " with a blank, a plain lang, none at all), and the styles differ in how they are declared: s1
// by xml:id, s2 by a plain id, s3 nowhere.
constexpr std::string_view kSource = R"(<tt xmlns="http://www.w3.org/ns/ttml" ttp:tickRate="1000"
    xmlns:ttp="http://www.w3.org/ns/ttml#parameter">
  <head><styling xmlns=""><style xml:id="s1"/><style id="s2"/></styling></head>
  <body style="s2">
    <div xml:lang="EN "><p begin="1000t" end="2000t" style="s1">one</p></div>
    <div><p begin="3000t" end="4000t" style="s2">two</p></div>
    <div lang="en"><p begin="5000t" end="6000t" style="s3">three</p></div>
  </body>
</tt>)";

// Each cue goes back to the div that held it, and no div is left without one.
TEST(TtmlWriter, ReusesATtmlHeaderWithoutItsOldCues) {
  Subtitle subtitle = Load<TimedText10>(kSource).value();
  // Without text the paragraphs are written as empty elements, which keeps the expected parts down
  // to attributes and places. It also shows that a cue without text is still written.
  for (Paragraph& cue : subtitle.Paragraphs) cue.Text.clear();
  // The old paragraphs are gone and the cues take their places, with times still in the ticks of
  // the source. On the cues just s1 survives: s2 has no xml:id and s3 is not defined. The body
  // keeps its own style attribute as it was.
  EXPECT_TRUE(IsWellFormedAndHolds(
      Write<TimedText10>(subtitle),
      R"(xmlns:tts="http://www.w3.org/ns/ttml#styling" xml:lang=""><head><styling>)"
      R"(<style xml:id="s1"/><style id="s2"/></styling></head><body style="s2">)"
      R"(<div xml:lang="EN "><p begin="1000t" xml:id="p0" end="2000t" style="s1"/></div>)"
      R"(<div><p begin="3000t" xml:id="p1" end="4000t"/></div>)"
      R"(<div lang="en"><p begin="5000t" xml:id="p2" end="6000t"/></div></body>)"));
  // Unlike TimedText10, this writer gives paragraphs no ids and keeps the reference to s3.
  EXPECT_TRUE(
      IsWellFormedAndHolds(Write<ItunesTimedText>(subtitle),
                           R"(<div xml:lang="EN "><p style="s1" begin="1000t" end="2000t"/></div>)"
                           R"(<div><p begin="3000t" end="4000t"/></div>)"
                           R"(<div lang="en"><p style="s3" begin="5000t" end="6000t"/></div>)"));
  // One second is ten million ticks here, not the 1000 of the source, so this writer does not take
  // over the old tick rate.
  EXPECT_TRUE(
      IsWellFormedAndHolds(Write<NetflixTimedText>(subtitle), R"(xml:id="p1" begin="10000000t")"));

  // A cue whose language is not that of its div goes to a div of its language.
  subtitle.Paragraphs[1].Language = u"fr";
  // The div without a language loses its one cue and disappears, and a new div for "fr" is added
  // at the end. Ids follow the order in the document, not the times, so the cue at 5000t is now p1
  // and the one at 3000t is p2.
  EXPECT_TRUE(IsWellFormedAndHolds(
      Write<TimedText10>(subtitle),
      R"(<body style="s2"><div xml:lang="EN "><p begin="1000t" xml:id="p0" end="2000t" style="s1"/>)"
      R"(</div><div lang="en"><p begin="5000t" xml:id="p1" end="6000t"/></div>)"
      R"(<div xml:lang="fr"><p begin="3000t" xml:id="p2" end="4000t"/></div></body>)"));
}

TEST(TtmlWriter, DoesNotReuseAHeaderWithAnIllegalName) {
  // The sign × may not stand in an XML name, and the second attribute has more than the one colon
  // that a qualified name allows. The loader accepts both documents, so the writer has to notice
  // the names itself; copying them would make its output ill-formed.
  for (const char* header :
       {"<head a×b=''/><body><div>", "<head/><body><div xml:la00:00:01.0ng='en'>"}) {
    const Subtitle subtitle =
        Load<TimedText10>(std::string("<tt xmlns='http://www.w3.org/ns/ttml'>") + header +
                          "<p begin='1s' end='2s'>a</p></div></body></tt>")
            .value();
    const std::string written = Write<TimedText10>(subtitle);
    EXPECT_TRUE(test::IsWellFormedXml(written));
    EXPECT_EQ(Read<TimedText10>(written), CuesOf(subtitle));
  }
}

TEST(TtmlWriter, GivesABodyWithoutDivOne) {
  // The source states no times, so the loader gives the two paragraphs times of its own. Reading
  // back the same cues shows that the writer wrote those times out.
  const Subtitle subtitle =
      Load<TimedText10>(
          "<tt xmlns='http://www.w3.org/ns/ttml'><head/><body><p>a</p><p>b</p></body></tt>")
          .value();
  const std::string written = Write<TimedText10>(subtitle);
  EXPECT_TRUE(IsWellFormedAndHolds(written, "<body><div><p "));
  EXPECT_EQ(Read<TimedText10>(written), CuesOf(subtitle));
}

TEST(TtmlWriter, TurnsSsaStylesIntoItsOwn) {
  Subtitle subtitle;
  subtitle.HeaderText =
      u"[V4+ Styles]\r\nFormat: Name, Fontname, Fontsize, PrimaryColour, Bold, Italic\r\n"
      u"Style: Default,Arial,20,&H000000FF,1,0\r\n";
  // Sub Station Alpha orders its colour digits blue, green, red, so &H000000FF is red and becomes
  // #FF0000. Bold 1 becomes "bold", Italic 0 becomes "normal", and the size 20 counts pixels.
  const std::string_view styling =
      R"(<styling><style xml:id="Default" tts:fontFamily="Arial" tts:fontWeight="bold" )"
      R"(tts:fontStyle="normal" tts:color="#FF0000" tts:fontSize="20px"/></styling>)";
  EXPECT_TRUE(IsWellFormedAndHolds(Write<TimedText10>(subtitle), styling));
  EXPECT_TRUE(IsWellFormedAndHolds(Write<SmpteTt2052>(subtitle), styling));
  EXPECT_FALSE(IsWellFormedAndHolds(Write<NetflixTimedText>(subtitle), styling));
}

// A size in pixels counts in the picture of the script, which the root states as its extent.
TEST(TtmlWriter, StatesThePictureThatPixelSizesCountIn) {
  // Where just the height is given, the width follows at four to three: 720 gives 960. The key is
  // matched whatever its case and without a blank after the colon. With neither key the picture is
  // 384 by 288.
  const std::pair<std::u16string, std::string> cases[] = {
      {u"PlayResX: 640\r\nPlayResY: 480\r\n", R"(tts:extent="640px 480px")"},
      {u"playresy:720\r\n", R"(tts:extent="960px 720px")"},
      {u"", R"(tts:extent="384px 288px")"}};
  for (const auto& [resolution, extent] : cases) {
    Subtitle subtitle;
    subtitle.HeaderText =
        u"[Script Info]\r\n" + resolution +
        u"\r\n[V4+ Styles]\r\nFormat: Name, Fontname, Fontsize\r\nStyle: Default,Arial,20\r\n";
    for (const std::string& written :
         {Write<TimedText10>(subtitle), Write<ItunesTimedText>(subtitle),
          Write<SmpteTt2052>(subtitle)}) {
      EXPECT_TRUE(IsWellFormedAndHolds(written, extent));
      EXPECT_TRUE(IsWellFormedAndHolds(written, R"(tts:fontSize="20px")"));
    }
  }
}

// Style names of Sub Station Alpha may hold blanks or start with a digit; an xml:id is a name
// without a colon, which no other element of the document has (XML ID, Namespaces in XML).
TEST(TtmlWriter, GivesSsaStylesLegalIdsAndRefersToThemByThose) {
  Subtitle subtitle = MakeSubtitle({{0, 1000, u"{\\an8}a"}, {1000, 2000, u"b"}});
  subtitle.HeaderText =
      u"[V4+ Styles]\r\nFormat: Name, Fontname, Fontsize, PrimaryColour, Bold, Italic\r\n"
      u"Style: Sign 1,Arial,20,&H00FFFFFF,0,0\r\nStyle: 2nd,Arial,20,&H00FFFFFF,0,0\r\n"
      u"Style: Sign_1,Arial,20,&H00FFFFFF,0,0\r\nStyle: top,Arial,20,&H00FFFFFF,0,0\r\n";
  subtitle.Paragraphs[0].StyleId = u"Sign 1";
  subtitle.Paragraphs[1].StyleId = u"top";
  const std::string written = Write<ItunesTimedText>(subtitle);
  // "Sign 1" becomes Sign_1, so the style really named that has to move on to Sign_1_1. A leading
  // digit gets an underscore before it. The style "top" becomes top_1 because this layout has a
  // region of that id, and the second cue must refer to the new id.
  for (const char* part :
       {R"(xml:id="Sign_1")", R"(xml:id="_2nd")", R"(xml:id="Sign_1_1")", R"(xml:id="top_1")",
        R"(<p region="top" style="Sign_1" )", R"(<p region="bottom" style="top_1" )"}) {
    EXPECT_TRUE(IsWellFormedAndHolds(written, part));
  }
  EXPECT_TRUE(IsWellFormedXml(Write<TimedText10>(subtitle)));
  EXPECT_TRUE(IsWellFormedXml(Write<SmpteTt2052>(subtitle)));
}

// A reused document keeps each cue in its div, with the region and style of that, and writes its
// times in their own form, to the millisecond.
TEST(TtmlWriter, KeepsEachCueOfAReusedDocumentWhereItWas) {
  const Subtitle subtitle =
      Load<TimedText10>(
          "<tt xmlns='http://www.w3.org/ns/ttml' xmlns:tts='http://www.w3.org/ns/ttml#styling' "
          "xml:lang='en'><head><styling><style xml:id='it' tts:fontStyle='italic'/></styling>"
          "<layout><region xml:id='upper' tts:displayAlign='before'/><region xml:id='lower'/>"
          "<region xml:id='bottom'/></layout></head><body>"
          "<div region='upper' style='it'><p begin='1s' end='2.5s'>narrator</p></div>"
          "<div region='lower'><p begin='3s' end='4.004s'>dialogue</p></div>"
          "<p begin='5s' end='6s' region='bottom'>last</p></body></tt>")
          .value();
  // The div keeps its style and the text gets an italic span as well, because the loader has
  // already turned the inherited style into markup of the cue. The third cue stood directly in the
  // body and gets a div of its own. The end at 4.004 s would be lost if times were rounded to
  // frames, which last 40 ms at 25 a second.
  const std::pair<std::string, std::string> written[] = {
      {Write<TimedText10>(subtitle),
       R"(<div region="upper" style="it"><p begin="1s" xml:id="p0" end="2.5s">)"
       R"(<span tts:fontStyle="italic">narrator</span></p></div><div region="lower">)"
       R"(<p begin="3s" xml:id="p1" end="4.004s">dialogue</p></div>)"
       R"(<div><p begin="5s" xml:id="p2" end="6s" region="bottom">last</p></div></body>)"},
      {Write<ItunesTimedText>(subtitle),
       R"(<div region="upper" style="it"><p begin="1s" end="2.5s">)"
       R"(<span tts:fontStyle="italic" tts:color="white" tts:backgroundColor="black">narrator)"
       R"(</span></p></div><div region="lower"><p begin="3s" end="4.004s">)"},
      {Write<SmpteTt2052>(subtitle),
       R"(<div region="upper" style="it"><p begin="1s" end="2.5s"><span tts:fontStyle="italic">)"
       R"(narrator</span></p></div><div region="lower"><p begin="3s" end="4.004s">dialogue</p>)"}};
  for (const auto& [document, part] : written) {
    EXPECT_TRUE(IsWellFormedAndHolds(document, part));
    // The italic from the div and the italic from the span must read back as one pair of tags, not
    // two.
    EXPECT_EQ(Read<TimedText10>(document), CuesOf(subtitle));
  }
}

// A reused head keeps its own styles and regions, but no cue takes on what the first div of the
// source gave its own cues: its times, its region or its style.
TEST(TtmlWriter, CuesInAReusedHeadKeepTheirOwnTimesRegionsAndStyles) {
  const Subtitle subtitle =
      Load<TimedText10>(
          "<tt xmlns='http://www.w3.org/ns/ttml' xmlns:tts='http://www.w3.org/ns/ttml#styling'>"
          "<head><styling><style xml:id='it' tts:fontStyle='italic'/></styling><layout>"
          "<region xml:id='up' tts:displayAlign='before'/><region xml:id='down'/></layout></head>"
          "<body><div begin='5s' region='up' style='it'><p begin='1s' end='2s'>a</p></div>"
          "<div><p begin='10s' end='11s' region='down'>b</p></div></body></tt>")
          .value();
  // The first cue starts at 6000 because its div begins at 5 s and it begins 1 s into that.
  // Written back as 6 s into a div that still had its begin, it would read as 11 s. Its tag and
  // italic come from the region and the style of the div.
  const Cues expected = {{6000, 7000, u"{\\an8}<i>a</i>"}, {10000, 11000, u"b"}};
  // Stops here if the source itself is not read as meant, since the comparisons below would then
  // say nothing about the writers.
  ASSERT_EQ(CuesOf(subtitle), expected);
  EXPECT_EQ(Read<TimedText10>(Write<TimedText10>(subtitle)),
            (Cues{{6000, 7000, u"{\\an8}<i>a</i>"}, {10000, 11000, u"b"}}));
  for (const std::string& written :
       {Write<ItunesTimedText>(subtitle), Write<SmpteTt2052>(subtitle)}) {
    EXPECT_TRUE(IsWellFormedXml(written));
    EXPECT_EQ(Read<TimedText10>(written), expected);
    // Only a template defines the style that SMPTE-TT cues refer to.
    EXPECT_EQ(written.find("basic"), std::string::npos);
  }
}

// Each writer places a cue at the top through a region that aligns it there, or, without regions,
// keeps the tag in the text.
TEST(TtmlWriter, EveryPositionReadsBackAsItsTag) {
  CurrentSettings().FrameRate = 25;  // whole frames in every time base
  // The second cue has no tag, so it also shows that a region at the bottom adds none when read
  // back.
  const Cues cues = {{0, 1000, u"{\\an8}top"}, {1000, 2000, u"bottom"}};
  EXPECT_EQ(Read<TimedText10>(Write<TimedText10>(cues)), cues);
  EXPECT_EQ(Read<TimedText10>(Write<ItunesTimedText>(cues)), cues);
  EXPECT_EQ(Read<TimedText10>(Write<NetflixTimedText>(cues)), cues);
  EXPECT_EQ(Read<TimedText10>(Write<SmpteTt2052>(cues)), cues);
}

// What every TTML writer makes of a prefixed document, a reused head and a Sub Station Alpha
// header is well formed, and reads back to the same words, times and markup. Their times, not
// their places in the document, order the cues, and one writer groups them by language.
TEST(TtmlWriter, EveryWriterKeepsTheCuesOfEveryKindOfSource) {
  CurrentSettings().FrameRate = 25;  // whole frames in every time base
  Subtitle fromSsa = MakeSubtitle({{0, 1000, u"{\\an8}<i>a</i> b"}, {1000, 2000, u"c\n<b>d</b>"}});
  fromSsa.HeaderText =
      u"[V4+ Styles]\r\nFormat: Name, Fontname, Fontsize, PrimaryColour, Bold, Italic\r\n"
      u"Style: 1 <&>,Arial,20,&H00FFFFFF,0,0\r\nStyle: bottom,Arial,20,&H00FFFFFF,0,0\r\n";
  // The name starts with a digit and holds characters that are markup in XML, so it can go into an
  // id just in a changed form. The other style, "bottom", shares its name with a region of some
  // layouts.
  fromSsa.Paragraphs[0].StyleId = u"1 <&>";
  const Subtitle sources[] = {
      Load<TimedText10>(
          "<tt:tt xmlns:tt='http://www.w3.org/ns/ttml' "
          "xmlns:tts='http://www.w3.org/ns/ttml#styling'>"
          "<tt:head><tt:styling><tt:style xml:id='i' tts:fontStyle='italic'/></tt:styling>"
          "</tt:head><tt:body><tt:div><tt:p begin='1s' end='2s' style='i'>a</tt:p>"
          "<tt:p begin='3s' end='4s'>b</tt:p></tt:div></tt:body></tt:tt>")
          .value(),
      Load<TimedText10>(kSource).value(), fromSsa};
  for (const Subtitle& source : sources) {
    const Cues cues = CuesOf(source);
    for (const std::string& written :
         {Write<TimedText10>(source), Write<ItunesTimedText>(source),
          Write<NetflixTimedText>(source), Write<SmpteTt2052>(source)}) {
      EXPECT_TRUE(IsWellFormedXml(written));
      Cues back = Read<TimedText10>(written);
      // The writer that groups by language may put a later cue first. The start times within a
      // source differ, so sorting by them gives one definite order to compare with.
      std::ranges::sort(back, {}, &Cue::StartMs);
      EXPECT_EQ(back, cues) << written;
    }
  }
}

// Every TTML 1.0 document that a writer makes is valid to the published schema, and fit for a
// player, whatever the source and the rate.
TEST(TtmlWriter, EveryDocumentIsValidToTheSchema) {
  // Without the schema the test is skipped, not failed, so a passing run of the suite need not
  // mean that documents were validated.
  const std::optional<std::filesystem::path> schema = FindSchema("ttml1/ttml1.xsd");
  if (!schema) GTEST_SKIP() << "No TTML 1.0 schema beside the checkout: ../shared/schemas/ttml1";
  const std::string plain =
      "1\n00:00:01,000 --> 00:00:02,500\nPlain words\n\n"
      "2\n00:00:03,000 --> 00:00:04,000\nTwo\nlines\n";
  const std::string styled =
      "1\n00:00:01,000 --> 00:00:02,500\n{\\an8}<i>At the top</i>\n\n"
      "2\n00:00:03,000 --> 00:00:04,000\n<font color=\"#FF0000\">Red</font> and <b>bold</b>\n";
  const std::string ssa =
      "[Script Info]\nScriptType: v4.00+\nPlayResX: 640\nPlayResY: 480\n\n[V4+ Styles]\n"
      "Format: Name, Fontname, Fontsize, PrimaryColour, Bold, Italic\n"
      "Style: Default,Arial,28,&H00FFFFFF,0,0\nStyle: Sign 1,Arial,20,&H0000FFFF,1,0\n\n"
      "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
      "Dialogue: 0,0:00:01.00,0:00:02.50,Default,,0,0,0,,Words {\\i1}here{\\i0}\n"
      "Dialogue: 0,0:00:03.00,0:00:04.00,Sign 1,,0,0,0,,{\\an8}A sign\n";
  const std::string ttml =
      "<tt xmlns='http://www.w3.org/ns/ttml' xmlns:tts='http://www.w3.org/ns/ttml#styling'>"
      "<head><styling><style xml:id='it' tts:fontStyle='italic'/></styling><layout>"
      "<region xml:id='upper' tts:origin='10% 10%' tts:extent='80% 20%'/>"
      "<region xml:id='lower' tts:origin='10% 70%' tts:extent='80% 20%'/></layout></head>"
      "<body><div region='upper' style='it'><p begin='1s' end='2.5s'>narrator</p></div>"
      "<div region='lower'><p begin='3s' end='4s'>dialogue</p></div></body></tt>";
  // One rate is whole and the other needs a multiplier, so both forms of the root's declaration
  // meet the schema.
  for (const double rate : {25.0, 29.97}) {
    CurrentSettings().FrameRate = rate;
    // The text travels along as a pointer so that a failure can print its source; the strings are
    // declared outside the loop and outlive it.
    const std::pair<std::optional<Subtitle>, const std::string*> sources[] = {
        {Load<SubRip>(plain), &plain},
        {Load<SubRip>(styled), &styled},
        {Load<SubStationAlpha>(ssa), &ssa},
        {Load<TimedText10>(ttml), &ttml}};
    for (const auto& [subtitle, source] : sources) {
      // An empty result must end the test here, because the writers below dereference the
      // subtitle.
      ASSERT_TRUE(subtitle) << *source;
      for (const std::string& written :
           {Write<TimedText10>(*subtitle), Write<ItunesTimedText>(*subtitle),
            Write<NetflixTimedText>(*subtitle), Write<SmpteTt2052>(*subtitle)}) {
        EXPECT_TRUE(IsValidToSchema(written, *schema)) << rate << " fps, from " << *source;
        EXPECT_TRUE(IsShownAsMeant(written)) << written;
      }
    }
  }
}

}  // namespace
}  // namespace mivo::test
