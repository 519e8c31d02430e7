/*
 * Checks the conversions between numbers and text: parsing that stops at the first character that
 * does not fit, printing with padding, and casts that saturate instead of overflowing.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace mivo {
namespace {

TEST(Numbers, IntegersReadTheirBeginningAndSaturate) {
  const std::pair<TextView, int> cases[] = {{u" \t42px", 42},
                                            {u"-7", -7},
                                            {u"+7", 7},
                                            {u"", 0},
                                            {u"x1", 0},
                                            {u"- 1", 0},
                                            {u"1.9", 1},
                                            {u"2147483648", INT32_MAX},
                                            {u"-99999999999999999999999", INT32_MIN}};
  for (const auto& [text, value] : cases) EXPECT_EQ(wideToInt(text), value);
  // The value before the slash needs more than 32 bits.
  EXPECT_EQ(wideToLongLong(u"10282752480/2400000s"), 10282752480);
  EXPECT_EQ(wideToLongLong(u"9223372036854775808"), INT64_MAX);
}

TEST(Numbers, DoublesReadTheirBeginningAndStayFinite) {
  // An "e" without digits after it is no exponent, so "2em" is 2. Words such as "nan" and "inf"
  // read as 0, and overflow stops at the largest finite value.
  const std::pair<TextView, double> cases[] = {
      {u" 29.97fps", 29.97}, {u"-.5", -0.5},      {u"1,5", 1},
      {u"2e3", 2000},        {u"2em", 2},         {u"nan", 0},
      {u"inf", 0},           {u"1e999", DBL_MAX}, {u"-1e99999999999", -DBL_MAX},
      {u"1e-999", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(wideToDouble(text), value);
}

TEST(Numbers, DecimalSecondsGiveExactlyTheMillisecondsTheyState) {
  for (int ms = 0; ms < 20000; ++ms) {
    // The second argument shifts the decimal point by three places. Multiplying afterwards would
    // not do: 1.005 * 1000 gives slightly less than 1005 in doubles.
    ASSERT_EQ(wideToDouble(intToWStr(ms / 1000) + u"." + intToWStr(ms % 1000, 3), 3), ms);
  }
}

TEST(Numbers, PrintLikePrintf) {
  // The width includes the sign, and longer numbers are not cut.
  EXPECT_EQ(intToWStr(-5, 3), u"-05");
  EXPECT_EQ(intToWStr(100, 2), u"100");
  EXPECT_EQ(intToWStr(INT64_MIN), u"-9223372036854775808");
  EXPECT_EQ(doubleToWStr(25), u"25.000000");
  EXPECT_EQ(doubleToWStr(23.976, 2), u"23.98");
  // The text has a sign, 309 digits and ".0", so position 307 starts its last five characters.
  EXPECT_EQ(doubleToWStr(std::numeric_limits<double>::lowest(), 1).substr(307), u"368.0");
}

TEST(Numbers, CastsSaturate) {
  EXPECT_EQ(SaturatingCast<std::int32_t>(-2.9), -2);
  EXPECT_EQ(SaturatingCast<std::int32_t>(3e9), INT32_MAX);
  EXPECT_EQ(SaturatingCast<std::int64_t>(0x1p63), INT64_MAX);
  EXPECT_EQ(SaturatingCast<std::int64_t>(-INFINITY), -INT64_MAX);
  EXPECT_EQ(SaturatingCast<std::int64_t>(NAN), 0);
}

}  // namespace
}  // namespace mivo
