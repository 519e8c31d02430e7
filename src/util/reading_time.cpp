/*
 * Turns the length of a text without markup into milliseconds at a given reading speed.
 */
#include "util/reading_time.h"

#include <algorithm>

#include "util/markup.h"

namespace mivo::Utility {

double ReadingTimeMs(TextView text, double charactersPerSecond) {
  constexpr double kUsualSpeed = 14.7;
  const bool plausible = charactersPerSecond >= 2 && charactersPerSecond <= 100;
  const auto length = static_cast<double>(StripFormattingAndBraces(text).size());
  // At a speed of 0, 30 characters take 30000 / 14.7, about 2041 ms.
  return std::clamp(length * 1000 / (plausible ? charactersPerSecond : kUsualSpeed), 1000.0,
                    8000.0);
}

}  // namespace mivo::Utility
