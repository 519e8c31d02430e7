/*
 * Checks the reading and writing of EBU STL files byte by byte. Gsi builds the 1024-byte header
 * and Tti the 128-byte blocks; File joins them into input for the reader, and BlocksOf and FieldOf
 * show what the writer makes of one cue. A subtitle carries its header along in HeaderText, and
 * the writer takes the frame rate, character table, row count and teletext flag from there. A
 * writer test therefore passes a Gsi to choose the rules it runs under. Later tests cover the text
 * field: accents, styles, spacing codes and colours.
 */
#include "formats/broadcast/ebu.h"

#include <fmt/format.h>

#include "platform/local_time.h"
#include "support/converted_file.h"
#include "support/formats.h"
#include "support/scratch_folder.h"

namespace mivo::test {
namespace {

using namespace std::string_literals;

std::string Padded(std::string text, std::size_t size, char filler = ' ') {
  text.resize(size, filler);
  return text;
}

// The joined fields only land at their offsets if they keep their widths: Cpn at 0, Dfc at 3, Dsc
// at 11, Cct at 12 and the title at 16. Mnr stands at 253, after padding. Tests also fill the
// members by position, so their order matters as well.
struct Gsi {
  std::string Dfc = "STL25.01";
  std::string Dsc = "0";
  std::string Cct = "00";
  std::string Mnr = "23";
  std::string Cpn = "850";

  std::string Bytes() const {
    return Padded(Padded(Cpn + Dfc + Dsc + Cct + "09Title", 253) + Mnr, 1024);
  }
};

// One block: 16 bytes of numbers, times and placement, then a text field of 112 bytes filled up
// with 0x8F. The defaults describe a whole subtitle in a single block, since an Ebn of 0xFF marks
// the last one.
struct Tti {
  std::string Text;
  int Ebn = 0xFF;
  int Vp = 20;
  int Jc = 2;
  // Hour, minute, second and frame of the start, then of the end: 1000 to 2000 ms. The s suffix is
  // needed because a plain literal would stop at its first zero.
  std::string Times = "\0\0\1\0\0\0\2\0"s;
  int Sn = 0;
  int Cf = 0;

  std::string Bytes() const {
    const auto byte = [](int value) { return static_cast<char>(value); };
    return std::string{0, byte(Sn), byte(Sn >> 8), byte(Ebn), 0} + Times + byte(Vp) + byte(Jc) +
           byte(Cf) + Padded(Text, 112, '\x8F');
  }
};

std::string File(const Gsi& gsi, const std::vector<Tti>& blocks) {
  std::string file = gsi.Bytes();
  for (const Tti& block : blocks) file += block.Bytes();
  return file;
}

// The blocks that are written for one cue of a subtitle that came from such a file.
std::string BlocksOf(const WideString& text, const Gsi& gsi = {}) {
  Subtitle subtitle = MakeSubtitle({{1000, 2000, text}});
  // Without this the writer would fall back on its own header and the fields of gsi would have no
  // effect.
  subtitle.HeaderText = stringToWide(gsi.Bytes());
  return Write<Ebu>(subtitle).substr(1024);
}

std::string FieldOf(const WideString& text, const Gsi& gsi = {}) {
  // The text begins at byte 16, and what follows the first 0x8F is filler. A full field has no
  // filler; find then returns npos, which keeps everything.
  const std::string field = BlocksOf(text, gsi).substr(16);
  return field.substr(0, field.find('\x8F'));
}

std::string TextOf(const std::vector<Tti>& blocks, const Gsi& gsi = {}) {
  return krStr_wchar_to_UTF8(Read<Ebu>(File(gsi, blocks)).at(0).Text);
}

TEST(Ebu, IsKnownBySizeDiskFormatAndCodePageOrName) {
  const std::string file = File({}, {{"A"}});
  EXPECT_EQ(Read<Ebu>(file), (Cues{{1000, 2000, u"A"}}));
  EXPECT_EQ(Read<Ebu>(file + std::string(127, 'x')).size(), 1U);
  EXPECT_FALSE(Load<Ebu>(file.substr(0, 1151)));
  // 99,999 blocks is the most that the five-digit block count in the header can state.
  EXPECT_TRUE(Load<Ebu>(Padded(file, 1024 + 99'999 * 128)));
  EXPECT_FALSE(Load<Ebu>(Padded(file, 1024 + 99'999 * 128 + 1)));
  EXPECT_FALSE(Load<Ebu>(File({"STL26.01"}, {{"A"}}), u"a.stl"));
  EXPECT_FALSE(Load<Ebu>(File({.Cpn = "A50"}, {{"A"}}), u"a.txt"));
  EXPECT_TRUE(Load<Ebu>(File({.Cpn = "A50"}, {{"A"}}), u"A.STL"));
}

TEST(Ebu, CountsFramesAtTheRateOfTheDiskFormat) {
  const Tti block{.Text = "A", .Times = "\x0A\0\0\x0F\x0A\1\2\x32"s};
  EXPECT_EQ(Read<Ebu>(File({"STL25.01"}, {block})), (Cues{{36000600, 36064000, u"A"}}));
  // The rate is the whole number 29, not 29.97: frame 15 is 15 / 29 s = 517 ms. Frame 50 runs past
  // its second, 50 / 29 s = 1724 ms, and is carried over rather than cut.
  EXPECT_EQ(Read<Ebu>(File({"STL29.97"}, {block})), (Cues{{36000517, 36063724, u"A"}}));
  EXPECT_EQ(Read<Ebu>(File({"STL60.01"}, {block})), (Cues{{36000250, 36062833, u"A"}}));
  EXPECT_EQ(Read<Ebu>(File({"STL30.01"}, {block})), (Cues{{36000500, 36063667, u"A"}}));
}

// At 30 frames a second, frame 29 begins 966.7 ms into its second and frame 1 33.3 ms.
TEST(Ebu, ReadsFramesToTheNearestMillisecond) {
  const Tti block{.Text = "A", .Times = "\0\x3B\x3B\x1D\1\0\1\1"s};
  EXPECT_EQ(ConvertedFile(File({"STL30.01"}, {block}), u"SubRip"),
            "1\r\n00:59:59,967 --> 01:00:01,033\r\nA\r\n\r\n");
}

TEST(Ebu, StoresExactlyTheBytesOfItsBlocks) {
  const ScratchFolder folder;
  const WideString film = folder.Write("film.srt",
                                       "1\n10:02:03,480 --> 10:02:05,960\n<i>Café\nnoir</i>\n\n"
                                       "2\n10:02:07,000 --> 10:02:08,040\n{\\an9}Up\n");
  const auto today = [] {
    const LocalTime now = LocalTime::Now();
    return fmt::format("{:02}{:02}{:02}", now.Year % 100, now.Month, now.Day);
  };
  // The date is taken before and after the conversion, so a run that crosses midnight still
  // passes.
  const std::string before = today();
  ASSERT_EQ(mivoConvertCC(film, u"EBU STL", folder.Path("film")), kConverted);
  const std::string file = folder.Read("film.stl");
  const std::string date = file.substr(224, 6) == before ? before : today();
  // 480 ms at 25 frames a second are frame 12, which appears as 0x0C in the block and as the last
  // digits of 10020312 in the header. The two-line cue starts in row 20, and an9 becomes row 1
  // with justification 3. Some literals are split because a hex escape would take a following
  // letter such as e as another digit.
  EXPECT_EQ(file, Padded(Padded("437STL25.010000ANo Title", 208) + Padded("0", 16) + date + date +
                             "01"
                             "00002"
                             "00002"
                             "001"
                             "40"
                             "23"
                             "1"
                             "00000000"
                             "10020312"
                             "11USA",
                         1024) +
                      Padded("\0\0\0\xFF\0\x0A\2\3\x0C\x0A\2\5\x18\x14\2\0\x80"s +
                                 "Caf\xC2"
                                 "e\x81\x8A\x80noir\x81",
                             128, '\x8F') +
                      Padded("\0\1\0\xFF\0\x0A\2\7\0\x0A\2\x08\1\1\3\0Up"s, 128, '\x8F'));
  EXPECT_EQ(Write<Ebu>(Cues{}).substr(238), Padded("0000000000001402310000000000000001"
                                                   "11USA",
                                                   786));
}

TEST(Ebu, KeepsItsHeaderAndEveryFrameNumber) {
  for (const int rate : {24, 25, 29, 30}) {
    std::vector<Tti> blocks;
    // Times are held in milliseconds between reading and writing, so each frame number must
    // survive the rounding both ways.
    for (char frame = 0; frame < rate; ++frame) {
      blocks.push_back(
          {.Text = "\xB4\xD0", .Vp = 22, .Times = {0, 0, 1, frame, 0, 0, 2, frame}, .Sn = frame});
    }
    std::string file = File({fmt::format("STL{}.01", rate), "0", "01"}, blocks);
    const std::string opening = file.substr(0, 224);
    file.replace(21, 3, "\0xx"s);  // a title that a zero ends
    const std::string written = Write<Ebu>(Load<Ebu>(file).value());
    // The opening was copied before the zero went in: the reader ends the title there, and the
    // writer fills the rest with spaces, dropping the two x.
    EXPECT_EQ(written.substr(0, 224), opening);
    EXPECT_EQ(written.substr(1024), file.substr(1024));
  }
}

TEST(Ebu, TakesNoOtherHeaderForItsOwn) {
  // In turn: a rate that is not supported, a header one byte short, and a long enough text with
  // the disk format name in the wrong place.
  for (const std::string& header : {Gsi{"STL50.01"}.Bytes(), Gsi{}.Bytes().substr(0, 1023),
                                    Padded("[Script Info] from STL25.01", 2000)}) {
    Subtitle subtitle;
    subtitle.HeaderText = stringToWide(header);
    EXPECT_EQ(Write<Ebu>(subtitle).substr(0, 24), "437STL25.010000ANo Title");
  }
}

TEST(Ebu, PlacesCuesByRowAndJustification) {
  // In 23 rows, row 2 reads as top, rows 3 and 12 as middle and row 13 as bottom; justification 0
  // reads as centred, like 2. When writing, a bottom cue moves up two rows per extra line: in 11
  // rows two lines give 11 - 1 - 2 = 8, and three lines in 3 rows stop at 0. With a Dsc of 1 the
  // 11 is not used and two lines start at 20.
  const struct {
    std::string Text;
    int Vp;
    int Jc;
    Gsi Header;
  } read[] = {{"{\\an9}A", 2, 3},
              {"{\\an5}A", 3, 0},
              {"{\\an4}A", 12, 1},
              {"A", 13, 2},
              {"{\\an1}A", 7, 1, {.Mnr = "11"}},
              {"{\\an6}A", 12, 3, {.Mnr = "2 "}}},
    written[] = {{"{\\an7}A", 1, 1},
                 {"{\\an5}A", 11, 2},
                 {"{\\an3}A", 22, 3},
                 {"A\r\nB", 8, 2, {.Mnr = "11"}},
                 {"A\r\nB", 20, 2, {.Dsc = "1", .Mnr = "11"}},
                 {"A", 14, 2, {.Mnr = "02"}},
                 {"A\r\nB\r\nC", 0, 2, {.Mnr = "03"}}};
  for (const auto& [text, vp, jc, gsi] : read) EXPECT_EQ(TextOf({{"A", 0xFF, vp, jc}}, gsi), text);
  for (const auto& [text, vp, jc, gsi] : written) {
    const std::string block = BlocksOf(stringToWide(text), gsi);
    EXPECT_EQ((std::pair<int, int>{block[13], block[14]}), std::pair(vp, jc)) << text;
  }
}

TEST(Ebu, JoinsExtensionBlocks) {
  EXPECT_EQ(TextOf({{"One ", 0, 1},
                    {"data", 0xFE},
                    {"two\x8A", 1, 1},
                    {"\x8A"
                     "3 ",
                     0xFF, 1},
                    {"Next"}}),
            "{\\an8}One two\r\n3");
}

TEST(Ebu, ReadsOneTextFromTheBlocksOfOneSubtitle) {
  // Block numbers count up from 0 and 0xFF closes the text. Blocks numbered 0xF0, 0xF5, 0xFD and
  // 0xFE add nothing, nor do blocks with Cf set to 1. In the last case no 0xFF arrives for the
  // first cue, so the change of Sn is what ends it.
  const struct {
    std::vector<Tti> Blocks;
    Cues Expected;
  } cases[] = {
      {{{"Extra", 0}, {"ordin", 1}, {"ary", 0xFF}}, {{1000, 2000, u"Extraordinary"}}},
      {{{"One ", 0}, {"data", 0xFE}, {"x", 0xF0}, {"y", 0xFD}, {"two", 0xFF}},
       {{1000, 2000, u"One two"}}},
      {{{"A"}, {.Text = "note", .Sn = 1, .Cf = 1}, {.Text = "B", .Sn = 2}},
       {{1000, 2000, u"A"}, {1000, 2000, u"B"}}},
      {{{"A", 0}, {.Text = "note", .Ebn = 1, .Cf = 1}, {"B", 0xF5}, {.Text = "C", .Sn = 1}},
       {{1000, 2000, u"A"}, {1000, 2000, u"C"}}},
  };
  for (const auto& [blocks, expected] : cases) {
    EXPECT_EQ(Read<Ebu>(File({}, blocks)), expected) << blocks[0].Text;
  }
}

TEST(Ebu, ContinuesLongTextInExtensionBlocks) {
  const std::string x111(111, 'x');
  // The é takes two bytes, 0xC2 and e, which must not be parted. After 111 x only one byte is
  // left, so it is filled with 0x8F and é opens the second block: 2 + 109 + 1 = 112 bytes. The 112
  // w show that a text that just fits gets no empty block after it.
  const WideString text = stringToWide(x111) + u"é" + WideString(109, u'y') + u" z";
  const std::string file =
      Write<Ebu>(Cues{{1000, 2000, text}, {1000, 2000, WideString(112, u'w')}});
  EXPECT_EQ(file.substr(238, 10), "0000400002");
  EXPECT_EQ(file.substr(1024), File({}, {{x111, 0, 22},
                                         {"\xC2"
                                          "e" +
                                              std::string(109, 'y') + " ",
                                          1, 22},
                                         {"z", 0xFF, 22},
                                         {.Text = std::string(112, 'w'), .Vp = 22, .Sn = 1}})
                                   .substr(1024));
  EXPECT_EQ(Read<Ebu>(file).at(0).Text, text);
}

TEST(Ebu, ReadsTheLargestFileThatItWrites) {
  // A text has at most 241 blocks: numbers 0x00 to 0xEF and the final 0xFF. 414 * 241 + 225 =
  // 99,999, the largest count.
  Cues cues(415, {0, 1000, WideString(241 * 112, u'x')});
  cues.back().Text.resize(225 * 112);
  const std::string file = Write<Ebu>(cues);
  ASSERT_EQ(file.size(), 1024 + 99'999 * 128);
  EXPECT_EQ(Read<Ebu>(file), cues);
  EXPECT_FALSE(Load<Ebu>(file + "x"));
}

TEST(Ebu, WritesNothingThatItCannotNumber) {
  const auto blockCount = [](std::size_t cueCount, std::size_t length) {
    const std::string file = Write<Ebu>(Cues(cueCount, {0, 1, WideString(length, u'x')}));
    return file.empty() ? 0 : (file.size() - 1024) / 128;
  };
  EXPECT_EQ(blockCount(65'536, 1), 65'536U);
  EXPECT_EQ(blockCount(65'537, 1), 0U);
  EXPECT_EQ(blockCount(1, 241 * 112), 241U);
  EXPECT_EQ(blockCount(1, 241 * 112 + 1), 0U);
  EXPECT_EQ(blockCount(500, 200 * 112), 0U);
}

TEST(Ebu, CodesCharactersByTheTableThatTheHeaderNames) {
  const struct {
    std::string Cct;
    WideString Text;
    std::string Bytes;
  } cases[] = {{"00", u"ŷâģı",
                "\xC3y\xC3"
                "a\xC2g\xF5"},
               {"00", u"♪’Æøß\u00A0´$", "\xD5\xB9\xE1\xF9\xFB\xA0\xC2 $"},
               {"05", u"Søren Ö", "S\xF9ren \xC8O"},
               {"01", u"Дом Т", "\xB4\xDE\xDC \xC2"},
               {"02", u"سلام", "\xD3\xE4\xC7\xE5"},
               {"03", u"Γειά", "\xC3\xE5\xE9\xDC"},
               {"04", u"שלום", "\xF9\xEC\xE5\xED"}};
  for (const auto& [cct, text, bytes] : cases) {
    EXPECT_EQ(FieldOf(text, {.Cct = cct}), bytes);
    EXPECT_EQ(TextOf({{bytes}}, {.Cct = cct}), krStr_wchar_to_UTF8(text));
  }
  // The surrogate pair gives one question mark, not two. U+008A and U+0001 must not reach the
  // field as they are, where 0x8A would be a line break; the tab becomes a space. Ã followed by ©
  // is written as é, whose UTF-8 bytes those two characters are.
  EXPECT_EQ(FieldOf(u"Д😀\x8A\x01\tĐ Ã©"),
            "???? \xE2 \xC2"
            "e");
  EXPECT_EQ(FieldOf(u"éâ", {.Cct = "01"}), "??");
  EXPECT_EQ(TextOf({{"\xC2x\xC9y\xCBg\xC7i\xD8\xC2"}}), "x\u0301yģi\u0307\uFFFD");
}

// "?" would read as a question mark: a character that the table lacks is written in plain
// characters where it has such a spelling. What the table has is written as it stands.
TEST(Ebu, SpellsCharactersThatTheTableLacksPlainly) {
  EXPECT_EQ(FieldOf(u"Wait… – cœur €5 ‒−Æ☺"), "Wait... - c\xFAur EUR5 --\xE1?");
  EXPECT_EQ(FieldOf(u"Дом… Æsop ☺", {.Cct = "01"}), "\xB4\xDE\xDC... AEsop ?");
  const std::optional<std::string> stl =
      ConvertedFile("1\n00:00:01,000 --> 00:00:03,000\nWait… – cœur €5\n", u"EBU STL");
  ASSERT_TRUE(stl);
  EXPECT_EQ(ConvertedFile(*stl, u"SubRip"),
            "1\r\n00:00:01,000 --> 00:00:03,000\r\nWait... - cœur EUR5\r\n\r\n");
}

// ISO 6937 from 0xA0 on, except for the accents 0xC1 to 0xCF. A character that has a code in
// ASCII is written by that code, and one that the table lacks as "?".
TEST(Ebu, ReadsAndWritesTheLatinTableAsIso6937HasIt) {
  const struct {
    int Byte;
    char16_t Character;
    int Written = Byte;
  } positions[] = {
      {0xA0, 0x00A0},       {0xA1, 0x00A1},      {0xA2, 0x00A2},       {0xA3, 0x00A3},
      {0xA4, 0x0024, 0x24}, {0xA5, 0x00A5},      {0xA6, 0x0023, 0x23}, {0xA7, 0x00A7},
      {0xA8, 0x00A4},       {0xA9, 0x2018},      {0xAA, 0x201C},       {0xAB, 0x00AB},
      {0xAC, 0x2190},       {0xAD, 0x2191},      {0xAE, 0x2192},       {0xAF, 0x2193},
      {0xB0, 0x00B0},       {0xB1, 0x00B1},      {0xB2, 0x00B2},       {0xB3, 0x00B3},
      {0xB4, 0x00D7},       {0xB5, 0x00B5},      {0xB6, 0x00B6},       {0xB7, 0x00B7},
      {0xB8, 0x00F7},       {0xB9, 0x2019},      {0xBA, 0x201D},       {0xBB, 0x00BB},
      {0xBC, 0x00BC},       {0xBD, 0x00BD},      {0xBE, 0x00BE},       {0xBF, 0x00BF},
      {0xC0, 0xFFFD, '?'},  {0xD0, 0x2015},      {0xD1, 0x00B9},       {0xD2, 0x00AE},
      {0xD3, 0x00A9},       {0xD4, 0x2122},      {0xD5, 0x266A},       {0xD6, 0x00AC},
      {0xD7, 0x00A6},       {0xD8, 0xFFFD, '?'}, {0xD9, 0xFFFD, '?'},  {0xDA, 0xFFFD, '?'},
      {0xDB, 0xFFFD, '?'},  {0xDC, 0x215B},      {0xDD, 0x215C},       {0xDE, 0x215D},
      {0xDF, 0x215E},       {0xE0, 0x2126},      {0xE1, 0x00C6},       {0xE2, 0x0110},
      {0xE3, 0x00AA},       {0xE4, 0x0126},      {0xE5, 0xFFFD, '?'},  {0xE6, 0x0132},
      {0xE7, 0x013F},       {0xE8, 0x0141},      {0xE9, 0x00D8},       {0xEA, 0x0152},
      {0xEB, 0x00BA},       {0xEC, 0x00DE},      {0xED, 0x0166},       {0xEE, 0x014A},
      {0xEF, 0x0149},       {0xF0, 0x0138},      {0xF1, 0x00E6},       {0xF2, 0x0111},
      {0xF3, 0x00F0},       {0xF4, 0x0127},      {0xF5, 0x0131},       {0xF6, 0x0133},
      {0xF7, 0x0140},       {0xF8, 0x0142},      {0xF9, 0x00F8},       {0xFA, 0x0153},
      {0xFB, 0x00DF},       {0xFC, 0x00FE},      {0xFD, 0x0167},       {0xFE, 0x014B},
      {0xFF, 0x00AD}};
  for (const auto& [byte, character, written] : positions) {
    const WideString text = WideString(1, character) + u"x";
    EXPECT_EQ(TextOf({{std::string(1, static_cast<char>(byte)) + "x"}}), krStr_wchar_to_UTF8(text))
        << byte;
    EXPECT_EQ(FieldOf(text), std::string(1, static_cast<char>(written)) + "x") << byte;
  }
  // The table has no em dash and no Icelandic capital eth; they are written as the bar and the
  // capital D with stroke.
  EXPECT_EQ(FieldOf(u"—Ð"), "\xD0\xE2");
}

// An accent stands before its letter. Unicode has no precomposed letter for every pair.
TEST(Ebu, KeepsEveryAccentOnItsLetter) {
  // Where no precomposed letter exists the combining mark is kept after its letter, as in j with
  // U+0308. An accent before a space reads as the free-standing accent, and one before a digit or
  // a full stop is dropped. 0xC2 and 0xCB before g both read as ģ.
  const std::pair<std::string, WideString> read[] = {
      {"\xC7"
       "a\xC8j\xCFj",
       u"ȧj\u0308ǰ"},
      {"\xC2"
       "e\xC2x\xC7I\xC7i",
       u"éx\u0301İi\u0307"},
      {"\xC2g\xCBg\xCA"
       "w",
       u"ģģẘ"},
      {"\xC1 \xC2 \xC8 \xCF ", u"`´¨ˇ"},
      {"\xC2"
       "1\xC9y\xCC"
       "2\xC2",
       u"1y2"},
  };
  for (const auto& [bytes, text] : read) {
    EXPECT_EQ(TextOf({{bytes + "."}}), krStr_wchar_to_UTF8(text + u".")) << bytes;
  }
  // Composed and decomposed spellings come out as the same bytes. ǵ turns into a question mark
  // because its natural code, 0xC2 and g, already reads back as ģ. A mark on a digit has no code
  // either.
  const std::pair<WideString, std::string> written[] = {
      {u"ȧa\u0307",
       "\xC7"
       "a\xC7"
       "a"},
      {u"j\u0308ǰj\u030C", "\xC8j\xCFj\xCFj"},
      {u"ée\u0301i\u0307ı",
       "\xC2"
       "e\xC2"
       "e\xC7i\xF5"},
      {u"ģǵg\u0301", "\xC2g??"},
      {u"´¨ˇ`", "\xC2 \xC8 \xCF `"},
      {u"1\u0301\u0301", "1??"},
  };
  for (const auto& [text, bytes] : written) EXPECT_EQ(FieldOf(text), bytes);
}

TEST(Ebu, TurnsMarkupIntoControlCodesAndBack) {
  EXPECT_EQ(FieldOf(u"{\\an8}<U>x</U> <b>y</b>{z}\r\n<i>w</i>"), "\x82x\x83 y\x8A\x80w\x81");
  EXPECT_EQ(FieldOf(u"{\\an8 never closed"), "{\\an8 never closed");
  // The reader skips 0x1F, 0x84 and 0x0A at the row end, and stops at 0x8F, so z is not read.
  EXPECT_EQ(TextOf({{"\x82x\x83\x1F\x84\x0A\x8A\x8A\x80y\x81\x8A\x8Fz"}}), "<u>x</u>\r\n<i>y</i>");
}

TEST(Ebu, ClosesItalicsAndUnderliningAtTheEndOfEachRow) {
  // An open tag is closed before the break, innermost first, and opened again on the next row that
  // has text; the empty row in the second case gets no codes. At the end of the text an open tag
  // is left open.
  const std::pair<WideString, std::string> written[] = {{u"a <i>b\r\nc</i> d",
                                                         "a \x80"
                                                         "b\x81\x8A\x80"
                                                         "c\x81 d"},
                                                        {u"<u><i>b\r\n\r\nc",
                                                         "\x82\x80"
                                                         "b\x81\x83\x8A\x8A\x82\x80"
                                                         "c"},
                                                        {u"<i>b</i>\r\nc",
                                                         "\x80"
                                                         "b\x81\x8A"
                                                         "c"}};
  for (const auto& [text, bytes] : written) EXPECT_EQ(FieldOf(text), bytes);
  EXPECT_EQ(FieldOf(u"<i>b\r\nc</i>", {.Dsc = "1"}),
            "\x80"
            "b\x81\n\n\x8A\x8A\x80"
            "c\x81\n\n\x8A");
  // A style left on at a row end does not carry into the next row, doubled codes count once, and
  // tags that would enclose nothing are left out.
  const std::pair<std::string, std::string> read[] = {
      {"\x80one\x8Atwo\x81", "<i>one</i>\r\ntwo"},
      {"\x80\x80one\x81\x81 \x83", "<i>one</i>"},
      {"\x80one\x8A\x80\x8Atwo\x82", "<i>one</i>\r\ntwo"},
      {"\x82\x80x", "<u><i>x</i></u>"}};
  for (const auto& [bytes, text] : read) EXPECT_EQ(TextOf({{bytes}}), text);
}

TEST(Ebu, KeepsStylesOfEveryRowThroughAConversion) {
  const ScratchFolder folder;
  const struct {
    std::string Name;
    std::string Source;
    WideString Format;
    std::string Text;
  } cases[] = {{"a.srt", "1\n00:00:01,000 --> 00:00:02,000\n<i>one\ntwo</i>\n", u"SubRip",
                "<i>one</i>\r\n<i>two</i>"},
               {"b.vtt", "WEBVTT\n\n00:00:01.000 --> 00:00:02.000\n<i>one\ntwo</i>\n", u"WebVTT",
                "<i>one</i>\r\n<i>two</i>"},
               {"c.srt", "1\n00:00:01,000 --> 00:00:02,000\n<u>one\ntwo</u>\n", u"SubRip",
                "<u>one</u>\r\n<u>two</u>"}};
  for (const auto& [name, source, format, text] : cases) {
    const WideString path = folder.Write(name, source);
    ASSERT_EQ(mivoConvertCC(path, u"EBU STL", folder.Path("film")), kConverted);
    ASSERT_EQ(mivoConvertCC(folder.Path("film.stl"), format, folder.Path("back")), kConverted);
    const std::string back = folder.Read("back" + name.substr(1));
    EXPECT_NE(back.find(text), std::string::npos) << back;
  }
}

// A teletext decoder shows each code below 0x20 in a cell of its own, as a blank.
TEST(Ebu, PartsCharactersWhereSpacingAttributesStandBetweenThem) {
  const std::pair<std::string, std::string> cases[] = {
      {"WhiteOnBlack\0BlackOnBlack"s, "WhiteOnBlack BlackOnBlack"},
      {"\x0D\x03\x0B\x0BYellow\x0A\x0A\x8A\x8A\x0D\x07\x0B\x0BWhite\x0A\x0A", "Yellow\r\nWhite"},
      {"Red\x01\x1D\x0B\x80on\x81\x1C\x0A\x8A\x1Ctwo\x02 rows", "Red <i>on</i>\r\ntwo rows"},
      {"Hello \x03yellow\x07 again", "Hello yellow again"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(TextOf({{bytes}}), text);
}

TEST(Ebu, BoxesColouredTeletextRows) {
  const Gsi teletext{.Dsc = "1"};
  // A coloured row opens with 0x0D, the colour code and two 0x0B. In teletext a row ends with two
  // 0x0A and a doubled break, which is single after the last row. Red is 1 and cyan 6.
  EXPECT_EQ(FieldOf(u"w\r\n<font color=\"Red\">x</font>\r\n<font color='#00FFFF'>y\r\nz", teletext),
            "w\n\n\x8A\x8A\r\1\v\vx\n\n\x8A\x8A\r\6\v\vy\n\n\x8A\x8A\r\1\v\vz\n\n\x8A");
  const std::pair<WideString, int> colors[] = {{u"green", 2},  {u"FF8000", 1}, {u"818181", 0},
                                               {u"828282", 7}, {u"orange", 0}, {u"f00", 0}};
  for (const auto& [name, code] : colors) {
    EXPECT_EQ(FieldOf(u"<font color=" + name + u">x", teletext)[1], code) << wideToString(name);
  }
}

TEST(Ebu, GivesTeletextRowsTheColourOfTheirCue) {
  const std::vector<Tti> blocks = {
      {"\x0D\x03\x0B\x0BYellow\x0A\x0A\x8A\x8A\x0D\x03\x0B\x0Brows\x0A\x0A\x8A"},
      {.Text = "plain\x0A\x0A\x8A", .Vp = 22, .Sn = 1}};
  const std::string file = File({.Dsc = "1"}, blocks);
  const Subtitle subtitle = Load<Ebu>(file).value();
  EXPECT_EQ(subtitle.Paragraphs.at(0).FontColor, Color::Yellow);
  EXPECT_EQ(Write<Ebu>(subtitle).substr(1024), file.substr(1024));

  const std::pair<Color, std::string> colors[] = {{Color::Green, "\r\2\v\v"},
                                                  {Color::FromArgb(0xFFFF8000), "\r\1\v\v"},
                                                  {Color::Black, "\r\0\v\v"s},
                                                  {Color::White, ""},
                                                  {Color::Empty, ""}};
  for (const auto& [color, prefix] : colors) {
    Subtitle cue = MakeSubtitle({{1000, 2000, u"x"}});
    cue.HeaderText = stringToWide(Gsi{.Dsc = "1"}.Bytes());
    cue.Paragraphs[0].FontColor = color;
    // The four extra bytes are the x, two 0x0A and the break; white and empty colours add no
    // prefix.
    EXPECT_EQ(Write<Ebu>(cue).substr(1024 + 16, prefix.size() + 4), prefix + "x\n\n\x8A");
    cue.Paragraphs[0].Text = u"<font color=\"red\">x</font>";
    EXPECT_EQ(Write<Ebu>(cue).substr(1024 + 16, 5), "\r\1\v\vx");
  }
}

TEST(Ebu, ColoursACueByTheLastCodeOfItsFirstBlock) {
  // The second block holds colour code 2, which must not count. 0x13 gives yellow just as 0x03
  // does, and 0x08 leaves the blue set by 4 in place.
  const std::pair<std::string, Color> cases[] = {{"\r\3\v\vx", Color::Yellow},
                                                 {"\3x\3\3", Color::White},
                                                 {"\x13x", Color::Yellow},
                                                 {"x\1xx\4x\x08", Color::Blue}};
  for (const auto& [bytes, color] : cases) {
    EXPECT_EQ(Load<Ebu>(File({}, {{bytes, 0}, {"x\2x"}}))->Paragraphs.at(0).FontColor, color);
  }
}

}  // namespace
}  // namespace mivo::test
