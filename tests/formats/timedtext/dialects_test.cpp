#include "formats/timedtext/flash_xml.h"
#include "formats/timedtext/time_expression.h"
#include "formats/timedtext/timed_text10.h"
#include "formats/timedtext/timed_text200604.h"
#include "formats/timedtext/you_tube_annotations.h"
#include "support/formats.h"
#include "support/xmllint.h"

namespace mivo::test {
namespace {

using testing::IsSubstring;

std::string Draft(const std::string& content) {
  return "<tt xmlns:tts=\"http://www.w3.org/2006/04/ttaf1#styling\"xml:lang=\"en\">" + content +
         "</tt>";
}

TEST(Draft2006, ReadsTheCuesOfEveryDiv) {
  const Subtitle subtitle =
      Load<TimedText200604>(
          Draft("<body><div/><div><p begin='00:00:01.050' end='25:00:02.75'>\n a <br/>\n <span "
                "fontStyle='italic' color='red'>b</span><span fontStyle='italic'/><!--c-->\n</p>"
                "<p begin='1s'>no end</p></div><div><div><x begin='00:00:03:20' dur='2s'><span "
                "tts:fontStyle='italic'>d</span> <b>e</b></x></div><p end='250ms'/></div></body>"))
          .value();
  EXPECT_EQ(CuesOf(subtitle),
            (Cues{{1050, 90002750, u"a\n<i>b</i>"}, {3020, 5020, u"d e"}, {0, 250}}));
  EXPECT_EQ(subtitle.Paragraphs[0].FontColor, Color::Red);
  EXPECT_EQ(Ttml::TimeExpressionMode, Ttml::TimeForm::Milliseconds);
}

TEST(Draft2006, FindsItsContainer) {
  const std::string cue = "<p begin='1s' dur='2s'>x</p>";
  for (const std::string& content : {cue, "<body> <ttaf1:div>" + cue + "</ttaf1:div></body>",
                                     "<body> <tt:div/><tt:div>" + cue + "</tt:div></body>"}) {
    EXPECT_EQ(Read<TimedText200604>(Draft(content)), (Cues{{1000, 3000, u"x"}})) << content;
  }
  EXPECT_FALSE(Load<TimedText200604>(Draft("<body/>")));
  EXPECT_FALSE(Load<TimedText200604>(Draft(cue + "<!-- http://www.w3.org/2006/10 -->")));
}

TEST(Draft2006, WritesPlainLines) {
  EXPECT_PRED_FORMAT2(IsSubstring,
                      R"(<p begin="01:02:03.004" id="p0" end="25:00:00.000">{\an8}a<br/>b</p>)",
                      Write<TimedText200604>(Cues{{3723004, 90000000, u"{\\an8}<i>a</i>\r\nb"}}));
}

TEST(FlashXml, WritesHtmlInCdata) {
  EXPECT_EQ(Write<FlashXml>(Cues{{1005, 2500, u"<i>a</i> & b\r\nc"}}),
            R"(<?xml version="1.0" encoding="utf-8" ?>
<tt>
    <div>
        <p begin="00:00:01.005" end="00:00:02.500"><![CDATA[<sub>a & b<br />c</sub>]]></p>
    </div>
</tt>)");
}

TEST(FlashXml, ReadsTextAndTimes) {
  Ttml::TimeExpressionMode = Ttml::TimeForm::Ticks;
  EXPECT_EQ(Read<FlashXml>("<tt><div><p begin='00:00:01.5' dur='2s'>\n <![CDATA[<sub>\n  a <br />\n"
                           "  b\n </sub>]]>\n</p><p>c <b>d</b> <br/> e<!--f--></p></div>"
                           "<div><p begin='7250ms' end='00:00:08:20'><sub>g<br/>h</sub></p></div>"
                           "</tt>"),
            (Cues{{1500, 3500, u"a\r\nb"}, {3500, 6500, u"c d\ne"}, {7250, 8020, u"g\nh"}}));
  EXPECT_EQ(Ttml::TimeExpressionMode, Ttml::TimeForm::Ticks);
  EXPECT_TRUE(Load<FlashXml>("<tt ><p><sub>a</sub></p></tt>"));
  EXPECT_FALSE(Load<FlashXml>("<tt><p>a</p></tt>"));
  EXPECT_FALSE(Load<FlashXml>("<x><p><sub>a</sub></p><tt></tt></x>"));
}

std::string Annotations(const std::string& style, const std::string& regions) {
  return "<document><annotations><annotation style='" + style +
         "'><TEXT>x</TEXT><segment><movingRegion>" + regions +
         "</movingRegion></segment></annotation></annotations></document>";
}

TEST(YouTubeAnnotations, ReadsNotesWithTwoRegions) {
  const std::string anchored = "<anchoredRegion t='0:05.25'/>";
  const std::pair<std::string, Cues> cases[] = {
      {Annotations("popup", anchored + "<anchoredRegion t='1::02:03.500'/>"),
       {{5250, 3723500, u"x"}}},
      {Annotations("anchored", anchored + "<rectRegion t='0:05:250'/><rectRegion t='0:00:07'/>"),
       {{5250, 7000, u"x"}}},
      {Annotations("speech", "<x><rectRegion/><rectRegion t='never'/></x>"), {{0, 0, u"x"}}},
      {Annotations("Speech", anchored + anchored), {}},
      {Annotations("speech", anchored + anchored + anchored), {}}};
  for (const auto& [document, cues] : cases) EXPECT_EQ(Read<YouTubeAnnotations>(document), cues);
}

TEST(YouTubeAnnotations, WritesMarkupAsElements) {
  const std::string written = Write<YouTubeAnnotations>(
      Cues{{1005, 36000000, u"<i>a</i>\r\n<FONT color=red><b>b</font></b> <v>c"}});
  for (const char* part :
       {R"(<annotation id="annotation_1" author=)", R"(<anchoredRegion t="0:00:01.005" d="0"/>)",
        "<TEXT><i>a</i>\r\n<font color=\"red\"><b>b</b></font> &lt;v&gt;c</TEXT>"}) {
    EXPECT_PRED_FORMAT2(IsSubstring, part, written);
  }
  EXPECT_EQ(Read<YouTubeAnnotations>(written), (Cues{{1005, 36000000, u"a\nb <v>c"}}));
}

template <typename Format>
class AnyTimedText : public testing::Test {};
using Formats = testing::Types<TimedText10, ItunesTimedText, NetflixTimedText, SmpteTt2052,
                               TimedText200604, FlashXml, YouTubeAnnotations>;
TYPED_TEST_SUITE(AnyTimedText, Formats);

TYPED_TEST(AnyTimedText, NoCueTextBreaksTheDocument) {
  const WideString awkward = u"a < b & c ]]> &amp; <x xmlns=\"\">";
  WideString deep;
  for (int i = 0; i < 2000; ++i) deep += u"<i><b><font color='\"&'>";
  CurrentSettings().FrameRate = 25;  // whole frames in every time base
  const Cues cues = {{1000, 2000, awkward},
                     {2000, 3000, deep + u"deep"},
                     {3000, 1e300, u"</p></i><b>\x01\xFFFF\xD800<!--"},
                     {-1, 40, u""}};
  const std::string written = Write<TypeParam>(cues);
  EXPECT_TRUE(IsWellFormedXml(written));
  const Cues back = Read<TypeParam>(written, u"");
  ASSERT_EQ(back.size(), cues.size());
  EXPECT_EQ(back[0], cues[0]);
}

}  // namespace
}  // namespace mivo::test
