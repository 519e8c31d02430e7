#include "formats/cinema/dcinema_interop.h"
#include "formats/cinema/dcinema_smpte.h"
#include "formats/text/sub_station_alpha.h"
#include "support/formats.h"
#include "support/xmllint.h"

namespace mivo::test {
namespace {

const std::string kSsaFile =
    "[Script Info]\r\nScriptType: v4.00+\r\n\r\n[V4+ Styles]\r\n"
    "Format: Name, Fontname, Fontsize, PrimaryColour, Italic, Alignment\r\n"
    "Style: Default,Arial,20,&H00FFFFFF,0,2\r\nStyle: Sign,Arial,20,&H0000FFFF,-1,8\r\n\r\n"
    "[Events]\r\nFormat: Layer, Start, End, Style, Name, Text\r\n"
    "Dialogue: 0,0:00:01.00,0:00:02.50,Default,,{\\i1}Hello{\\i0} {\\c&H0000FF&}world\r\n"
    "Dialogue: 0,0:00:03.00,0:00:04.00,Sign,,{\\an8}One\\Ntwo\r\n"
    "Dialogue: 0,0:00:05.00,0:00:06.00,Default,,{\\pos(10,20)}{\\b1}&bold\\N\\N\r\n";

Subtitle Source(int index) {
  switch (index) {
    case 0:
      return MakeSubtitle({{1000, 2000, u"Hello"}, {2000, 3999, u"world"}});
    case 1:
      return MakeSubtitle({{1000, 2000, u"{\\an8}<i>Hello</i> <font color=\"#ff0000\">red</font>"},
                           {2500, 3000, u"<i>One\r\ntwo</i>"},
                           {3000, 4000, u"{\\an5}<font color=red><i>both</i></font> end"}});
    default:
      return Load<SubStationAlpha>(kSsaFile).value();
  }
}

struct Host {
  const char* Name;
  MIVOSettings Settings;
};

const Host kHosts[] = {
    {"defaults", {}},
    {"effect", {.DCinemaEffect = u"Border"}},
    {"bare rate", {.DCinemaEditRate = u"24", .DCinemaEffect = u"SHADOW"}},
    {"pair", {.DCinemaEditRate = u"24 1", .DCinemaEffect = u"none"}},
    {"slash", {.DCinemaEditRate = u"24/1", .DCinemaEffect = u"none"}},
    {"decimal", {.DCinemaEditRate = u"23.976", .DCinemaEffect = u"none"}},
    {"ntsc", {.DCinemaEditRate = u"24000 1001", .DCinemaEffect = u"none"}},
    {"no rate", {.DCinemaEditRate = u"fast", .DCinemaEffect = u"none"}},
    {"time-code rate", {.DCinemaTimeCodeRate = u"29.97", .DCinemaEffect = u"none"}},
    {"id", {.DCinemaSubtitleId = u"reel-1", .DCinemaEffect = u"Shadow"}},
    {"urn", {.DCinemaSubtitleId = u"urn:uuid:reel-1", .DCinemaEffect = u"glow"}},
    {"id alone", {.DCinemaSubtitleId = u"reel-1"}},
    {"numbers",
     {.DCinemaFontSize = -5,
      .DCinemaVPosition = 150,
      .DCinemaZPosition = 300,
      .DCinemaFadeUpTime = 5000,
      .DCinemaFadeDownTime = -3,
      .DCinemaStartTime = u"soon",
      .DCinemaEffect = u"none"}},
};

template <typename Format>
void ExpectValid(const char* schemaName) {
  const std::optional<std::filesystem::path> schema = FindSchema(schemaName);
  if (!schema) GTEST_SKIP() << "the schema " << schemaName << " is not beside this checkout";
  for (int source = 0; source < 3; ++source) {
    for (const double frameRate : {24.0, 25.0}) {
      for (const auto& [name, settings] : kHosts) {
        CurrentSettings() = settings;
        CurrentSettings().FrameRate = frameRate;
        Format format;
        Subtitle subtitle = Source(source);
        const WideString file = ConvertSubtitleToText(format, subtitle, frameRate);
        EXPECT_TRUE(IsValidToSchema(krStr_wchar_to_UTF8(file), *schema))
            << "source " << source << " at " << frameRate << " from the host with " << name;
      }
    }
  }
}

TEST(DCinemaSchema, Smpte2007FilesAreValidFromAnyHost) {
  ExpectValid<DCinemaSmpte2007>("dcinema/DCDMSubtitle-2007.xsd");
}

TEST(DCinemaSchema, Smpte2010FilesAreValidFromAnyHost) {
  ExpectValid<DCinemaSmpte2010>("dcinema/DCDMSubtitle-2010.xsd");
}

TEST(DCinemaSchema, InteropFilesAreValidFromAnyHost) {
  ExpectValid<DCSubtitle>("dcinema/DCSubtitle.v1.mattsson.xsd");
}

}  // namespace
}  // namespace mivo::test
