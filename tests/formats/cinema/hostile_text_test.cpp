/*
 * Puts each cinema format through text and settings that strain XML output, then through a
 * truncated file. The fixture finds the format by the name in the test parameter, so the suite
 * list at the end decides what is covered. One test asks only for well-formed output, another for
 * the exact text back, and the last for a refusal without side effects.
 */
#include "support/formats.h"
#include "support/xmllint.h"

namespace mivo::test {
namespace {

// The control character, U+FFFF, the lone surrogate and the NUL are not allowed in XML 1.0, even
// as references, so escaping alone cannot carry them. The NUL is added separately because
// construction from a literal stops at the first one.
const WideString kHostile = WideString(u"a & b < c \"d\" ]]> </x><!-- \x01 \xFFFF \xD800") + u'\0';

// What any placeholder or repair of printed text would trip over.
const WideString kLookalikes =
    u"[TEXT] [NUMBER] _____@___ fcpxml[] xmeml[] encoding=\"utf-8\" 1><2";

class CinemaFormat : public testing::TestWithParam<TextView> {
 protected:
  // Must stay above format_, which is looked up in this list while the members are initialised in
  // order.
  const FormatList formats_ = SubtitleFormat::CreateAll();
  SubtitleFormat& format_ = *FindWritableFormat(GetParam(), formats_);
};

TEST_P(CinemaFormat, WritesWellFormedXmlWhateverItIsGiven) {
  MIVOSettings& settings = CurrentSettings();
  for (WideString* setting :
       {&settings.FcpFontName, &settings.DCinemaEffect, &settings.DCinemaFontId,
        &settings.DCinemaLoadFontUri, &settings.DCinemaSubtitleId, &settings.DCinemaLanguage,
        &settings.DCinemaEditRate, &settings.DCinemaStartTime}) {
    *setting = kHostile;
  }
  settings.DCinemaFontSize = INT32_MAX;
  settings.DCinemaVPosition = INT32_MAX;
  const Cues cues = {{-5, 1e300, kHostile},
                     {0, 1, u"</i><b>x<i><font color=\"<&\">y</b>\r\n<i>z"},
                     {0, 1, u"<font color='\"&'>open"},
                     {0, 1, u""}};
  for (const Cues& film : {cues, Cues()}) {
    EXPECT_TRUE(IsWellFormedXml(krStr_wchar_to_UTF8(format_.Write(MakeSubtitle(film), kHostile))));
  }
}

TEST_P(CinemaFormat, KeepsTextThatLooksLikeSyntax) {
  for (const WideString& text : {kLookalikes, WideString(u"a < b &amp; c > d <x y>")}) {
    const WideString file = format_.Write(MakeSubtitle({{1000, 2000, text}}), u"[UUID]");
    Subtitle back;
    ASSERT_TRUE(format_.TryLoad(back, MakeInput(krStr_wchar_to_UTF8(file))));
    EXPECT_EQ(CuesOf(back).at(0).Text, text);
  }
}

TEST_P(CinemaFormat, RefusesATruncatedFileAndLeavesTheSettings) {
  std::string file = krStr_wchar_to_UTF8(format_.Write(MakeSubtitle({{0, 1, u"x"}}), u"film"));
  file.resize(file.size() - 4);
  // Set after the write, so that only Detect could change it; reading a file can replace the frame
  // rate with the one it declares.
  CurrentSettings().FrameRate = 50;
  EXPECT_FALSE(format_.Detect(MakeInput(file)));
  EXPECT_EQ(CurrentSettings().FrameRate, 50);
}

INSTANTIATE_TEST_SUITE_P(All, CinemaFormat,
                         testing::Values(u"Belle Nuit Subtitler", u"D-Cine SMPTE 2007",
                                         u"D-Cine SMPTE 2010", u"D-Cinema interop",
                                         u"Final Cut Pro Xml", u"Final Cut Xml Gap",
                                         u"Final Cut Pro X Xml", u"Final Cut Pro XCM"),
                         [](const auto& row) {
                           // GoogleTest allows no spaces or hyphens in a test name, and the names
                           // must still differ once these are gone.
                           std::string name = wideToString(row.param);
                           std::erase_if(name,
                                         [](char unit) { return unit == ' ' || unit == '-'; });
                           return name;
                         });

}  // namespace
}  // namespace mivo::test
