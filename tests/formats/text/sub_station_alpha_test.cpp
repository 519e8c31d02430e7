/*
 * Checks Sub Station Alpha scripts from end to end: events, the header with its styles, the
 * translation between markup and override tags, and what other formats show of a script. Loading
 * keeps the text up to the events heading as the header of the subtitle. Writing uses that header
 * again if it is of version 4, converts the styles of ASS and TTML headers, and falls back to a
 * default header when no style converts. Most tests work on strings in memory, while the fixture
 * at the end converts a real file in a scratch folder.
 */
#include "formats/text/sub_station_alpha.h"

#include "support/formats.h"
#include "support/scratch_folder.h"

namespace mivo::test {
namespace {

using Ssa = SubStationAlpha;
using Rewrites = std::vector<std::pair<WideString, WideString>>;

// Has no line break at its end, because each event is written with a line feed in front of it.
const std::string kEventsFormat =
    "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text";

// Builds the whole header expected for the given style lines. Converted styles each end in a line
// feed of their own, so callers pass it along, while the default style comes without one.
std::string Header(const std::string& styleLines) {
  return "[Script Info]\r\n; This is a Sub Station Alpha v4 script.\r\nTitle: film\r\n"
         "ScriptType: v4.00\r\nCollisions: Normal\r\nPlayDepth: 0\r\n\r\n[V4 Styles]\r\n"
         "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, TertiaryColour, "
         "BackColour, Bold, Italic, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, "
         "MarginV, AlphaLevel, Encoding\r\n" +
         styleLines + "\r\n\r\n[Events]\r\n" + kEventsFormat;
}

// Colours are written as signed decimal numbers with blue highest: 16777215 is white and 65535 is
// yellow.
const std::string kDefaultHeader =
    Header("Style: Default,Arial,20,16777215,65535,65535,-2147483640,-1,0,1,2,1,2,10,10,10,0,1");

// The subtitle has no cues, so the result is the header alone and can be compared as a whole.
std::string WriteHeader(const std::string& source) {
  Subtitle subtitle;
  subtitle.HeaderText = FromUtf8(source);
  return Write<Ssa>(subtitle);
}

// The body holds two decoys. The style element there lies outside the styling section and must
// give no style, and the section name in the text must not make the document pass for a version 4
// header.
std::string Ttml(const std::string& styles) {
  return "<tt xmlns='http://www.w3.org/ns/ttml'><head><styling>" + styles +
         "</styling></head><body><style id='stray'/>[V4 Styles]</body></tt>";
}

TEST(SubStationAlpha, ReadsEventsAndKeepsTheHeader) {
  const Subtitle subtitle =
      Load<Ssa>(
          "[Script Info]\r\n\r\nDialogue: 0,0:00:00.00,0:00:01.00,,,,,,,early\r\n [EVENTS] \r\n"
          "; a remark\r\nDialogue: 3,0:00:01.00, 0:00:02.50 ,Sign,Ann,0,0,0,Fade,Hello, world,\r\n"
          "Comment: 1,0:00:01.500,600:00:00.00,,,0,0,0,,{\\i1}a\\Nb\r\n[Events]\r\nDialogue:\r\n")
          .value();
  // The header ends with the events heading, which is found in any letter case and with spaces
  // around it. A Dialogue line above that heading is header text and no cue. Blank lines are
  // dropped and line ends become single line feeds.
  EXPECT_EQ(subtitle.HeaderText,
            u"[Script Info]\nDialogue: 0,0:00:00.00,0:00:01.00,,,,,,,early\n [EVENTS] \n");
  // Asserted, since the lines below index both paragraphs. There is no Format line, so the usual
  // columns apply, and commas after the last column belong to the text. The open italics are
  // closed at the end, and the bare Dialogue line gives no cue.
  ASSERT_EQ(CuesOf(subtitle),
            (Cues{{1000, 2500, u"Hello, world,"}, {1500, 2160000000, u"<i>a\r\nb</i>"}}));
  // Comparing cues covers only times and text, so the other fields are gathered here.
  const auto details = [&subtitle](int i) {
    const Paragraph& cue = subtitle.Paragraphs[i];
    return std::tuple(cue.Number, cue.Layer, cue.StyleName, cue.SpeakerName, cue.Effect,
                      cue.Commented);
  };
  EXPECT_EQ(details(0), std::tuple(1, 3, u"Sign", u"Ann", u"Fade", false));
  EXPECT_EQ(details(1), std::tuple(2, 0, u"", u"", u"", true));
}

TEST(SubStationAlpha, EndsTheEventsAtAnySectionAndShowsOnlyDialogue) {
  // Sound, Movie and Command lines have times that can be read, yet they give neither a cue nor an
  // error. The Fonts heading ends the events, which keeps the font data from counting as errors,
  // and a second events heading starts them again.
  const auto [cues, errors] = CuesAndErrors<Ssa>(
      "[Events]\n"
      "Dialogue: 0,0:00:01.00,0:00:02.00,,,0,0,0,,a\n"
      "Sound: 0,0:00:01.00,0:00:02.00,,,0,0,0,,bell.wav\n"
      "Movie: 0,0:00:01.00,0:00:02.00,,,,,,,x.avi\n"
      "Command: 0,0:00:01.00,0:00:02.00,,,,,,,SSA:Pause\n"
      "[Fonts]\n"
      "fontname: a.ttf\n"
      "!Pa;2+E]CO8=!\n"
      "[Events]\n"
      "Dialogue: 0,0:00:03.00,0:00:04.00,,,,,,,b");
  EXPECT_EQ(cues, (Cues{{1000, 2000, u"a"}, {3000, 4000, u"b"}}));
  EXPECT_EQ(errors, 0);
}

TEST(SubStationAlpha, FollowsTheFormatLine) {
  // In the first case the end comes before the start and the text is the third column, so it takes
  // in all the commas that follow. In the second, columns without a name still hold their place.
  const std::pair<std::string, WideString> cases[] = {
      {"Format:End,Start,Text\nDialogue:10:00:02.00,0:00:01.00,a,b,c,d,e,f,g,h",
       u"a,b,c,d,e,f,g,h"},
      {"Format: Start, End, , , , , , , Text\nDialogue: 0:00:01.00,10:00:02.00,,,,,,,a", u"a"},
      {"Format: Layer, Text, Start, End\nDialogue: 0,a,0:00:01.00,10:00:02.00,Ann,b,", u"a,b,"}};
  for (const auto& [events, text] : cases) {
    EXPECT_EQ(Read<Ssa>("[Events]\n" + events), (Cues{{1000, 36002000, text}})) << events;
  }
}

TEST(SubStationAlpha, NeedsAnEventsSectionWithMoreCuesThanErrors) {
  const std::string event = "Dialogue: 0,0:00:01.00,0:00:02.00,,,,,,,a\n";
  // The heading must stand alone on its line.
  EXPECT_FALSE(Load<Ssa>("See [Events]\n" + event));
  // A time without a fraction cannot be read, which makes one error against one cue.
  EXPECT_FALSE(Load<Ssa>("[Events]\n" + event + "Dialogue: 0,0:00:01,0:00:02.00,,,,,,,a"));
}

TEST(SubStationAlpha, WritesEventsUnderTheDefaultHeader) {
  Subtitle subtitle = MakeSubtitle({{3723459, 90000000, u"a\r\n<i>b</i>"}, {-1500, 0, u"c "}});
  Paragraph& second = subtitle.Paragraphs[1];
  second.Commented = true;
  second.Layer = 2;
  second.StyleName = u"Sign";
  second.SpeakerName = u"Ann";
  second.Effect = u"Fade";
  // 3723459 ms is cut to 45 hundredths, and hour 25 does not wrap. For -1500 ms both the seconds
  // and the hundredths carry a sign, a form that ReadTimeCode takes back. Empty style, speaker and
  // effect are replaced by Default, NTP and !Effect.
  EXPECT_EQ(Write<Ssa>(subtitle),
            kDefaultHeader +
                "\nDialogue: Marked=0,1:02:03.45,25:00:00.00,Default,NTP,0000,0000,0000,!Effect,"
                "a\\N{\\i1}b{\\i0}"
                "\nComment: Marked=2,0:00:-1.-50,0:00:00.00,Default,Ann,0000,0000,0000,Fade,c");
  // The top byte is dropped and the order reversed: 010203 becomes 030201, which is 197121.
  CurrentSettings().FontColor = 0x80010203;
  EXPECT_NE(WriteHeader("").find("Default,Arial,20,197121,"), std::string::npos);
}

TEST(SubStationAlpha, KeepsOnlyAVersion4HeaderAndItsStyles) {
  // Loads a script whose styles stand under the given heading and writes it again. The two events
  // name the style as Sign and as sign, to show that letter case matters.
  const auto rewritten = [](const std::string& section) {
    return Write<Ssa>(Load<Ssa>(section + "\nStyle: Sign,x\n[Events]\n"
                                          "Dialogue: 0,0:0:1.0,0:0:2.0,Sign,,,,,,a\n"
                                          "Dialogue: 0,0:0:1.0,0:0:2.0,sign,,,,,,b")
                          .value());
  };
  const std::string event = "\nDialogue: Marked=0,0:00:01.00,0:00:02.00,";
  // The header is kept as it was, and the writer adds the Format line for the events. Only the
  // event whose style name matches exactly keeps it; the other gets Default.
  EXPECT_EQ(rewritten("[V4 Styles]"), "[V4 Styles]\nStyle: Sign,x\n[Events]\n" + kEventsFormat +
                                          event + "Sign,NTP,0000,0000,0000,!Effect,a" + event +
                                          "Default,NTP,0000,0000,0000,!Effect,b");
  // Under the ASS heading no style is converted here, so neither event may refer to Sign.
  EXPECT_EQ(rewritten("[V4+ Styles]").find(",Sign,"), std::string::npos);
}

TEST(SubStationAlpha, ConvertsAssStyles) {
  // Columns that version 4 lacks, such as underline, scale and angle, are dropped, and an alpha
  // level of 0 is put before the encoding. Alignment changes its numbering: 8, the top centre,
  // becomes 6, and 0, which is no position, becomes 2. Hex colours turn decimal, as &H00010000 to
  // 65536. The style named %s shows that names are copied and not taken as a pattern.
  EXPECT_EQ(
      WriteHeader("[V4+ Styles]\nFormat: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
                  "OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, "
                  "Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, "
                  "MarginV, Encoding\n"
                  "Style: Top,Verdana,24,255,65535,0,0,-1,1,0,0,100,100,0,0,1,2,0,8,10,10,20,1\n"
                  "Style: %s,A,9,&H00010000,2,3,4,0,0,0,0,100,100,0,0,3,5,6,0,7,8,9,1\n"),
      Header("Style: Top,verdana,24,255,65535,0,0,1,1,1,2,0,6,10,10,20,0,1\n"
             "Style: %s,a,9,65536,2,3,4,0,0,3,5,6,2,7,8,9,0,1\n"));
}

TEST(SubStationAlpha, ConvertsTtmlStyles) {
  // The second value lists name, font, size and colour. A size in pixels is used, one in em falls
  // back to 20, and a colour that cannot be read becomes white. From a list of fonts the first is
  // taken. The last name is cut at its line break, so that it cannot put an events heading into
  // the header.
  const std::pair<std::string, std::string> cases[] = {
      {"xml:id='s1' id='x' tts:color=' rgb(255,0,0) ' tts:fontSize='24px'", "s1,Arial,24,255"},
      {"id='a' tts:color='#010203' tts:fontSize='1.5em'", "a,Arial,20,197121"},
      {"id='a' tts:color='yellow' tts:fontFamily='Gill Sans, serif'", "a,Gill Sans,20,65535"},
      {"id='a' tts:color='rgb(1,2)'", "a,Arial,20,16777215"},
      {"id='a' tts:color='#nothing'", "a,Arial,20,16777215"},
      {"id='a&#10;[Events]'", "a,Arial,20,16777215"}};
  for (const auto& [attributes, fields] : cases) {
    // The empty style element in front has no name and must give no line.
    EXPECT_EQ(WriteHeader(Ttml("<style/><style " + attributes + "/>")),
              Header("Style: " + fields + ",65535,65535,-2147483640,-1,0,1,3,0,2,10,10,10,0,1\n"));
  }
}

TEST(SubStationAlpha, WritesTheDefaultHeaderWhenNoStyleConverts) {
  for (const std::string& source : {std::string("[V4+ Styles]\n%n%s"), Ttml(""), Ttml("<")}) {
    EXPECT_EQ(WriteHeader(source), kDefaultHeader) << source;
  }
}

// Markup and the event text that the writer makes of it, which reads back to the same markup.
TEST(SubStationAlpha, WritesMarkupAsOverrideTagsThatReadBack) {
  // Neighbouring blocks are joined into one, and closing tags come in reverse order of opening.
  // Colours swap red and blue, so FF0000 becomes 0000FF. An opening brace that is never closed is
  // plain text.
  for (const auto& [markup, tags] : Rewrites{
           {u"{\\an8}<i>Top</i>", uR"({\an8\i1}Top{\i0})"},
           {u"<i><b>Both</b></i> <u>under</u>", uR"({\i1\b1}Both{\b0\i0} {\u1}under{\u0})"},
           {u"Line one\r\nLine two", uR"(Line one\NLine two)"},
           {u"<font color=\"#FF0000\">red</font> plain", uR"({\c&H0000FF&}red{\c} plain)"},
           {u"{\\an1}{\\pos(10,20)\\fad(100,200)}<b>x</b>{\\k20}y",
            uR"({\an1\pos(10,20)\fad(100,200)\b1}x{\b0\k20}y)"},
           {u"{\\i0}Not in <i>italics{\\i1}</i>", uR"({\i0}Not in {\i1}italics{\i1\i0})"},
           {u"1 < 2 & 3 > 2, a}{b, {\\fs20", uR"(1 < 2 & 3 > 2, a}{b, {\fs20)"},
       }) {
    EXPECT_EQ(Ssa::MarkupToOverrideTags(markup), tags);
    EXPECT_EQ(Ssa::OverrideTagsToMarkup(tags), markup);
  }
}

// Also what the reader would not give: those blocks would have been one.
TEST(SubStationAlpha, WritesColoursAndDropsOtherFontTags) {
  // There is no tag for going back to an earlier colour, so closing an inner colour writes the
  // outer one again. A font tag without a usable colour writes nothing but still has to be paired
  // with its closing tag: in the second case, d returns to red and the next closing tag changes
  // nothing. A note in braces takes in the tags that follow it, but is not added to the block
  // before it.
  for (const auto& [markup, tags] : Rewrites{
           {u"<font color=\"red\">a <FONT COLOR='#0000ff'>b</FONT> c</font>",
            uR"({\c&H0000FF&}a {\c&HFF0000&}b{\c&H0000FF&} c{\c})"},
           {u"<font color=\"red\">a<font face=\"x\">b<font color=\"blue\">c</font>d</font>e</font>",
            uR"({\c&H0000FF&}ab{\c&HFF0000&}c{\c&H0000FF&}de{\c})"},
           {u"<font face=\"Arial\" size=\"9\">a</font><font color=\"#nothing\">b</font>", u"ab"},
           {u"<I>x</I></font>", uR"({\i1}x{\i0})"},
           {u"{a note}{\\fs20}x{\\fs20}{a note}", uR"({a note\fs20}x{\fs20}{a note})"},
       }) {
    EXPECT_EQ(Ssa::MarkupToOverrideTags(markup), tags);
  }
}

// As the ASS tags are defined: each tag of a block counts, and what only looks like a tag is none.
TEST(SubStationAlpha, ReadsOverrideTagsOneByOne) {
  // A bold or colour tag without a value ends what is open. The first alignment moves to the
  // front, with the older a6 read as an8, and a later one stays where it stands. Tags that merely
  // begin like known ones, values out of range and the contents of a \t animation are kept as they
  // are.
  for (const auto& [tags, markup] : Rewrites{
           {uR"({\i1\b1}Both{\b0\i0})", u"<i><b>Both</b></i>"},
           {uR"(a\Nb\nc\hd)", u"a\r\nb\r\nc\\hd"},
           {uR"({\b1}a{\b}{\u1}b)", u"<b>a</b><u>b</u>"},
           {uR"({\i1}a{\r}b)", u"<i>a</i>{\\r}b"},
           {uR"(x{\a6}y{\an2})", u"{\\an8}xy{\\an2}"},
           {uR"({\1c&HFF0000&}a{\c&H00ff00&}b{\c}c)",
            u"<font color=\"#0000FF\">a</font><font color=\"#00FF00\">b</font>c"},
           {uR"({\c&HFF&\i1}x)", u"<font color=\"#FF0000\"><i>x</i></font>"},
           {uR"({\c}{\3c&HFF&}x)", uR"({\c}{\3c&HFF&}x)"},
           {uR"({\iclip(0,0,9,9)\bord2\be1\shad3\i2\c&Hzz&\an0\pos(1,2)\p1a}x)",
            uR"({\iclip(0,0,9,9)\bord2\be1\shad3\i2\c&Hzz&\an0\pos(1,2)\p1a}x)"},
           {uR"({\t(0,500,\i1\c&HFF&)}x{\fs20)", uR"({\t(0,500,\i1\c&HFF&)}x{\fs20)"},
       }) {
    EXPECT_EQ(Ssa::OverrideTagsToMarkup(tags), markup) << wideToString(tags);
  }
}

// Hundredths, as the format counts them, unless the fraction has three digits or more.
TEST(SubStationAlpha, ReadsTheFractionOfATime) {
  // One digit counts as hundredths too, so .5 is 50 ms, while .4567 is cut to 456 ms.
  const std::pair<WideString, double> cases[] = {
      {u"0:00:01.50", 1500}, {u"0:00:01.500", 1500},     {u"0:00:01.5", 1050},
      {u"0:00:01.05", 1050}, {u"1:02:03.4567", 3723456}, {u"0:00:-1.-50", -1500}};
  for (const auto& [text, ms] : cases) {
    EXPECT_EQ(Ssa::ReadTimeCode(text).value().Milliseconds, ms) << wideToString(text);
  }
  EXPECT_FALSE(Ssa::ReadTimeCode(u"0:00:01"));
}

// What other formats show of a script, as version 4+ renderers show it.
class SsaToOtherFormats : public testing::Test {
 protected:
  // Converts the script into the scratch folder and returns the file written there under the given
  // name. A failed conversion is recorded, but the read is still tried.
  std::string Convert(TextView formatName, std::string_view outputName) {
    EXPECT_EQ(mivoConvertCC(input, WideString(formatName), folder.Path("out")), kConverted);
    return folder.Read(outputName);
  }

  // Must be declared before the input, whose initializer writes into this folder; members are
  // initialized in the order of their declaration.
  ScratchFolder folder;
  // The events are, in order: positioned and fading text, a comment, a picture, a drawing in the
  // middle of a word, a line that is nothing but a drawing, and karaoke timing with italics left
  // open.
  WideString input = folder.Write(
      "in.ssa",
      "[Script Info]\nScriptType: v4.00+\n\n[Events]\n"
      "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
      R"(Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,{\pos(10,20)\fad(100,200)}Fading{\fs30} big\hword)"
      "\n"
      R"(Comment: 0,0:00:02.00,0:00:03.00,Default,,0,0,0,,Cut this line)"
      "\nPicture: 0,0:00:02.00,0:00:03.00,Default,,0,0,0,,logo.bmp\n"
      R"(Dialogue: 0,0:00:03.00,0:00:04.00,Default,,0,0,0,,Type with draw{\p1}m 5 0 l 5 10 l 15 -10 l 15 0{\p0}ing)"
      "\n"
      R"(Dialogue: 0,0:00:04.00,0:00:05.00,Default,,0,0,0,,{\pos(363,213)\an7\p1}m 0 0 l -82 166 11 259 213 232)"
      "\n"
      R"(Dialogue: 0,0:00:05.00,0:00:06.500,Default,,0,0,0,,{\an8\k20}Ka{\k30}ra{\k40}o{\i1}ke)"
      "\n\n[Fonts]\nfontname: film_0.ttf\n!Pa;2+E]CO8=!\n\n[Graphics]\nfilename: logo.bmp\n");
};

TEST_F(SsaToOtherFormats, SubRipShowsOnlyTheWords) {
  // The comment, the picture and the pure drawing give no cue, and the rest are numbered without
  // gaps. The hard space becomes a plain one, and taking out the drawing joins draw and ing. Of
  // the tags, only the top position and the italics remain.
  EXPECT_EQ(Convert(u"SubRip", "out.srt"),
            "1\r\n00:00:01,000 --> 00:00:02,000\r\nFading big word\r\n\r\n"
            "2\r\n00:00:03,000 --> 00:00:04,000\r\nType with drawing\r\n\r\n"
            "3\r\n00:00:05,000 --> 00:00:06,500\r\n{\\an8}Karao<i>ke</i>\r\n\r\n");
}

TEST_F(SsaToOtherFormats, XmlShowsNoDrawing) {
  const std::string xml = Convert(u"Timed Text 1.0", "out.xml");
  EXPECT_NE(xml.find(">Type with drawing<"), std::string::npos) << xml;
  // Covers the coordinates of both drawings, the comment and the override tags, which must not
  // turn up anywhere in the document.
  for (const char* hidden : {"m 5 0", "m 0 0", "Cut", "pos(", "fs30", "\\h", "\\k"}) {
    EXPECT_EQ(xml.find(hidden), std::string::npos) << hidden;
  }
}

TEST_F(SsaToOtherFormats, SubStationAlphaKeepsItAll) {
  const std::string script = Convert(u"Sub Station Alpha", "out.ssa");
  const std::string event = "0000,0000,0000,!Effect,";
  // Alignment moves to the front of its block, so an7 now comes before pos, and the open italics
  // are closed at the end. Otherwise the tags come back as they were.
  for (const std::string& kept :
       {"Dialogue: Marked=0,0:00:01.00,0:00:02.00,Default,NTP," + event +
            R"({\pos(10,20)\fad(100,200)}Fading{\fs30} big\hword)",
        "Comment: Marked=0,0:00:02.00,0:00:03.00,Default,NTP," + event + "Cut this line",
        event + R"(Type with draw{\p1}m 5 0 l 5 10 l 15 -10 l 15 0{\p0}ing)",
        event + R"({\an7\pos(363,213)\p1}m 0 0 l -82 166 11 259 213 232)",
        event + R"({\an8\k20}Ka{\k30}ra{\k40}o{\i1}ke{\i0})"}) {
    EXPECT_NE(script.find(kept), std::string::npos) << kept << "\n" << script;
  }
  // The name stands both in the Picture event and in the Graphics section, so neither may reach
  // the new script.
  EXPECT_EQ(script.find("logo"), std::string::npos);
}

}  // namespace
}  // namespace mivo::test
