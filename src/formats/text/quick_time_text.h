#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// A QuickTime text track: each time stamp ends the text before it and opens the text after it.
/// A stamp is clock time, and the number after its point counts ticks of the time scale that the
/// header states, or frames at the current rate where it states none. Stamps are written in
/// ticks of 1/30 s.
class QuickTimeText : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".txt"; }
  TextView Name() const override { return u"QuickTime text"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
