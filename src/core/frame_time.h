#pragma once

#include "core/clock_time.h"

// Time codes whose fourth field counts the frames of a second. They are clock time: no frame
// numbers are dropped. Every rate given here must be usable (IsUsableFrameRate).

namespace mivo {

/// The time's fields with the nearest frame as Fraction, which stays below the rate. A negative
/// time counts as 0.
ClockTime ToFrameClock(TimeCode time, double rate);

/// The time of fields whose Fraction counts frames; those never add more than 999 ms.
TimeCode FromFrameClock(ClockTime clock, double rate);

/// "HH:MM:SS:FF". The hours do not wrap.
WideString FormatFrameTimeCode(TimeCode time, double rate);

/// The time of "HH:MM:SS:FF", whichever units part the fields.
TimeCode ReadFrameTimeCode(TextView text, double rate);

}  // namespace mivo
