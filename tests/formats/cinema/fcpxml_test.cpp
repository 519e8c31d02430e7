/*
 * Checks the FCPXML formats in both directions: writers against exact fragments of their output,
 * readers against the exact cues of small hand-made documents. Project wraps a spine for the
 * reading cases, and Title builds the element that two of the writers share, so an edit there
 * moves both expectations. A time is rational seconds in the file and milliseconds in a cue.
 */
#include "formats/cinema/fcpxml.h"

#include "support/formats.h"
#include "support/xml_text.h"

namespace mivo::test {
namespace {

std::string Project(const std::string& spine) {
  return "<fcpxml><project><sequence><spine>" + spine + "</spine></sequence></project></fcpxml>";
}

const Cues kCue = {{1001, 2501, u"<i>A</i>\r\nB"}};

// The name attribute holds the line break as character references, because an XML parser turns a
// raw break in an attribute into spaces. The 1500 ms of kCue are 90000 ticks of 1/60000 s.
std::string Title(const std::string& resource) {
  return R"(<title lane="6" offset="60059/60000s" ref=")" + resource +
         R"(" name="A&#xD;&#xA;B" duration="90000/60000s" start="60059/60000s" role="Subtitles">)"
         "<adjust-transform position=\"0.267518 -32.3158\"/><text>A\r\nB</text></title>";
}

TEST(Fcpxml, WritesEachLayout) {
  const std::string gap = Write<FinalCutProXmlGap>(kCue);
  EXPECT_TRUE(Holds(gap, R"(?><!DOCTYPE fcpxml><fcpxml version="1.2"><project name="Velmora sub)"));
  EXPECT_TRUE(Holds(gap, R"(start="0s">)" + Title("r1") + "</gap></spine>"));
  EXPECT_TRUE(Holds(Write<FinalCutProXXml>(kCue),
                    R"(<spine><clip name="film" duration="3600000/2400000s" )"
                    R"(start="2402399/2400000s" audioStart="0s" audioDuration="3600000/2400000s" )"
                    R"(tcFormat="NDF">)" +
                        Title("r6") + "</clip></spine>"));
  // The marker carries the italic tags as escaped text and the break as U+2028, whereas the titles
  // above drop the tags.
  EXPECT_TRUE(Holds(Write<FinalCutProXCM>(kCue),
                    R"(</video><chapter-marker duration="3600000/2400000s" )"
                    "start=\"2402399/2400000s\" value=\"&lt;i&gt;A&lt;/i&gt;\u2028B\" "
                    R"(posterOffset="11/24s"/></clip>)"));
}

TEST(Fcpxml, ACueThatEndsBeforeItStartsRunsPastMidnight) {
  // The length is -1000 ms, to which a day is added: 86399 s, or 5183940000 ticks of 1/60000 s.
  EXPECT_TRUE(Holds(Write<FinalCutProXmlGap>(Cues{{2000, 1000, u"A"}}), "\"5183940000/60000s\""));
}

TEST(Fcpxml, ReadsRationalTimes) {
  // A start need not be a whole millisecond (1/16 s is 62.5 ms), and an empty value or a second
  // slash gives 0.
  const std::pair<std::string, double> cases[] = {{"60060/60000s", 1001}, {"1.001s", 1001},
                                                  {"5ss", 5000},          {"", 0},
                                                  {"1/2/3s", 0},          {"1/16s", 62.5}};
  for (const auto& [time, ms] : cases) {
    EXPECT_EQ(Read<FinalCutProXCM>(Project("<clip><chapter-marker duration='1s' start='" + time +
                                           "' value='A'/></clip>")),
              (Cues{{ms, ms + 1000, u"A"}}));
  }
}

TEST(Fcpxml, SkipsACueWithAZeroDenominator) {
  // Each zero denominator costs one error and its cue, while a marker without attributes still
  // counts as a cue.
  const auto [cues, errors] = CuesAndErrors<FinalCutProXCM>(
      Project("<clip><chapter-marker start='1/0s'/><chapter-marker duration='0/0s'/>"
              "<chapter-marker/></clip>"));
  EXPECT_EQ(cues.size(), 1);
  EXPECT_EQ(errors, 2);
}

TEST(Fcpxml, ReadsTheMarkersOfTheFirstClipOrElseTheClips) {
  EXPECT_EQ(
      Read<FinalCutProXCM>(Project("<clip><chapter-marker start='1s' value='A\u2028B'/></clip>"
                                   "<clip><chapter-marker value='C'/></clip>")),
      (Cues{{1000, 1000, u"A\r\nB"}}));
  // A file written from no cues must fail to load, not give an empty subtitle.
  EXPECT_FALSE(Load<FinalCutProXCM>(Write<FinalCutProXCM>(Cues{})));
}

// A clip shows the part of its source from its start, at its offset on the timeline.
TEST(Fcpxml, ReadsTheClipsAndTitlesThatShowWordsWhereTheyStand) {
  // A lands at 0 ms: its offset of 3.571 s less the clip's start of 3.571 s, plus the clip's
  // offset of 0. Plain markers and a title with empty text give no cue. C's title states no times,
  // so its cue spans the outer clip, 5 s to 6 s.
  EXPECT_EQ(
      Read<FinalCutProXCM>(Project(
          "<clip offset='0s' start='3571/1000s' duration='2s'><video ref='r2'/>"
          "<title offset='3571/1000s' duration='2s'><text><text-style>A</text-style></text></title>"
          "<marker start='4s' duration='1/24s' value='To do'/></clip>"
          "<clip offset='2s' start='10s' duration='1s'><marker value='Note'/></clip>"
          "<title offset='3s' duration='1s'><text>\n  <text-style>B</text-style>\n</text></title>"
          "<title offset='4s'><text/></title>"
          "<clip offset='5s' duration='1s'><clip><title><text>C</text></title></clip></clip>")),
      (Cues{{0, 2000, u"A"}, {3000, 4000, u"B"}, {5000, 6000, u"C"}}));
}

// Version 1.1 of the document type has no chapter markers.
TEST(Fcpxml, StatesAVersionThatHasEveryElementItWrites) {
  const std::pair<const char*, int> introduced[] = {{"<chapter-marker ", 2}};
  // Steps over the 19 characters searched for, so that stoi reads the minor number and stops at
  // the quote. A missing version gives -1, which fails the checks below.
  const auto minorVersion = [](const std::string& file) {
    const std::size_t at = file.find("<fcpxml version=\"1.");
    return at == std::string::npos ? -1 : std::stoi(file.substr(at + 19));
  };
  for (const std::string& file : {Write<FinalCutProXCM>(kCue), Write<FinalCutProXmlGap>(kCue),
                                  Write<FinalCutProXXml>(kCue)}) {
    EXPECT_GE(minorVersion(file), 1) << file;
    for (const auto& [tag, minor] : introduced) {
      if (file.find(tag) != std::string::npos) {
        EXPECT_GE(minorVersion(file), minor) << tag;
      }
    }
  }
  EXPECT_EQ(minorVersion(Write<FinalCutProXCM>(kCue)), 2);
}

TEST(Fcpxml, ReadsTheTitlesOfEveryGap) {
  // A title without a text element is skipped, but here one with an empty text element stays as an
  // empty cue.
  EXPECT_EQ(Read<FinalCutProXmlGap>(
                Project("<gap><title/><title offset='1s'><text>A</text>\n  <text>\n    <s>B </s>\n"
                        "    <s>C</s>\n  </text></title>"
                        "</gap><gap><spine><title duration='2s'><text/></title></spine></gap>")),
            (Cues{{1000, 1000, u"A\nB C"}, {0, 2000, u""}}));
  EXPECT_FALSE(Load<FinalCutProXmlGap>(Write<FinalCutProXmlGap>(Cues{})));
}

TEST(Fcpxml, ReadsEachSubtitleTitleOfNestedClipsOnce) {
  // The role must match in case, only the first text element supplies words, and a title inside
  // two clips must not be gathered once for each.
  EXPECT_EQ(Read<FinalCutProXXml>("<fcpxml><library><clip><clip>"
                                  "<title role='subtitles'><text>no</text></title>"
                                  "<title role='Subtitles'><text/></title>"
                                  "<title role='Subtitles'><text> A </text><text>B</text></title>"
                                  "</clip></clip></library></fcpxml>"),
            (Cues{{0, 0, u"A"}}));
}

}  // namespace
}  // namespace mivo::test
