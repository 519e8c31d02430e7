/*
 * Tests two dialects of SAMI: Sami writes bare attributes and no closing tags, SamiModern quotes
 * and closes them. A caption states only its start, so its end comes from a later block, and the
 * writer adds a block with &nbsp; where the screen has to clear. Class can name a language and ID
 * a colour rule, and the reader looks both up in the style sheet.
 */
#include "formats/text/sami.h"

#include "support/converted_file.h"
#include "support/formats.h"

namespace mivo::test {
namespace {

// Cuts off the header. The file needs at least one caption, as substr throws when find returns
// npos.
std::string Body(const std::string& file) { return file.substr(file.find("<SYNC")); }

Subtitle ColoredFilm() {
  Subtitle subtitle =
      MakeSubtitle({{0, 1000, u" <i>a</i>\r\nb "}, {1000.6, 3000, u"c"}, {2999, 4000, u"d"}});
  // The empty colour writes no ID at all, red its name, and a colour outside the header's rules an
  // ID without a name.
  subtitle.Paragraphs[0].FontColor = Color::Empty;
  subtitle.Paragraphs[1].FontColor = Color::Red;
  subtitle.Paragraphs[2].FontColor = Color::FromArgb(0xFF123456);
  return subtitle;
}

TEST(Sami, WritesItsHeader) {
  EXPECT_EQ(Write<Sami>(Cues{}, u"_LANGUAGE-STYLE_"),
            "<SAMI>\r\n\r\n<HEAD>\r\n<TITLE>_LANGUAGE-STYLE_</TITLE>\r\n\r\n<SAMIParam>\r\n"
            "  Metrics {time:ms;}\r\n  Spec {MSFT:1.0;}\r\n</SAMIParam>\r\n\r\n"
            "<STYLE TYPE=\"text/css\">\r\n<!--\r\n  P { font-family: Arial; font-weight: normal; "
            "color: white; background-color: black; text-align: center; }\r\n"
            "  #Black {color: black;}\r\n  #Blue {color: blue;}\r\n  #Cyan {color: cyan;}\r\n"
            "  #Green {color: green;}\r\n  #Red {color: red;}\r\n  #Magenta {color: magenta;}\r\n"
            "  #Yellow {color: yellow;}\r\n"
            "  .ENUSCC { name: %English; lang: en-US; SAMIType: CC; }\r\n-->\r\n</STYLE>\r\n\r\n"
            "</HEAD>\r\n\r\n<BODY>\r\n\r\n"
            "<-- Open play menu, choose Captions and Subtiles, On if available -->\r\n"
            "<-- Open tools menu, Security, Show local captions when present -->\r\n\r\n"
            "</BODY>\r\n</SAMI>");
}

TEST(Sami, ClearsACaptionUnlessTheNextReplacesIt) {
  // The first caption ends at 1000 and the next starts at 1001, rounded from 1000.6, so nothing is
  // cleared between them. The second ends at 3000, later than the next start of 2999, and its
  // clearing block is written although it then stands out of order.
  EXPECT_EQ(Body(Write<Sami>(ColoredFilm())),
            "<SYNC Start=0><P Class=ENUSCC><i>a</i><br>b\r\n"
            "<SYNC Start=1001><P Class=ENUSCC ID = Red>c\r\n"
            "<SYNC Start=3000><P Class=ENUSCC>&nbsp;\r\n"
            "<SYNC Start=2999><P Class=ENUSCC ID = >d\r\n"
            "<SYNC Start=4000><P Class=ENUSCC>&nbsp;\r\n</BODY>\r\n</SAMI>");
  EXPECT_EQ(Body(Write<SamiModern>(ColoredFilm())),
            "<SYNC Start=\"0\"><P Class=\"ENUSCC\"><i>a</i><br />b</P></SYNC>\r\n"
            "<SYNC Start=\"1001\"><P Class=\"ENUSCC\" ID = \"Red\">c</P></SYNC>\r\n"
            "<SYNC Start=\"3000\"><P Class=\"ENUSCC\">&nbsp;</P></SYNC>\r\n"
            "<SYNC Start=\"2999\"><P Class=\"ENUSCC\" ID = \"\">d</P></SYNC>\r\n"
            "<SYNC Start=\"4000\"><P Class=\"ENUSCC\">&nbsp;</P></SYNC>\r\n</BODY>\r\n</SAMI>");
}

TEST(Sami, LeavesClosersInCapitalsToTheModernFormat) {
  const Cues cues = {{5, 1005, u"a"}};
  EXPECT_EQ(Read<Sami>("<sYnc start=5><p>a</p></sync>"), cues);
  // In capitals the closers make Sami leave the file to SamiModern.
  EXPECT_FALSE(Load<Sami>("<SYNC Start=5><P>a</P></SYNC>"));
  EXPECT_EQ(Read<SamiModern>("<SYNC Start=5><P>a</P></SYNC>"), cues);
  // SYNCH merely begins like SYNC and starts no block.
  EXPECT_FALSE(Load<SamiModern>("<SAMI><SYNCH Start=5><P>a<s"));
}

TEST(Sami, EndsEachCaptionAtTheNextStart) {
  // The block whose Start has no value takes over 300 from the block before it. The empty block at
  // 400 ends c without making a cue. The last caption has no next start and gets 2000 ms for its
  // 30 characters.
  EXPECT_EQ(Read<Sami>("<SYNC  Start=\"100\"><P>a<SYNC\nStart = '200'><P>b"
                       "<SYNC Encrypted=\"true\" Start=300><P>&nbsp;<SYNC Start><P>c"
                       "<SYNC Start=400><P><SYNC Start=0><P>d"
                       "<SYNC Start=5000000000><P>thirty characters take 2000 ms"),
            (Cues{{100, 200, u"a"},
                  {200, 300, u"b"},
                  {300, 400, u"c"},
                  {0, 5e9, u"d"},
                  {5e9, 5e9 + 2000, u"thirty characters take 2000 ms"}}));
  EXPECT_EQ(Read<Sami>("<sync start=1><p>a<sync start=2><p>&nbsp;\n</body>\n</sami>"),
            (Cues{{1, 2, u"a"}}));
  EXPECT_EQ(Read<Sami>("<sync start=1><p>a<sync start=2><p><body>"), (Cues{{1, 2, u"a"}}));
}

TEST(Sami, CleansTheCaptionText) {
  // Only br breaks a line here; newlines and runs of blanks become one blank. References are
  // decoded in the text but not inside the font tag, and a < that starts no tag stays text.
  const std::pair<std::string, WideString> cases[] = {
      {"\n<P>one\ntwo  \n\n three</P>\n</SYNC>", u"one two three"},
      {"<P>a <BR> b<br />\nc<bR clear=all>d<br", u"a\r\nb\r\nc\r\nd"},
      {"<P>a&NBSP; b\u00A0c &lt;&amp;", u"a b c <&"},
      {"<P><font face=\"&amp;\">&quot;</font><u x=&amp;>", u"<font face=\"&amp;\">\"</font><u>"},
      {"no P <i>element</i>", u"no P <i>element</i>"},
      {"<3 you</SYNC>", u"<3 you"}};
  for (const auto& [block, text] : cases) {
    EXPECT_EQ(Read<SamiModern>("<SYNC Start=1>" + block + "<SYNC Start=2>"), (Cues{{1, 2, text}}));
  }
}

TEST(Sami, DecodesEveryCharacterReference) {
  // Decoding runs once, so &amp;nbsp; gives the literal &nbsp; and no blank. Number 146 is read as
  // its Windows-1252 character, U+2019, and &copy works without a semicolon.
  EXPECT_EQ(Read<Sami>("<SYNC Start=1><P>It&#39;s &#x3E; &eacute;t&eacute; &#146;&copy &amp;nbsp;"
                       "<SYNC Start=2><P>&nbsp;"),
            (Cues{{1, 2, u"It's > \u00E9t\u00E9 \u2019\u00A9 &nbsp;"}}));
}

TEST(Sami, KeepsTheCommonMarkupAndTheWordsOfOtherTags) {
  // A second P of the same class, whatever its letter case, adds a line, while one of another
  // class is left out. DIV breaks the line too, but its end and the P after it give one break, not
  // two.
  const std::pair<std::string, WideString> cases[] = {
      {"<i>Hello</i>", u"<i>Hello</i>"},
      {"<P Class=EN><SPAN Style=\"color:red\">A</SPAN> <DIV>b</DIV><P Class=en>c", u"A\r\nb\r\nc"},
      {"<P Class=ENCC><I>Hi</I> <B>you</B><P Class=FRCC>Salut<br>toi", u"<i>Hi</i> <b>you</b>"},
      {"<!-- note -->x<FONT color=red>y</FONT>", u"x<font color=red>y</font>"}};
  for (const auto& [block, text] : cases) {
    EXPECT_EQ(Read<Sami>("<SYNC Start=1>" + block + "<SYNC Start=2><P>&nbsp;"),
              (Cues{{1, 2, text}}))
        << block;
  }
}

TEST(Sami, ReadsTheLanguageOfTheFirstClassOnly) {
  // FRCC stands first in the style sheet, but the body uses ENCC first, and that decides.
  const std::string style =
      "<SAMI><STYLE>P {} .FRCC {Name: French; lang: fr-FR;} .ENCC {lang: en-US;} .X {}</STYLE>";
  const std::string body =
      "<SYNC Start=1000><P Class=ENCC>Hello<SYNC Start=1000><P Class=FRCC>Bonjour"
      "<SYNC Start=2000><P Class=FRCC>&nbsp;<SYNC Start=2500><P Class=encc>&nbsp;"
      "<SYNC Start=3000><P>Both<SYNC Start=3500><P Class=X>Other"
      "<SYNC Start=4000><P Class=FRCC>Fin<SYNC Start=5000><P Class=ENCC>&nbsp;";
  // Hello runs past the French clearing at 2000 to the one at 2500, whose class matches without
  // regard to case. Both has no class and X declares no language, so they stay. Fin is French: it
  // is left out and does not end Other at 4000.
  EXPECT_EQ(Read<Sami>(style + body),
            (Cues{{1000, 2500, u"Hello"}, {3000, 3500, u"Both"}, {3500, 5000, u"Other"}}));
  // Without rules that declare them, classes are no languages.
  EXPECT_EQ(Read<Sami>(body), (Cues{{1000, 1000, u"Hello"},
                                    {1000, 2000, u"Bonjour"},
                                    {3000, 3500, u"Both"},
                                    {3500, 4000, u"Other"},
                                    {4000, 5000, u"Fin"}}));
}

// Only the rules after the style element's start tag count, and of them only the classes; the
// rule for P is one for an element.
TEST(Sami, FindsTheRulesOfTheStyleSheetByTheirNames) {
  // Starts by closing the comment and the style element that each case opens.
  const std::string body =
      "--></STYLE></HEAD><BODY><SYNC Start=1000><P Class=ENUSCC ID=Red>Hello"
      "<SYNC Start=1000><P Class=FRFRCC>Bonjour<SYNC Start=2000><P Class=ENUSCC>&nbsp;"
      "<SYNC Start=2000><P Class=FRFRCC>&nbsp;</BODY></SAMI>";
  const std::string hello = "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n";
  // The last case has rules without lang, so neither class is a language and both captions are
  // read in turn.
  const std::pair<std::string, std::string> cases[] = {
      {"<STYLE TYPE=\"text/css\"><!-- .ENUSCC {lang: en-US;} .FRFRCC {lang: fr-FR;} ", hello},
      {"<STYLE TYPE=\"text/css\"><!-- P {color: white;} .ENUSCC {lang: en-US;} .FRFRCC {lang: "
       "fr-FR;} ",
       hello},
      {"<STYLE><!-- .ENUSCC {lang: en-US;} P {} .FRFRCC {lang: fr-FR;} ", hello},
      {"<STYLE TYPE=\"text/css\"><!-- .ENUSCC {} .FRFRCC {} ",
       "1\r\n00:00:01,000 --> 00:00:01,000\r\nHello\r\n\r\n"
       "2\r\n00:00:01,000 --> 00:00:02,000\r\nBonjour\r\n\r\n"}};
  for (const auto& [style, file] : cases) {
    EXPECT_EQ(ConvertedFile("<SAMI><HEAD>" + style + body, u"SubRip"), file) << style;
  }
  const std::string red =
      "<STYLE TYPE=\"text/css\"><!-- #Red {color: red;} .ENUSCC {lang: en-US;} ";
  // The colour has to get through a whole conversion: the ID is looked up on reading and written
  // again by name.
  EXPECT_NE(ConvertedFile("<SAMI><HEAD>" + red + body, u"SAMI")
                .value()
                .find("<SYNC Start=1000><P Class=ENUSCC ID = Red>Hello\r\n"),
            std::string::npos);
}

TEST(Sami, EscapesWhatItsReaderWouldTakeForMarkup) {
  // The text holds &amp; literally, so its ampersand is escaped once more and comes back
  // unchanged. The i tags stay, loose signs are escaped, and a lone \n or \r returns as \r\n.
  const Cues cues = {{0, 1000, u"Tom &amp; Jerry: 1 < 2 & <i>3 > 2</i>\nnext\rlast"}};
  EXPECT_EQ(Body(Write<Sami>(cues)),
            "<SYNC Start=0><P Class=ENUSCC>Tom &amp;amp; Jerry: 1 &lt; 2 &amp; <i>3 &gt; 2</i>"
            "<br>next<br>last\r\n<SYNC Start=1000><P Class=ENUSCC>&nbsp;\r\n</BODY>\r\n</SAMI>");
  EXPECT_EQ(Body(Write<SamiModern>(cues)),
            "<SYNC Start=\"0\"><P Class=\"ENUSCC\">Tom &amp;amp; Jerry: 1 &lt; 2 &amp; "
            "<i>3 &gt; 2</i><br />next<br />last</P></SYNC>\r\n<SYNC Start=\"1000\">"
            "<P Class=\"ENUSCC\">&nbsp;</P></SYNC>\r\n</BODY>\r\n</SAMI>");
  const Cues back = {{0, 1000, u"Tom &amp; Jerry: 1 < 2 & <i>3 > 2</i>\r\nnext\r\nlast"}};
  EXPECT_EQ(Read<Sami>(Write<Sami>(cues)), back);
  EXPECT_EQ(Read<SamiModern>(Write<SamiModern>(cues)), back);
}

TEST(Sami, ReadsClassesAndTheColoursOfTheirRules) {
  // EN-US is cut to EN, and the ID a finds #A. #B lists its background first, which must not pass
  // for the text colour. A missing rule or one without colours gives white on black, whatever P
  // says, and values that cannot be read give black on white.
  const Subtitle subtitle =
      Load<Sami>(
          "<SAMI><STYLE>P {color: green;} #Plain {} .ENCC {lang: en-US;} #A {color: red} "
          "#Odd {color: ?; "
          "background-color: ?;} #B {background-color: #0000FF; color: yellow;}</STYLE>"
          "<SYNC Start=1><P Class=EN-US ID=Plain>a<SYNC Start=2><P CLASS='En2' ID = \"a\">b"
          "<SYNC Start=3><P ID=Odd>c<SYNC Start=4><P ID=B>d<SYNC Start=5><P ID=None>e")
          .value();
  std::vector<std::tuple<WideString, Color, Color>> styles;
  for (const Paragraph& cue : subtitle.Paragraphs) {
    styles.emplace_back(cue.StyleName, cue.FontColor, cue.BackgroundColor);
  }
  EXPECT_EQ(styles, (decltype(styles){{u"EN", Color::White, Color::Black},
                                      {u"En2", Color::Red, Color::Black},
                                      {u"", Color::Black, Color::White},
                                      {u"", Color::Yellow, Color::Blue},
                                      {u"", Color::White, Color::Black}}));
}

}  // namespace
}  // namespace mivo::test
