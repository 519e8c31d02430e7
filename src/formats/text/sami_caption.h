#pragma once

#include "platform/wide_text.h"

namespace mivo {

/// The cue text of what stands between two SYNC tags, which holds no line break: without the P
/// element and the closers around it, with <br> as a break, entities decoded and spaces collapsed.
WideString SamiCaptionText(TextView block);

}  // namespace mivo
