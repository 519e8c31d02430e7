#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// Final Cut Pro 7's interchange format, xmeml 5: a sequence with one text generator for each cue,
/// timed in frames. A cue is italic or bold only as a whole.
class FinalCutProXml : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".xml"; }
  TextView Name() const override { return u"Final Cut Pro Xml"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
