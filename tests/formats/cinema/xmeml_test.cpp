/*
 * Checks the xmeml format: the generators it writes, the frame rate it declares, and the text,
 * style and timing it reads. Rate, Parameter, Track and Sequence nest into a small document with
 * decoys in it, such as an audio track that must give no cue. Times are frame numbers, so a result
 * depends on the rate in force, which is shared through CurrentSettings and which a read may
 * replace.
 */
#include "formats/cinema/xmeml.h"

#include "support/formats.h"
#include "support/xml_text.h"

namespace mivo::test {
namespace {

// Also serves as expected output, so the order of the elements and the lack of spaces between them
// matter.
std::string Rate(const std::string& ntsc, int timebase) {
  return "<rate><ntsc>" + ntsc + "</ntsc><timebase>" + std::to_string(timebase) +
         "</timebase></rate>";
}

// The value list comes before the real value, so a reader that took the first value element it met
// would get 1.
std::string Parameter(const std::string& id, const std::string& value) {
  return "<parameter><parameterid>" + id +
         "</parameterid><valuelist><valueentry><name>Plain</name><value>1</value></valueentry>"
         "<valueentry><name> BOLD </name></valueentry></valuelist><value>" +
         value + "</value></parameter>";
}

// Frames 29 and 50 are 1160 and 2000 ms at 25 frames a second, and 580 and 1000 ms at 50.
std::string Track(const std::string& parameters, const std::string& rate = "") {
  return "<track><generatoritem>" + rate + "<start>29</start><end>50</end><effect>" + parameters +
         "</effect></generatoritem></track>";
}

std::string Sequence(const std::string& rate, const std::string& tracks) {
  return "<xmeml><sequence><uuid>A&amp;B</uuid>" + rate + "<media><video>" + tracks +
         "</video><audio>" + Track(Parameter("str", "audio")) +
         "</audio></media></sequence></xmeml>";
}

TEST(Xmeml, WritesAGeneratorForEachCue) {
  CurrentSettings().FcpFontName = u"Black & White";
  const std::string file =
      Write<FinalCutProXml>(Cues{{-90, 9000, u""}, {1001, 1500, u"A\r\nB"}}, u"");
  // A negative start is written as frame 0, and an empty title gives way to the default name. The
  // sequence duration of 45 is the end of the last cue in the list, although the first one ends at
  // 270.
  for (const char* part :
       {"<sequence id=\"Velmora subtitle\">",
        "<name>Velmora subtitle</name><duration>45</duration>", "<start>0</start><end>270</end>",
        "</generatoritem><generatoritem id=\"Outline Text2\">", "<start>30</start><end>45</end>",
        "<name>Text</name><value>A&#13;B</value>", "<value>Black &amp; White</value>",
        "<name>Text Graphic</name></parameter>",
        "<valuemin>0</valuemin><valuemax>200</valuemax><value>18</value>",
        "</generatoritem></track></video></media></sequence></xmeml>"}) {
    EXPECT_TRUE(Holds(file, part));
  }
}

TEST(Xmeml, CountsFramesAtTheRateThatItDeclares) {
  const std::tuple<double, std::string, int, double> cases[] = {
      {15, "FALSE", 24, 24}, {23.98, "TRUE", 24, 23.976},         {24, "FALSE", 24, 24},
      {25, "FALSE", 25, 25}, {29.97, "TRUE", 30, 29.97},          {30, "FALSE", 30, 30},
      {48, "FALSE", 50, 50}, {60000 / 1001.0, "TRUE", 60, 59.94}, {120, "FALSE", 60, 60}};
  for (const auto& [rate, ntsc, timebase, declared] : cases) {
    CurrentSettings().FrameRate = rate;
    // An hour makes a mismatch plain: frames counted at 24 but read at 23.976 would end about 3.6
    // s late. The tolerance of 21 ms is half a frame at 24 a second.
    const std::string file = Write<FinalCutProXml>(Cues{{0, 3'600'000, u"A"}});
    EXPECT_TRUE(Holds(file, "<duration>3000</duration>" + Rate(ntsc, timebase)));
    EXPECT_NEAR(Read<FinalCutProXml>(file).at(0).EndMs, 3'600'000, 21) << rate;
    EXPECT_EQ(CurrentSettings().FrameRate, declared);
  }
}

TEST(Xmeml, StylesOnlyAWholeCue) {
  // Italics survive only around the whole cue, and bold only together with them. The tags come
  // back with italics outermost, whatever their order was.
  const std::pair<WideString, WideString> cases[] = {
      {u"<font color=red><i>Hi</i></font>", u"<i>Hi</i>"},
      {u"<b><i>Hi</i></b>", u"<i><b>Hi</b></i>"},
      {u"<i><b>Hi</b></i>", u"<i><b>Hi</b></i>"},
      {u"<b>Hi</b>", u"Hi"},
      {u"<i>Hi</i> you", u"Hi you"}};
  for (const auto& [text, back] : cases) {
    EXPECT_EQ(Read<FinalCutProXml>(Write<FinalCutProXml>(Cues{{0, 0, text}})),
              (Cues{{0, 0, back}}));
  }
}

TEST(Xmeml, ReadsTextAndStyleFromOtherGenerators) {
  const std::string text = Parameter("text", "no") + Parameter("sourcetext", "A");
  // Text parameters are joined in order, and the one named text is ignored. A style of 1 after a 2
  // clears the bold, a 3 after it does not, and 2a sets nothing. The times show that the NTSC flag
  // leaves a timebase of 25 at exactly 25.
  const std::pair<std::string, WideString> cases[] = {
      {Parameter("str", "") + Parameter("sourcetext", "B"), u"AB"},
      {Parameter("style", "2") + Parameter("style", "3"), u"<b>A</b>"},
      {Parameter("style", "2") + Parameter("style", "1"), u"A"},
      {Parameter("style", "1") + Parameter("fontstyle", "2"), u"<b>A</b>"},
      {Parameter("style", "0") + Parameter("style", "2a"), u"A"}};
  for (const auto& [parameters, expected] : cases) {
    EXPECT_EQ(
        Read<FinalCutProXml>(Sequence(Rate("TRUE", 25), Track("") + Track(text + parameters))),
        (Cues{{1160, 2000, expected}}));
  }
}

TEST(Xmeml, ARateHoldsUntilTheNextUsableOne) {
  CurrentSettings().FrameRate = 12.5;
  const std::string text = Parameter("str", "A");
  EXPECT_FALSE(Load<FinalCutProXml>("<fcpxml><sequence/></fcpxml>"));
  // The first track has no rate and uses the 12.5 of the settings: frame 29 is 2320 ms. The second
  // brings in 50, and the zero of the third is passed over, so 50 still holds there and in the
  // settings afterwards.
  EXPECT_EQ(Read<FinalCutProXml>(Sequence(
                "", Track(text) + Track(text, Rate("FALSE", 50)) + Track(text, Rate("FALSE", 0)))),
            (Cues{{2320, 4000, u"A"}, {580, 1000, u"A"}, {580, 1000, u"A"}}));
  EXPECT_EQ(CurrentSettings().FrameRate, 50);
}

TEST(Xmeml, KeepsTheSequenceIdentifier) {
  const Subtitle subtitle =
      Load<FinalCutProXml>(Sequence("", Track(Parameter("str", "A")))).value();
  // The header keeps the loaded document with its video emptied, and the next write takes the
  // identifier from it.
  EXPECT_TRUE(Holds(krStr_wchar_to_UTF8(subtitle.HeaderText), "<video></video>"));
  EXPECT_TRUE(Holds(Write<FinalCutProXml>(subtitle), "<uuid>A&amp;B</uuid>"));
  // With no loaded header, two writes of the same empty list must still differ.
  EXPECT_NE(Write<FinalCutProXml>(Cues{}), Write<FinalCutProXml>(Cues{}));
}

}  // namespace
}  // namespace mivo::test
