#pragma once

#include <string>

#include "core/subtitle_format.h"

namespace mivo::fuzz {

/// The file that the format makes of the subtitle. Aborts when an XML format's file is not
/// well-formed in the eyes of libxml2.
std::string CheckedWrite(SubtitleFormat& format, Subtitle& subtitle);

}  // namespace mivo::fuzz
