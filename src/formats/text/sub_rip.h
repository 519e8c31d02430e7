#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// SubRip: each cue is a number, a time line, its text and a blank line. The reader forgives
/// missing numbers, missing and spare blank lines, and the common slips in a time line. A time
/// without its fraction is whole seconds; a place on the screen after the times is ignored.
class SubRip : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".srt"; }
  TextView Name() const override { return u"SubRip"; }
  bool Detect(const InputFile& input) override;
  /// A line that the reader takes for a time line, in a file that does not begin as WebVTT.
  bool HasOwnMark(const InputFile& input) const override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
  std::vector<TextView> OtherExtensions() const override { return {u".wsrt"}; }
};

}  // namespace mivo
