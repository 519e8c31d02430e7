#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// The annotation documents of YouTube. Speech, popup and anchored notes are cues; their places on
/// the screen and the markup in their texts are not read.
class YouTubeAnnotations : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".xml"; }
  TextView Name() const override { return u"YT Annotations"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
