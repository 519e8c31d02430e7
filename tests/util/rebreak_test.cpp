/*
 * Covers the choice of where a subtitle text is broken into two lines, and the time a text needs
 * to be read. RebreakText takes the line length and, last, the length below which a text is joined
 * into one line instead. Tags do not count as text in either job.
 */
#include "util/rebreak.h"

#include <gtest/gtest.h>

#include "util/reading_time.h"

namespace mivo::Utility {
namespace {

TEST(Rebreak, PrefersDashThenSentenceThenSpaceThenHyphen) {
  // The limit of 80 exceeds every text here, yet each is broken, because each is longer than the
  // 10 given last. Old line breaks are removed before the new one is chosen. The dot in "3.50"
  // ends no sentence. A hyphen is added only where a word itself is cut, and the cut must not
  // split an emoji, which takes two UTF-16 units.
  const std::pair<TextView, TextView> cases[] = {
      {u"I don't know. - What do you mean?", u"I don't know.\r\n- What do you mean?"},
      {u"Hello there. How are you doing today my friend?",
       u"Hello there.\r\nHow are you doing today my friend?"},
      {u"Hello there, how\nare you\r\ndoing today my friend?",
       u"Hello there, how are you\r\ndoing today my friend?"},
      {u"It costs 3.50 today", u"It costs\r\n3.50 today"},
      {u"abcdef,ghijklmnopqr", u"abcdef,\r\nghijklmnopqr"},
      {u"<i>Hello there, how are you</i>\r\n<i>doing today my friend?</i>",
       u"<i>Hello there, how are you\r\ndoing today my friend?</i>"},
      {u"Supercalifragili<b>stic</b>expialidocious",
       u"Supercalifragili-\r\n<b>stic</b>expialidocious"},
      {u"😀😀😀😀😀😀", u"😀😀😀-\r\n😀😀😀"}};
  for (const auto& [text, broken] : cases) EXPECT_EQ(RebreakText(text, 80, 10), broken);
}

TEST(Rebreak, ASentenceEndMustLeaveLinesThatFit) {
  // Breaking after "Go on." would leave 16 characters for the second line, more than the 12
  // allowed. The space near the middle is used instead, although the first line then has 13.
  EXPECT_EQ(RebreakText(u"Go on. We can wait here", 12, 4), u"Go on. We can\r\nwait here");
}

TEST(Rebreak, ShortTextsAreJoinedAndDashedLinesLeftAlone) {
  EXPECT_EQ(RebreakText(u"Line one\r\nLine two", 80, 30), u"Line one Line two");
  EXPECT_EQ(RebreakText(u"<br><br>", 1, 4), u"<br><br>");
  // Both texts stay as they are: the first is short enough to be joined, but its lines open with
  // dashes, and in the second the first line ends with a dash inside quotes.
  for (const TextView text :
       {u"—Yes.\r\n—No.", u"\"I –\"\r\nand then a much longer second line follows"}) {
    EXPECT_EQ(RebreakText(text, 80, 30), text);
  }
}

TEST(ReadingTime, FollowsThePlainLengthWithinLimits) {
  // Thirty visible characters at 15 per second take 2000 ms; the tags add nothing. The result is
  // held between 1000 and 8000 ms.
  EXPECT_EQ(ReadingTimeMs(u"{\\an8}<i>" + WideString(30, u'x') + u"</i>"), 2000);
  EXPECT_EQ(ReadingTimeMs(u"Hi"), 1000);
  EXPECT_EQ(ReadingTimeMs(WideString(200, u'x')), 8000);
  // A rate of 150 is not taken as given: the expected time is that of 14.7 characters per second,
  // about 3333 ms.
  EXPECT_DOUBLE_EQ(ReadingTimeMs(WideString(49, u'x'), 150), 49000 / 14.7);
}

}  // namespace
}  // namespace mivo::Utility
