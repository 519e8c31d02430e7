/*
 * Rounds a cue's times to frame numbers and joins its times and text into one line.
 */
#include "core/paragraph.h"

#include "util/rounding.h"
#include "util/text.h"

namespace mivo {

void Paragraph::FramesFromTimes(double frameRate) {
  const auto frameOf = [frameRate](TimeCode time) {
    // 1,500 ms at 25 frames a second is 37.5, which becomes frame 38.
    return SaturatingCast<std::int32_t>(Utility::RoundHalfUp(time.Milliseconds / 1000 * frameRate));
  };
  FrameStart = frameOf(StartTime);
  FrameEnd = frameOf(EndTime);
}

WideString Paragraph::Describe() const {
  return Utility::Concat(StartTime.FormatHmsMs(), u" --> ", EndTime.FormatHmsMs(), u' ', Text);
}

}  // namespace mivo
