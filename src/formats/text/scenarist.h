#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// A Scenarist subtitle list: one line a cue, in which tabs part the number, the two frame time
/// codes and the lines of the text.
class Scenarist : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".txt"; }
  TextView Name() const override { return u"Scenarist"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
