/*
 * Covers the escaping helpers in both directions: character references are decoded as HTML reads
 * them, text is escaped while common styling tags stay, and quotes are taken off CSV fields. The
 * functions that append add to the caller's string and leave what it already holds.
 */
#include "util/escapes.h"

#include <gtest/gtest.h>

#include "platform/unicode.h"

namespace mivo::Utility {
namespace {

// The cases follow the character reference states of the WHATWG HTML tokenizer.
TEST(Escapes, DecodeCharacterReferencesAsHtmlReadsThem) {
  // Numbers that are no character, such as 0, a surrogate or one above 10FFFF, become U+FFFD, and
  // 99999999999 must not wrap to something valid. 150 and 0x92 are read as Windows-1252, while
  // 0x81 has no character there and stays. Old names work without a semicolon, so "&notit;" gives
  // the not sign and "it;", but the longer "&notin;" wins where it fits. Names are case-sensitive:
  // AMP exists, Amp does not.
  const std::pair<TextView, TextView> cases[] = {
      {u"Tom &amp; Jerry &lt;&gt;&quot;&apos;", u"Tom & Jerry <>\"'"},
      {u"&amp;lt; is decoded once", u"&lt; is decoded once"},
      {u"&nbsp;&lrm;&AMP;&NotEqualTilde;", u"\u00A0\u200E&\u2242\u0338"},
      {u"&#169;&#xA9;&#XA9;&#169 &#x1F600;&#128512;", u"\u00A9\u00A9\u00A9\u00A9 😀😀"},
      {u"&#0;&#xD800;&#x110000;&#99999999999;", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {u"&#150;&#x92;&#x81;", u"\u2013\u2019\u0081"},
      {u"&copy2024 &notit; &notin; &copy", u"\u00A92024 \u00ACit; \u2209 \u00A9"},
      {u"AT&T & &Amp; &#; &#x; &#xG; &", u"AT&T & &Amp; &#; &#x; &#xG; &"},
      {u"&thisnameisfartoolongtobeanyreference;", u"&thisnameisfartoolongtobeanyreference;"}};
  for (const auto& [text, decoded] : cases) {
    EXPECT_EQ(krStr_wchar_to_UTF8(DecodeCharacterReferences(text)), krStr_wchar_to_UTF8(decoded))
        << krStr_wchar_to_UTF8(text);
  }
}

TEST(Escapes, TellHowMuchOneReferenceTook) {
  WideString result;
  // The result is the number of units consumed, including a semicolon only where there is one. It
  // is 0 when no reference starts the text, and then nothing is appended; that is why three hits
  // out of five calls leave three ampersands.
  EXPECT_EQ(AppendCharacterReference(result, u"&amp;x"), 5U);
  EXPECT_EQ(AppendCharacterReference(result, u"&#38x"), 4U);
  EXPECT_EQ(AppendCharacterReference(result, u"&ampx"), 4U);
  EXPECT_EQ(AppendCharacterReference(result, u"&x"), 0U);
  EXPECT_EQ(AppendCharacterReference(result, u"x"), 0U);
  EXPECT_EQ(result, u"&&&");
}

TEST(Escapes, EscapeAllButTheCommonMarkup) {
  WideString result;
  AppendEscapedMarkup(result,
                      u"{\\an8}<I>1 < 2 & 3 > 2</I> <font color=\"red\">a</font> "
                      u"<b x=1>b</B> <p>c</p> &amp; x<y");
  // Italic, bold and font tags survive, in lower case, and the bold tag loses its attribute. The
  // paragraph tag is escaped like prose, and so is the ampersand of an existing "&amp;", which
  // becomes "&amp;amp;".
  EXPECT_EQ(result,
            u"{\\an8}<i>1 &lt; 2 &amp; 3 &gt; 2</i> <font color=\"red\">a</font> "
            u"<b>b</b> &lt;p&gt;c&lt;/p&gt; &amp;amp; x&lt;y");
}

TEST(Escapes, UnquoteCsvFields) {
  // A doubled quote inside stands for one. A closing quote goes even without an opening one, and a
  // single quote mark leaves nothing.
  EXPECT_EQ(UnquoteCsvField(u"\"a \"\"b\"\"\""), u"a \"b\"");
  EXPECT_EQ(UnquoteCsvField(u"abc\""), u"abc");
  EXPECT_EQ(UnquoteCsvField(u"\""), u"");
}

}  // namespace
}  // namespace mivo::Utility
