#pragma once

#include "core/subtitle_format.h"

// The four layouts in which Sony DVD Architect lists subtitles. In each a cue is a record with its
// times, and the lines up to the next record go on with its text, to five lines in all.

namespace mivo {

/// What tells the layouts with the first text line in the record apart.
struct SonyLayout;

/// The one reader and writer of those layouts. A "|" in a record's text is a line break.
class SonySingleLineFormat : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".sub"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;

 protected:
  explicit SonySingleLineFormat(const SonyLayout& layout) : layout_(layout) {}

 private:
  const SonyLayout& layout_;
};

/// Start, a dash, end and text; the times are in hundredths of a second.
class SonyDVDArchitect : public SonySingleLineFormat {
 public:
  SonyDVDArchitect();
  TextView Name() const override { return u"Sony DVDArchitect"; }
};

/// Start, end and text between tabs; the times are in hundredths of a second.
class SonyDVDArchitectTabs : public SonySingleLineFormat {
 public:
  SonyDVDArchitectTabs();
  TextView Name() const override { return u"Sony DVD Tabs"; }
};

/// Start, end, duration and text between tabs; the times are in milliseconds.
class SonyDVDArchitectExplicitDuration : public SonySingleLineFormat {
 public:
  SonyDVDArchitectExplicitDuration();
  TextView Name() const override { return u"Sony DVD Exp dur"; }
};

/// A header, then numbered records of three frame time codes, each with its text below it.
class SonyDVDArchitectLineAndDuration : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".txt"; }
  TextView Name() const override { return u"Sony DVD line/dur"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
