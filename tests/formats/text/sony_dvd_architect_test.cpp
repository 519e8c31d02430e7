/*
 * Checks four layouts of one time list: times joined by a dash, times joined by a tab, times with
 * a duration column, and numbered records with the text on lines below. A typed suite runs the
 * rules they share once for each layout, and plain tests cover exact output and the differences in
 * reading. The dashed and tabbed layouts count hundredths, the duration layout milliseconds and
 * the numbered one frames, which is why the shared tests set a frame rate.
 */
#include "formats/text/sony_dvd_architect.h"

#include <regex>

#include "support/formats.h"

namespace mivo::test {
namespace {

using Dashes = SonyDVDArchitect;
using Tabs = SonyDVDArchitectTabs;
using Durations = SonyDVDArchitectExplicitDuration;
using Numbered = SonyDVDArchitectLineAndDuration;

TEST(SonyDVDArchitect, WritesTheSingleLineLayouts) {
  const Cues cues = {{1000, 2505, u"<i>Hello</i>\r\nyou"}, {3000, 2000, u"Late"}};
  // 2505 ms is cut to 50 hundredths. The break inside a text is a lone carriage return, which
  // keeps a record on one line.
  EXPECT_EQ(Write<Dashes>(cues),
            "00:00:01:00 - 00:00:02:50  \tHello\ryou\n"
            "00:00:03:00 - 00:00:02:00  \tLate\r\n\r\n\r\n");
  EXPECT_EQ(Write<Tabs>(cues),
            "00:00:01:00\t00:00:02:50\tHello\ryou\n00:00:03:00\t00:00:02:00\tLate\r\n\r\n\r\n");
  // The second cue ends one second before it starts, and its duration wraps round midnight to
  // 23:59:59.
  EXPECT_EQ(Write<Durations>(cues),
            "00:00:01.000\t00:00:02.505\t00:00:01.505\tHello\ryou\n"
            "00:00:03.000\t00:00:02.000\t23:59:59.000\tLate\r\n\r\n\r\n");
}

TEST(SonyDVDArchitect, WritesTheNumberedLayout) {
  CurrentSettings().FrameRate = 25;
  // The header holds the day of the run, so the date is replaced by a fixed word before the
  // comparison.
  const auto withoutDate = [](const std::string& file) {
    return std::regex_replace(file, std::regex(R"([0-3]\d\.[01]\d\.\d{4})"), "today");
  };
  // The duration in the header is 4 s, where the last cue ends, and not the 2.48 s that the cues
  // add up to.
  EXPECT_EQ(withoutDate(Write<Numbered>(Cues{{1000, 2480, u"<i>A</i>\r\nB"}, {3000, 4000, u"C"}})),
            "Title: film\nTranslator: No Author\nDate: today\nDuration: 00:00:04:00\n"
            "Program start: 00:00:00:00\nTitle count: 2\n\n#\tIn\tOut\tDuration\n\n"
            "1\t00:00:01:00\t00:00:02:12\t00:00:01:12\r\nA\r\nB\r\n\n"
            "2\t00:00:03:00\t00:00:04:00\t00:00:01:00\r\nC\r\n\r\n\r\n");
  EXPECT_TRUE(Write<Numbered>(Cues{}).ends_with(
      "Duration: 00:00:00:00\nProgram start: 00:00:00:00\nTitle count: 0\n\n"
      "#\tIn\tOut\tDuration\r\n\r\n\r\n"));
}

template <typename Format>
class SonyLayouts : public testing::Test {};
using AllLayouts = testing::Types<Dashes, Tabs, Durations, Numbered>;
TYPED_TEST_SUITE(SonyLayouts, AllLayouts);

TYPED_TEST(SonyLayouts, WriteATimeBeforeZeroAsZero) {
  CurrentSettings().FrameRate = 25;
  // Durations are taken after the times are raised to zero: the first is 0 rather than 1480 ms,
  // the second 1000 rather than 1800.
  const Cues early = {{-1500, -20, u"Early"}, {-800, 1000, u"Then"}};
  // The round trip below compares starts, ends and texts, so a wrong duration column would show
  // only in the written bytes.
  if constexpr (std::same_as<TypeParam, Durations>) {
    EXPECT_EQ(Write<TypeParam>(early),
              "00:00:00.000\t00:00:00.000\t00:00:00.000\tEarly\n"
              "00:00:00.000\t00:00:01.000\t00:00:01.000\tThen\r\n\r\n\r\n");
  }
  EXPECT_EQ(Read<TypeParam>(Write<TypeParam>(early)), (Cues{{0, 0, u"Early"}, {0, 1000, u"Then"}}));
}

TYPED_TEST(SonyLayouts, KeepShortAndEmptyTextsAsCuesOfTheirOwn) {
  // Whole frames and whole hundredths of a second.
  CurrentSettings().FrameRate = 25;
  // An empty text stands both between two cues and at the very end, where only the closing blank
  // lines follow it.
  const Cues cues = {{0, 1000, u"Yes"}, {1000, 2000, u"No"}, {2000, 3000, u""}, {3000, 4000, u""}};
  EXPECT_EQ(Read<TypeParam>(Write<TypeParam>(cues)), cues);
}

TYPED_TEST(SonyLayouts, TakeFiveLinesACueAndCountTheRest) {
  CurrentSettings().FrameRate = 25;
  const std::string file =
      Write<TypeParam>(Cues{{0, 1000, u"1\r\n2\r\n3\r\n4\r\n5\r\n6"}, {1000, 2000, u"A\r\nB"}});
  EXPECT_EQ(Read<TypeParam>(file),
            (Cues{{0, 1000, u"1\r\n2\r\n3\r\n4\r\n5"}, {1000, 2000, u"A\r\nB"}}));
  // The sixth line is the one error. It is dropped, and the cue after it is still read whole.
  EXPECT_EQ(CuesAndErrors<TypeParam>(file).second, 1);
}

TEST(SonyDVDArchitect, ReadsBarsInRecordsAndOtherLinesAsText) {
  // A bar breaks the line, and blank lines are dropped. A time line with a space in front, or with
  // none after the dash, becomes text of the cue above. The first cue ends up with six lines of
  // text, since the limit of five is on lines of the file.
  EXPECT_EQ(Read<Dashes>("00:00:01:05   -  00:00:02:50A|B \n \n C|D\n"
                         " 00:00:03:00 - 00:00:04:00\n00:00:03:00 -00:00:04:00\n"
                         "00:00:05:00 - 00:00:06:00 E \n00:00:05:00 - - 00:00:06:00\n"),
            (Cues{{1050, 2500,
                   u"A\r\nB \r\n C|D\r\n 00:00:03:00 - 00:00:04:00\r\n00:00:03:00 -00:00:04:00"},
                  {5000, 6000, u"E \r\n00:00:05:00 - - 00:00:06:00"}}));
}

TEST(SonyDVDArchitect, NeedsExactlyOneTabBetweenTimes) {
  const std::string good = "00:00:01:00 \t 00:00:02:00 \t\t A\n";
  const std::string bad = "00:00:03:00\t\t00:00:04:00\tB\n00:00:05:00 00:00:06:00\tC\n";
  // Three cues outweigh the two bad lines here; two cues against two, as below, do not.
  EXPECT_EQ(Read<Tabs>(good + bad + good + good), Cues(3, {1000, 2000, u"A"}));
  EXPECT_FALSE(Load<Tabs>(good + bad + good));
  EXPECT_FALSE(Load<Tabs>("00:00:01:00\t00:00:02:00A"));
  EXPECT_FALSE(Load<Durations>("00:00:01.000 00:00:02.000\t\t00:00:01.000\tA"));
}

TEST(SonyDVDArchitect, OnlyTheDashedLayoutForgivesAMisreadByteOrderMark) {
  // These three characters are what a UTF-8 byte order mark looks like when its bytes are read one
  // by one as Latin-1. They stand on the second line, so they cannot pass for a real mark at the
  // start of the file.
  const std::string start = "\n\u00EF\u00BB\u00BF00:00:01:00";
  EXPECT_EQ(Read<Dashes>(start + " - 00:00:02:00 A"), (Cues{{1000, 2000, u"A"}}));
  EXPECT_FALSE(Load<Tabs>(start + "\t00:00:02:00\tA"));
}

TEST(SonyDVDArchitect, TheNumberedLayoutAllowsTenLinesOfHeader) {
  CurrentSettings().FrameRate = 25;
  // Eleven lines, of which one is empty; the line that holds a single space is among the other
  // ten.
  const std::string header = "1\n2\n3\n\n4\n5\n \n7\n8\n9\n10\n";
  const std::string record = " 12\t00:00:01:12\t00:00:02:00\t00:00:09:00 \n A \n B ";
  // The end comes from the second time. The duration column says nine seconds and has no effect.
  EXPECT_EQ(Read<Numbered>(header + record), (Cues{{1480, 2000, u"A\r\nB"}}));
  EXPECT_FALSE(Load<Numbered>(header + "11\n" + record));
}

}  // namespace
}  // namespace mivo::test
