#pragma once

#include <algorithm>
#include <span>

#include "util/text.h"

namespace mivo {

/// A shorter "Format:" or "Style:" line is not read.
inline constexpr std::size_t kShortestSsaLine = 11;

/// When the line is the "Format:" line of a section, sets the Position of each column whose Name
/// it lists, in any letter case, and gives true. The other columns keep their positions.
template <typename Column>
bool ReadSsaFormatLine(TextView line, std::span<Column> columns) {
  constexpr TextView kPrefix = u"format:";
  const TextView trimmed = Utility::TrimLeftCopy(line);
  if (!Utility::StartsWithText(trimmed, kPrefix, Utility::Case::Ignored)) return false;
  if (line.size() < kShortestSsaLine) return true;
  const std::vector<TextView> names = Utility::SplitAt(trimmed.substr(kPrefix.size()), u',');
  for (std::size_t position = 0; position < names.size(); ++position) {
    const TextView name = Utility::TrimBothCopy(names[position]);
    for (Column& column : columns) {
      if (Utility::EqualsNoCase(name, column.Name)) column.Position = position;
    }
  }
  return true;
}

}  // namespace mivo
