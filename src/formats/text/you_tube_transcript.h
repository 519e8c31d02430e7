#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// A transcript: for each cue a line such as "62:05", in minutes and seconds, and then its text.
/// There are no end times; a cue lasts until the next begins, and the last as long as it takes to
/// read.
class YouTubeTranscript : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".txt"; }
  TextView Name() const override { return u"YouTube Transcript"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
