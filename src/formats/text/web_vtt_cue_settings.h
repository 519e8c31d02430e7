#pragma once

#include "platform/wide_text.h"
#include "util/position_tag.h"

// The place of a cue, as the settings after the times of a WebVTT timing line state it.

namespace mivo {

/// The settings that put a cue in that place, each after a blank; empty for the bottom centre.
WideString WebVttCueSettings(PositionTag place);

/// The place of a cue with these settings, in thirds of the frame. Settings that are unknown or
/// have no valid value are ignored, as the W3C WebVTT parsing rules have it.
PositionTag ReadWebVttCueSettings(TextView settings);

}  // namespace mivo
