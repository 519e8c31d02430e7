#include "support/xmllint.h"

#include <cstdlib>

#include "support/scratch_folder.h"

namespace mivo::test {

testing::AssertionResult IsWellFormedXml(std::string_view document) {
  const ScratchFolder folder;
  folder.Write("document.xml", document);
  const std::string command =
      "cd '" + folder.Root().string() + "' && xmllint --noout --nonet document.xml 2>complaints";
  // A warning, such as one about a namespace, is printed without failing the command.
  const bool accepted = std::system(command.c_str()) == 0;
  const std::string complaints = folder.Read("complaints");
  if (accepted && complaints.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << complaints << document;
}

}  // namespace mivo::test
