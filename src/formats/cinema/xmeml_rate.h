#pragma once

#include <cmath>

namespace mivo {

/// A frame rate as xmeml states it: a whole timebase, which `ntsc` slows by one part in 1001.
struct XmemlRate {
  double Timebase;
  bool Ntsc;

  /// The rate that stands for `frameRate` among the few that Final Cut Pro offers.
  static XmemlRate For(double frameRate) {
    const double timebase = frameRate <= 24   ? 24
                            : frameRate < 29  ? 25
                            : frameRate <= 30 ? 30
                            : frameRate <= 50 ? 50
                                              : 60;
    // Wide enough for 23.98 and for 24000 / 1001, and too narrow for 24.
    constexpr double kTolerance = 0.01;
    const double slowed = XmemlRate{timebase, true}.FramesPerSecond();
    return {timebase, slowed != timebase && std::abs(frameRate - slowed) < kTolerance};
  }

  constexpr double FramesPerSecond() const {
    if (Ntsc && Timebase == 24) return 23.976;
    if (Ntsc && Timebase == 30) return 29.97;
    if (Ntsc && Timebase == 60) return 59.94;
    return Timebase;
  }
};

}  // namespace mivo
