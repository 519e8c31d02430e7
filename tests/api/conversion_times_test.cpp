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

}  // namespace
}  // namespace mivo
