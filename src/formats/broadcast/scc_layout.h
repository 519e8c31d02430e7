#pragma once

#include "platform/wide_text.h"

namespace mivo::Scc {

/// The cue text without the markup that a caption cannot show. Italic tags stay, as "<i>" and
/// "</i>", and so do braces that hold no override tag.
WideString KeepOnlyItalics(TextView text);

/// The text within four lines of 32 units, tags included. One that does not fit is broken anew,
/// then wrapped, and as a last resort cut.
WideString FitText(WideString text);

}  // namespace mivo::Scc
