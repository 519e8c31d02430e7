#include "platform/line21.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

namespace mivo {
namespace {

// The clock runs at 32 times the line rate, and a whole line takes 858 samples.
constexpr double kBit = 858.0 / 32;
constexpr double kRadiansPerSample = 2 * std::numbers::pi / kBit;
constexpr std::size_t kHalfBit = 13;
constexpr int kDataBits = 16;

// The waveform fills 697 of the 720 samples, so wherever it begins, these five cycles' worth lie
// inside its run-in.
constexpr std::size_t kRunInOffset = 40;
constexpr std::size_t kRunInSamples = 134;

// A run-in at the standard 50 IRE swings 55 steps either way.
constexpr double kLeastAmplitude = 6;
// The share of the signal's power that must lie at the clock's frequency.
constexpr double kLeastPurity = 0.5;

// Where the third start bit may rise, counted from the first peak that the run-in no longer has.
// CEA-608 puts it at 1.25 bits; encoders that finish the last cycle first are up to 0.5 later.
constexpr double kEarliestStartEdge = 0.75 * kBit;
constexpr double kLatestStartEdge = 2.25 * kBit;

double Mean(ByteView samples) {
  if (samples.empty()) return 0;
  return std::accumulate(samples.begin(), samples.end(), 0) / static_cast<double>(samples.size());
}

}  // namespace

// One bin of a Fourier transform: noise and picture content at other frequencies cancel out.
CNTV2Line21Captioner::CNTV2Line21Captioner(ByteView luma) : luma_(luma) {
  const ByteView runIn = luma.Sub(kRunInOffset, kRunInSamples);
  threshold_ = Mean(runIn);

  const std::complex<double> step = std::polar(1.0, kRadiansPerSample);
  std::complex<double> clock = 1;
  std::complex<double> bin = 0;
  double energy = 0;
  for (const std::uint8_t sample : runIn) {
    const double level = sample - threshold_;
    bin += level * clock;
    energy += level * level;
    clock *= step;
  }

  amplitude_ = 2 * std::abs(bin) / kRunInSamples;
  const double clockEnergy = amplitude_ * amplitude_ / 2 * kRunInSamples;
  if (amplitude_ >= kLeastAmplitude && clockEnergy >= kLeastPurity * energy) {
    runInPeak_ = kRunInOffset + kBit + std::arg(bin) / kRadiansPerSample;
  }
}

std::optional<double> CNTV2Line21Captioner::FindFirstDataBit_NTSC() const {
  if (!runInPeak_) return std::nullopt;

  double missingPeak = *runInPeak_;
  while (LevelAt(missingPeak) > 0) missingPeak += kBit;

  int edge = 0;
  while (edge <= kLatestStartEdge && LevelAt(missingPeak + edge) <= 0) ++edge;
  if (edge < kEarliestStartEdge || edge > kLatestStartEdge) return std::nullopt;
  return missingPeak + edge + 1.5 * kBit;
}

bool CNTV2Line21Captioner::DecodeCCBytes_NTSC(double firstBit, std::uint8_t& first,
                                              std::uint8_t& second) const {
  if (firstBit + (kDataBits - 1) * kBit >= static_cast<double>(luma_.size())) return false;

  unsigned bits = 0;
  for (int bit = 0; bit < kDataBits; ++bit) {
    const double level = LevelAt(firstBit + bit * kBit);
    if (std::abs(level) < amplitude_ / 4) return false;
    if (level > 0) bits |= 1U << bit;
  }
  first = static_cast<std::uint8_t>(bits);
  second = static_cast<std::uint8_t>(bits >> 8);
  return true;
}

double CNTV2Line21Captioner::LevelAt(double position) const {
  return Mean(luma_.Sub(static_cast<std::size_t>(position) - kHalfBit / 2, kHalfBit)) - threshold_;
}

}  // namespace mivo
