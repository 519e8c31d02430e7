#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// The April 2006 draft of W3C Timed Text. Italics and colours are read, but not written.
class TimedText200604 : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".dfxp"; }
  TextView Name() const override { return u"TT 2006-04 .dfxp"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

/// The same format under another extension.
class TimedText200604ttml : public TimedText200604 {
 public:
  TextView Extension() const override { return u".ttml"; }
  TextView Name() const override { return u"TT 2006-04 .ttml"; }
};

/// The same format under another extension.
class TimedText200604xml : public TimedText200604 {
 public:
  TextView Extension() const override { return u".xml"; }
  TextView Name() const override { return u"TT 2006-04 .xml"; }
};

}  // namespace mivo
