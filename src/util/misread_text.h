#pragma once

#include "platform/wide_text.h"

// Repairs for Unicode text that was read one byte a unit.

namespace mivo::Utility {

/// The text without the bytes of a UTF-8 or little-endian UTF-16 mark at its start.
TextView StripByteOrderMark(TextView text);

/// The text with each UTF-8 pair for U+0080 to U+00FF folded into the one unit that it means.
WideString FoldLatin1Utf8Pairs(TextView text);

}  // namespace mivo::Utility
