#pragma once

#include "platform/wide_text.h"

namespace mivo::json {

/// The cue text as the content of a JSON string, with "<br />" for each line break.
WideString EncodeText(TextView text);

/// The cue text that the content of a JSON string stands for. An unknown escape gives the unit
/// after its backslash.
WideString DecodeText(TextView content);

}  // namespace mivo::json
