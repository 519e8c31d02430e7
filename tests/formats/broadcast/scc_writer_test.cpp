#include <cfloat>
#include <cmath>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "formats/broadcast/scc.h"
#include "formats/broadcast/scc_layout.h"
#include "support/converted_file.h"
#include "support/formats.h"
#include "util/text.h"

namespace mivo::test {
namespace {

using SccFormat = ScenaristClosedCaptions;

// What the caption line of a cue holds after the commands that open it.
std::string WordsOf(TextView text, Color color = Color::White) {
  Subtitle subtitle = MakeSubtitle({{1000, 3000, WideString(text)}});
  subtitle.Paragraphs[0].FontColor = color;
  const std::string file = Write<SccFormat>(subtitle);
  const std::size_t start = file.find("9429 9429 ") + 10;
  return file.substr(start, file.find('\r', start) - start);
}

// The time codes of the file's lines, those of erase lines with an "x" behind them.
std::string TimesOf(const Cues& cues) {
  const std::string file = Write<SccFormat>(cues);
  std::string times;
  for (std::size_t tab = 0; (tab = file.find('\t', tab + 1)) != std::string::npos;) {
    times += file.substr(tab - 11, 11) + (file[tab + 10] == '\r' ? "x " : " ");
  }
  return times;
}

TEST(SccWriter, WritesAPaintOnCaptionAndItsErasure) {
  const Cues cues = {{1000, 3000, u"Hi"}};
  EXPECT_EQ(Write<SccFormat>(cues),
            "Scenarist_SCC V1.0\r\n\r\n"
            "00:00:00:21\t942c 942c 9429 9429 9476 9476 9723 9723 9120 c8e9\r\n\r\n"
            "00:00:03:00\t942c 942c\r\n\r\n");

  Subtitle red = MakeSubtitle(cues);
  red.Paragraphs[0].FontColor = Color::Red;
  CurrentSettings().SccHeaderTimecodeTag = true;
  CurrentSettings().FrameRate = 25;
  EXPECT_EQ(Write<ScenaristClosedCaptionsDropFrame>(red),
            "Scenarist_SCC V1.0\tP\r\n\r\n"
            "00:00:00;16\t942c 942c 9429 9429 9476 9476 9723 9723 91a8 c8e9\r\n\r\n"
            "00:00:03;00\t942c 942c\r\n\r\n");
}

TEST(SccWriter, KeepsTimeCodesWithinTheDayAndTheSecond) {
  EXPECT_EQ(TimesOf({{100, 980, u"A"}}), "00:00:00:00 00:00:00:29x ");
  // 25 hours of labels at 29.97 take 90,090 s.
  EXPECT_EQ(TimesOf({{-500, 90090000, u"A"}}), "00:00:00:00 01:00:00:00x ");
}

TEST(SccWriter, ErasesACaptionOnlyWhereTheNextOneLeavesTime) {
  const auto withGap = [](double gapMs) {
    return TimesOf({{0, 2000, u"A"}, {2000 + gapMs, 5000, u"B"}});
  };
  // B is the tenth word of its line, which begins nine frames before it.
  EXPECT_EQ(withGap(-1000), "00:00:00:00 00:00:00:21 00:00:05:00x ");
  EXPECT_EQ(withGap(101), "00:00:00:00 00:00:01:24 00:00:05:00x ");
  EXPECT_EQ(withGap(340), "00:00:00:00 00:00:02:01 00:00:05:00x ");
  EXPECT_EQ(withGap(370), "00:00:00:00 00:00:02:00x 00:00:02:02 00:00:05:00x ");
  CurrentSettings().FrameRate = 50;  // a lead of only 180 ms
  EXPECT_EQ(withGap(100), "00:00:00:00 00:00:01:46 00:00:05:00x ");
  EXPECT_EQ(withGap(200), "00:00:00:00 00:00:02:01 00:00:05:00x ");
  EXPECT_EQ(withGap(220), "00:00:00:00 00:00:02:00x 00:00:02:02 00:00:05:00x ");
}

// The frame that a label names, as SMPTE 12M counts: at 29.97 with drop frame, the labels 00 and
// 01 of each minute but every tenth are skipped.
int FrameOfLabel(std::string_view label, int nominalRate, bool dropFrame) {
  const auto field = [label](std::size_t at) {
    return std::stoi(std::string(label.substr(at, 2)));
  };
  const int minutes = field(0) * 60 + field(3);
  const int skipped = dropFrame ? 2 * (minutes - minutes / 10) : 0;
  return (minutes * 60 + field(6)) * nominalRate + field(9) - skipped;
}

// Where the words of each line would end, were they sent one a frame from the line's frame on.
template <typename Format>
void ExpectEachLineAfterTheWordsBefore(const Cues& cues, int nominalRate, bool dropFrame) {
  const std::string file = Write<Format>(cues);
  int frame = 0;
  int lines = 0;
  for (std::size_t tab = 0; (tab = file.find('\t', tab + 1)) != std::string::npos; ++lines) {
    const int begins =
        FrameOfLabel(std::string_view(file).substr(tab - 11, 11), nominalRate, dropFrame);
    EXPECT_GE(begins, frame) << file;
    std::istringstream words(file.substr(tab, file.find('\r', tab) - tab));
    frame = begins + static_cast<int>(std::distance(std::istream_iterator<std::string>(words),
                                                    std::istream_iterator<std::string>()));
  }
  EXPECT_GE(lines, 3);
}

// A decoder takes one word a frame: the next line has to wait for the last word of the one before.
TEST(SccWriter, BeginsEachLineAfterTheWordsOfTheLineBefore) {
  const WideString fourRows =
      u"Thirty-two characters on a row,\r\nthen the same again, for four\r\n"
      u"rows, which take some ninety\r\nwords, and near four seconds.";
  const Cues crowded = {{0, 500, fourRows}, {520, 700, u"Soon"}, {3500, 3600, u"Late"}};
  std::vector<Cues> films = {crowded};
  for (double gapMs = -200; gapMs <= 300; gapMs += 7) {
    films.push_back({{0, 2000, u"A"}, {2000 + gapMs, 5000, u"B"}});
  }
  // Across the minute whose first two labels drop frame skips.
  films.push_back({{58000, 59950, fourRows}, {60000, 60300, u"Soon"}});
  for (const Cues& cues : films) {
    CurrentSettings().FrameRate = 25;
    ExpectEachLineAfterTheWordsBefore<SccFormat>(cues, 25, false);
    CurrentSettings().FrameRate = 29.97;
    ExpectEachLineAfterTheWordsBefore<ScenaristClosedCaptionsDropFrame>(cues, 30, true);
  }
  CurrentSettings().FrameRate = 25;
  EXPECT_EQ(TimesOf(crowded), "00:00:00:00 00:00:03:07 00:00:03:18 00:00:04:04x ");
}

TEST(SccWriter, CentresRowsAndPacksCharacters) {
  const std::pair<TextView, std::string> cases[] = {
      {u"", ""},
      {u"Hello\r\nWorld",
       "94d6 94d6 97a1 97a1 9120 c8e5 ecec ef80 9476 9476 97a1 97a1 9120 57ef f2ec 6480"},
      {u"AB\r\nC\r\n DEFGHIJ \r\nK",
       "13d6 13d6 9723 9723 9120 c1c2  1376 1376 9723 9723 9120 4380 "
       "94d6 94d6 9120 c445 46c7 c849 4a80 9476 9476 9723 9723 9120 cb80"},
      {u"Ñandú", "9476 9476 97a1 97a1 9120 fd61 6e64 e080"},
      {u"ÁxÁ", "9476 9476 97a2 97a2 9120 c180 9220 f8c1 9220"},
      {u"x®€", "9476 9476 97a1 97a1 9120 f880 91b0 45d5 5280"},
      {u"x®☺", "9476 9476 97a2 97a2 9120 f880 91b0 2080"},
      {u"♪♪", "9476 9476 9723 9723 9120 9137 8080 9137"},
      {u"<i>A</i>", "9476 9476 9723 9723 9120 91ae 91ae c180 9120 9120"},
      {u"<i>A\r\nB</i>",
       "94d6 94d6 9723 9723 9120 91ae 91ae c180 9476 9476 9723 9723 9120 91ae 91ae c280 9120 9120"},
      {u"</i>", "9476 9476 97a2 97a2 9120 bc2f e93e"},
      {u"It’s “fine” — ©",
       "94f4 94f4 9120 49f4 a780 9229 7320 a280 92ae e6e9 6ee5 a280 922f 20ad 922a 20e3 92ab"},
      {u"•¦¥", "9476 9476 97a2 97a2 9120 ef80 92ad ec80 1337 d980 13b5"}};
  for (const auto& [text, words] : cases) EXPECT_EQ(WordsOf(text), words);
}

// Where CEA-608 puts the rows that the caption lines paint: the row of each preamble address code,
// and the column after the last cell that the codes up to the next one fill. Only the first of two
// equal control codes acts.
struct PaintedRow {
  int Line;  ///< the caption line, counted from 0
  int Row;
  int EndColumn;
};

std::vector<PaintedRow> PaintedRows(std::string_view file) {
  // By the first byte of a preamble address code, 0x10 to 0x17; bit 0x20 of the second names the
  // row below.
  constexpr int kRowOfFirstByte[] = {11, 1, 3, 12, 14, 5, 7, 9};
  std::vector<PaintedRow> rows;
  std::istringstream lines{std::string(file)};
  int line = -1;
  for (std::string text; std::getline(lines, text);) {
    const std::size_t tab = text.find('\t');
    if (tab == std::string::npos) continue;
    ++line;
    std::istringstream words(text.substr(tab + 1));
    std::string previous;
    for (std::string word; words >> word;) {
      const auto value = static_cast<unsigned>(std::stoul(word, nullptr, 16));
      const unsigned first = value >> 8 & 0x7F;
      const unsigned second = value & 0x7F;
      const bool control = first >= 0x10 && first <= 0x17;
      const bool repeated = control && word == previous;
      previous = control && !repeated ? word : "";
      if (repeated) continue;
      if (control && second >= 0x40) {
        rows.push_back({line, kRowOfFirstByte[first - 0x10] + ((second & 0x20) != 0 ? 1 : 0),
                        (second & 0x10) != 0 ? static_cast<int>(second & 0x0E) * 2 : 0});
      } else if (rows.empty()) {
        continue;
      } else if (first == 0x17 && second >= 0x21 && second <= 0x23) {
        rows.back().EndColumn += static_cast<int>(second) - 0x20;  // a tab offset
      } else if (first == 0x11 && second >= 0x20) {
        ++rows.back().EndColumn;  // a mid-row code or a special character
      } else if (!control) {
        rows.back().EndColumn += (first >= 0x20 ? 1 : 0) + (second >= 0x20 ? 1 : 0);
      }
      // An extended character replaces the one before it; the other commands take no cell.
    }
  }
  return rows;
}

// The words of a cue text, without its tags, a word that a row break hyphenates joined again.
std::vector<std::string> WordsShown(WideString text) {
  for (const TextView tag : {u"<i>", u"</i>", u"-\r\n"}) Utility::ReplaceAllInPlace(text, tag, u"");
  std::istringstream words(krStr_wchar_to_UTF8(text));
  return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

std::string SccOfSubRip(std::string_view text, std::string_view times) {
  const std::optional<std::string> scc =
      ConvertedFile("1\n" + std::string(times) + "\n" + std::string(text) + "\n", u"DVD_SCC");
  return scc.value_or("");
}

// A colour's mid-row code ends italics, and so keeps the cue's colour after them.
TEST(SccWriter, EndsItalicsInTheColourOfTheCue) {
  EXPECT_EQ(WordsOf(u"<i>Hi</i> you", Color::Red),
            "9476 9476 97a1 97a1 91a8 91ae 91ae c8e9 91a8 91a8 2079 ef75");
  EXPECT_EQ(
      WordsOf(u"<i>A\r\nB</i>", Color::Cyan),
      "94d6 94d6 9723 9723 9126 91ae 91ae c180 9476 9476 9723 9723 9126 91ae 91ae c280 9126 9126");
}

TEST(SccWriter, SendsNoMarkupToAir) {
  EXPECT_EQ(WordsOf(u"{\\an8}<font color=\"red\"><b>Not too long</b> <I>to fit</I></font>"),
            WordsOf(u"Not too long <i>to fit</i>"));
  EXPECT_EQ(Scc::KeepOnlyItalics(u"{sighs} a < b"), u"{sighs} a < b");
}

// A row has 32 cells, and its colour code takes the first. Each line of the cue begins a row.
TEST(SccWriter, FitsEachLineToRowsOf32) {
  const auto repeat = [](TextView text, int count) {
    WideString result;
    while (count-- > 0) result += text;
    return result;
  };
  const WideString row = u"seven77 seven77 seven77 eight88";
  const WideString x32(32, u'x');
  const std::pair<WideString, WideString> cases[] = {
      {repeat(row + u"\r\n", 4), repeat(row + u"\r\n", 3) + row},
      {u"a\r\nb\r\nc\r\nd\r\ne", u"a\r\nb\r\nc\r\nd\r\ne"},
      {u"- This is a long line that needs to be split now\r\n- Short line",
       u"- This is a long line that\r\nneeds to be split now\r\n- Short line"},
      {u"Short\r\n" + repeat(row + u" ", 3) + u"end\r\nx",
       u"Short\r\n" + repeat(row + u"\r\n", 3) + u"end\r\nx"},
      {WideString(40, u'x'), WideString(19, u'x') + u"-\r\n" + WideString(21, u'x')},
      {repeat(row + u" ", 2) + u"end", repeat(row + u"\r\n", 2) + u"end"},
      {repeat(row + u" ", 6), repeat(row + u"\r\n", 5) + row},
      // A word too long for any row is hyphenated where its row is full.
      {u"a " + x32 + u"yy" + repeat(u" b", 20),
       u"a\r\n" + x32.substr(2) + u"-\r\nxxyy" + repeat(u" b", 13) + u"\r\nb" + repeat(u" b", 6)}};
  for (const auto& [text, fitted] : cases) {
    EXPECT_EQ(wideToString(Scc::FitText(text)), wideToString(fitted));
  }
}

// Italic tags are no characters, but the mid-row codes that they become take a cell each.
TEST(SccWriter, BreaksRowsByTheCharactersTheyShow) {
  const TextView text = u"Plain then <i>italic</i> wordsxxx";
  EXPECT_EQ(WordsOf(text),
            "9470 9470 9723 9723 9120 d0ec 61e9 6e20 f468 e56e 2080 91ae 91ae e9f4 61ec e9e3 "
            "9120 9120 20f7 eff2 6473 f8f8 f880");
  const std::string file = Write<SccFormat>(Cues{{1000, 3000, WideString(text)}});
  EXPECT_EQ(Read<SccFormat>(file), (Cues{{1001, 3003, WideString(text)}}));

  const WideString x13(13, u'x');
  const WideString x14(14, u'x');
  const WideString x16(16, u'x');
  const std::pair<WideString, WideString> cases[] = {
      {WideString(text), WideString(text)},
      {u"<i>" + x16 + u" " + x16 + u"</i>", u"<i>" + x16 + u"\r\n" + x16 + u"</i>"},
      {x13 + u" <i>" + x14 + u"</i> " + x16, x13 + u" <i>" + x14 + u"</i>\r\n" + x16},
      {x16 + u" <i>" + x16 + u"</i> " + x16, x16 + u"\r\n<i>" + x16 + u"</i>\r\n" + x16},
      {u"<i>" + WideString(40, u'y') + u"</i>",
       u"<i>" + WideString(19, u'y') + u"-\r\n" + WideString(21, u'y') + u"</i>"},
      // The end of italics would take the cell after the hyphen.
      {u"a b <i>" + WideString(29, u'y') + u"</i>zzz",
       u"a b\r\n<i>" + WideString(28, u'y') + u"-\r\ny</i>zzz"},
      {u"a b " + WideString(29, u'y') + u"<i></i>zzz",
       u"a b\r\n" + WideString(29, u'y') + u"-\r\n<i></i>zzz"}};
  for (const auto& [given, fitted] : cases) {
    EXPECT_EQ(wideToString(Scc::FitText(given)), wideToString(fitted));
  }
  // Nested italics that end in more codes than a row holds still take rows of their own.
  WideString nested = u"ab";
  for (int depth = 0; depth < 35; ++depth) nested = u"<i>" + nested + u"</i>";
  const WideString fittedNested = Scc::FitText(nested);
  int openItalics = 0;
  for (const TextView row : Utility::SplitLines(fittedNested)) {
    EXPECT_LE(Scc::MeasureRow(row, openItalics).Cells, 32U) << wideToString(fittedNested);
  }
  EXPECT_EQ(WordsShown(fittedNested), std::vector<std::string>{"ab"});
  // A decoder shows each row whole: none reaches past the last cell, which would be overwritten.
  for (const TextView full :
       {u"abcdefghijklmnopqrstuvwxyzABCDEF", u"abcdefghijklmnopqrstuvwxyzABCDE",
        u"<i>abc</i> defghijklmnopqrstuvwxyzAB", u"abc <i>def</i> ghi <i>jkl</i> mnopqrstuvw"}) {
    const Cues cue = {{1000, 3000, WideString(full)}};
    EXPECT_EQ(Read<SccFormat>(Write<SccFormat>(cue)),
              (Cues{{1001, 3003, Scc::FitText(WideString(full))}}));
  }
}

// A row holds 32 cells, the colour code that opens it and each italics code among them: a word
// of 32 letters fits on none, and is hyphenated where its row is full. A decoder so shows every
// letter.
TEST(SccWriter, SendsEveryLetterOfAWordTooLongForARow) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  const std::string word = letters + letters + letters + letters.substr(0, 12);
  const std::pair<std::string, std::string> cases[] = {
      {"Oh <i>abcdefghijklmnopqrstuvwxyzabcdef</i>",
       "Oh\r\n<i>abcdefghijklmnopqrstuvwxyzabc-\r\ndef</i>"},
      {"Oh abcdefghijklmnopqrstuvwxyzabcdef", "Oh\r\nabcdefghijklmnopqrstuvwxyzabcd-\r\nef"},
      {"<i>Once</i> upon a time, " + word, "<i>Once</i> upon a time,\r\n" + word.substr(0, 30) +
                                               "-\r\n" + word.substr(30, 30) + "-\r\n" +
                                               word.substr(60)}};
  for (const auto& [text, shown] : cases) {
    const std::optional<std::string> scc =
        ConvertedFile("1\n00:00:01,000 --> 00:00:03,000\n" + text + "\n", u"DVD_SCC");
    ASSERT_TRUE(scc) << text;
    const std::optional<std::string> back = ConvertedFile(*scc, u"SubRip");
    ASSERT_TRUE(back) << *scc;
    // After the number and the time line.
    EXPECT_EQ(back->substr(34), shown + "\r\n\r\n") << *scc;
  }
}

// A cue takes the rows that it needs, at the bottom of the screen, and no row reaches past its
// 32 cells, where a decoder would overwrite the last.
TEST(SccWriter, ShowsEveryWordOfACueOnTheRowsItNeeds) {
  const auto numbered = [](int count) {
    std::string lines;
    for (int i = 1; i <= count; ++i) lines += (i == 1 ? "" : "\n") + std::to_string(i);
    return lines;
  };
  const struct {
    std::string Text;
    std::vector<int> Rows;
  } cases[] = {
      {"<i>Incomprehensibilities notwithstanding, extraordinarily</i>\n"
       "<i>uncharacteristically</i> electroencephalographically",
       {11, 12, 13, 14, 15}},
      {"This plain line of a hundred and twenty-nine characters runs on past the four rows that a "
       "caption used to hold, and ends in words",
       {11, 12, 13, 14, 15}},
      {"- Yes\n" + std::string(70, 'z') + " end", {12, 13, 14, 15}},
      {numbered(15), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}};
  for (const auto& [text, rowsShown] : cases) {
    const std::string scc = SccOfSubRip(text, "00:00:01,000 --> 00:00:09,000");
    std::vector<int> rows;
    for (const PaintedRow& row : PaintedRows(scc)) {
      EXPECT_LE(row.EndColumn, 32) << scc;
      rows.push_back(row.Row);
    }
    EXPECT_EQ(rows, rowsShown) << scc;
    const Cues shown = Read<SccFormat>(scc);
    ASSERT_EQ(shown.size(), 1U) << scc;
    EXPECT_EQ(WordsShown(shown[0].Text), WordsShown(stringToWide(text))) << scc;
  }
  // Each line of the cue begins a row, and no row holds words of two.
  const std::string scc =
      SccOfSubRip("- This is a long line that needs to be split now\n- Short line",
                  "00:00:01,000 --> 00:00:04,000");
  EXPECT_EQ(Read<SccFormat>(scc)[0].Text,
            u"- This is a long line that\r\nneeds to be split now\r\n- Short line");
}

// Fifteen rows fill the screen: a cue of more is shown a page at a time, each page for its share
// of the cue's time.
TEST(SccWriter, ShowsACueOfMoreRowsThanTheScreenInTurn) {
  std::string text;
  WideString pages[2];
  for (int i = 1; i <= 20; ++i) {
    const std::string line = "Line " + std::to_string(i);
    text += (i == 1 ? "" : "\n") + line;
    WideString& page = pages[i <= 10 ? 0 : 1];
    page += (page.empty() ? u"" : u"\r\n") + stringToWide(line);
  }
  const std::string scc = SccOfSubRip(text, "00:00:01,000 --> 00:00:21,000");
  std::vector<int> linesOfRows(3);
  for (const PaintedRow& row : PaintedRows(scc)) {
    EXPECT_EQ(row.Row, 6 + linesOfRows[row.Line]++) << scc;
  }
  EXPECT_EQ(linesOfRows, (std::vector<int>{10, 10, 0})) << scc;
  const Cues shown = Read<SccFormat>(scc);
  ASSERT_EQ(shown.size(), 2U) << scc;
  // Within a frame, 33.4 ms.
  const double times[][2] = {{1000, 11000}, {11000, 21000}};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].Text, pages[i]);
    EXPECT_NEAR(shown[i].StartMs, times[i][0], 34) << i;
    // The next page's line erases the screen a few words before its first character.
    EXPECT_NEAR(shown[i].EndMs, times[i][1], i == 0 ? 300 : 34) << i;
  }
}

// Many decoders skip a pair that begins with a null, and an extended character then takes the
// place of the letter before its fallback. No pair but one of two nulls begins so.
TEST(SccWriter, SendsEachFallbackFirstInItsPairOrWithTheLetterBeforeIt) {
  EXPECT_EQ(WordsOf(u"«café»"), "9476 9476 97a1 97a1 9120 bc80 923e e361 e6dc 3e80 92bf");
  for (const TextView text : {u"«café»", u"ÁxÁ ®Ø", u"<i>Ü</i>\r\n«♪♪»", u"’Tis ½ of it—"}) {
    const std::string scc = Write<SccFormat>(Cues{{1000, 3000, WideString(text)}});
    std::istringstream words(scc.substr(scc.find('\t')));
    for (std::string word; words >> word;) {
      EXPECT_TRUE(!word.starts_with("80") || word == "8080") << word << " in " << scc;
    }
    EXPECT_EQ(Read<SccFormat>(scc).at(0).Text, text) << scc;
  }
}

// CEA-608 has no "…", en dash, minus, euro or ligature; their plain spellings take the cells that
// they are sent in.
TEST(SccWriter, SpellsCharactersThatItLacksPlainly) {
  const std::string scc =
      SccOfSubRip("Wait… – cœur €5 ‒ Æsop\nŒuvre, æther −1 ☺", "00:00:01,000 --> 00:00:03,000");
  EXPECT_EQ(Read<SccFormat>(scc).at(0).Text, u"Wait... - coeur EUR5 - AEsop\r\nOEuvre, aether -1");
  const std::string fitted =
      SccOfSubRip("So… it fits… as typed, not sent", "00:00:01,000 --> 00:00:03,000");
  for (const PaintedRow& row : PaintedRows(fitted)) EXPECT_LE(row.EndColumn, 32) << fitted;
  EXPECT_EQ(Read<SccFormat>(fitted).at(0).Text, u"So... it fits...\r\nas typed, not sent");
}

// SMPTE 12M at 29.97: 01:00:00:00 is frame 108,000 (3,603.6 s) and 00:01:00;02 frame 1,800
// (60,060 ms); in drop frame, 01:00:00;00 is frame 107,892 (3,599,996.4 ms).
TEST(SccWriter, LabelsCountFramesAtTheNtscRate) {
  const Cues cues = {{0, 60060, u"A"}, {3599000, 3603600, u"B"}};
  // B, at frame 107,862, is the tenth word of its caption line.
  EXPECT_EQ(TimesOf(cues), "00:00:00:00 00:01:00:00x 00:59:55:03 01:00:00:00x ");
  const Cues dropped = {{0, 60060, u"A"}, {3599000, 3599996, u"B"}};
  const std::string file = Write<ScenaristClosedCaptionsDropFrame>(dropped);
  EXPECT_TRUE(file.find("\r\n00:01:00;02\t942c 942c") != std::string::npos) << file;
  EXPECT_TRUE(file.find("\r\n01:00:00;00\t942c 942c") != std::string::npos) << file;
}

// A rate that is no rate, or a time far beyond any real one, still gives lines in order, and no
// frame arithmetic overflows on the way (the sanitizers watch it).
TEST(SccWriter, WritesAtRatesAndTimesThatAreNone) {
  for (const double rate : {std::nan(""), HUGE_VAL, DBL_MAX, 0.0, -25.0}) {
    CurrentSettings().FrameRate = rate;
    for (const double start : {0.0, 9.3e18, DBL_MAX}) {
      const std::string file = Write<SccFormat>(Cues{{start, start + 2000, u"Hi"}});
      EXPECT_EQ(file.rfind("Scenarist_SCC V1.0\r\n\r\n", 0), 0U) << rate << " " << start;
      EXPECT_NE(file.find("9429 9429"), std::string::npos) << rate << " " << start;
    }
  }
  CurrentSettings().FrameRate = 25;
}

}  // namespace
}  // namespace mivo::test
