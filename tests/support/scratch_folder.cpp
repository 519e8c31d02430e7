/*
 * Gives a test its own folder under the system's temporary directory and reads and writes whole
 * files there as raw bytes. Names are taken relative to the root, which is set once in the
 * constructor and deleted with its content in the destructor.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mivo::test {

ScratchFolder::ScratchFolder() {
  // mkdtemp overwrites the six X's in place, so the name must be a writable string.
  std::string name = std::filesystem::temp_directory_path() / "mivo-test-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
  root_ = name;
}

ScratchFolder::~ScratchFolder() {
  // The overload with an error code doesn't throw on a failed removal; an exception leaving a
  // destructor would end the test program.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

WideString ScratchFolder::Path(std::string_view name) const { return (root_ / name).u16string(); }

bool ScratchFolder::Has(std::string_view name) const {
  return std::filesystem::exists(root_ / name);
}

std::string ScratchFolder::Read(std::string_view name) const {
  const std::ifstream file(root_ / name, std::ios::binary);
  if (!file) throw std::runtime_error("no file " + std::string(name));
  std::ostringstream bytes;
  // An empty file sets the fail bit of the string stream here, but the result is still the empty
  // string.
  bytes << file.rdbuf();
  return bytes.str();
}

WideString ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the caller gets the path.
  std::ofstream(root_ / name, std::ios::binary) << bytes;
  return Path(name);
}

}  // namespace mivo::test
