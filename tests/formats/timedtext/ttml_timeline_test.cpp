#include <cstdio>

#include "mivo/conversion.h"
#include "support/formats.h"
#include "support/scratch_folder.h"

// Whole TTML documents converted to SubRip: what their timeline and regions show, and when.

namespace mivo::test {
namespace {

constexpr const char* kRegions =
    "<head><layout><region xml:id='r1'/><region xml:id='r2'/></layout></head>";
// The layout of iTunes Timed Text, which puts the body in one region and a line in the other.
constexpr const char* kTopAndBottom =
    "<head><layout><region xml:id='top' tts:displayAlign='before'/>"
    "<region xml:id='bottom' tts:displayAlign='after'/></layout></head>";

std::string Document(const std::string& head, const std::string& body,
                     const std::string& rootAttributes = "") {
  return "<tt xmlns='http://www.w3.org/ns/ttml' xmlns:tts='http://www.w3.org/ns/ttml#styling' "
         "xmlns:ttp='http://www.w3.org/ns/ttml#parameter' " +
         rootAttributes + ">" + head + body + "</tt>";
}

struct Shown {
  int StartMs;
  int EndMs;
  const char* Text;
};

std::string SubRipTime(int ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d,%03d", ms / 3'600'000, ms / 60'000 % 60,
                ms / 1000 % 60, ms % 1000);
  return text;
}

std::string SubRip(const std::vector<Shown>& cues) {
  std::string text;
  int number = 0;
  for (const auto& [start, end, words] : cues) {
    text += std::to_string(++number) + "\n" + SubRipTime(start) + " --> " + SubRipTime(end) + "\n" +
            words + "\n\n";
  }
  return text;
}

struct Case {
  std::string Document;
  std::vector<Shown> Cues;
};

void ExpectConverted(const std::vector<Case>& cases) {
  const ScratchFolder folder;
  for (const auto& [document, cues] : cases) {
    ASSERT_EQ(
        mivoConvertCC(folder.Write("in.xml", document), u"SubRip", folder.Path("out.srt"), nullptr),
        kConverted)
        << document;
    std::string written = folder.Read("out.srt");
    std::erase(written, '\r');
    EXPECT_EQ(written, SubRip(cues)) << document;
  }
}

// The documents of the timeline, the draft and the broken XML, converted whole.
TEST(TimedTextFiles, ConvertToWhatTheTimelineShows) {
  ExpectConverted({
      {Document("", "<body><p begin='0s' end='4s'>A <span begin='2s'>B</span></p></body>"),
       {{0, 2000, "A"}, {2000, 4000, "A B"}}},
      {Document("",
                "<body><div timeContainer='seq'><p begin='1s' dur='2s'>A</p>"
                "<p begin='1s' dur='2s'>B</p></div></body>"),
       {{1000, 3000, "A"}, {4000, 6000, "B"}}},
      {Document("",
                "<body><div end='2s'><p begin='2s' end='3s'>A</p></div><p begin='5s' "
                "end='6s' tts:display='none'>B</p><p begin='7s' end='9s'>C<set begin='1s' "
                "tts:display='none'/></p></body>"),
       {{7000, 8000, "C"}}},
      {"<tt xmlns=\"http://www.w3.org/2006/10/ttaf1\"><body><div><p begin=\"00:00:01.000\" "
       "end=\"00:00:02.000\">Hello</p></div></body></tt>",
       {{1000, 2000, "Hello"}}},
      {Document("",
                "<body><p begin='0s' end='1s' begin='2s'><span>thx<<</span> caf&eacute;</p>"
                "</body>"),
       {{0, 1000, "thx<< caf\u00E9"}}},
  });
}

// An element without a region takes that of the nearest element around it (section 9.3.2), the
// body and every div included.
TEST(TtmlTimeline, ARegionReachesAllThatItHolds) {
  ExpectConverted({
      {Document(kRegions, "<body region='r1'><div><p begin='0s' end='10s'>Shown</p></div></body>"),
       {{0, 10000, "Shown"}}},
      {Document(kRegions,
                "<body><div region='r2'><div><p begin='1s' end='2s'>a <span>b</span></p></div>"
                "</div></body>"),
       {{1000, 2000, "a b"}}},
      // As the example document of TTML 1.0 has it.
      {Document("<head><layout><region xml:id='subtitleArea' tts:origin='0px 0px' "
                "tts:extent='560px 62px'/></layout></head>",
                "<body region='subtitleArea'><div><p xml:id='s1' begin='0.76s' end='3.45s'>"
                "A line that<br/>breaks in two</p><p xml:id='s2' begin='5s' end='10s'>and one "
                "more</p></div></body>",
                "xml:lang='en' tts:extent='640px 480px'"),
       {{760, 3450, "A line that\nbreaks in two"}, {5000, 10000, "and one more"}}},
      {Document(kTopAndBottom,
                "<body region='top'><div><p begin='0s' end='1s'>Up</p></div></body>"),
       {{0, 1000, "{\\an8}Up"}}},
  });
}

// A paragraph or span that names a region of its own shows there, even within an element of
// another region; a name that is not a region counts as none.
TEST(TtmlTimeline, OwnRegionsShowWithinOthers) {
  ExpectConverted({
      {Document(kRegions,
                "<body><div region='r1'><p begin='1s' end='2s' region='r2'>Own</p></div>"
                "</body>"),
       {{1000, 2000, "Own"}}},
      {Document(kRegions,
                "<body><p begin='0s' end='1s' region='r2'>thank you. <span "
                "region='r1'>And now</span></p></body>"),
       {{0, 1000, "thank you.\nAnd now"}}},
      {Document(kTopAndBottom,
                "<body region='bottom'><div><p begin='0s' end='1s'>Low</p>"
                "<p begin='2s' end='3s' region='top'>High</p></div></body>"),
       {{0, 1000, "Low"}, {2000, 3000, "{\\an8}High"}}},
      // Still, what no region reaches does not show.
      {Document(kRegions,
                "<body><div region='r1'><p begin='0s' end='1s' region='nowhere'>Kept</p>"
                "</div><p begin='1s' end='2s' region='nowhere'>Lost</p>"
                "<p begin='2s' end='3s'>Lost <span region='r1'>but this</span></p>"
                "</body>"),
       {{0, 1000, "Kept"}, {2000, 3000, "but this"}}},
  });
}

// Each region's text is on lines of its own, and none hides another's.
TEST(TtmlTimeline, ShowsTheTextOfEveryRegionAtOnce) {
  ExpectConverted({
      {Document(kRegions,
                "<body><p begin='0s' end='2s'>not shown <span region='r1'>Top</span> "
                "<span region='r2'>Bottom</span></p></body>"),
       {{0, 2000, "Top\nBottom"}}},
      {Document(kRegions,
                "<body><p begin='0s' end='4s' region='r1'><span region='r2' "
                "begin='1s' end='3s'>Down</span> Up</p></body>"),
       {{0, 1000, "Up"}, {1000, 3000, "Down\nUp"}, {3000, 4000, "Up"}}},
      {Document(kTopAndBottom,
                "<body><p begin='0s' end='2s' region='top'>One</p>"
                "<p begin='1s' end='3s' region='bottom'>Two</p></body>"),
       {{0, 2000, "{\\an8}One"}, {1000, 3000, "Two"}}},
  });
}

// Without begin, an element starts with its parent in parallel and after the sibling before in
// sequence; without end it lasts as its parent, else as its timed content, else up to the latest
// time that the document states, or three seconds where that is not later (section 10.4).
TEST(TtmlTimeline, OpenTimesComeFromTheTimeline) {
  ExpectConverted({
      {Document("",
                "<body><p><span begin='0s' end='10s'>These</span> <span begin='2s' "
                "end='10s'>words</span> <span begin='4s' end='10s'>appear</span></p></body>"),
       {{0, 2000, "These"}, {2000, 4000, "These words"}, {4000, 10000, "These words appear"}}},
      {Document("",
                "<body><div><p>First</p><p>Second</p><p><span begin='5s' "
                "end='8s'>Third</span></p></div></body>"),
       {{0, 8000, "First\nSecond"}, {5000, 8000, "Third"}}},
      {Document("",
                "<body><div><p begin='0s'>Zero</p><p begin='1s'>One</p>"
                "<p begin='2s' end='5s'>Over</p></div></body>"),
       {{0, 5000, "Zero"}, {1000, 5000, "One"}, {2000, 5000, "Over"}}},
      {Document("",
                "<body><div begin='1s' end='4s'><p>Whole</p></div>"
                "<div timeContainer='seq'><p dur='1s'>A</p><p>B<set dur='2s'/></p></div>"
                "</body>"),
       {{1000, 4000, "Whole"}, {0, 1000, "A"}, {1000, 4000, "B"}}},
      {Document("", "<body><p begin='0s' end='1s'>a</p><p begin='5s'>b</p></body>"),
       {{0, 1000, "a"}, {5000, 8000, "b"}}},
  });
}

// There TTML gives the converter no time.
TEST(TtmlTimeline, ADocumentWithoutTimesShowsItsParagraphsInTurn) {
  ExpectConverted({
      {Document("", "<body><div><p>a</p><p>b</p></div></body>"),
       {{0, 3000, "a"}, {3000, 6000, "b"}}},
      {Document("",
                "<body timeContainer='seq'><div><p>Visible</p></div><div><p>Next</p></div>"
                "</body>"),
       {{0, 3000, "Visible"}, {3000, 6000, "Next"}}},
  });
}

// In a sequence only anonymous text, line breaks and sets last no time; a div, paragraph or span
// lasts as what it holds.
TEST(TtmlTimeline, InSequenceOnlyTextBreaksAndSetsPassAtOnce) {
  ExpectConverted({
      {Document("", "<body timeContainer='seq'><div><p>Visible</p></div></body>"),
       {{0, 3000, "Visible"}}},
      {Document("",
                "<body><div timeContainer='seq'><div timeContainer='seq'><p dur='2s'>A</p>"
                "<p dur='2s'>B</p></div><p dur='1s'>C</p></div></body>"),
       {{0, 2000, "A"}, {2000, 4000, "B"}, {4000, 5000, "C"}}},
      {Document("",
                "<body><p begin='0s' end='3s' timeContainer='seq'>X<span dur='1s'>A</span>"
                "<br/><span dur='1s'>B</span><set tts:display='none'/>Y</p></body>"),
       {{0, 1000, "A"}, {1000, 2000, "B"}}},
      {Document("",
                "<body><div timeContainer='seq'><p><span begin='1s' dur='1s'>held</span></p>"
                "<p dur='1s'>after</p></div></body>"),
       {{1000, 2000, "held"}, {2000, 3000, "after"}}},
      // Text of its own holds a paragraph open, so that what follows it never begins.
      {Document("",
                "<body><div timeContainer='seq'><p dur='1s'>A</p><p>open</p>"
                "<p dur='1s'>never</p></div></body>"),
       {{0, 1000, "A"}, {1000, 4000, "open"}}},
  });
}

TEST(TtmlTimeline, TimesAreRoundedToTheNearestMillisecond) {
  ExpectConverted({
      {Document("", "<body><p begin='0.1875s' end='1.0005s'>a</p></body>"), {{188, 1001, "a"}}},
      {Document("",
                "<body><div begin='0.0004s'><p begin='0.0004s' end='12.5ms'>a</p></div>"
                "</body>"),
       {{1, 13, "a"}}},
      {Document("", "<body><p begin='1875t' end='20005t'>a</p></body>", "ttp:tickRate='10000'"),
       {{188, 2001, "a"}}},
      {Document("", "<body><p begin='00:00:00:02' end='00:00:01:01'>a</p></body>",
                "ttp:frameRate='30'"),
       {{67, 1033, "a"}}},
  });
}

// The root of Apple's lyric documents, with the attributes that their writers put there.
constexpr const char* kLyricRoot =
    "xmlns:ttm='http://www.w3.org/ns/ttml#metadata' "
    "xmlns:itunes='http://music.apple.com/lyric-ttml-internal' itunes:timing='Word'";

std::string Lyrics(const std::string& body) { return Document("", body, kLyricRoot); }

// Each line of lyrics at its own time on the media, with all its words, whatever the times of
// what holds it or of its words.
TEST(TtmlLyrics, ShowEachLineWholeAtItsMediaTime) {
  ExpectConverted({
      {Document("<head><metadata><iTunesMetadata "
                "xmlns='http://music.apple.com/lyric-ttml-internal'><translations><translation "
                "lang='de'><text for='L1'>Wir trafen uns</text></translation></translations>"
                "</iTunesMetadata></metadata></head>",
                "<body dur='1:05.500'><div begin='9.400' end='1:05.500'>\n"
                " <p begin='9.400' end='11.636'><span begin='9.400' end='9.800'>We</span> "
                "<span begin='9.800' end='11.636'>met</span></p>\n"
                " <p begin='12.050' end='14.200'><span begin='12.050' end='12.500'>Be</span>"
                "<span begin='12.500' end='13.000'>fore</span>\n  <span begin='13.000' "
                "end='14.200'>dawn</span> <span ttm:role='x-bg'><span begin='13.5' "
                "end='14.2'>(oh)</span></span></p>\n"
                " <p begin='01:02.074' end='1:05.500'><span begin='01:02.074' "
                "end='1:05.500'>Last</span><span ttm:role='x-translation' "
                "xml:lang='de'>Zuletzt</span></p>\n</div></body>",
                kLyricRoot),
       {{9400, 11636, "We met"},
        {12050, 14200, "Before dawn (oh)"},
        {62074, 65500, "Last\nZuletzt"}}},
      // Apple's forms of times beside TTML's own; what is neither counts as no time.
      {Lyrics("<body><div begin='2.5'><p begin='3' end='3.5'>seconds</p>"
              "<p begin='0:04.000' end='04.5'>minutes</p>"
              "<p begin='1:00:05.000' end='1:00:05,5'>hours</p>"
              "<p begin='00:00:06.000' end='6500ms'>TTML's</p>"
              "<p begin='7 s' end='7.5s'>bad begin</p></div></body>"),
       {{3000, 3500, "seconds"},
        {4000, 4500, "minutes"},
        {3605000, 3605500, "hours"},
        {6000, 6500, "TTML's"},
        {2500, 7500, "bad begin"}}},
      // A word beyond its line still shows with it, and a line with no end lasts as its words.
      {Lyrics("<body><div begin='5' end='6'><p begin='1' end='2'><span begin='0.5' "
              "end='1.5'>early</span> <span ttm:role='x-roman'>romaji</span> <span "
              "begin='1.8' end='2.5'>late</span></p><p begin='3'><span begin='3' "
              "end='3.25'>open</span><span begin='3.25' end='3.5'>ended</span></p></div></body>"),
       {{1000, 2000, "early\nromaji\nlate"}, {3000, 3500, "openended"}}},
      // Its body content in no namespace is TTML's.
      {Lyrics("<body><div xmlns='' begin='1.000'><p begin='1.000' end='2.000'><span "
              "begin='1.000' end='1.5'>No</span><br/><span begin='1.5' end='2.000'>space"
              "</span></p></div></body>"),
       {{1000, 2000, "No\nspace"}}},
  });
}

// Without Apple's namespace, times nest as TTML has them, and a body in no namespace is no
// TTML's.
TEST(TtmlLyrics, OtherDocumentsKeepTtmlsTimes) {
  ExpectConverted({
      {Document("",
                "<body><div begin='10s'><p begin='1.000' end='3.000'><span "
                "end='1s'>Be</span><span begin='1s'>fore</span></p></div></body>"),
       {{11000, 12000, "Be"}, {12000, 13000, "fore"}}},
  });
  const ScratchFolder folder;
  EXPECT_EQ(mivoConvertCC(folder.Write("in.xml", Document("",
                                                          "<body><div xmlns=''><p begin='1s' "
                                                          "end='2s'>a</p></div></body>")),
                          u"SubRip", folder.Path("out.srt"), nullptr),
            kNotLoaded);
}

}  // namespace
}  // namespace mivo::test
