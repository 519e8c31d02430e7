#pragma once

#include <vector>

#include "platform/wide_text.h"

// Cue markup as flat runs of text, for writers whose format has its own notation for styles.

namespace mivo::Utility {

/// What the tags that are open at some place in a cue text add up to.
struct RunStyle {
  bool Italic = false;
  bool Bold = false;
  TextView FontColor;  ///< the color of the innermost font tag that has one, without its quotes

  bool operator==(const RunStyle&) const = default;
};

struct StyledRun {
  TextView Text;
  RunStyle Style;

  bool operator==(const StyledRun&) const = default;
};

using StyledLine = std::vector<StyledRun>;

/// The lines of a cue text that are not empty, each cut at its i, b, u and font tags, in any letter
/// case; all other markup is text. A line has one run more than it has such tags, so a run may be
/// empty and neighbours may look alike: "<i>Hi</i>" gives three.
///
/// A tag stays open across line breaks, and a closer without an opener changes nothing. The views
/// point into `text`.
std::vector<StyledLine> SplitStyledLines(TextView text);

}  // namespace mivo::Utility
