#pragma once

#include <optional>
#include <vector>

#include "platform/wide_text.h"

namespace mivo::json {

/// The keys and values of one record of an array, at whatever depth they lie.
///
/// Caption files are often made by hand or by string concatenation, so this is no validating
/// parser: it bears with keys in single quotes, unescaped quotes in a value and a missing end.
class Record {
 public:
  /// Becomes the record that the text begins with, and removes that from the text. A record ends
  /// where the "}" that closes it is followed by "," and "{", outside a string; the text then
  /// begins with that "{".
  void TakeFrom(TextView& text);

  /// The first value of the key, without its quotes and with its escapes; nothing when the record
  /// has no such key.
  std::optional<TextView> ReadValue(TextView key) const;

 private:
  struct Member {
    TextView Key;
    TextView Value;
  };

  std::vector<Member> members_;
  std::vector<Member> singleQuoted_;  // looked at last
};

}  // namespace mivo::json
