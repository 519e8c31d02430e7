/*
 * Pins down how Color reads and writes the colour notations of several subtitle formats, mostly
 * through tables of text and expected colour. The braces of a Color list alpha, red, green and
 * blue in that order, whatever the order in the text. The notations differ in where the alpha
 * stands, in the blanks they allow and in what an unreadable text gives: an empty colour, or a
 * fallback that the caller passes.
 */
#include "util/color.h"

#include <gtest/gtest.h>

#include "platform/unicode.h"

namespace mivo {
namespace {

TEST(Color, PacksAlphaIntoTheLowByte) {
  // Red sits in the second lowest byte, above the alpha: opaque red is 0xFF << 8 | 0xFF. Blue is
  // the highest byte, as the 3 in the next line shows.
  EXPECT_EQ(Color::Red.CopyChannels(), 0x0000FFFFu);
  EXPECT_EQ(Color::FromPacked(0x03020104), (Color{4, 1, 2, 3}));
}

TEST(Color, ReadsHexadecimalText) {
  // Eight digits are alpha, red, green, blue. Six digits leave the alpha at 0, so the next line
  // expects a fully transparent blue rather than Color::Blue.
  EXPECT_EQ(Color::FromHexText(u"#FF0000ff"), Color::Blue);
  EXPECT_EQ(Color::FromHexText(u"#0000FF"), (Color{0, 0, 0, 0xFF}));
  EXPECT_FALSE(Color::FromHexText(u"#XYZ").Valid);
  // A lone "#" counts as valid, unlike text with letters that are no hex digits.
  EXPECT_TRUE(Color::FromHexText(u"#").Valid);
  EXPECT_EQ(Color::FromHexText(u""), Color::Empty);
}

TEST(Color, ReadsSsaFields) {
  const Color fallback = Color::Cyan;
  // Hex digits run blue, green, red, so 030201 gives red 1, green 2, blue 3. The alpha comes out
  // as 0 even where the text has one, as in 80030201. Seven digits give the fallback. Decimal text
  // uses the same order but is opaque: 4278255615 is 0xFF00FFFF, which has blue 0, green 255 and
  // red 255, so yellow. A leading blank is allowed before hex but not before decimal, and empty
  // text is black, not the fallback.
  const std::pair<TextView, Color> cases[] = {{u"&h030201&", {0, 1, 2, 3}},
                                              {u" &h80030201", {0, 1, 2, 3}},
                                              {u"hff", {0, 0xFF, 0, 0}},
                                              {u"&h1234567", fallback},
                                              {u"&HFF&", fallback},
                                              {u"255", Color::Red},
                                              {u"4278255615", Color::Yellow},
                                              {u" 255", fallback},
                                              {u"", Color::Black}};
  for (const auto& [text, color] : cases) EXPECT_EQ(Color::FromSsaText(text, fallback), color);
}

TEST(Color, KnowsOnlyTheNamedColoursByTheirForms) {
  EXPECT_EQ(Color::FromName(u"rED"), Color::Red);
  EXPECT_EQ(Color::FromName(u" Red"), Color::Empty);
  // This form takes a name or the digits of a named colour, with or without "#". FE0000 is one
  // step off red and has no name, so the result is empty.
  const std::pair<TextView, Color> hexCases[] = {
      {u"#ff0000", Color::Red},          {u"# red ", Color::Red},    {u"FFFFFF", Color::White},
      {u"0FFFFFFF", Color::Transparent}, {u"#FE0000", Color::Empty}, {u"", Color::Empty}};
  for (const auto& [text, color] : hexCases) EXPECT_EQ(Color::FromHexName(text), color);
  // Blanks after the commas make the CSS form fail, although a blank in front of a "#" or a name
  // does not. Eight digits have the alpha first here, and digits without "#" are refused.
  const std::pair<TextView, Color> cssCases[] = {
      {u"RGB(255,255,255)", Color::White}, {u"rgba(0,128,0,255)", Color::Green},
      {u"rgb(255, 0, 0)", Color::Empty},   {u" #FFFF0000", Color::Red},
      {u"FF0000", Color::Empty},           {u" yellow", Color::Yellow}};
  for (const auto& [text, color] : cssCases) EXPECT_EQ(Color::FromCssText(text), color);
}

// TTML writes the alpha last: "#rrggbbaa" and "rgba(r,g,b,a)".
TEST(Color, ReadsTtmlColoursWithTheAlphaLast) {
  // The same eight digits mean another colour here than in the CSS form: FF000080 is red at alpha
  // 0x80. Blanks are allowed around the text and within the brackets. Three or seven digits, a
  // channel of 256, too few channels for the function's name and an unknown name all give the
  // empty colour.
  const std::pair<TextView, Color> cases[] = {{u"#ff0000ff", Color::Red},
                                              {u" #FF000080 ", Color{0x80, 0xFF, 0, 0}},
                                              {u"#0000ff", Color::Blue},
                                              {u"rgba(255,255,0,128)", Color{0x80, 0xFF, 0xFF, 0}},
                                              {u"rgb( 0, 128, 0 )", Color::Green},
                                              {u"Transparent", Color::Transparent},
                                              {u"fuchsia", Color{0xFF, 0xFF, 0, 0xFF}},
                                              {u"#f00", Color::Empty},
                                              {u"#ff00000", Color::Empty},
                                              {u"rgb(256,0,0)", Color::Empty},
                                              {u"rgb(1,2)", Color::Empty},
                                              {u"rgba(1,2,3)", Color::Empty},
                                              {u"orange", Color::Empty}};
  for (const auto& [text, color] : cases)
    EXPECT_EQ(Color::FromTtmlText(text), color) << krStr_wchar_to_UTF8(text);
}

TEST(Color, WritesEachNotation) {
  const Color other{0xFF, 1, 2, 0xAB};
  // The SSA alpha is inverted: opaque 0xFF is written as 00. The channels follow as blue AB, green
  // 02, red 01.
  EXPECT_EQ(other.ToSsaText(), u"&H00AB0201");
  EXPECT_EQ(other.ToHashRgb(), u"#0102AB");
  // Only named colours have this form and a name; others give empty text.
  EXPECT_EQ(other.ToHashArgb(), u"");
  EXPECT_EQ(other.ToName(), u"");
  EXPECT_EQ(Color::Transparent.ToHashArgb(), u"#0FFFFFFF");
  // The false in fifth place doesn't keep the name from being found.
  EXPECT_EQ((Color{0xFF, 0xFF, 0, 0, false}).ToName(), u"Red");
}

}  // namespace
}  // namespace mivo
