#pragma once

#include <cstdint>

#include "platform/wide_text.h"

namespace mivo::Utility {

/// The two-letter code of the first language, in a fixed order, whose common words occur more
/// than `minCount` times in the text and whose neighbours' words do not. Empty when there is none.
TextView GuessLanguageCode(TextView text, std::int64_t minCount);

}  // namespace mivo::Utility
