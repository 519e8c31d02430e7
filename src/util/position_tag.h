#pragma once

#include "platform/wide_text.h"
#include "util/text.h"

// A cue that is not at the bottom centre begins with a tag from "{\an1}" to "{\an9}". The numbers
// lie like the keys of a number pad.

namespace mivo {

struct PositionTag {
  enum Row { kBottom, kMiddle, kTop };
  enum Column { kLeft, kCenter, kRight };

  static constexpr TextView kStart = u"{\\an";
  static constexpr std::size_t kLength = 6;

  /// Whether the text begins with such a tag, whatever stands in the place of its number.
  static bool Begins(TextView text) {
    return text.starts_with(kStart) && Utility::HasAt(text, kLength - 1, u'}');
  }

  /// The place of a cue with this text.
  static PositionTag Of(TextView text) {
    const int key = Begins(text) ? text[kStart.size()] - u'1' : -1;
    if (key < 0 || key > 8) return {};
    return {static_cast<Row>(key / 3), static_cast<Column>(key % 3)};
  }

  /// Empty for the bottom centre.
  WideString ToText() const {
    if (Vertical == kBottom && Horizontal == kCenter) return {};
    return Utility::Concat(kStart, static_cast<char16_t>(u'1' + Vertical * 3 + Horizontal), u'}');
  }

  Row Vertical = kBottom;
  Column Horizontal = kCenter;
};

}  // namespace mivo
