/*
 * Checks the exact bytes that the SoftNi writer gives, the marks that stand for italics and the
 * top position, and the reading of files in which a cue's text comes before its timing line. The
 * marks test writes each text and reads the result back, so it covers both directions at once.
 */
#include "formats/text/soft_ni_sub.h"

#include "support/formats.h"

namespace mivo::test {
namespace {

const std::string kHeader = "*PART 1*\n00:00:00.00\\00:00:00.00\n";

TEST(SoftNiSub, WritesCuesBetweenAFixedHeaderAndTrailer) {
  CurrentSettings().FrameRate = 25;
  // 500 ms is 12.5 frames and is written as 13. The second cue starts in hour 25, which wraps to
  // 01.
  EXPECT_EQ(Write<SoftNiSub>(
                Cues{{1000, 3500, u"Hello\r\n<i>world</i>"}, {90004000, 90005000, u"{\\an8}Top"}}),
            kHeader +
                "Hello\r\n[world\r\n00:00:01.00\\00:00:03.13\n}Top\r\n01:00:04.00\\01:00:05.00\n"
                "*END*\n\u2026\u2026\u2026..\\\u2026\u2026\u2026..\n*CODE*\n0000000000000000\n"
                "*CAST*\n*GENERATOR*\n*FONTS*\n*READ*\n0,300 15,000 130,000 100,000 25,000\n"
                "*TIMING*\n1 25 0\n*TIMED BACKUP NAME*\nC:\\\n*FORMAT SAMPLE "
                "\u00C5\u00E5\u00C9\u00E9\u00CC\u00EC\u00D5\u00F5\u00DB\u00FB\u00FF*\n"
                "*READ ADVANCED*\n< > 1 1 0,300\n*MARKERS*\n");
}

TEST(SoftNiSub, CarriesItalicsAndTheTopPositionAsMarks) {
  const struct {
    WideString Text;
    std::string Marked;
    // Takes the value of Text unless a case sets it, which works because Text is declared first.
    // Bold is lost on the way, and plain square brackets come back as italics.
    WideString Back = Text;
  } cases[] = {
      {u"<i>one\r\ntwo\r\nthree</i>\r\nfour", "[one\r\n[two\r\n[three\r\nfour"},
      {u"<i>word</i> rest", "[word] rest"},
      {u"<i>a</i> b <i>c</i>", "[a] b [c"},
      {u"<i>a\r\nb</i> c\r\nd", "[a\r\n[b] c\r\nd"},
      {u"{\\an8}<i>Top</i>", "}[Top"},
      {u"{\\an7}<b>Left</b>", "{\\an7}Left", u"{\\an7}Left"},
      {u"[music]", "[music]", u"<i>music</i>"},
  };
  // The opening mark is repeated on each line that begins inside italics. The closing mark is
  // written only where more text follows on the same line.
  for (const auto& [text, marked, back] : cases) {
    const std::string file = Write<SoftNiSub>(Cues{{0, 1001, text}});
    EXPECT_TRUE(file.starts_with(kHeader + marked + "\r\n00:")) << file;
    EXPECT_EQ(Read<SoftNiSub>(file), (Cues{{0, 1001, back}}));
  }
}

TEST(SoftNiSub, ReadsTheTextAboveEachTimingLine) {
  CurrentSettings().FrameRate = 25;
  // Frame 29 is beyond the rate of 25 and is held at 999 ms, hence 2999. A line starting with an
  // asterisk is skipped, but one with a space before the asterisk is text. Timing with no text
  // above it gives no cue.
  EXPECT_EQ(Read<SoftNiSub>("stray\n" + kHeader +
                            " A\n*keyword\n *B\n\n 00:00:01.00\\00:00:02.29 \n"
                            "\n00:00:03.00\\00:00:04.00\n"
                            "00:00:05.00/00:00:06.00\n00:00:07.00\\00:00:08.00\nno timing"),
            (Cues{{1000, 2999, u"A\r\n *B"}, {7000, 8000, u"00:00:05.00/00:00:06.00"}}));
  // The header and trailer alone hold no cue, so the file is refused.
  EXPECT_FALSE(Load<SoftNiSub>(Write<SoftNiSub>(Cues{})));
}

}  // namespace
}  // namespace mivo::test
