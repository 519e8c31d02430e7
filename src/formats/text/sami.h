#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// SAMI, with unquoted attributes and with its P and SYNC elements left open. A caption lasts
/// until the next SYNC, and takes its colours from the style rule that its ID names. Of a file in
/// several languages, each a class with a "lang" in its style rule, the first that a caption names
/// is read.
class Sami : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".smi"; }
  TextView Name() const override { return u"SAMI"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
  bool SupportsStyles() const override { return true; }

  /// The colours of one style rule.
  struct ClassColors {
    Color Foreground = Color::White;
    Color Background = Color::Black;
  };
};

/// SAMI with quoted attributes and closed elements. It is read in the same way.
class SamiModern : public Sami {
 public:
  TextView Name() const override { return u"SAMI modern"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
};

}  // namespace mivo
