#include "support/comma_locale.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>

namespace mivo::test {

// Few machines have the locale installed, so it is compiled from its source.
CommaLocale::CommaLocale() {
  const std::string command =
      "localedef -i de_DE -f UTF-8 '" + (folder_.Root() / kName).string() + "'";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  setenv("LOCPATH", folder_.Root().c_str(), 1);
  const bool set = std::setlocale(LC_ALL, kName) != nullptr;
  unsetenv("LOCPATH");
  if (!set) throw std::runtime_error("cannot set the locale");
}

CommaLocale::~CommaLocale() { std::setlocale(LC_ALL, "C"); }

}  // namespace mivo::test

// The C library never frees the list that it makes of LOCPATH.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:__argz_add_sep\n";
}
