#pragma once

#include "platform/wide_text.h"

// WebVTT cue text and the common markup, as the W3C WebVTT rules for cue text have them.

namespace mivo {

/// The common markup of a cue text: i, b and u elements become tags, whatever their classes;
/// a ruby annotation (rt) follows its base in parentheses; c, v, lang, ruby, timestamps and
/// unknown tags are dropped with what they annotate, and their words kept; character references
/// are decoded. Font tags are kept as the common markup writes them. An element still open at the
/// end is closed.
WideString ReadWebVttCueText(TextView text);

}  // namespace mivo
