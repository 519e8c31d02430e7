#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// A Final Cut Pro X project. Its three layouts differ in what a cue becomes.
class Fcpxml : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".fcpxml"; }
};

/// Each cue is a title, connected to one gap.
class FinalCutProXmlGap : public Fcpxml {
 public:
  TextView Name() const override { return u"Final Cut Xml Gap"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

/// Each cue is a clip that holds one title.
class FinalCutProXXml : public Fcpxml {
 public:
  TextView Name() const override { return u"Final Cut Pro X Xml"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

/// Each cue is a chapter marker on one clip. A project without markers is read as one cue for each
/// of its clips and titles that shows words, at its place on the timeline.
class FinalCutProXCM : public Fcpxml {
 public:
  /// What parts the lines of a marker's value.
  static constexpr TextView kLineSeparator = u"\u2028";

  TextView Name() const override { return u"Final Cut Pro XCM"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
