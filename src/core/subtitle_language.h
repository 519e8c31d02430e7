#pragma once

#include "core/subtitle.h"

namespace mivo::Utility {

/// The two-letter code of the language of the cues; "en" when their words do not tell.
TextView GuessSubtitleLanguage(const Subtitle& subtitle);

}  // namespace mivo::Utility
