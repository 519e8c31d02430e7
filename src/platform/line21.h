#pragma once

#include <cstdint>
#include <optional>

#include "platform/byte_view.h"

namespace mivo {

/// Reads the CEA-608 waveform on one line of 8-bit luma, sampled at 13.5 MHz: seven cycles of clock
/// run-in, the start bits 0 0 1, then two bytes, least significant bit first.
class CNTV2Line21Captioner {
 public:
  /// Measures the run-in, which gives the slicing level and the clock's phase.
  explicit CNTV2Line21Captioner(ByteView luma);

  /// The middle of the first data bit, in samples; nothing without a run-in and start bits.
  std::optional<double> FindFirstDataBit_NTSC() const;

  /// Gives both bytes with their parity bits. False, with the bytes as they were, when a bit lies
  /// off the line or is neither clearly high nor clearly low.
  bool DecodeCCBytes_NTSC(double firstBit, std::uint8_t& first, std::uint8_t& second) const;

 private:
  /// How far the half bit around `position` lies above the slicing level.
  double LevelAt(double position) const;

  ByteView luma_;
  double threshold_ = 0;
  double amplitude_ = 0;
  std::optional<double> runInPeak_;
};

}  // namespace mivo
