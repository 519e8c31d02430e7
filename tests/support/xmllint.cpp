/*
 * Checks XML by running the external xmllint program through the shell. Each check writes the
 * document to a scratch folder of its own, collects the program's messages in a file beside it,
 * and returns them with the document when the check fails. The folder goes when the function
 * returns, so the messages are read before that.
 */
#include "support/xmllint.h"

#include <cstdlib>
#include <string>

#include "support/scratch_folder.h"

namespace mivo::test {

testing::AssertionResult IsWellFormedXml(std::string_view document) {
  const ScratchFolder folder;
  folder.Write("document.xml", document);
  // Changing the folder first lets both file names be relative. The shell creates the complaints
  // file even if xmllint prints nothing, so it can be read below in either case.
  const std::string command =
      "cd '" + folder.Root().string() + "' && xmllint --noout --nonet document.xml 2>complaints";
  // A warning, such as one about a namespace, is printed without failing the command.
  const bool accepted = std::system(command.c_str()) == 0;
  const std::string complaints = folder.Read("complaints");
  if (accepted && complaints.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << complaints << document;
}

std::optional<std::filesystem::path> FindSchema(std::string_view relative_path) {
  // The folder comes from a macro that the build has to define.
  const auto schema = std::filesystem::path(MIVO_SCHEMA_FOLDER) / relative_path;
  if (!std::filesystem::is_regular_file(schema)) return std::nullopt;
  return schema;
}

testing::AssertionResult IsValidToSchema(std::string_view document,
                                         const std::filesystem::path& schema) {
  const ScratchFolder folder;
  folder.Write("document.xml", document);
  // The command runs inside the scratch folder, so a relative schema path would be looked up
  // there; the caller should pass an absolute one. A single quote in either path would end the
  // shell's quoting early.
  const std::string command = "cd '" + folder.Root().string() +
                              "' && xmllint --noout --nonet --schema '" + schema.string() +
                              "' document.xml 2>complaints";
  const bool accepted = std::system(command.c_str()) == 0;
  // On success xmllint prints "document.xml validates" to the error stream, so this file holds the
  // verdict as well as the warnings.
  const std::string complaints = folder.Read("complaints");
  // The schemas draw warnings of their own about imports, so only the verdict counts.
  if (accepted && complaints.find("document.xml validates") != std::string::npos) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << complaints << document;
}

}  // namespace mivo::test
