#include "core/subtitle_format.h"

#include <utility>

#include "core/current_settings.h"

namespace mivo {

bool SubtitleFormat::TryLoad(Subtitle& subtitle, const InputFile& input) {
  trial_.reset();
  const bool detected = Detect(input);
  if (detected) {
    if (!trial_) TrialParse(input);
    TakeTrial(subtitle);
  }
  trial_.reset();
  return detected;
}

bool SubtitleFormat::TryLoadMarked(Subtitle& subtitle, const InputFile& input) {
  trial_.reset();
  const bool read = HasOwnMark(input) && TrialParse(input) > 0;
  if (read) TakeTrial(subtitle);
  trial_.reset();
  return read;
}

void SubtitleFormat::TakeTrial(Subtitle& subtitle) {
  subtitle.HeaderText = std::move(trial_->Parsed.HeaderText);
  subtitle.Paragraphs = std::move(trial_->Parsed.Paragraphs);
  CurrentSettings() = std::move(trial_->Settings);
}

// What the file states goes into the settings only when the format claims the file, so that a
// format that turns it down leaves nothing behind for the one that takes it.
std::size_t SubtitleFormat::TrialParse(const InputFile& input) {
  MIVOSettings before = CurrentSettings();
  Trial& trial = trial_.emplace();
  Parse(trial.Parsed, input);
  trial.Settings = std::exchange(CurrentSettings(), std::move(before));
  return trial.Parsed.Paragraphs.size();
}

bool SubtitleFormat::DetectByTrialParse(const InputFile& input) {
  const std::size_t cueCount = TrialParse(input);
  return std::cmp_greater(cueCount, ParseErrorCount);
}

}  // namespace mivo
