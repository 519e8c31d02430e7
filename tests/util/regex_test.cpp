/*
 * Pins down the regular expression dialect, the counting of hits and the handling of a pattern
 * that can't be compiled.
 */
#include "util/regex.h"

#include <gtest/gtest.h>

namespace mivo {
namespace {

// Accepts each line, so the outcome of the tests below depends on the pattern alone.
bool AnyLine(TextView /*line*/) { return true; }

TEST(Regex, ABackslashInBracketsStandsForItself) {
  // Inside brackets "\t" means a backslash or the letter t, as in POSIX, so a real tab is no
  // match. Outside them "\d" is still a digit.
  const LinePattern pattern(R"(^\d\d[ \t]x$)", AnyLine);
  EXPECT_TRUE(pattern.Matches(u"12tx"));
  EXPECT_FALSE(pattern.Matches(u"12\tx"));
}

TEST(Regex, CountsSuccessiveHits) {
  // Hits don't overlap: 12, 34 and 67 count, and the 5 is left over.
  EXPECT_EQ(Utility::CountRegexHits(Utility::createRegex(R"(\d\d)"), u"12345 é 67"), 3u);
  // The search goes on behind a hit without treating that place as a new start of the text.
  EXPECT_EQ(Utility::CountRegexHits(Utility::createRegex("^a"), u"aaa"), 1u);
}

TEST(Regex, ABadPatternIsReportedOnceAndMatchesNothing) {
  const LinePattern pattern("(", AnyLine);
  // The capture starts after the pattern is constructed, so the message has to come from the first
  // use. The first match is false, so the second one runs too, and the text is still expected only
  // once.
  testing::internal::CaptureStdout();
  const bool matched = pattern.Matches(u"(") || pattern.Matches(u"");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "UtilityFunctions: createRegex: could not compile regular expression\n");
  EXPECT_FALSE(matched);
}

}  // namespace
}  // namespace mivo
