/*
 * Covers the removal of formatting tags and brace blocks and the repair of italic tags. The
 * removers must tell markup from prose that merely holds angle brackets or braces, so many cases
 * expect the text to come back unchanged. The repair always works on a whole cue text, since its
 * choice depends on the line breaks and on the position of a tag in its line.
 */
#include "util/markup.h"

#include <gtest/gtest.h>

#include "util/italic_repair.h"

namespace mivo::Utility {
namespace {

using TextCase = std::pair<const char16_t*, const char16_t*>;

TEST(Markup, FormattingTagsGoInAllTheirSpellings) {
  // Blanks are allowed around the tag's name and slash, and attributes may be quoted in either way
  // or not at all. The "<3" stays, as no tag name follows the bracket.
  const TextCase cases[] = {{u"<I>a</I> <b><u>b</u></b><p>", u"a b"},
                            {u"<font color=\"red\">a</font>", u"a"},
                            {u"<font size=2 face='x y'>a</FONT >", u"a"},
                            {u"<p class = \"x\">a</p>", u"a"},
                            {u"<i >a</i>", u"a"},
                            {u"< i >a< /b >", u"a"},
                            {u"I <3 <i>you</i>", u"I <3 you"}};
  for (const auto& [text, plain] : cases) EXPECT_EQ(StripFormattingTags(text), plain);
}

TEST(Markup, ProseAndOtherTagsStayWhole) {
  // Tags outside the formatting set, such as br and span, are kept too, and marks such as "_@_"
  // must pass through as ordinary text.
  for (const TextView text : {u"a < b and c > d", u"x<b and y>c", u"a < b > c", u"a < b", u"<>",
                              u"</>", u"<br><span>x</span><bs>", u"a < b _@_ c"}) {
    EXPECT_EQ(StripFormattingTags(text), text);
  }
  EXPECT_EQ(EraseNamedTags(u"<b><i>x</i></b>", {TagNameB}), u"<i>x</i>");
}

TEST(Markup, BraceBlocksEndAtTheFirstCloser) {
  // Blocks don't nest: in "x{a{b}c}" the block runs from the first opener to the first closer,
  // which leaves "xc}". A closer without an opener and an opener without a closer both stay.
  const TextCase cases[] = {{u"{\\an8}<i>Top</i>", u"Top"},
                            {u"{x}a{b}c", u"ac"},
                            {u"x{a{b}c}", u"xc}"},
                            {u"{x}a}{b", u"a}{b"}};
  for (const auto& [text, plain] : cases) EXPECT_EQ(StripFormattingAndBraces(text), plain);
}

TEST(Markup, OnlyOneBraceRemoverStopsAtAStrayCloser) {
  // Only runs that start with the given "{\" go, so "{c}" stays. The stray closer after "a"
  // doesn't end the search.
  EXPECT_EQ(EraseRunsToNextBrace(u"a}b{c}d{\\e}{f", u"{\\"), u"a}b{c}d{f");
  std::vector<TextView> contents;
  // Here the closer after "b" has no opener and ends the work: "{z}" stays in the text and its
  // content isn't collected.
  EXPECT_EQ(LiftBlocksUntilStrayBrace(u"{x}a{y}b}{z}{", &contents), u"ab}{z}{");
  EXPECT_EQ(contents, (std::vector<TextView>{u"x", u"y"}));
}

TEST(ItalicRepair, BalancesTheUsualSlips) {
  // A second opener in the same line is taken as a closer, but after a line break each line gets a
  // pair of its own. A lone closer at the end of the text or of a line gets an opener in front,
  // while one in mid-line is dropped. An unclosed opener is closed at the end if it starts a line;
  // behind other text it is dropped, except in a dialogue of two dashed lines. Two lines that are
  // italic throughout share one pair, and their dashes move inside it; the comma outside the tags
  // in "<i>Hi</i>," prevents that.
  const TextCase cases[] = {
      {u"< I>a< / i >", u"<i>a</i>"},
      {u"<i>a<i/>", u"<i>a</i>"},
      {u"a<i/>", u"a"},
      {u"<i>one </i> <i>two</i>", u"<i>one two</i>"},
      {u"<i><i><i>x</i>", u"<i>x</i>"},
      {u"</i>a<i>", u"<i>a</i>"},
      {u"<i>a\r\n<i>b", u"<i>a</i>\r\n<i>b</i>"},
      {u"<i>abc<i>d", u"<i>abc</i>d"},
      {u"</i>- <i>-a</i>", u" <i>-a</i>"},
      {u"<i>a</i> b<i>", u"<i>a</i> b"},
      {u"<i>a</i>\r\n<i>b ", u"<i>a\r\nb</i>"},
      {u"<i>a", u"<i>a</i>"},
      {u"a\r\n<i>b", u"a\r\n<i>b</i>"},
      {u"-<i>Where are you?\r\n- Here.", u"-<i>Where are you?\r\n- Here.</i>"},
      {u"-<i>Where are you?", u"-Where are you?"},
      {u"a<i>b", u"ab"},
      {u"a\r\nb</i>", u"<i>a\r\nb</i>"},
      {u"-a</i> \r\n-b", u"<i>-a</i>\r\n-b"},
      {u"a</i>b", u"ab"},
      {u"a</i>\r\nb</i>", u"<i>a\r\nb</i>"},
      {u"</i>a</i>", u"<i>a</i>"},
      {u"- <i>Are you there?</i>\r\n- <i>Yes.</i>", u"<i>- Are you there?\r\n- Yes.</i>"},
      {u"- <i>Are you there?</i>\r\n- <i>A</i>", u"<i>- Are you there?\r\n- A</i>"},
      {u"<i>Hi</i>,\r\n<i>there</i>", u"<i>Hi</i>,\r\n<i>there</i>"},
      {u"a<i> </i>", u"a"},
      {u"</i>_@_ ___________@<i>", u"<i>_@_ ___________@</i>"}};
  for (const auto& [text, repaired] : cases) EXPECT_EQ(RepairItalicTags(text), repaired);
}

}  // namespace
}  // namespace mivo::Utility
