/*
 * Tests three layouts that differ in separator, time notation and text columns. Written files are
 * compared whole, while most reading tests append a text field to one of the row prefixes below
 * and compare the result with OneCue. Load serves where only the verdict on a file matters.
 */
#include "formats/text/csv.h"

#include "support/converted_file.h"
#include "support/formats.h"

namespace mivo::test {
namespace {

// At the default 29.97 frames a second, 30 frames take 1,001 ms.
const std::string kCsvRow = "1;1001;2002;";
const std::string kCsv2Row = "1,00:00:01:00,00:00:02:00,";
const std::string kCsv3Row = "00:00:01:00,00:00:02:00,";

// All three prefixes stand for these times, so one expected cue serves each layout as long as the
// frame rate is 29.97.
Cues OneCue(TextView text) { return {{1001, 2002, WideString(text)}}; }

std::string Repeat(const std::string& text, int count) {
  std::string repeated;
  while (count-- > 0) repeated += text;
  return repeated;
}

TEST(Csv, WritesEachLayout) {
  CurrentSettings().FrameRate = 25;
  // The negative start is written as 0, and the 600 ms past the first second as 15 frames of 40
  // ms; outer blanks go and inner quotes are doubled.
  const Cues cues = {{-500, 1600, u" He said \"no\" "}, {2000, 3000.4, u"a\r\nb"}};
  EXPECT_EQ(Write<Csv>(cues), R"(Number;Start time in milliseconds;End time in milliseconds;"Text"
1;0;1600;"He said ""no"""
2;2000;3000;"a
b")");
  EXPECT_EQ(Write<Csv2>(cues), R"(Number,Start time (hh:mm:ss:ff),End time (hh:mm:ss:ff),"Text"
1,00:00:00:00,00:00:01:15,"He said ""no"""
2,00:00:02:00,00:00:03:00,"a
b")");
  EXPECT_EQ(Write<Csv3>(cues), R"(Start time (hh:mm:ss:ff),End time (hh:mm:ss:ff),"Line 1","Line 2"
00:00:00:00,00:00:01:15,"He said ""no""",""
00:00:02:00,00:00:03:00,"a","b")");
}

TEST(Csv, ReadsTimes) {
  // The end time exceeds the range of a signed 32-bit integer and still has to come through whole.
  EXPECT_EQ(Read<Csv>(R"("1";"1000";"3000000000";"x")"), (Cues{{1000, 3000000000, u"x"}}));
  // At 29.97 the 45 frames of 00:00:01:15 last 1501.5 ms, rounded to 1502, and the 108000 frames
  // of an hour last 3603600 ms.
  EXPECT_EQ(Read<Csv2>("7,00:00:01:15,01:00:00:00,x"), (Cues{{1502, 3603600, u"x"}}));
  CurrentSettings().FrameRate = 25;
  EXPECT_EQ(Read<Csv3>("00:00:01:15,01:00:00:00,x"), (Cues{{1600, 3600000, u"x"}}));
}

// Tries the text and all that add up to `room` pieces to it, each as the only cue of a file.
template <typename Format>
void ExpectTextsToComeBack(const WideString& text, int room, int breaksLeft) {
  // A text that ends in a break is only a step towards longer ones and is not tried itself.
  if (!text.ends_with(u'\n')) {
    ASSERT_EQ(Read<Format>(Write<Format>(OneCue(text))), OneCue(text));
  }
  if (room == 0) return;
  for (const TextView piece : {u"a", u"\"", u",", u";"}) {
    ExpectTextsToComeBack<Format>(text + WideString(piece), room - 1, breaksLeft);
  }
  // A break follows only other text, because the readers drop empty lines and such a text could
  // not come back.
  if (breaksLeft > 0 && !text.empty() && !text.ends_with(u'\n')) {
    ExpectTextsToComeBack<Format>(text + u"\r\n", room - 1, breaksLeft - 1);
  }
}

TEST(Csv, QuotesAndSeparatorsComeBackWhereverTheyStand) {
  ExpectTextsToComeBack<Csv>({}, 6, 2);
  ExpectTextsToComeBack<Csv2>({}, 6, 2);
  // One break at most, since this layout has two text columns.
  ExpectTextsToComeBack<Csv3>({}, 6, 1);
}

TEST(Csv, ReadsLooselyQuotedText) {
  // Quotes inside a field need not be doubled. The one after "no" ends its line yet does not close
  // the field, whereas the one after "tall" does and leaves "stray" out.
  const std::pair<std::string, TextView> cases[] = {
      {"plain; too, yes", u"plain; too, yes"},
      {R"("He said "no"")", uR"(He said "no")"},
      {R"("5"")", uR"(5")"},
      {"\"He said \"no\"\nand left\"", u"He said \"no\"\r\nand left"},
      {"\"5\" tall\"\nstray", u"5\" tall"},
      {"\"closed\" \nstray", u"closed"},
      {"\"never\n\nclosed", u"never\r\nclosed"}};
  for (const auto& [field, text] : cases) {
    EXPECT_EQ(Read<Csv>(kCsvRow + field), OneCue(text)) << field;
    EXPECT_EQ(Read<Csv2>(kCsv2Row + field), OneCue(text)) << field;
  }
  EXPECT_EQ(Read<Csv>(kCsvRow + "\"open\n" + kCsvRow + "shut\"").size(), 2U);
}

TEST(Csv, OnlyTheFirstLayoutDropsIndentationAndEmptyColumns) {
  EXPECT_EQ(Read<Csv>(kCsvRow + "\"a\n  b \""), OneCue(u"a\r\nb"));
  EXPECT_EQ(Read<Csv2>(kCsv2Row + "\"a\n \n  b \""), OneCue(u"a\r\n  b"));
  // The row without text yields no cue here, while Csv2 keeps one with an empty text.
  EXPECT_EQ(Read<Csv>(kCsvRow + "\n" + kCsvRow + ";\"a\";;"), OneCue(u"a"));
  EXPECT_EQ(Read<Csv2>(kCsv2Row), OneCue(u""));
}

TEST(Csv, AFullTextTakesNoFurtherLines) {
  // The 299 letters still let b in, which makes 302 characters with the break, and then c is
  // refused.
  EXPECT_EQ(Read<Csv>(kCsvRow + '"' + std::string(299, 'a') + "\nb\nc\""),
            OneCue(WideString(299, u'a') + u"\r\nb"));
}

TEST(Csv, NeedsMoreRowsThanStrayLines) {
  EXPECT_FALSE(Load<Csv>("Title\n" + kCsvRow + "x"));
  // The blank line is not counted, so two rows stand against one stray line.
  EXPECT_TRUE(Load<Csv>("Title\n \n" + Repeat(kCsvRow + "x\n", 2)));
  EXPECT_FALSE(Load<Csv>(kCsvRow + "x\nstray"));
  EXPECT_FALSE(Load<Csv>(kCsvRow + "\"x\"\nstray\nstray"));
  EXPECT_FALSE(Load<Csv>(kCsvRow + "\"never\nclosed\nprose"));
}

TEST(Csv3, ReadsAFieldALine) {
  // An empty first column adds no break, and a field that starts without a quote runs to the end
  // of the row, commas included.
  const std::pair<std::string, TextView> cases[] = {
      {R"("one" ,  "two" )", u"one\r\ntwo"},
      {R"("","two")", u"two"},
      {R"("one",two, three)", u"one\r\ntwo, three"},
      {R"(one,"two")", u"one,two"},
      {R"("He said "no", twice","and "left"")", u"He said \"no\", twice\r\nand \"left\""},
      {R"(""Hello","world"")", u"\"Hello\r\nworld\""},
      {"\"one\",\"two\nthree\"", u"one\r\ntwo\r\nthree"}};
  for (const auto& [fields, text] : cases) {
    EXPECT_EQ(Read<Csv3>(kCsv3Row + fields), OneCue(text)) << fields;
  }
}

// A quoted field may go on over several lines, as RFC 4180 allows; the lines are joined.
TEST(Csv3, KeepsEveryLineOfAQuotedText) {
  const std::string header =
      R"x(Start time (hh:mm:ss:ff),End time (hh:mm:ss:ff),"Line 1","Line 2")x";
  // Each text is followed by another row, which has to survive as cue 2; in the last case it
  // arrives before a closing quote, and only the first line is kept.
  const std::pair<std::string, std::string> cases[] = {
      {"\"If Heaven and earth,\nif mortals and angels\"",
       "If Heaven and earth,\r\nif mortals and angels"},
      {"\"If Heaven\n  and earth,\n\n if mortals\",\"and angels\"",
       "If Heaven\r\n  and earth,\r\n if mortals\r\nand angels"},
      {"\"one\",\"two\r\nthree \" ", "one\r\ntwo\r\nthree"},
      {"\"say \"\"hi\nthere\"\"\",\"\"", "say \"hi\r\nthere\""},
      {"\"one\",\"two\"", "one\r\ntwo"},
      {"\"never closed\nprose", "never closed"}};
  for (const auto& [fields, text] : cases) {
    EXPECT_EQ(ConvertedFile(
                  header + "\n" + kCsv3Row + fields + "\n00:00:03:00,00:00:04:00,\"End\",\"\"\n",
                  u"SubRip"),
              "1\r\n00:00:01,001 --> 00:00:02,002\r\n" + text +
                  "\r\n\r\n2\r\n00:00:03,003 --> 00:00:04,004\r\nEnd\r\n\r\n")
        << fields;
  }
}

TEST(Csv3, FitsEveryWordIntoTwoLines) {
  // Three lines must share two columns, so they are broken anew after a sentence; dialogue keeps
  // its first break and the rest is joined.
  EXPECT_EQ(Read<Csv3>(Write<Csv3>(OneCue(u"One two\r\nthree. Four\r\nfive six"))),
            OneCue(u"One two three.\r\nFour five six"));
  EXPECT_EQ(Read<Csv3>(Write<Csv3>(OneCue(u"—A\r\n—B\r\n—C"))), OneCue(u"—A\r\n—B —C"));
}

TEST(Csv3, RefusesScriptsAndManyStrayLines) {
  const std::string rows = Repeat(kCsv3Row + "x\n", 30);
  // More rows than stray lines is not enough here: 21 against 30 is refused.
  EXPECT_TRUE(Load<Csv3>(Repeat("stray\n", 20) + rows));
  EXPECT_FALSE(Load<Csv3>(Repeat("stray\n", 21) + rows));
  EXPECT_FALSE(Load<Csv3>("$FontName = Arial\n" + rows));
  EXPECT_FALSE(Load<Csv3>(rows + "$ColorIndex1 = 0"));
}

}  // namespace
}  // namespace mivo::test
