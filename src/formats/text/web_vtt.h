#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// WebVTT. The reader keeps times, the place that the cue settings give and the text in the
/// common markup; it drops identifiers, other cue settings, comments, styles and the cue text
/// elements that the common markup lacks, whose words stay. A ruby annotation follows its base
/// in parentheses. As the W3C parsing rules have it, a line ends at CR LF, CR or LF, a line with
/// "-->" ends a cue's text, and a cue whose timing line has a time that those rules do not read is
/// dropped.
class WebVTT : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".vtt"; }
  TextView Name() const override { return u"WebVTT"; }
  bool Detect(const InputFile& input) override;
  /// The signature at the start of the first line, whatever follows it there.
  bool HasOwnMark(const InputFile& input) const override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

/// The same format under another extension.
class WebVTTWebVTT : public WebVTT {
 public:
  TextView Extension() const override { return u".webvtt"; }
  TextView Name() const override { return u"WebVTT-webvtt"; }
};

}  // namespace mivo
