// Any bytes, under any extension and any settings, are loaded and written in any format. This
// takes the steps of mivoConvertCC one by one, because that would hide an exception.

#include "checked_write.h"
#include "core/current_settings.h"
#include "scenario.h"
#include "support/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mivo;
  static const test::ScratchFolder folder;
  const fuzz::Scenario scenario({data, size});
  const WideString path =
      folder.Write(std::string("a&b").append(scenario.Extension()), scenario.Content());

  AssignGlobalSettings(scenario.Settings());
  const FormatList readers = SubtitleFormat::CreateAll();
  Subtitle subtitle;
  if (subtitle.LoadSubtitle(path, readers) == nullptr) return 0;
  const FormatList writers = SubtitleFormat::CreateAll();
  fuzz::CheckedWrite(*writers[scenario.Target(writers.size())], subtitle);
  return 0;
}
