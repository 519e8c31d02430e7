#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// The text file of the Avid caption plug-in: between two markers, each cue is a line of two frame
/// time codes and then its text. A line that begins with "@" is a comment.
class AvidCaption : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".txt"; }
  TextView Name() const override { return u"Avid Caption"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
