/*
 * Checks how a text is cut into lines and styled runs. Describe flattens the nested result into
 * one string, so that a table can show the runs, their styles and the line ends together.
 */
#include "util/styled_runs.h"

#include <gtest/gtest.h>

#include "platform/unicode.h"
#include "util/text.h"

namespace mivo::Utility {
namespace {

// Each run as "[style|text]", and a "/" after each line.
std::string Describe(TextView text) {
  WideString result;
  for (const StyledLine& line : SplitStyledLines(text)) {
    for (const auto& [runText, style] : line) {
      Append(result, u'[', style.Italic ? u"i" : u"", style.Bold ? u"b" : u"", style.FontColor,
             u'|', runText, u']');
    }
    // The slash is what tells no lines at all, which give empty text, from a line with one empty
    // run.
    result += u'/';
  }
  return wideToString(result);
}

TEST(StyledRuns, CutsLinesAtStyleTags) {
  // Each style tag ends a run, even an empty one, so "<i>Hi</i>" gives three. Styles carry over to
  // the next line, and a blank line yields no line of its own. Openers are counted: after two
  // italic openers and one closer the text is still italic. A font tag without a colour keeps the
  // outer one, and each closing font tag goes back one level. Underline cuts a run without a
  // style, and unknown tags stay as text.
  const std::pair<TextView, std::string> cases[] = {
      {u"", ""},
      {u"<i>Hi</i>", "[|][i|Hi][|]/"},
      {u"a<I>b\r\n\r\nc<b>d</i>e\nf", "[|a][i|b]/[i|c][ib|d][b|e]/[b|f]/"},
      {u"</i></font>a<i><i>b</i>c", "[|][|][|a][i|][i|b][i|c]/"},
      {u"<u>a</u> < b <v Al>{\\an8}", "[|][|a][| < b <v Al>{\\an8}]/"},
      {u"<font color=\"red\">a<font size=2>b<FONT bgcolor=x COLOR = #0F0 >c</font></font>d</font>e",
       "[|][red|a][red|b][#0F0|c][red|][red|d][|e]/"},
      {u"<font color='a b'>x<font color=\"c>y<font color>z", "[|][a b|x][c|y][c|z]/"}};
  for (const auto& [text, runs] : cases) EXPECT_EQ(Describe(text), runs);
}

TEST(StyledRuns, IgnoresAnEndlessColour) {
  // The tag is still consumed and still cuts a run; only its colour of 100 letters is dropped.
  EXPECT_EQ(Describe(Concat(u"<font color=", WideString(100, u'a'), u">x")), "[|][|x]/");
}

}  // namespace
}  // namespace mivo::Utility
