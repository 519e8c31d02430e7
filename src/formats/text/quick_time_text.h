#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// A QuickTime text track: each time stamp ends the text before it and opens the text after it.
/// The stamps count frames at the current rate, whatever time scale the header states.
class QuickTimeText : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".txt"; }
  TextView Name() const override { return u"QuickTime text"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
