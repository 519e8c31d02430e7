#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// Swift interchange, version 2: each cue is a block of keyword lines, which begin with "#", and
/// its text. The writer puts every text on one line.
class SwiftInterchange2 : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".sif"; }
  TextView Name() const override { return u"Swift V2"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
