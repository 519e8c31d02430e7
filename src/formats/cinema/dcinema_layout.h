#pragma once

#include <mivo/settings.h>

#include <cstdint>
#include <vector>

#include "platform/wide_text.h"

// A D-Cinema file places each line of a cue on its own, and styles the spans within a line.

namespace mivo {

/// Text in one style, without markup. Never empty.
struct DCinemaSpan {
  WideString Text;
  bool Italic = false;
  WideString FontColor;          ///< as the font tag gives it
  bool EndsAtItalicTag = false;  ///< rather than at a change of colour or the end of the line
};

struct DCinemaLine {
  std::int64_t VPosition;  ///< in percent of the screen's height, from the edge that VAlign names
  std::vector<DCinemaSpan> Spans;
};

struct DCinemaLayout {
  enum class FontTags { Ignored, Kept };

  /// Places the lines by the cue's leading position tag and the font size and margin of `settings`.
  DCinemaLayout(TextView cueText, const MIVOSettings& settings, FontTags fontTags);

  const char* VAlign;
  const char* HAlign;
  std::int64_t FirstVPosition;
  std::vector<DCinemaLine> Lines;  ///< none for a cue that is only brace tags and line breaks
};

}  // namespace mivo
