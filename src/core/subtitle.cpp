/*
 * Edits the cues of a subtitle in place: moves or derives their times, numbers them and drops
 * blank ones.
 */
#include "core/subtitle.h"

#include "core/subtitle_format.h"
#include "util/text.h"

namespace mivo {

void Subtitle::ShiftAllTimes(std::int64_t shiftMs) {
  for (Paragraph& cue : Paragraphs) {
    cue.StartTime = cue.StartTime.Shifted(shiftMs);
    cue.EndTime = cue.EndTime.Shifted(shiftMs);
  }
}

bool Subtitle::TimesFromFrames(double frameRate) {
  // A format that states times may leave the frame numbers at 0, and converting those would wipe
  // out the times.
  if (LoadedFormat == nullptr || LoadedFormat->UsesTimeCodes()) return false;
  const double frameMs = 1000 / frameRate;
  for (Paragraph& cue : Paragraphs) {
    cue.StartTime = {cue.FrameStart * frameMs};
    cue.EndTime = {cue.FrameEnd * frameMs};
  }
  return true;
}

void Subtitle::NumberFrom(std::int32_t first) {
  for (Paragraph& cue : Paragraphs) {
    cue.Number = first;
    // Signed overflow is undefined, so any cues past the largest number share it.
    if (first < INT32_MAX) ++first;
  }
}

std::size_t Subtitle::DropBlankParagraphs() {
  // The range from begin() + 1 and the front() below need at least one cue.
  if (Paragraphs.empty()) return 0;
  const std::size_t before = Paragraphs.size();
  const auto isBlank = [](const Paragraph& cue) { return Utility::IsAllBlank(cue.Text); };
  Paragraphs.erase(std::remove_if(Paragraphs.begin() + 1, Paragraphs.end(), isBlank),
                   Paragraphs.end());
  NumberFrom(Paragraphs.front().Number);
  return before - Paragraphs.size();
}

}  // namespace mivo
