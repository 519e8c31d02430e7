#include "core/subtitle_format.h"

#include <utility>

namespace mivo {

bool SubtitleFormat::TryLoad(Subtitle& subtitle, const InputFile& input) {
  trial_.reset();
  const bool detected = Detect(input);
  if (detected) {
    if (!trial_) TrialParse(input);
    subtitle.HeaderText = std::move(trial_->HeaderText);
    subtitle.Paragraphs = std::move(trial_->Paragraphs);
  }
  trial_.reset();
  return detected;
}

std::size_t SubtitleFormat::TrialParse(const InputFile& input) {
  Parse(trial_.emplace(), input);
  return trial_->Paragraphs.size();
}

bool SubtitleFormat::DetectByTrialParse(const InputFile& input) {
  const std::size_t cueCount = TrialParse(input);
  return std::cmp_greater(cueCount, ParseErrorCount);
}

}  // namespace mivo
