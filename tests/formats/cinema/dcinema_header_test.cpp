#include <regex>

#include "formats/cinema/dcinema_interop.h"
#include "formats/cinema/dcinema_smpte.h"
#include "support/formats.h"
#include "support/xmllint.h"

namespace mivo::test {
namespace {

const std::string kUuid = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";

// The text of the first element with the name, or the value of one of its attributes.
std::string FieldOf(const std::string& file, const std::string& element,
                    const std::string& attribute = "") {
  std::smatch match;
  const std::string pattern = attribute.empty()
                                  ? "<" + element + "(?: [^>]*)?>([^<]*)</" + element + ">"
                                  : "<" + element + " [^>]*" + attribute + "=\"([^\"]*)\"";
  return std::regex_search(file, match, std::regex(pattern)) ? match[1].str() : "(missing)";
}

testing::AssertionResult Matches(const std::string& value, const char* pattern) {
  if (std::regex_match(value, std::regex(pattern))) return testing::AssertionSuccess();
  return testing::AssertionFailure() << '"' << value << "\" is not of the form " << pattern;
}

constexpr const char* kUuidPattern = "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}";
constexpr const char* kPositive = "0*[1-9][0-9]*";

// ST 428-7 types each element of the header.
void ExpectValidSmpteHeader(const std::string& file) {
  EXPECT_TRUE(IsWellFormedXml(file));
  EXPECT_TRUE(Matches(FieldOf(file, "dcst:Id"), ("urn:uuid:" + std::string(kUuidPattern)).c_str()));
  EXPECT_TRUE(Matches(FieldOf(file, "dcst:IssueDate"),
                      R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?(Z|[-+]\d\d:\d\d)?)"));
  EXPECT_TRUE(Matches(FieldOf(file, "dcst:ReelNumber"), kPositive));
  EXPECT_TRUE(Matches(FieldOf(file, "dcst:Language"), "[A-Za-z]{1,8}(-[A-Za-z0-9]{1,8})*"));
  EXPECT_TRUE(Matches(FieldOf(file, "dcst:EditRate"), "[1-9][0-9]* [1-9][0-9]*"));
  EXPECT_TRUE(Matches(FieldOf(file, "dcst:TimeCodeRate"), kPositive));
  EXPECT_TRUE(Matches(FieldOf(file, "dcst:StartTime"), R"(\d\d:\d\d:\d\d:\d\d)"));
  EXPECT_TRUE(Matches(FieldOf(file, "dcst:LoadFont"), "urn:[a-z0-9]+:.+"));
  EXPECT_TRUE(Matches(FieldOf(file, "dcst:LoadFont", "ID"), ".+"));
  EXPECT_EQ(FieldOf(file, "dcst:LoadFont", "ID"), FieldOf(file, "dcst:Font", "ID"));
}

// The interop format names a font file, and its identifiers are bare UUIDs.
void ExpectValidInteropHeader(const std::string& file) {
  EXPECT_TRUE(IsWellFormedXml(file));
  EXPECT_TRUE(Matches(FieldOf(file, "SubtitleID"), kUuidPattern));
  EXPECT_TRUE(Matches(FieldOf(file, "MovieTitle"), ".+"));
  EXPECT_TRUE(Matches(FieldOf(file, "ReelNumber"), kPositive));
  EXPECT_TRUE(Matches(FieldOf(file, "Language"), ".+"));
  EXPECT_TRUE(Matches(FieldOf(file, "LoadFont", "URI"), "[^:]+"));
  EXPECT_TRUE(Matches(FieldOf(file, "LoadFont", "Id"), ".+"));
}

const Cues kFilm = {{1000, 2000, u"Hello"}};

TEST(DCinemaHeader, IsValidFromDefaultsAndFromAHostThatSetsOnlyTheEffect) {
  const MIVOSettings kHosts[] = {
      {}, {.DCinemaFontFile = u"", .DCinemaFontUrn = u"", .DCinemaEffect = u"shadow"}};
  for (const MIVOSettings& host : kHosts) {
    CurrentSettings() = host;
    ExpectValidSmpteHeader(Write<DCinemaSmpte2007>(kFilm));
    CurrentSettings() = host;
    ExpectValidSmpteHeader(Write<DCinemaSmpte2010>(kFilm));
    CurrentSettings() = host;
    ExpectValidInteropHeader(Write<DCSubtitle>(kFilm));
  }
}

TEST(DCinemaHeader, KeepsAHostsValuesAndMendsThoseOfTheWrongType) {
  CurrentSettings() = {.DCinemaSubtitleId = u"urn:uuid:" + stringToWide(kUuid),
                       .DCinemaReelNumber = u"three",
                       .DCinemaIssueDate = u"2026-03-05T14:07:09Z",
                       .DCinemaLoadFontUri = u"urn:uuid:11111111-2222-3333-4444-555555555555",
                       .DCinemaEffect = u"border"};
  const std::string smpte = Write<DCinemaSmpte2010>(kFilm);
  EXPECT_EQ(FieldOf(smpte, "dcst:Id"), "urn:uuid:" + kUuid);
  EXPECT_EQ(FieldOf(smpte, "dcst:IssueDate"), "2026-03-05T14:07:09Z");
  EXPECT_EQ(FieldOf(smpte, "dcst:ReelNumber"), "1");
  EXPECT_EQ(FieldOf(smpte, "dcst:LoadFont"), "urn:uuid:11111111-2222-3333-4444-555555555555");

  const std::string interop = Write<DCSubtitle>(kFilm);
  EXPECT_EQ(FieldOf(interop, "SubtitleID"), kUuid);
  EXPECT_EQ(FieldOf(interop, "LoadFont", "URI"), "Arial.ttf");
}

TEST(DCinemaHeader, CrossesFromOneEditionToTheOther) {
  const std::string interop = "<DCSubtitle Version='1.0'><SubtitleID>" + kUuid +
                              "</SubtitleID><ReelNumber>2</ReelNumber><LoadFont Id='F' "
                              "URI='Face.ttf'/><Font Id='F'><Subtitle FadeUpTime='20' "
                              "FadeDownTime='30' TimeIn='00:00:01:000' TimeOut='00:00:02:000'>"
                              "<Text VPosition='10'>Hi</Text></Subtitle></Font></DCSubtitle>";
  const Subtitle fromInterop = Load<DCSubtitle>(interop).value();
  const std::string smpte = Write<DCinemaSmpte2010>(fromInterop);
  ExpectValidSmpteHeader(smpte);
  EXPECT_EQ(FieldOf(smpte, "dcst:Id"), "urn:uuid:" + kUuid);
  EXPECT_EQ(FieldOf(smpte, "dcst:ReelNumber"), "2");
  // 20 and 30 ticks of 4 ms are 2 and 3 frames at 25 a second.
  EXPECT_EQ(FieldOf(smpte, "dcst:Subtitle", "FadeUpTime"), "00:00:00:02");
  EXPECT_EQ(FieldOf(smpte, "dcst:Subtitle", "FadeDownTime"), "00:00:00:03");

  const std::string back = Write<DCSubtitle>(Load<DCinemaSmpte2010>(smpte).value());
  ExpectValidInteropHeader(back);
  EXPECT_EQ(FieldOf(back, "SubtitleID"), kUuid);
  EXPECT_EQ(FieldOf(back, "LoadFont", "URI"), "Arial.ttf");
  EXPECT_EQ(FieldOf(back, "Subtitle", "FadeUpTime"), "20");
  EXPECT_EQ(FieldOf(back, "Subtitle", "FadeDownTime"), "30");
}

TEST(DCinemaHeader, CarriesFadesFromInteropToInterop) {
  const std::string file =
      "<DCSubtitle Version='1.0'><Font><Subtitle FadeUpTime='20' FadeDownTime='30' "
      "TimeIn='00:00:01:000' TimeOut='00:00:02:000'><Text>Hi</Text></Subtitle></Font></DCSubtitle>";
  const std::string written = Write<DCSubtitle>(Load<DCSubtitle>(file).value());
  EXPECT_EQ(FieldOf(written, "Subtitle", "FadeUpTime"), "20");
  EXPECT_EQ(FieldOf(written, "Subtitle", "FadeDownTime"), "30");
}

}  // namespace
}  // namespace mivo::test
