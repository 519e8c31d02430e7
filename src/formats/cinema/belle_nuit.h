#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// The project file of Belle Nuit Subtitler: a property list in which one string holds all titles,
/// each under a "/tc" line with its two frame time codes.
class BelleNuitSubtitler : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".stp"; }
  TextView Name() const override { return u"Belle Nuit Subtitler"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
