#pragma once

#include "core/subtitle_format.h"
#include "util/regex.h"

namespace mivo {

/// Scenarist SCC: the CEA-608 byte pairs of caption channel 1, as words of hexadecimal digits.
/// A file is read as a decoder shows it, in pop-on, paint-on and roll-up modes: each state of its
/// screen is a cue. Paint-on captions are written, the first character of each in the frame at
/// which its cue starts.
class ScenaristClosedCaptions : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".scc"; }
  TextView Name() const override { return u"DVD_SCC"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;

 private:
  virtual bool DropFrame() const { return false; }

  /// The time code and the tab that open a caption line.
  virtual const LinePattern& LineRegex() const;
};

/// The same with ";" before the frames, as drop-frame labels. Either format takes a file that has
/// a line of its own, and reads each line by its own separator: ";" drop frame, ":" not, and ","
/// as the format's own.
class ScenaristClosedCaptionsDropFrame : public ScenaristClosedCaptions {
 public:
  TextView Name() const override { return u"DVD_SCCDF"; }

 private:
  bool DropFrame() const override { return true; }
  const LinePattern& LineRegex() const override;
};

}  // namespace mivo
