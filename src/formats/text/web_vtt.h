#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// WebVTT. The reader keeps times and text; it drops identifiers, cue settings, comments and
/// styles.
class WebVTT : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".vtt"; }
  TextView Name() const override { return u"WebVTT"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
  void StripNativeMarkup(Subtitle& subtitle) const override;
};

/// The same format under another extension.
class WebVTTWebVTT : public WebVTT {
 public:
  TextView Extension() const override { return u".webvtt"; }
  TextView Name() const override { return u"WebVTT-webvtt"; }
};

}  // namespace mivo
