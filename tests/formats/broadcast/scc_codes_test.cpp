/*
 * Checks the tables that turn characters into closed-caption byte codes and back, and the decoding
 * of control words into colour, style, row and column. Codes are handled as hex digits: DigitsOf
 * joins the byte and the word that TextToCode returns, and CodeToText reads such digits. The tests
 * go from chosen characters to a round trip over the complete set, then to digits that must be
 * rejected, and end with control words in both directions.
 */
#include "formats/broadcast/scc_codes.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "platform/numbers.h"
#include "platform/unicode.h"

namespace mivo::Scc {
namespace {

// Either part may be 0 and is then left out: ♪ has only the word 9137, c only the byte e3, and Á
// has both, c1 and 9220.
WideString DigitsOf(char16_t character) {
  const auto [byte, pair] = TextToCode(character);
  WideString digits;
  if (byte != 0) AppendHex(digits, byte, 2);
  if (pair != 0) AppendHex(digits, pair, 4);
  return wStrToLower(digits);
}

// An extended character is sent as the standard one that older decoders show in its place, then
// its own word.
TEST(SccCodes, SendsEachCharacterByItsCode) {
  // Look-alikes share a code, such as ￥ with ¥, and a character without a code is sent as a blank,
  // 20.
  const std::pair<char16_t, TextView> cases[] = {
      {u'c', u"e3"},      {u'\'', u"a7"},    {u'-', u"ad"},     {u'"', u"a2"},
      {u'é', u"dc"},      {u'■', u"7f"},     {u'♪', u"9137"},   {u'\u00A0', u"91b9"},
      {u'®', u"91b0"},    {u'™', u"9134"},   {u'¢', u"91b5"},   {u'£', u"91b6"},
      {u'¿', u"91b3"},    {u'Á', u"c19220"}, {u'‘', u"a79226"}, {u'¡', u"a192a7"},
      {u'’', u"a79229"},  {u'—', u"ad922a"}, {u'©', u"e392ab"}, {u'•', u"ef92ad"},
      {u'“', u"a292ae"},  {u'”', u"a2922f"}, {u'Ô', u"4f92ba"}, {u'«', u"bc923e"},
      {u'»', u"3e92bf"},  {u'Ø', u"4f13ba"}, {u'¥', u"d913b5"}, {u'¦', u"ec1337"},
      {u'┌', u"4613bc"},  {u'~', u"ad132f"}, {u'|', u"ec13ae"}, {u'Ⓒ', u"e392ab"},
      {u'￥', u"d913b5"}, {u'┛', u"4a13bf"}, {u'€', u"20"},     {u'…', u"20"},
      {u'`', u"20"},      {u'\0', u"20"}};
  for (const auto& [character, digits] : cases) {
    EXPECT_EQ(wideToString(DigitsOf(character)), wideToString(digits));
  }
}

// Standard characters 0x20 to 0x7F, special ones 0x11 0x30 to 0x3F, extended ones 0x12 and 0x13
// 0x20 to 0x3F, each byte with odd parity.
TEST(SccCodes, SendsTheCharacterOfEveryCodeByThatCode) {
  // The letter c, 0x63, has four bits set and becomes 0xE3; 0x20 has one and stays.
  const auto parity = [](unsigned byte) {
    return std::popcount(byte) % 2 == 1 ? byte : byte | 0x80;
  };
  std::vector<WideString> codes;
  for (unsigned byte = 0x20; byte < 0x80; ++byte) {
    codes.push_back(u"");
    AppendHex(codes.back(), parity(byte), 2);
  }
  for (const auto& [first, lowest] : {std::pair(0x11U, 0x30U), {0x12U, 0x20U}, {0x13U, 0x20U}}) {
    for (unsigned second = lowest; second < 0x40; ++second) {
      codes.push_back(u"");
      AppendHex(codes.back(), parity(first) << 8 | parity(second), 4);
    }
  }
  std::set<char16_t> characters;
  for (WideString& code : codes) {
    code = wStrToLower(code);
    const char16_t character = CodeToText(code);
    characters.insert(character);
    // An extended character has its standard byte in front of the word, so only the end is
    // compared.
    EXPECT_TRUE(DigitsOf(character).ends_with(code)) << wideToString(code);
  }
  // If two codes read as one character, the set would be smaller than the number of codes.
  EXPECT_EQ(characters.size(), 96U + 16 + 64);
}

// A byte is read whatever its parity bit says; a word needs it, but for most special characters.
TEST(SccCodes, ReadsOnlySomeCodesWithoutTheirParity) {
  // A result of 0 means that the digits are no code. 1220 lacks the parity bit on 0x12 and is
  // refused, yet 113a is read as è. With six digits the leading byte must be the one that belongs
  // to the word: c19220 is Á, c29220 is nothing.
  const std::pair<TextView, char16_t> cases[] = {
      {u"63", u'c'},   {u"7b", u'ç'},     {u"41", u'A'},  {u"80", 0},      {u"113a", u'è'},
      {u"50", u'P'},   {u"ae", u'.'},     {u"ff", u'■'},  {u"9f", 0},      {u"1f", 0},
      {u"913a", u'è'}, {u"11ba", 0},      {u"1139", 0},   {u"9139", 0},    {u"9220", u'Á'},
      {u"1220", 0},    {u"C19220", u'Á'}, {u"c29220", 0}, {u"1337", u'¦'}, {u"", 0},
      {u"2", 0},       {u"2x", 0}};
  for (const auto& [digits, character] : cases) {
    EXPECT_EQ(CodeToText(digits), character) << wideToString(digits);
  }
}

TEST(SccCodes, DecodesControlWords) {
  using enum TextStyle;
  const std::pair<Word, ControlCodeInfo> cases[] = {{0x9420, {}},
                                                    {0x97AD, {}},
                                                    {0x10A2, {}},
                                                    {0x97AE, {Color::Black}},
                                                    {0x1F2F, {Color::Black, Underlined}},
                                                    {0x91A2, {Color::Green}},
                                                    {0x19AD, {Color::Magenta, Underlined}},
                                                    {0x91AE, {Color::Empty, Italic}},
                                                    {0x912F, {Color::Empty, ItalicUnderlined}},
                                                    {0x9470, {Color::White, Plain, 15}},
                                                    {0x1350, {Color::White, Plain, 12}},
                                                    {0x137F, {Color::White, Underlined, 13}},
                                                    {0x10C8, {Color::Red, Plain, 11}},
                                                    {0x1CCE, {Color::White, Italic, 14}},
                                                    {0x91D0, {Color::White, Plain, 1}}};
  for (const auto& [word, expected] : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << word);
    const ControlCodeInfo info = DecodeControlCode(word, CaptionMode::PopOn).value();
    EXPECT_EQ(info.ForegroundColor, expected.ForegroundColor);
    EXPECT_EQ(info.Style, expected.Style);
    EXPECT_EQ(info.Row, expected.Row);
  }
  // Row 1 becomes 3 in this mode, which leaves two rows above it for the captions that roll up.
  EXPECT_EQ(DecodeControlCode(0x91D0, CaptionMode::RollUp3)->Row, 3);
  // Indents go in steps of four columns; 0x10C8 names a colour instead and starts at column 0.
  const std::pair<Word, int> columns[] = {{0x9470, 0}, {0x9476, 12}, {0x13DF, 28}, {0x10C8, 0}};
  for (const auto& [word, column] : columns) {
    EXPECT_EQ(DecodeControlCode(word, CaptionMode::PopOn)->Column, column) << std::hex << word;
  }
  // Only a mid-row code shows as a blank.
  for (const int word : {0x9120, 0x91AE, 0x19AD, 0x9470, 0x10A2, 0x97AE, 0x9420}) {
    // The mask drops the parity bit and the bit 0x08 from the first byte, so 0x91 and 0x19 both
    // compare as 0x11.
    EXPECT_EQ(DecodeControlCode(static_cast<Word>(word), CaptionMode::PopOn)->TakesCell,
              (word & 0x7700) == 0x1100)
        << std::hex << word;
  }
  for (const int characters : {0xC8E9, 0x9137, 0x9220, 0x13BF, 0x8080}) {
    EXPECT_FALSE(DecodeControlCode(static_cast<Word>(characters), CaptionMode::PopOn));
  }
}

TEST(SccCodes, HasAMidRowCodeOnlyForTheOpaqueColours) {
  EXPECT_EQ(ColorToMidRowCode(Color::Green), 0x91A2);
  EXPECT_EQ(ColorToMidRowCode(Color::Cyan), 0x9126);
  EXPECT_EQ(ColorToMidRowCode(Color::Magenta), 0x912C);
  // This has the red, green and blue of Color::Green but is half transparent, so it matches no
  // entry and falls back to 0x9120.
  EXPECT_EQ(ColorToMidRowCode(Color::FromArgb(0x80008000)), 0x9120);
}

}  // namespace
}  // namespace mivo::Scc
