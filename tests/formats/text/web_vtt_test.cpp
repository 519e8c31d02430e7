#include "formats/text/web_vtt.h"

#include "support/converted_file.h"
#include "support/encodings.h"
#include "support/formats.h"
#include "support/scratch_folder.h"

namespace mivo::test {
namespace {

// The W3C WebVTT parser's timestamps: minutes and seconds of two digits below 60, the hours of a
// first field that is no minute, and three digits after the point. A timing line with any other
// time drops its cue.
TEST(WebVTT, ReadsTimesAsTheW3cParserDoes) {
  const std::pair<std::string, std::optional<Cue>> cases[] = {
      {"00:00:03.000 --> 00:00:04.000 size:50%", Cue{3000, 4000}},
      {"00:03.500 --> 00:04.000 1", Cue{3500, 4000}},
      {"00:03.500\t-->\t00:04.000", Cue{3500, 4000}},
      {"\f00:03.500\f-->\f00:04.000", Cue{3500, 4000}},
      {"01:02.500-->01:01:04.000", Cue{62500, 3664000}},
      {"00:00:03.000 --> 00:04.000", Cue{3000, 4000}},
      {"01:02.500 -->01:04.000", Cue{62500, 64000}},
      {"1:00:00.000 --> 600:00:00.000", Cue{3600000, 2160000000}},
      {"60:00:00.000 --> 99:59:59.999", Cue{216000000, 359999999}},
      {"00:07.789 --> 00:08.7890", std::nullopt},
      {"00:09.789 --> 00:10.78", std::nullopt},
      {"00:00:03.00 --> 00:00:04.000", std::nullopt},
      {"00:00:03 --> 00:00:04.000", std::nullopt},
      {"00:00:03,000 --> 00:00:04,000", std::nullopt},
      {"00:60.000 --> 01:01.000", std::nullopt},
      {"00:00:03.000 --> 00:60:00.000", std::nullopt},
      {"60:00.000 --> 61:00.000", std::nullopt},
      {"100:00.000 --> 100:01.000", std::nullopt},
      {"3:04.000 --> 3:05.000", std::nullopt},
      {"00:3:04.000 --> 00:03:05.000", std::nullopt},
      {"00:00:-1.-500 --> 00:00:04.000", std::nullopt},
      {"-00:00:03.000 --> 00:00:04.000", std::nullopt},
      {"1:2:3:4.5 --> 00:04.000", std::nullopt},
      {"00:00:03.000\v-->\v00:00:04.000", std::nullopt},
      {"\v00:00:03.000 --> 00:00:04.000", std::nullopt}};
  for (const auto& [line, cue] : cases) {
    Cues expected = {{1000, 2000, u"a"}};
    if (cue) expected.push_back({cue->StartMs, cue->EndMs, u"b"});
    EXPECT_EQ(Read<WebVTT>("WEBVTT\n\n00:01.000 --> 00:02.000\na\n\n" + line + "\nb"), expected)
        << line;
  }
}

// Blank lines before the signature, which editors leave, change nothing; nor does a byte-order
// mark before them. In every encoding.
TEST(WebVTT, IsWebVttAfterBlankLines) {
  const std::u16string file =
      u"WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nTom &amp; Jerry <c.red>x</c>\n\n"
      u"00:00:03.000 --> 00:00:04.000\n<v Bob>Hi &lt;3\n";
  const std::string subRip =
      "1\r\n00:00:01,000 --> 00:00:02,000\r\nTom & Jerry x\r\n\r\n"
      "2\r\n00:00:03,000 --> 00:00:04,000\r\nHi <3\r\n\r\n";
  for (const std::u16string before : {u"", u"\n", u"\r\n\r\n", u" \n", u"\t \r\n\n"}) {
    for (const std::string& bytes : EachUnicodeEncoding(before + file)) {
      EXPECT_EQ(ConvertedFile(bytes, u"SubRip"), subRip) << testing::PrintToString(bytes);
    }
  }
}

TEST(WebVTT, DropsAllButTheCues) {
  const Subtitle subtitle =
      Load<WebVTT>(
          "WEBVTT\nKind: captions\n\n00:01.000 --> 00:02.000\n  WEBVTT \n \na --> b\n\n"
          "NOTE a comment\n\n2\n00:03.000 --> 00:04.000\nEnd")
          .value();
  EXPECT_EQ(CuesOf(subtitle), (Cues{{1000, 2000, u"WEBVTT"}, {3000, 4000, u"End"}}));
  EXPECT_EQ(subtitle.HeaderText, u"WEBVTT");
}

// The cue text parsing rules of the W3C WebVTT standard, section 6.4.
TEST(WebVTT, ReadsCueTextAsTheWebVttRulesHaveIt) {
  const std::pair<std::string, WideString> cases[] = {
      {"Tom &amp; Jerry &lt;3 &gt;", u"Tom & Jerry <3 >"},
      {"&nbsp;&#169;&#xA9;&copy;&lrm;", u"\u00A0\u00A9\u00A9\u00A9\u200E"},
      {"<c.yellow.bg_blue>Hi</c> <v Roger>there</v> <v.loud Ann>you</v>", u"Hi there you"},
      {"<lang fr>oui</lang>, <ruby>漢<rt>kan</rt></ruby> <00:00:12.000>later",
       u"oui, 漢(kan) later"},
      {"<i.loud>a</i> <b>b</b> <u>c</u> <span>d</span> <I>e</I>",
       u"<i>a</i> <b>b</b> <u>c</u> d e"},
      {"<b><i>open</b> still", u"<b><i>open still</i></b>"},
      {"1 < 2 & 3 > 2", u"1  2"},
      {"<font color=\"red\">r</font> <rt>t</rt>", u"<font color=\"red\">r</font> t"},
      {"a <i", u"a <i></i>"}};
  for (const auto& [text, cue] : cases) {
    EXPECT_EQ(Read<WebVTT>("WEBVTT\n\n00:01.000 --> 00:02.000\n" + text), (Cues{{1000, 2000, cue}}))
        << text;
  }
}

// The W3C WebVTT parsing rules: a line with "-->" ends a cue's text, and is a timing line or
// begins a block that is dropped.
TEST(WebVTT, EndsTheCueTextAtAnArrow) {
  const std::string twoCues =
      "1\r\n00:00:01,000 --> 00:00:02,000\r\ntext0\r\n\r\n"
      "2\r\n00:00:02,000 --> 00:00:03,000\r\ntext1\r\n\r\n";
  const std::pair<std::string, std::string> cases[] = {
      {"text0\nfoo-->\n00:00:02.000 --> 00:00:03.000\ntext1", twoCues},
      {"text0\nfoo --> bar\nlost\n\n00:02.000 --> 00:03.000\ntext1", twoCues},
      {"text0\n00:02.000 --> 00:03.000\ntext1", twoCues},
      {"text0\n00:02.000 --> 00:03.000 line:0\ntext1\nx --> \n",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\ntext0\r\n\r\n"
       "2\r\n00:00:02,000 --> 00:00:03,000\r\n{\\an8}text1\r\n\r\n"},
      {"a --&gt; b", "1\r\n00:00:01,000 --> 00:00:02,000\r\na --> b\r\n\r\n"}};
  for (const auto& [text, file] : cases) {
    EXPECT_EQ(ConvertedFile("WEBVTT\n\n00:00:01.000 --> 00:00:02.000\n" + text, u"SubRip"), file)
        << text;
  }
}

// As the W3C WebVTT rules read a file, a line ends at CR LF, CR or LF, so LF CR is two line ends
// and the empty line between them ends the cue text. In every encoding.
TEST(WebVTT, TakesLfCrForTwoLineEnds) {
  const std::u16string file =
      u"WEBVTT\n\n00:00:01.000 --> 00:00:02.000\ntext1\r\ntext2\n\rlfcr\r"
      u"00:00:03.000 --> 00:00:04.000\ntext3\n\r4\r\n00:00:05.000 --> 00:00:06.000\rtext5";
  const std::string subRip =
      "1\r\n00:00:01,000 --> 00:00:02,000\r\ntext1\r\ntext2\r\n\r\n"
      "2\r\n00:00:03,000 --> 00:00:04,000\r\ntext3\r\n\r\n"
      "3\r\n00:00:05,000 --> 00:00:06,000\r\ntext5\r\n\r\n";
  for (const std::string& bytes : EachUnicodeEncoding(file)) {
    EXPECT_EQ(ConvertedFile(bytes, u"SubRip"), subRip);
  }
}

// Text without ruby shows an annotation after its base, in parentheses.
TEST(WebVTT, ReadsRubyAsItsBaseAndTheAnnotationInParentheses) {
  const std::pair<std::string, std::string> cases[] = {
      {"<ruby>左<rt>ひだり</rt></ruby>に", "左(ひだり)に"},
      {"<ruby.x>漢<rt.y>かん</rt>字<rt>じ</rt></ruby>", "漢(かん)字(じ)"},
      {"<ruby>左<rt>ひだり</ruby>に", "左(ひだり)に"},
      {"<i><ruby>左<rt>ひだり", "<i>左(ひだり)</i>"},
      {"<ruby>左<rt>ひ<rt>だり</rt></ruby>", "左(ひだり)"},
      {"左<rt>ひだり</rt>に", "左ひだりに"}};
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(ConvertedFile("WEBVTT\n\n00:01.000 --> 00:02.000\n" + text, u"SubRip"),
              "1\r\n00:00:01,000 --> 00:00:02,000\r\n" + shown + "\r\n\r\n")
        << text;
  }
}

TEST(WebVTT, ReadsThePlaceFromTheCueSettings) {
  const std::pair<std::string, WideString> cases[] = {
      {"line:0", u"{\\an8}"},
      {"line:-1", u""},
      {"line:10%", u"{\\an8}"},
      {"line:50%,center align:left", u"{\\an4}"},
      {"line:90%,end align:end", u"{\\an3}"},
      {"position:10% align:center", u"{\\an1}"},
      {"align:left position:50%", u""},
      {"line:auto position:95%,line-right align:right", u"{\\an3}"},
      {"line:abc line:101% position:-5% align:justify vertical:rl size:50% line: :0", u""}};
  for (const auto& [settings, tag] : cases) {
    EXPECT_EQ(Read<WebVTT>("00:01.000 --> 00:02.000 " + settings + "\nx"),
              (Cues{{1000, 2000, tag + u"x"}}))
        << settings;
  }
}

TEST(WebVTT, StatesThePlaceInCueSettingsAndEscapesTheText) {
  EXPECT_EQ(Write<WebVTT>(Cues{{0, 1000, u"{\\an8}1 < 2 & 3 > 2"},
                               {1000, 2000, u"{\\an4}Tom &amp; <I>Jerry</I> -->"},
                               {2000, 3000, u"{\\an3}<font color=\"red\">x</font> {\\an5}"}}),
            "WEBVTT\r\n\r\n00:00:00.000 --> 00:00:01.000 line:0\r\n1 &lt; 2 &amp; 3 &gt; 2\r\n"
            "\r\n\r\n00:00:01.000 --> 00:00:02.000 line:50%,center position:0% align:left\r\n"
            "Tom &amp;amp; <i>Jerry</i> --&gt;\r\n\r\n\r\n"
            "00:00:02.000 --> 00:00:03.000 position:100% align:right\r\n"
            "<font color=\"red\">x</font> {\\an5}");
}

TEST(WebVTT, ReadsBackEachPlaceAndEachMark) {
  for (char16_t key = u'1'; key <= u'9'; ++key) {
    const WideString place = key == u'2' ? WideString() : WideString(u"{\\an") + key + u'}';
    const Cues cues = {{0, 1000, place + u"<i>1 < 2</i> & &amp; 3 > 2 <b>"}};
    EXPECT_EQ(Read<WebVTT>(Write<WebVTT>(cues)),
              (Cues{{0, 1000, place + u"<i>1 < 2</i> & &amp; 3 > 2 <b></b>"}}));
  }
}

TEST(WebVTT, WritesItsOwnSpacing) {
  EXPECT_EQ(
      Write<WebVTT>(Cues{{-1500, 1000, u"A"}, {1000, 2000, u"B\r\n\r\nC"}, {2000, 3000, u"D"}}),
      "WEBVTT\r\n\r\n00:00:00.000 --> 00:00:01.000\r\nA\r\n\r\n\r\n"
      "00:00:01.000 --> 00:00:02.000\r\nB\r\nC\r\n\r\n00:00:02.000 --> 00:00:03.000\r\nD");
  EXPECT_EQ(Write<WebVTT>(Cues{}), "WEBVTT");
}

// The reader has already left out WebVTT's own elements; what looks like one now is text that the
// file escaped, and other formats get it as it stands.
TEST(WebVTT, HandsOtherFormatsEscapedTagsAsText) {
  const ScratchFolder folder;
  const WideString input = folder.Write(
      "in.vtt", "WEBVTT\n\n00:01.000 --> 00:02.000\n<v A>Hi</v> &lt;v B&gt;&lt;c.red&gt;Yo\n");
  ASSERT_EQ(mivoConvertCC(input, u"SubRip", folder.Path("out")), kConverted);
  EXPECT_EQ(folder.Read("out.srt"),
            "1\r\n00:00:01,000 --> 00:00:02,000\r\nHi <v B><c.red>Yo\r\n\r\n");
}

}  // namespace
}  // namespace mivo::test
