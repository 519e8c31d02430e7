#pragma once

#include "platform/wide_text.h"

namespace mivo::Utility {

/// How long a cue text should stay up, between 1 and 8 seconds. Markup does not count.
double ReadingTimeMs(TextView text, double charactersPerSecond = 15);

}  // namespace mivo::Utility
