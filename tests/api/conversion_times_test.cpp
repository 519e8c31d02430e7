#include <gmock/gmock.h>
#include <mivo/mivo.h>

#include "support/scratch_folder.h"

// The times that whole conversions write, worked out from each format's own counting.

namespace mivo {
namespace {

using testing::HasSubstr;

// Two cues: 0 to 999 ms, and 2,999 to 3,599,999 ms.
constexpr std::string_view kEdges =
    "1\n00:00:00,000 --> 00:00:00,999\nA\n\n2\n00:00:02,999 --> 00:59:59,999\nB\n";

class ConvertedTimes : public testing::Test {
 protected:
  std::string Convert(std::string_view subRip, const WideString& formatName,
                      std::string_view output) {
    const WideString input = folder.Write("in.srt", subRip);
    EXPECT_EQ(mivoConvertCC(input, formatName, folder.Path("out"), &settings), kConverted);
    return folder.Read(output);
  }

  test::ScratchFolder folder;
  MIVOSettings settings;
};

// SMPTE 12M labels at the NTSC rates count frames at 24 or 30 a second, and other rates label
// clock time: either way the label is the nearest frame's, carried into the next second.
struct FrameCase {
  double Rate;
  const char* Labels;  // 0, 999, 2,999 and 3,599,999 ms
};

constexpr FrameCase kFrameCases[] = {
    // 999 ms is frame 23.95, and 3,599,999 ms is frame 86,313.66 = 3,596 s × 24 + 9.66.
    {23.976, "00:00:00:00\t00:00:01:00\t00:00:03:00\t00:59:56:10"},
    {24, "00:00:00:00\t00:00:01:00\t00:00:03:00\t01:00:00:00"},
    {25, "00:00:00:00\t00:00:01:00\t00:00:03:00\t01:00:00:00"},
    // 3,599,999 ms is frame 107,892.08 = 3,596 s × 30 + 12.08.
    {29.97, "00:00:00:00\t00:00:01:00\t00:00:03:00\t00:59:56:12"},
    {30, "00:00:00:00\t00:00:01:00\t00:00:03:00\t01:00:00:00"},
};

TEST_F(ConvertedTimes, AFrameLabelNamesTheNearestFrame) {
  for (const FrameCase& row : kFrameCases) {
    SCOPED_TRACE(row.Rate);
    settings.FrameRate = row.Rate;
    const std::string labels = row.Labels;
    EXPECT_EQ(Convert(kEdges, u"Scenarist", "out.txt"),
              "0001\t" + labels.substr(0, 24) + "A\n0002\t" + labels.substr(24) + "\tB\n");
  }
}

TEST_F(ConvertedTimes, DCinemaCountsTheNearestEditUnit) {
  const std::string file = Convert(kEdges, u"D-Cine SMPTE 2010", "out.xml");
  EXPECT_THAT(file, HasSubstr("<dcst:EditRate>25 1</dcst:EditRate>"));
  EXPECT_THAT(file, HasSubstr(R"(TimeIn="00:00:00:00" TimeOut="00:00:01:00")"));
  EXPECT_THAT(file, HasSubstr(R"(TimeIn="00:00:03:00" TimeOut="01:00:00:00")"));
}

// Time code in and out are four bytes each, the last a frame at 25 a second.
TEST_F(ConvertedTimes, EbuStlCountsTheNearestFrame) {
  const std::string file =
      Convert("1\n00:00:01,234 --> 00:00:02,999\nA\n\n2\n00:00:03,019 --> 00:00:03,020\nB\n",
              u"EBU STL", "out.stl");
  using namespace std::string_literals;
  EXPECT_EQ(file.substr(1024 + 5, 8), "\0\0\1\6\0\0\3\0"s);
  EXPECT_EQ(file.substr(1024 + 128 + 5, 8), "\0\0\3\0\0\0\3\1"s);
}

// Renderers of Sub Station Alpha add up the fields with their signs: -5.07 s to 1 s, -3 s to 0 s
// and 2 s to 3 s.
constexpr std::string_view kEvents =
    "[Script Info]\nScriptType: v4.00\n\n[Events]\n"
    "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n";
constexpr std::string_view kEarly =
    "Dialogue: Marked=0,-1:59:54.93,0:00:01.00,Default,NTP,0000,0000,0000,!Effect,Early\n";
constexpr std::string_view kGone =
    "Dialogue: Marked=0,-1:59:57.00,0:00:00.00,Default,NTP,0000,0000,0000,!Effect,Gone\n";
constexpr std::string_view kLate =
    "Dialogue: Marked=0,0:00:02.00,0:00:03.00,Default,NTP,0000,0000,0000,!Effect,Late\n";

struct SignCase {
  const char16_t* FormatName;
  const char* Output;
  const char* Bytes;
};

// Formats without a sign start the first cue at zero and leave the second out.
constexpr SignCase kSignCases[] = {
    {u"SubRip", "out.srt",
     "1\r\n00:00:00,000 --> 00:00:01,000\r\nEarly\r\n\r\n"
     "2\r\n00:00:02,000 --> 00:00:03,000\r\nLate\r\n\r\n"},
    {u"WebVTT", "out.vtt",
     "WEBVTT\r\n\r\n00:00:00.000 --> 00:00:01.000\r\nEarly\r\n\r\n\r\n"
     "00:00:02.000 --> 00:00:03.000\r\nLate"},
    {u"YouTube sbv", "out.sbv",
     "0:00:00.000,0:00:01.000\r\nEarly\r\n\r\n0:00:02.000,0:00:03.000\r\nLate"},
    {u"JSON", "out.json",
     R"([{"start":0.000000,"end":1.000000,"text":"Early"},)"
     R"({"start":2.000000,"end":3.000000,"text":"Late"}])"},
    {u"Csv", "out.csv",
     "Number;Start time in milliseconds;End time in milliseconds;\"Text\"\n"
     "1;0;1000;\"Early\"\n2;2000;3000;\"Late\""},
};

TEST_F(ConvertedTimes, NoTimeBeforeZeroIsWrittenWithoutASign) {
  const std::string script = std::string(kEvents).append(kEarly).append(kGone).append(kLate);
  for (const SignCase& row : kSignCases) {
    SCOPED_TRACE(row.Output);
    EXPECT_EQ(Convert(script, row.FormatName, row.Output), row.Bytes);
  }
  EXPECT_THAT(Convert(script, u"Sub Station Alpha", "out.ssa"),
              HasSubstr("0:00:-5.-7,0:00:01.00,Default,NTP,0000,0000,0000,!Effect,Early\n"
                        "Dialogue: Marked=0,0:00:-3.00,0:00:00.00,"));
}

TEST_F(ConvertedTimes, CuesThatAllEndByZeroAreNoOutput) {
  const WideString input = folder.Write("in.ssa", std::string(kEvents).append(kGone));
  EXPECT_EQ(mivoConvertCC(input, u"SubRip", folder.Path("out"), &settings), kNoOutput);
  EXPECT_EQ(folder.Read("out.srt"), "");
  EXPECT_EQ(mivoConvertCC(input, u"Sub Station Alpha", folder.Path("out"), &settings), kConverted);
}

// A cue that ends before it starts shows in no player; one without length marks a moment.
TEST_F(ConvertedTimes, ACueThatEndsBeforeItStartsIsLeftOut) {
  const std::string script = std::string(kEvents) +
                             "Dialogue: 0,0:00:10.00,0:00:12.00,,,0,0,0,,A\n"
                             "Dialogue: 0,0:00:15.90,0:00:14.90,,,0,0,0,,B\n"
                             "Dialogue: 0,0:00:20.00,0:00:20.00,,,0,0,0,,C\n";
  EXPECT_EQ(Convert(script, u"SubRip", "out.srt"),
            "1\r\n00:00:10,000 --> 00:00:12,000\r\nA\r\n\r\n"
            "2\r\n00:00:20,000 --> 00:00:20,000\r\nC\r\n\r\n");
  EXPECT_THAT(Convert(script, u"Sub Station Alpha", "out.ssa"),
              HasSubstr("0:00:12.00,Default,NTP,0000,0000,0000,!Effect,A\n"
                        "Dialogue: Marked=0,0:00:20.00,0:00:20.00,"));
}

}  // namespace
}  // namespace mivo
