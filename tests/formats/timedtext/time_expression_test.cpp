#include "formats/timedtext/time_expression.h"

#include <cmath>

#include "support/formats.h"

namespace mivo::Ttml {
namespace {

constexpr TimeBase kBase = {25, 1, kDefaultTickRate};

double Parse(TextView text, const TimeBase& base = kBase) {
  return ParseTimeExpression(text, FourthField::Frames, base).Milliseconds;
}

std::string Format(TimeForm form, double ms, const TimeBase& base = kBase) {
  TimeExpressionMode = form;
  return wideToString(FormatTimeExpression({ms}, base));
}

TEST(TimeExpression, ReadsEachFormAndRemembersIt) {
  using enum TimeForm;
  const std::tuple<TextView, double, std::optional<TimeForm>> cases[] = {
      {u"1.001s", 1001, Seconds},
      {u"1,5s", 1500, Seconds},
      {u"12.5ms", 12.5, Milliseconds},
      {u"36000009999t", 3600000.9999, Ticks},
      {u"00:00:01.050", 1050, ClockMilliseconds},
      {u"00:00:01.5", 1500, {}},
      {u"00:00:01,25", 1250, {}},
      {u"00:00:01.0005", 1000.5, {}},
      {u"00:00:01:15.1", 1600, {}},
      {u"00:00:01:50", 1999, {}},
      {u"1000:00:05", 3600005000, {}},
      {u"01:05.5", 65500, {}},
      {u"1.5h", 5400000, {}},
      {u"10m", 600000, {}},
      {u"50f", 2000, {}},
      {u"", 0, {}},
      {u"1e999h", 9e18, {}}};
  for (const auto& [text, ms, form] : cases) {
    SCOPED_TRACE(wideToString(text));
    for (const TimeForm before : {Frames, Ticks}) {
      TimeExpressionMode = before;
      EXPECT_EQ(Parse(text), ms);
      EXPECT_EQ(TimeExpressionMode, form.value_or(before));
    }
  }
}

TEST(TimeExpression, KnowsTheFormsOfLyricTimes) {
  for (const TextView time :
       {u"9.400", u"9", u"12,5", u"3:42.074", u"03:42.074", u"1:02:03.074", u"123:02:03",
        u" 00:00:01:15.1 ", u"00:00:01.5", u"1.5s", u"250ms", u"10m", u"2h", u"25f", u"900t"}) {
    EXPECT_TRUE(IsLyricTime(time)) << wideToString(time);
  }
  for (const TextView text : {u"", u"abc", u"9.", u".5", u"1.5 s", u"5x", u"1:2", u"123:45",
                              u"1:02:3", u"1:2:03", u"00:00:01:5", u"1:02:03:04", u"-1", u"1e3"}) {
    EXPECT_FALSE(IsLyricTime(text)) << wideToString(text);
  }
}

TEST(TimeExpression, CountsAtTheDocumentsRates) {
  const auto document = XmlUtil::ParseDocument(
      "<tt frameRate='25' ttp:frameRate='30' ttp:frameRateMultiplier='1000 1001' "
      "p:tickRate='90000'/>");
  const TimeBase base = TimeBase::Of(document->RootElement());
  EXPECT_EQ(Parse(u"135000t", base), 1500);
  EXPECT_EQ(Parse(u"1800f", base), 60060);
  EXPECT_EQ(Parse(u"00:00:01:15", base), 1501);
  EXPECT_EQ(Format(TimeForm::Ticks, 1500, base), "135000t");
}

// Under the smpte time base a clock time names a frame, counted at the nominal rate and, with
// dropNTSC, in drop-frame numbering; under the media time base it is media time.
TEST(TimeExpression, LabelsFramesOnlyUnderTheSmpteTimeBase) {
  const struct {
    const char* Parameters;
    double Ms;
  } cases[] = {
      {"ttp:timeBase='smpte' ttp:frameRate='30' ttp:frameRateMultiplier='1000 1001'", 3603600},
      {"ttp:timeBase='smpte' ttp:frameRate='30' ttp:frameRateMultiplier='999 1000'", 3603600},
      {"ttp:timeBase='smpte' ttp:dropMode='dropNTSC' ttp:frameRate='30' "
       "ttp:frameRateMultiplier='1000 1001'",
       3599996},
      {"ttp:timeBase='media' ttp:frameRate='30' ttp:frameRateMultiplier='1000 1001'", 3600000},
      {"ttp:frameRate='30' ttp:frameRateMultiplier='1000 1001'", 3600000},
      {"ttp:timeBase='smpte' ttp:frameRate='25'", 3600000},
  };
  for (const auto& [parameters, ms] : cases) {
    const auto document = XmlUtil::ParseDocument(std::string("<tt ") + parameters + "/>");
    const TimeBase base = TimeBase::Of(document->RootElement());
    EXPECT_EQ(Parse(u"01:00:00:00", base), ms) << parameters;
    EXPECT_EQ(Format(TimeForm::Frames, ms, base), "01:00:00:00") << parameters;
  }
}

TEST(TimeExpression, WritesEachForm) {
  using enum TimeForm;
  const std::tuple<TimeForm, double, std::string> cases[] = {
      {Seconds, -5, "0s"},
      {Seconds, 100, "0.1s"},
      {Seconds, 1500, "1.5s"},
      {Seconds, 12345, "12.345s"},
      {Seconds, 3600000, "3600s"},
      {Seconds, 1000.4, "1s"},
      {Milliseconds, 1500, "1500ms"},
      {Milliseconds, 12.5, "13ms"},
      {Ticks, 1500.9, "15000000t"},
      {ClockMilliseconds, 360000004, "100:00:00.004"},
      {Frames, 3723500, "01:02:03:13"},
      {Frames, 999, "00:00:01:00"}};
  for (const auto& [form, ms, text] : cases) EXPECT_EQ(Format(form, ms), text);
}

// Cues are read to the nearest millisecond.
TEST(TimeExpression, NoMillisecondIsLostOnTheWayBack) {
  for (const std::int64_t tickRate : {std::int64_t{44100}, std::int64_t{1001}, kDefaultTickRate}) {
    const TimeBase base = {25, 1, tickRate};
    for (const TimeForm form : {TimeForm::Seconds, TimeForm::Ticks}) {
      for (int ms = 0; ms < 10'000'000; ms += 4999) {
        ASSERT_EQ(std::round(Parse(stringToWide(Format(form, ms, base)), base)), ms) << tickRate;
      }
    }
  }
}

}  // namespace
}  // namespace mivo::Ttml
