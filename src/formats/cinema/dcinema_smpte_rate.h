#pragma once

#include <mivo/settings.h>

#include <cmath>

#include "core/current_settings.h"
#include "platform/numbers.h"
#include "util/text.h"

namespace mivo {

/// The frames a second of an edit rate such as "24000 1001" or "25". The result of any other text
/// fails IsUsableFrameRate.
inline double ReadEditRate(TextView text) {
  const auto numbers = Utility::SplitAtAny(text, u" \t\r\n", Utility::EmptyPieces::Drop);
  if (numbers.size() == 1) return wideToDouble(numbers[0]);
  return numbers.size() == 2 ? wideToDouble(numbers[0]) / wideToDouble(numbers[1]) : 0;
}

/// The rate of the frames that the time codes of a reel with this header count. They count edit
/// units, whose rate the time-code rate rounds, so that at "24000 1001" "01:00:00:00" is 3,603.6 s;
/// when the two rates disagree, the time-code rate.
inline double SmpteEditUnitRate(const MIVOSettings& header) {
  constexpr double kFilmRate = 24;
  const double editRate = ReadEditRate(header.DCinemaEditRate);
  const double timeCodeRate = wideToDouble(header.DCinemaTimeCodeRate);
  const bool hasTimeCodeRate = IsUsableFrameRate(timeCodeRate);
  if (IsUsableFrameRate(editRate) && (!hasTimeCodeRate || std::round(editRate) == timeCodeRate)) {
    return editRate;
  }
  return hasTimeCodeRate ? timeCodeRate : kFilmRate;
}

}  // namespace mivo
