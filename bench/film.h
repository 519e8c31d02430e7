#pragma once

#include <string>

namespace mivo::bench {

enum class Language { English, Russian };

/// A SubRip film of one- and two-line cues, about 30 characters a line, one cue in ten italic.
/// The same count always gives the same file.
std::string MakeFilm(int cueCount, Language language = Language::English);

}  // namespace mivo::bench
