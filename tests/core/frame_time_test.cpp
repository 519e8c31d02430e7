#include "core/frame_time.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>

#include "support/formats.h"

namespace mivo {
namespace {

constexpr double kNtsc = 30000.0 / 1001;

// Labels and the frames that SMPTE 12M gives them, with the time at which each is shown.
struct LabelCase {
  const char16_t* Label;
  double Rate;
  FrameLabels Labels;
  double Ms;
};

constexpr LabelCase kLabels[] = {
    // Non-drop labels at an NTSC rate count frames at the nominal rate.
    {u"00:59:59:29", 29.97, FrameLabels::NonDrop, 107'999 / kNtsc * 1000},
    {u"01:00:00:00", 29.97, FrameLabels::NonDrop, 3'603'600},
    {u"01:00:00:00", 23.976, FrameLabels::NonDrop, 3'603'600},
    {u"01:00:00:00", 23.98, FrameLabels::NonDrop, 3'603'600},
    {u"01:00:00:00", 59.94, FrameLabels::NonDrop, 3'603'600},
    {u"10:00:00:00", 29.97, FrameLabels::NonDrop, 36'036'000},
    // Drop-frame labels skip 00 and 01 (00 to 03 at 59.94) in every minute but the tenth.
    {u"00:00:59:29", 29.97, FrameLabels::DropFrame, 1'799 / kNtsc * 1000},
    {u"00:01:00:02", 29.97, FrameLabels::DropFrame, 1'800 / kNtsc * 1000},
    {u"00:10:00:00", 29.97, FrameLabels::DropFrame, 17'982 / kNtsc * 1000},
    {u"01:00:00:00", 29.97, FrameLabels::DropFrame, 107'892 / kNtsc * 1000},
    {u"00:01:00:04", 59.94, FrameLabels::DropFrame, 3'600 / (2 * kNtsc) * 1000},
    // Other rates have no drop frame, and label clock seconds.
    {u"01:00:00:00", 25, FrameLabels::DropFrame, 3'600'000},
    {u"00:00:01:12", 25, FrameLabels::NonDrop, 1'480},
    {u"01:00:00:00", 30, FrameLabels::NonDrop, 3'600'000},
    {u"01:00:00:00", 24, FrameLabels::NonDrop, 3'600'000},
    // Media time keeps the clock's seconds at every rate.
    {u"01:00:00:15", 29.97, FrameLabels::MediaClock, 3'600'501},
};

TEST(FrameTime, LabelsCountFramesAsSmpte12MDoes) {
  for (const LabelCase& row : kLabels) {
    SCOPED_TRACE(wideToString(row.Label));
    EXPECT_NEAR(ReadFrameTimeCode(row.Label, row.Rate, row.Labels).Milliseconds, row.Ms, 0.5);
    EXPECT_EQ(FormatFrameTimeCode({row.Ms}, row.Rate, row.Labels), row.Label);
  }
}

TEST(FrameTime, ADropFrameWriterNamesNoSkippedLabel) {
  for (std::int64_t frame = 1'700; frame < 1'900; ++frame) {
    const double ms = static_cast<double>(FramesToNearestMs(frame, 29.97));
    EXPECT_THAT(wideToString(FormatFrameTimeCode({ms}, 29.97, FrameLabels::DropFrame)),
                testing::Not(testing::AnyOf(testing::EndsWith(":01:00:00"),
                                            testing::EndsWith(":01:00:01"))));
  }
  // A skipped label reads as the next one that exists.
  EXPECT_EQ(ReadFrameTimeCode(u"00:01:00;00", 29.97, FrameLabels::DropFrame).Milliseconds,
            ReadFrameTimeCode(u"00:01:00;02", 29.97, FrameLabels::DropFrame).Milliseconds);
  EXPECT_EQ(ReadFrameTimeCode(u"00:11:00;03", 59.94, FrameLabels::DropFrame).Milliseconds,
            ReadFrameTimeCode(u"00:11:00;04", 59.94, FrameLabels::DropFrame).Milliseconds);
}

TEST(FrameTime, EveryFrameSurvivesReadingAndWriting) {
  for (const FrameLabels labels : {FrameLabels::NonDrop, FrameLabels::DropFrame}) {
    for (const double rate : {23.976, 24.0, 25.0, 29.97, 30.0, 50.0, 59.94, 60.0}) {
      for (std::int64_t frame = 0; frame < 40'000; frame += 7) {
        const TimeCode time{static_cast<double>(FramesToNearestMs(frame, rate))};
        const WideString label = FormatFrameTimeCode(time, rate, labels);
        EXPECT_EQ(FormatFrameTimeCode(ReadFrameTimeCode(label, rate, labels), rate, labels), label)
            << rate;
      }
    }
  }
}

TEST(FrameTime, AFrameOfClockTimeIsTheNearestEvenInTheNextSecond) {
  EXPECT_EQ(FormatFrameTimeCode({90061020}, 25), u"25:01:01:01");
  EXPECT_EQ(FormatFrameTimeCode({979}, 25), u"00:00:00:24");
  EXPECT_EQ(FormatFrameTimeCode({980}, 25), u"00:00:01:00");
  EXPECT_EQ(FormatFrameTimeCode({983}, 29.97, FrameLabels::MediaClock), u"00:00:00:29");
  EXPECT_EQ(FormatFrameTimeCode({984}, 29.97, FrameLabels::MediaClock), u"00:00:01:00");
  // At 12.5 the last frame of a second begins 40 ms before the next second.
  EXPECT_EQ(FormatFrameTimeCode({979}, 12.5), u"00:00:00:12");
  EXPECT_EQ(FormatFrameTimeCode({980}, 12.5), u"00:00:01:00");
  EXPECT_EQ(FormatFrameTimeCode({59'999}, 25), u"00:01:00:00");
  EXPECT_EQ(FormatFrameTimeCode({-1500}, 25), u"00:00:00:00");
  EXPECT_EQ(FormatFrameTimeCode({-1500}, 29.97), u"00:00:00:00");
  EXPECT_EQ(ReadFrameTimeCode(u"00:00:00:30", 25).Milliseconds, 999);
  // A time beyond any real one still gets a label, at every way of counting.
  for (const FrameLabels labels : {FrameLabels::NonDrop, FrameLabels::DropFrame}) {
    EXPECT_GT(ToFrameLabel({1e300}, 29.97, labels).Hours, 0);
  }
  // And so does a time at a rate beyond any real one.
  EXPECT_EQ(ToFrameLabel({500}, 1e300).Fraction, INT64_MAX);
  EXPECT_EQ(ReadFrameTimeCode(u"00:00:00:45", 29.97).Milliseconds, 968);
  CurrentSettings().FrameRate = 25;
  EXPECT_EQ(TimeCode{90061020}.FormatHmsFramesDot(), u"01:01:01.01");
}

TEST(FrameTime, FrameCountsRoundToTheNearestMillisecond) {
  EXPECT_EQ(FramesToNearestMs(1, 29.97), 33);
  EXPECT_EQ(FramesToNearestMs(2, 29.97), 67);
  EXPECT_EQ(FramesToNearestMs(30, 29.97), 1001);
  EXPECT_EQ(FramesToNearestMs(-1, 29.97), -33);
  EXPECT_EQ(FramesToNearestMs(3, 25), 120);
  EXPECT_EQ(FramesToNearestMs(INT64_MAX, 25), INT64_MAX);
  EXPECT_EQ(ExactFrameRate(23.98), 24000.0 / 1001);
  EXPECT_EQ(ExactFrameRate(24), 24);
}

TEST(FrameTime, ATimeHasTheFrameThatStartsNearestToIt) {
  for (const double rate : {23.976, 25.0, 29.97, 59.94}) {
    for (std::int64_t frame = 0; frame < 40'000; frame += 7) {
      EXPECT_EQ(NearestFrame({static_cast<double>(FramesToNearestMs(frame, rate))}, rate), frame);
    }
  }
  EXPECT_EQ(NearestFrame({19}, 25), 0);
  EXPECT_EQ(NearestFrame({20}, 25), 1);
  EXPECT_EQ(NearestFrame({-1000}, 25), 0);
  EXPECT_EQ(NearestFrame({1000}, std::nan("")), 0);
  // Far below the largest integer, so that a count of words on from it stays a number.
  EXPECT_LE(NearestFrame({DBL_MAX}, 25), INT64_MAX / 2);
}

}  // namespace
}  // namespace mivo
