#pragma once

namespace mivo {

/// The letter for the kind of time code that goes with a frame rate: "F" for film (23.976, 24
/// and 48), "P" for PAL (25 and 50) and "N" for NTSC and every other rate.
constexpr char16_t vidGetTCType(double frameRate) {
  const auto near = [frameRate](double rate) {
    return frameRate > rate - 0.5 && frameRate < rate + 0.5;
  };
  if (near(24) || near(48)) return u'F';
  return near(25) || near(50) ? u'P' : u'N';
}

}  // namespace mivo
