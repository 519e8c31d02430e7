#pragma once

#include <cstddef>
#include <vector>

#include "platform/wide_text.h"

namespace mivo::Utility {

/// Joins the lines of a cue text and breaks it once near its middle: at a dialogue dash, else a
/// sentence end, else a comma or space, else with a hyphen. The first two must leave lines of at
/// most `maxLength`. A text shorter than `minLength` without its markup is only joined.
WideString RebreakText(TextView text, int maxLength, int minLength);

/// Whether the unit at `index` is one of "(,.)" between two digits.
bool IsPunctuationInNumber(TextView text, std::ptrdiff_t index);

/// A tag that was taken out of a text, and how many units other than CR and LF came before it.
struct LiftedTag {
  std::size_t Position;
  TextView Text;
};

/// The text with the tags, which are in order of position, put back.
WideString RestoreLiftedTags(TextView text, const std::vector<LiftedTag>& tags);

}  // namespace mivo::Utility
