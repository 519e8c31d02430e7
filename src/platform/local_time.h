#pragma once

namespace mivo {

/// The date and the time of day in the machine's time zone.
struct LocalTime {
  int Year;
  int Month;  ///< 1 to 12
  int Day;
  int Hour;
  int Minute;
  int Second;

  static LocalTime Now();
};

}  // namespace mivo
