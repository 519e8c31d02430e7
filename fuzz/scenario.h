#pragma once

#include <mivo/settings.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/byte_view.h"
#include "platform/wide_text.h"

namespace mivo::fuzz {

/// A fuzzer's input: a few bytes that choose how to convert, then the content. A choice byte of 0
/// means the default, so that a seed is an ordinary conversion.
class Scenario {
 public:
  explicit Scenario(ByteView input) : input_(input) {}

  /// The input that gives this content the extension and the target, under default settings.
  static std::string Make(std::string_view content, std::string_view extension, std::size_t target);

  std::string_view Extension() const;
  std::size_t Target(std::size_t formatCount) const;  ///< a position in the registry
  MIVOSettings Settings() const;
  double Time() const;
  std::string_view Content() const;

 private:
  ByteView input_;
};

}  // namespace mivo::fuzz
