#pragma once

#include "platform/wide_text.h"

namespace mivo::Utility {

/// 32 random lower-case hexadecimal digits, grouped 8-4-4-4-12 like a UUID.
WideString RandomId();

}  // namespace mivo::Utility
