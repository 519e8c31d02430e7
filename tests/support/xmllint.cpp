#include "support/xmllint.h"

#include <cstdlib>

#include "support/scratch_folder.h"

namespace mivo::test {

testing::AssertionResult IsWellFormedXml(std::string_view document) {
  const ScratchFolder folder;
  folder.Write("document.xml", document);
  const std::string command =
      "cd '" + folder.Root().string() + "' && xmllint --noout --nonet document.xml 2>complaints";
  if (std::system(command.c_str()) == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << folder.Read("complaints") << document;
}

}  // namespace mivo::test
