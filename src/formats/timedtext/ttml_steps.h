#pragma once

#include <string_view>
#include <vector>

#include "core/paragraph.h"
#include "formats/timedtext/ttml_styles.h"
#include "formats/timedtext/ttml_timeline.h"

// The cues that a TTML paragraph shows: its texts and line breaks, each shown for its own
// intervals, give one cue for each stretch of time in which the shown text stays the same.

namespace mivo::Ttml {

/// A text or a line break of a paragraph, when it shows, and where.
struct Piece {
  const char* Text;  // null for a line break
  TextStyle Style;
  bool Preserve;
  IntervalSet Shown;
  std::string_view Region;
};

/// The cue of a stretch of time, and the region that its first line shows in.
struct Step {
  Interval Time;
  Paragraph Cue;
  std::string_view Region;
};

/// The cues of the pieces, in the order of their times. Once the document defines regions, what is
/// in none does not show, and each region's text is on lines of its own, in the order in which the
/// regions first come; without regions, all shows together, where the first piece that names one
/// says. The text is in cue markup, built under TTML's handling of white space.
std::vector<Step> StepsOf(std::vector<Piece> pieces, bool regionsDefined);

}  // namespace mivo::Ttml
