/*
 * Converts through real files in a scratch folder, which lasts until the result has been read
 * back.
 */
#include "support/converted_file.h"

#include <mivo/conversion.h>

#include "core/conversion.h"
#include "platform/unicode.h"
#include "support/scratch_folder.h"

namespace mivo::test {

std::optional<std::string> ConvertedFile(std::string_view bytes, TextView formatName) {
  const ScratchFolder folder;
  const WideString name(formatName);
  if (mivoConvertCC(folder.Write("input", bytes), name, folder.Path("output")) != kConverted) {
    return std::nullopt;
  }
  const FormatList formats = SubtitleFormat::CreateAll();
  // The conversion gets a path without an extension and adds the format's own, so the same lookup
  // is needed to find the file.
  return folder.Read("output" +
                     krStr_wchar_to_UTF8(FindWritableFormat(name, formats)->Extension()));
}

}  // namespace mivo::test
