// Any text, as the cues of a film, goes through any writer, and the file through its reader.

#include "checked_write.h"
#include "core/current_settings.h"
#include "core/line_decoding.h"
#include "platform/unicode.h"
#include "scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mivo;
  const fuzz::Scenario scenario({data, size});
  AssignGlobalSettings(scenario.Settings());

  Subtitle subtitle;
  const WideString texts = FromUtf8(scenario.Content());
  // The start may be as large as DBL_MAX, where adding 2000 changes nothing and the cue ends as it
  // starts.
  double startMs = scenario.Time();
  // A form feed parts the cues: "One\fTwo" gives two, each 2000 ms long with 100 ms between them.
  for (const TextView text : Utility::SplitAt(texts, u'\f')) {
    subtitle.Paragraphs.emplace_back(WideString(text), startMs, startMs + 2000);
    startMs += 2100;
  }
  subtitle.NumberFrom(1);

  const FormatList formats = SubtitleFormat::CreateAll();
  SubtitleFormat& format = *formats[scenario.Target(formats.size())];
  const std::string file = fuzz::CheckedWrite(format, subtitle);
  // The result is ignored: the reader may refuse the file, but must not crash on it.
  format.TryLoad(subtitle, InputFile(format.Extension(), file, DecodeLines(file, 0).value()));
  return 0;
}
