#pragma once

#include "formats/broadcast/cap_format.h"

namespace mivo {

/// Cheetah captions: one record for each cue, with its length, its two times and its text.
class CheetahCaption : public CapFormat {
 public:
  TextView Name() const override { return u"Cheetah Caption"; }
  bool Detect(const InputFile& input) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
