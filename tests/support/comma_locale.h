#pragma once

#include "support/scratch_folder.h"

namespace mivo::test {

/// Puts the process into a German UTF-8 locale, which has a decimal comma, for its own lifetime.
class CommaLocale {
 public:
  static constexpr const char* kName = "de_DE.UTF-8";

  CommaLocale();
  ~CommaLocale();

 private:
  ScratchFolder folder_;
};

}  // namespace mivo::test
