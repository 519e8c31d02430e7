/*
 * Connects the format tests to the library: converts between cues and subtitles, builds inputs
 * from bytes, and resets global settings before each test so that no test sees another's changes.
 */
#include "support/formats.h"

#include "core/line_decoding.h"
#include "formats/timedtext/time_expression.h"

namespace mivo::test {
namespace {

class SettingsReset : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    ReleaseCurrentSettings();
    Ttml::TimeExpressionMode = Ttml::TimeForm::Frames;
  }
};

// The initializer runs for its side effect, before the tests start. GoogleTest takes ownership of
// the listener.
[[maybe_unused]] const bool settingsResetAdded = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new SettingsReset);
  return true;
}();

}  // namespace

void PrintTo(const Cue& cue, std::ostream* out) {
  *out << '{' << testing::PrintToString(cue.StartMs) << ", " << testing::PrintToString(cue.EndMs)
       << ", " << testing::PrintToString(krStr_wchar_to_UTF8(cue.Text)) << '}';
}

Subtitle MakeSubtitle(const Cues& cues) {
  Subtitle subtitle;
  for (const Cue& cue : cues) subtitle.Paragraphs.emplace_back(cue.Text, cue.StartMs, cue.EndMs);
  subtitle.NumberFrom(1);
  return subtitle;
}

// Keeps times and text alone, so other differences between paragraphs do not show in a comparison.
Cues CuesOf(const Subtitle& subtitle) {
  Cues cues;
  for (const Paragraph& cue : subtitle.Paragraphs) {
    cues.push_back({cue.StartTime.Milliseconds, cue.EndTime.Milliseconds, cue.Text});
  }
  return cues;
}

InputFile MakeInput(std::string_view bytes, TextView fileName) {
  return {fileName, std::string(bytes), DecodeLines(bytes, 0).value()};
}

}  // namespace mivo::test
