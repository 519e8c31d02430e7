#pragma once

#include <mivo/wide_string.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace mivo::test {

/// A new temporary folder that goes, with all in it, when the object does.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& Root() const { return root_; }
  WideString Path(std::string_view name) const;
  bool Has(std::string_view name) const;
  std::string Read(std::string_view name) const;

  /// Stores the bytes under that name and gives the file's path.
  WideString Write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path root_;
};

}  // namespace mivo::test
