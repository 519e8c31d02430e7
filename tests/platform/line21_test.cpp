#include "platform/line21.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "support/frame_fixtures.h"

namespace mivo {
namespace {

using namespace test;

/// The two bytes as one number, or -1.
int Decode(const Bytes& luma) {
  const CNTV2Line21Captioner captioner({luma.data(), luma.size()});
  const std::optional<double> firstBit = captioner.FindFirstDataBit_NTSC();
  std::uint8_t first = 0;
  std::uint8_t second = 0;
  // No pair is negative, so -1 cannot be mistaken for data.
  if (!firstBit || !captioner.DecodeCCBytes_NTSC(*firstBit, first, second)) return -1;
  return first << 8 | second;
}

Bytes Picture(const std::function<double(int)>& levelAt) {
  Bytes luma;
  for (int x = 0; x < 720; ++x) luma.push_back(static_cast<std::uint8_t>(levelAt(x)));
  return luma;
}

TEST(Line21, DecodesShiftedWeakRaisedAndNoisyLines) {
  const Line21Signal signals[] = {{},
                                  {.Swing = 55},
                                  {.Black = 130},
                                  {.Noise = 30},
                                  {.Black = 70, .Swing = 55, .Noise = 14},
                                  {.RunInLead = 0.25},
                                  {.RunInLead = 0.5}};
  for (Line21Signal signal : signals) {
    // Steps of 0.75 put the bits between samples too, and are exact in binary, so the last shift
    // is 12 itself.
    for (signal.Shift = -12; signal.Shift <= 12; signal.Shift += 0.75) {
      // 0x0000 and 0xFFFF break the odd parity of captions, so this also shows that the bytes come
      // back without a parity check.
      for (const int pair : {0x942C, 0x8080, 0x0000, 0xFFFF, 0x55AA, 0x0180}) {
        const auto first = static_cast<std::uint8_t>(pair >> 8);
        ASSERT_EQ(Decode(Line21Waveform(first, static_cast<std::uint8_t>(pair), signal)), pair)
            << "signal " << signal.Black << "+" << signal.Swing << ", shift " << signal.Shift;
      }
    }
  }
}

TEST(Line21, FindsNothingInPictureContent) {
  EXPECT_EQ(Decode(Picture([](int) { return 16; })), -1);
  EXPECT_EQ(Decode(Picture([](int x) { return 16 + x * 0.3; })), -1);
  // Regular waves are the likeliest to pass for the run-in, so sines and square waves of many
  // periods are tried.
  for (double period = 4; period < 120; period += 0.4) {
    const auto wave = [=](int x) { return std::sin(x * 6.2832 / period); };
    ASSERT_EQ(Decode(Picture([&](int x) { return 100 + 60 * wave(x); })), -1) << period;
    ASSERT_EQ(Decode(Picture([&](int x) { return wave(x) > 0 ? 235 : 16; })), -1) << period;
  }
  // The fixed seed gives the same noise on each run.
  std::minstd_rand random(1);
  for (int line = 0; line < 200; ++line) {
    ASSERT_EQ(Decode(Picture([&](int) { return static_cast<double>(random() % 256); })), -1);
  }
}

TEST(Line21, GuessesNothingFromADamagedLine) {
  const auto overwritten = [](int from, int to, std::uint8_t level) {
    Bytes luma = Line21Waveform(0x94, 0x2C);
    std::fill(luma.begin() + from, luma.begin() + to, level);
    return luma;
  };
  EXPECT_EQ(Decode(overwritten(0, 200, 16)), -1) << "no run-in";
  EXPECT_EQ(Decode(overwritten(240, 280, 16)), -1) << "no start bit";
  EXPECT_EQ(Decode(overwritten(400, 440, 71)), -1) << "a bit at the slicing level";
  EXPECT_EQ(Decode(Line21Waveform(0x94, 0x2C, {.Shift = 34})), -1) << "the last bit off the line";
}

}  // namespace
}  // namespace mivo
