#pragma once

#include "core/subtitle_format.h"
#include "util/regex.h"

namespace mivo {

/// Scenarist SCC: the CEA-608 byte pairs of caption channel 1, as words of hexadecimal digits.
/// Pop-on, paint-on and roll-up captions are read; paint-on captions are written.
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

/// The same with ";" before the frames. Its time codes are clock time too: no numbers are dropped.
class ScenaristClosedCaptionsDropFrame : public ScenaristClosedCaptions {
 public:
  TextView Name() const override { return u"DVD_SCCDF"; }

 private:
  bool DropFrame() const override { return true; }
  const LinePattern& LineRegex() const override;
};

}  // namespace mivo
