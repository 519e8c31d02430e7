#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// SBV: for each cue a line such as "0:00:01.000,0:00:04.000", and then its text.
class YouTubeSbv : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".sbv"; }
  TextView Name() const override { return u"YouTube sbv"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
