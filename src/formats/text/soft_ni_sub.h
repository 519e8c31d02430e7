#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// SoftNi subtitler text: each cue is its text and then a timing line. A "}" before the text puts
/// it at the top, "[" and "]" enclose italics, and a line that begins with "*" is a keyword.
class SoftNiSub : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".sub"; }
  TextView Name() const override { return u"SoftNi sub"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
