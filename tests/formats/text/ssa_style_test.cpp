/*
 * Checks how styles are read from the header text of a script: the default line built from the
 * settings, the list of names, the lookup of one style and the reading of all styles in order. A
 * Format line tells which column holds which value. What a style does not give is filled from the
 * defaults or, when all styles are read, from the style before it.
 */
#include "formats/text/ssa_style.h"

#include "support/formats.h"

namespace mivo::test {
namespace {

using Names = std::vector<WideString>;

TEST(SsaStyle, TakesItsDefaultsFromTheSettings) {
  EXPECT_EQ(SsaStyle::DefaultStyleLine(),
            u"Style: Default,Arial,20,&H00FFFFFF,&H0300FFFF,&H00000000,&H02000000,0,0,0,0,100,100,"
            u"0,0,1,2,1,2,10,10,10,1");
  MIVOSettings& settings = CurrentSettings();
  settings.FontName = u"Gill";
  // The size is cut to a whole number, so 31.9 gives 31.
  settings.FontSize = 31.9;
  // The top byte is dropped and the order of the colours reversed, which turns 112233 into 332211.
  settings.FontColor = 0x80112233;
  settings.Outline = 4;
  settings.Shadow = 5;
  // The box changes the border style from 1 to 3.
  settings.OpaqueBox = true;
  EXPECT_EQ(SsaStyle::DefaultStyleLine(),
            u"Style: Default,Gill,31,&H00332211,&H0300FFFF,&H00000000,&H02000000,0,0,0,0,100,100,"
            u"0,0,3,4,5,2,10,10,10,1");
}

TEST(SsaStyle, ListsTheNames) {
  EXPECT_EQ(SsaStyle::StyleNamesInHeader(u""), Names{u"Default"});
  // A name runs from the colon to the first comma, with spaces trimmed. A line without a comma is
  // left out, an empty name is listed, and a repeated name appears twice.
  EXPECT_EQ(
      SsaStyle::StyleNamesInHeader(u"STYLE: A b ,x\r Style: B,x\nStyle: C\r\nstyle:,\nStyle:A b,"),
      (Names{u"A b", u"", u"A b"}));
}

TEST(SsaStyle, ReadsEachColumnWhereTheFormatLinePutsIt) {
  const WideString line =
      u"Style: Sign, Gill Sans ,24,&H000000FF,?,?,16711680,?,-1,1,0,9,3,4,5,8,6,7,30";
  // The style called sign comes first but differs in letter case, so the lookup must pass over it.
  const SsaStyle style = SsaStyle::FindInHeader(
      u"Sign",
      u"Format:Name, Fontname, Fontsize, PRIMARYCOLOUR, SecondaryColour, TertiaryColour, "
      u"OutlineColour, BackColour, Bold, Italic, Underline, Angle, BorderStyle, Outline, Shadow, "
      u"Alignment, MarginL, MarginR, MarginV\r\nStyle: sign,Arial,1\r\n" +
          line);
  EXPECT_TRUE(style.FoundInHeader);
  EXPECT_EQ(style.SourceLine, line);
  // The font name comes back in lower case.
  EXPECT_EQ((Names{style.Name, style.FontName, style.BorderStyle, style.Alignment}),
            (Names{u"Sign", u"gill sans", u"3", u"8"}));
  EXPECT_EQ((std::vector{style.FontSize, style.Outline, style.Shadow, style.MarginL, style.MarginR,
                         style.MarginV}),
            (std::vector{24, 4, 5, 6, 7, 30}));
  // Colours are stored with blue highest, in hex or decimal: FF is red and 16711680, which is
  // FF0000, is blue. A question mark cannot be read and leaves the default.
  EXPECT_EQ((std::vector{style.PrimaryColor.ToHashRgb(), style.SecondaryColor.ToHashRgb(),
                         style.TertiaryColor.ToHashRgb(), style.OutlineColor.ToHashRgb(),
                         style.BackColor.ToHashRgb()}),
            (Names{u"#FF0000", u"#FFFF00", u"#FFFF00", u"#0000FF", u"#000000"}));
  // Both -1 and 1 mean true.
  EXPECT_EQ((std::vector{style.Bold, style.Italic, style.Underline}),
            (std::vector{true, true, false}));
}

TEST(SsaStyle, FallsBackToTheDefaults) {
  for (const TextView name : {u"Other", u""}) {
    // Asking for the empty name must not match the style whose name is blank. The result keeps the
    // name asked for and the default size.
    const SsaStyle style =
        SsaStyle::FindInHeader(name, u"Format: Name, Fontsize\nStyle: Sign,30\nStyle:    ,40");
    EXPECT_FALSE(style.FoundInHeader);
    EXPECT_EQ(style.Name, name);
    EXPECT_EQ(style.FontSize, 20);
  }
  // Without a Format line the name is still found, but the font column is not read and stays
  // Arial.
  const SsaStyle withoutColumns = SsaStyle::FindInHeader(u"B", u"Style: A,Gill\nStyle: B,Gill");
  EXPECT_TRUE(withoutColumns.FoundInHeader);
  EXPECT_EQ((Names{withoutColumns.Name, withoutColumns.FontName, withoutColumns.SourceLine}),
            (Names{u"B", u"Arial", u"Style: A,Gill"}));
}

TEST(SsaStyle, ReadsAllStylesEachOnTopOfTheOneBefore) {
  std::vector<std::pair<WideString, int>> sizes;
  for (const SsaStyle& style : SsaStyle::AllInHeader(
           u"Format: Name, Fontsize\nStyle: A,20.5\nStyle: B,30\nStyle: C,big\nStyle: B,40\n"
           u"Format: Angle, Outline, Fontsize\nStyle: D,1,50")) {
    sizes.emplace_back(style.Name, style.FontSize);
  }
  // C has no readable size and keeps the 30 of the style before it, and the second B does not
  // bring its own 40. D follows a Format line that puts the size third.
  EXPECT_EQ(sizes, (decltype(sizes){{u"A", 20}, {u"B", 30}, {u"C", 30}, {u"B", 30}, {u"D", 50}}));
}

TEST(SsaStyle, DoesNotMultiplyAHugeField) {
  // If each of the 1000 later styles inherited this name, they would hold 100 million characters.
  // The first of them still does, but by the last one the font is back to the default.
  WideString header = u"Format: Name, Fontname\nStyle: A," + WideString(100'000, u'x');
  for (int i = 0; i < 1000; ++i) header += u"\nStyle: " + intToWStr(i, 4) + u",";
  const std::vector<SsaStyle> styles = SsaStyle::AllInHeader(header);
  ASSERT_EQ(styles.size(), 1001U);
  EXPECT_EQ(styles[1].FontName.size(), 100'000U);
  EXPECT_EQ(styles.back().FontName, u"Arial");
}

}  // namespace
}  // namespace mivo::test
