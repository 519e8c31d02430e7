#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// The timed text of Flash players: no namespaces, no styles, and each cue's text as a scrap of
/// HTML in a CDATA section.
class FlashXml : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".xml"; }
  TextView Name() const override { return u"Flash Xml"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
