#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// The digital-cinema subtitles that came before the SMPTE standard, timed in ticks of 4 ms.
/// Reading a file resets the current settings, and writing one may (dcinema_header.h).
class DCSubtitle : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".xml"; }
  TextView Name() const override { return u"D-Cinema interop"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
