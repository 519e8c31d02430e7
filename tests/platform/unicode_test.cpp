/*
 * Checks conversion between UTF-8, UTF-16, UTF-32 and code pages, above all that malformed input
 * becomes replacement characters instead of being dropped or failing outright.
 */
#include "platform/unicode.h"

#include <gtest/gtest.h>

#include "platform/charset.h"

namespace mivo {
namespace {

TEST(Unicode, EveryLengthOfSequenceSurvivesAtEveryPlaceInABlock) {
  // The growing lead moves the sequences of two, three and four bytes across the borders of a
  // 16-byte block.
  for (std::size_t lead = 0; lead < 18; ++lead) {
    const WideString text = WideString(lead, u'a') + u"é♪😀 and a tail of ASCII";
    const std::string bytes = std::string(lead, 'a') + "é♪😀 and a tail of ASCII";
    EXPECT_EQ(krStr_wchar_to_UTF8(text), bytes);
    EXPECT_EQ(FromUtf8(bytes), text);
  }
}

// A sequence cut short becomes one U+FFFD, as E2 99 does; bytes that can begin no valid sequence
// are replaced one by one, so C0 80 gives two.
TEST(Unicode, IllFormedUtf8IsReplacedAndReported) {
  const std::pair<std::string_view, TextView> cases[] = {
      {"a\xE9z", u"a\uFFFDz"},
      {"\xE2\x99z", u"\uFFFDz"},
      {"z\xF0\x9F\x98", u"z\uFFFD"},
      {"\xC0\x80", u"\uFFFD\uFFFD"},
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}};
  for (const auto& [bytes, expected] : cases) {
    WideString text;
    EXPECT_FALSE(krStr_UTF8_to_wchar(bytes, text));
    EXPECT_EQ(text, expected);
  }
}

TEST(Unicode, UnitsThatDoNotFitAreReplaced) {
  // The surrogates stand in the wrong order and apart, so neither forms a pair.
  EXPECT_EQ(krStr_wchar_to_UTF8(u"\xDC00x\xD800"), "\uFFFDx\uFFFD");
  EXPECT_EQ(FromUtf32(L"😀\x110000"), u"😀\uFFFD");
  EXPECT_EQ(wideToString(u"é♪"), "\xE9?");
}

TEST(Charset, DecodesWindowsCodePages) {
  const struct {
    std::uint32_t codePage;
    std::string bytes;
    WideString text;
  } cases[] = {{5, "\x80\x81\x9F\xE9", u"€\x81Ÿé"},
               {1251, "\xE4\xE0", u"да"},
               {1255, "\xF9\xEC", u"של"},
               {932, "\x82\xA0\x82", u"あ\uFFFD"},
               {28592, std::string(3000, '\xB1'), WideString(3000, u'ą')},
               {65001, "\xFFé", u"\uFFFDé"}};
  for (const auto& row : cases) {
    WideString text;
    Charset::OfCodePage(row.codePage).value().krStr_CodePage_to_wchar(row.bytes, text);
    EXPECT_EQ(text, row.text) << row.codePage;
  }
  EXPECT_FALSE(Charset::OfCodePage(12345));
}

}  // namespace
}  // namespace mivo
