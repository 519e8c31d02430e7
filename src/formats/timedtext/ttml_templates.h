#pragma once

#include <string>

// The documents without cues that the writers start from, as UTF-8 text. Only the draft's states
// a frame rate, that of the current settings; the writers state the rates of the others.

namespace mivo::Ttml {

inline constexpr const char* kCea608Namespace =
    "http://www.smpte-ra.org/schemas/2052-1/2010/smpte-tt#cea608";

std::string PlainTemplate();
std::string ItunesTemplate();
std::string NetflixTemplate();
std::string SmpteTemplate();
std::string Draft2006Template();

}  // namespace mivo::Ttml
