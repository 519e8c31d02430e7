#pragma once

#include <regex.h>

#include <memory>
#include <string_view>

#include "platform/wide_text.h"

namespace mivo {
namespace Utility {

struct RegexDeleter {
  void operator()(regex_t* compiled) const;
};

using CompiledRegex = std::unique_ptr<regex_t, RegexDeleter>;

/// Compiles a POSIX extended expression in which "\d" stands for a digit. Inside brackets a
/// backslash stands for itself. A pattern that does not compile is reported and gives null.
CompiledRegex createRegex(std::string_view pattern);

/// The number of successive matches in the text.
std::size_t CountRegexHits(const CompiledRegex& regex, TextView text);

}  // namespace Utility

/// A pattern for lines, compiled when a line first needs it. Declare it `constinit const`.
///
/// One run of the engine costs a few thousand instructions, and most formats are asked about
/// every line of files that are not theirs. So each pattern has a gate: a cheap test that every
/// matching line passes and almost no other line does.
class LinePattern {
 public:
  using Gate = bool (*)(TextView line);

  constexpr LinePattern(std::string_view pattern, Gate gate) : pattern_(pattern), gate_(gate) {}

  bool Matches(TextView line) const { return gate_(line) && Search(line); }

 private:
  bool Search(TextView line) const;

  std::string_view pattern_;
  Gate gate_;
  mutable bool compileTried_ = false;
  mutable Utility::CompiledRegex compiled_;
};

}  // namespace mivo
