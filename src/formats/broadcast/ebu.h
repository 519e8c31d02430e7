#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// EBU STL, the binary exchange file of EBU Tech 3264. The reader keeps the GSI block as the
/// subtitle's header, from which the writer takes its titles, frame rate and character table.
class Ebu : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".stl"; }
  TextView Name() const override { return u"EBU STL"; }
  bool Detect(const InputFile& input) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
  bool WritesBytes() const override { return true; }

  /// Nothing for more than the file can number: 65,536 cues, 99,999 blocks, 241 blocks a cue.
  WideString Write(const Subtitle& subtitle, TextView title) override;
};

}  // namespace mivo
