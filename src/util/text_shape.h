#pragma once

#include <algorithm>

#include "platform/wide_text.h"
#include "util/text.h"

// Tests for fields of a fixed width, at a hundredth of the cost of a regular expression. In a
// shape such as "00:00:00.00" each "0" stands for any digit, and every other unit for itself.

namespace mivo::Utility {

constexpr bool FitsShape(char16_t shapeUnit, char16_t unit) {
  return shapeUnit == u'0' ? IsDigit(unit) : unit == shapeUnit;
}

constexpr bool StartsWithShape(TextView text, TextView shape) {
  return text.size() >= shape.size() &&
         std::equal(shape.begin(), shape.end(), text.begin(), FitsShape);
}

constexpr bool EndsWithShape(TextView text, TextView shape) {
  return text.size() >= shape.size() &&
         std::equal(shape.rbegin(), shape.rend(), text.rbegin(), FitsShape);
}

/// Whether the line has the shape once it is trimmed. It looks at the end first, and so refuses an
/// indented line without crossing the indentation.
constexpr bool HasShapeBetweenBlanks(TextView line, TextView shape) {
  if (line.size() < shape.size()) return false;
  line = TrimRightCopy(line);
  return EndsWithShape(line, shape) && IsAllBlank(line.substr(0, line.size() - shape.size()));
}

}  // namespace mivo::Utility
