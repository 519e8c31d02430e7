/*
 * Pins how times are printed and shifted, how blank cues are dropped and renumbered, and which
 * writes the shared settings accept. The settings tests change one record through CurrentSettings,
 * so a value set by one test is still there for the next unless that test sets its own.
 */
#include <gmock/gmock.h>

#include "support/formats.h"

namespace mivo {
namespace {

TEST(TimeCode, PrintsWithoutWrappingOrOverflowing) {
  EXPECT_EQ(TimeCode{90061001}.FormatHmsMs(), u"25:01:01,001");
  EXPECT_EQ(TimeCode{-1500.9}.FormatHmsMs(), u"-00:00:01,500");
  EXPECT_EQ(TimeCode{-0.5}.FormatHmsMs(), u"-00:00:00,000");
  // The value is held at the largest signed 64-bit count, 9,223,372,036,854,775,807 ms, instead of
  // overflowing.
  EXPECT_EQ(TimeCode{1e300}.FormatHmsMs(), u"2562047788015:12:55,807");
  EXPECT_EQ(Paragraph(u"Hi", 0, 1500).Describe(), u"00:00:00,000 --> 00:00:01,500 Hi");
}

TEST(Subtitle, TimesPushedBelowZeroWrapIntoThePreviousDay) {
  Subtitle subtitle = test::MakeSubtitle({{500, 1000, u"a"}});
  subtitle.ShiftAllTimes(-1000);
  // 500 - 1000 = -500 wraps to 86,400,000 - 500, while the end lands on 0, so the length has to be
  // counted across midnight.
  EXPECT_EQ(test::CuesOf(subtitle), (test::Cues{{86399500, 0, u"a"}}));
  EXPECT_EQ(subtitle.Paragraphs[0].DisplayLength().Milliseconds, 500);
}

TEST(Subtitle, DroppingBlankCuesSparesTheFirst) {
  Subtitle subtitle =
      test::MakeSubtitle({{0, 1, u""}, {1, 2, u"a"}, {2, 3, u" \r\n"}, {3, 4, u"b"}});
  subtitle.NumberFrom(7);
  EXPECT_EQ(subtitle.DropBlankParagraphs(), 1u);
  EXPECT_EQ(test::CuesOf(subtitle), (test::Cues{{0, 1, u""}, {1, 2, u"a"}, {3, 4, u"b"}}));
  // Numbers 7 to 10 close up to 7 to 9 once the third cue goes.
  EXPECT_EQ(subtitle.Paragraphs.back().Number, 9);
}

TEST(Settings, AFileCannotSetAnUnusableFrameRate) {
  AdoptFrameRate(25);
  for (const double rate : {0.0, -1.0, 1 / 0.0, 0 / 0.0}) AdoptFrameRate(rate);
  EXPECT_EQ(CurrentSettings().FrameRate, 25);
}

TEST(Settings, ADCinemaIdentityReplacesTheWholeRecord) {
  const MIVOSettings& settings = CurrentSettings();
  CurrentSettings().FrameOffset = 5;
  ::InitializeDCinameSettings(false);
  EXPECT_EQ(settings.FrameOffset, 0);
  EXPECT_EQ(settings.DCinemaSubtitleId.size(), 36u);
  EXPECT_EQ(settings.DCinemaLoadFontUri, u"Arial.ttf");
  EXPECT_EQ(settings.DCinemaEffectColor, 0x000000FFu);
  ::InitializeDCinameSettings(true);
  EXPECT_TRUE(settings.DCinemaSubtitleId.starts_with(u"urn:uuid:"));
  EXPECT_EQ(settings.DCinemaLoadFontUri, settings.DCinemaFontUrn);
  EXPECT_THAT(wideToString(settings.DCinemaIssueDate),
              testing::MatchesRegex("2[0-9]{3}-[01][0-9]-[0-3][0-9]T([0-9]{2}[:.]){3}000-00:00"));
}

}  // namespace
}  // namespace mivo
