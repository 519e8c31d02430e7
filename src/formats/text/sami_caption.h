#pragma once

#include "platform/wide_text.h"

namespace mivo {

/// The cue text of what stands between two SYNC tags, which holds no line break: with <br> as a
/// break, character references decoded, spaces collapsed and only the tags of the common markup.
/// Other tags are dropped and their words kept, but a P element of another class than the first
/// holds another language, which is left out.
WideString SamiCaptionText(TextView block);

}  // namespace mivo
