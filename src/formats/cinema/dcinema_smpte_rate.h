#pragma once

#include <mivo/settings.h>

#include <cstdint>
#include <optional>

#include "platform/wide_text.h"

namespace mivo {

/// An edit rate as ST 428-7 states it: a number of frames in a number of seconds, both whole.
struct EditRate {
  std::int64_t Frames;
  std::int64_t Seconds;

  double PerSecond() const { return static_cast<double>(Frames) / static_cast<double>(Seconds); }
  /// "24 1", "24000 1001".
  WideString ToText() const;
};

/// The rate of a text such as "24", "24 1", "24/1", "23.976" or "24000 1001". A rate given as a
/// decimal becomes the NTSC ratio it stands for, else its thousandths. Nothing for a text that
/// gives no positive rate.
std::optional<EditRate> ReadEditRate(TextView text);

/// The rate of the frames that the time codes of a reel with this header count. They count edit
/// units, whose rate the time-code rate rounds, so that at "24000 1001" "01:00:00:00" is 3,603.6 s;
/// when the two rates disagree, the time-code rate.
double SmpteEditUnitRate(const MIVOSettings& header);

}  // namespace mivo
