/*
 * Checks the matching of a text against a shape in which "0" stands for one digit and other
 * characters for themselves. The same shape is tried at the start, at the end and as the whole
 * text between blanks.
 */
#include "util/text_shape.h"

#include <gtest/gtest.h>

#include "platform/unicode.h"

namespace mivo::Utility {
namespace {

TEST(TextShape, MatchesDigitsAndLiteralsAtEitherEnd) {
  const struct {
    TextView Text;
    bool Starts, Ends, BetweenBlanks;
  } cases[] = {
      {u"19:7", true, true, true},      {u"\t 19:7 ", false, false, true},
      {u"19:7x", true, false, false},   {u"x 19:7", false, true, false},
      {u"19.7", false, false, false},   {u"1x:7", false, false, false},
      {u"9:7   ", false, false, false}, {u"", false, false, false},
  };
  for (const auto& [text, starts, ends, betweenBlanks] : cases) {
    SCOPED_TRACE(wideToString(text));
    EXPECT_EQ(StartsWithShape(text, u"00:0"), starts);
    EXPECT_EQ(EndsWithShape(text, u"00:0"), ends);
    EXPECT_EQ(HasShapeBetweenBlanks(text, u"00:0"), betweenBlanks);
  }
}

}  // namespace
}  // namespace mivo::Utility
