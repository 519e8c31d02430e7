#pragma once

#include <mivo/settings.h>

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

/// The rate at which the time codes of a reel with this header count.
inline double SmpteTimeCodeRate(const MIVOSettings& header) {
  constexpr double kFilmRate = 24;
  for (const double rate :
       {wideToDouble(header.DCinemaTimeCodeRate), ReadEditRate(header.DCinemaEditRate)}) {
    if (IsUsableFrameRate(rate)) return rate;
  }
  return kFilmRate;
}

}  // namespace mivo
