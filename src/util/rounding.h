#pragma once

#include <cmath>

namespace mivo::Utility {

/// Rounds a half up; a negative value is truncated toward zero.
inline double RoundHalfUp(double value) {
  const double whole = std::trunc(value);
  return value - whole < 0.5 ? whole : whole + 1;
}

}  // namespace mivo::Utility
