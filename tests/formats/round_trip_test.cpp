#include <cmath>

#include "formats/format_limits.h"
#include "formats/text/sub_rip.h"
#include "support/formats.h"
#include "support/scratch_folder.h"
#include "util/markup.h"
#include "util/text.h"

namespace mivo::test {
namespace {

const Cues kFilm = {
    {1001, 3200, u"The harbour was quiet."},
    {4050, 6999, u"\"Two lines,\" she said;\r\nfish & chips at the café"},
    {8500, 10040, u"<i>A bell rang twice.</i>"},
    {12000, 14480, u"It is <i>not</i> 5 o'clock"},
    {16000, 17000, u"No"},
    {5400020, 5402760, u"An hour and a half later?"},
};

// The text as it is compared: without position tags, and without what the format loses.
std::string Comparable(TextView text, unsigned loses) {
  WideString kept = Utility::EraseBraceBlocks(WideString(text));
  if ((loses & kItalics) != 0) kept = Utility::StripFormattingTags(kept);
  if ((loses & kPartialItalics) != 0 && !kept.starts_with(u"<i>")) {
    kept = Utility::StripFormattingTags(kept);
  }
  if ((loses & kLineBreaks) != 0) Utility::ReplaceAllInPlace(kept, Utility::CrLf, u" ");
  return krStr_wchar_to_UTF8(kept);
}

Cues ThereAndBack(const Cues& cues, TextView formatName, const MIVOSettings& settings) {
  const ScratchFolder folder;
  const WideString name(formatName);
  const WideString extension(FindWritableFormat(name, SubtitleFormat::CreateAll())->Extension());
  const WideString there = folder.Path("there") + extension;
  EXPECT_EQ(mivoConvertCC(folder.Write("film.srt", Write<SubRip>(cues)), name, there, &settings),
            kConverted);
  EXPECT_EQ(mivoConvertCC(there, u"SubRip", folder.Path("back"), &settings), kConverted);
  return Read<SubRip>(folder.Read("back.srt"));
}

class RoundTrip : public testing::TestWithParam<FormatLimits> {
 protected:
  static void ExpectToSurvive(const Cues& cues, double frameRate) {
    SCOPED_TRACE(frameRate);
    const FormatLimits& limits = GetParam();
    const double precision =
        limits.PrecisionMs == kFrame ? std::ceil(1000 / frameRate) : limits.PrecisionMs;
    MIVOSettings settings;
    settings.FrameRate = frameRate;
    const Cues back = ThereAndBack(cues, limits.Name, settings);
    ASSERT_EQ(back.size(), cues.size()) << testing::PrintToString(back);
    for (std::size_t i = 0; i < cues.size(); ++i) {
      SCOPED_TRACE(testing::PrintToString(back[i]));
      EXPECT_EQ(Comparable(back[i].Text, limits.Loses), Comparable(cues[i].Text, limits.Loses));
      EXPECT_LT(std::abs(back[i].StartMs - cues[i].StartMs), precision);
      if ((limits.Loses & kEndTimes) != 0) continue;
      const int roundings = (limits.Loses & kEndPrecision) != 0 ? 2 : 1;
      EXPECT_LT(std::abs(back[i].EndMs - cues[i].EndMs), roundings * precision);
    }
  }
};

TEST_P(RoundTrip, KeepsAFilmAtEachRate) {
  for (const double frameRate : {24.0, 25.0, 29.97}) ExpectToSurvive(kFilm, frameRate);
}

TEST_P(RoundTrip, KeepsASingleCue) {
  for (const Cue& cue : kFilm) ExpectToSurvive({cue}, 25);
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip, testing::ValuesIn(kFormatLimits), [](const auto& row) {
  std::string name = wideToString(row.param.Name);
  std::erase_if(name, [](char unit) { return !IsLetter(unit) && !IsDigit(unit); });
  return name;
});

TEST(Registry, EveryWritableFormatMakesTheRoundTrip) {
  for (const auto& format : SubtitleFormat::CreateAll()) {
    EXPECT_EQ(std::ranges::count(kFormatLimits, format->Name(), &FormatLimits::Name),
              format->CanWrite() ? 1 : 0)
        << wideToString(format->Name());
  }
}

}  // namespace
}  // namespace mivo::test
