#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// What sets one edition of SMPTE ST 428-7 apart.
struct DCinemaEdition {
  TextView Name;
  const char* Namespace;
  const char* OtherNamespace;  ///< a file that names it is left to the other edition
  bool SearchesAnywhere;       ///< header elements count at any depth, and any node marks a reel
};

/// A digital-cinema subtitle reel of SMPTE ST 428-7, timed in frames. Reading one resets the
/// current settings, and writing one may (dcinema_header.h).
class DCinemaSmpte : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".xml"; }
  TextView Name() const override { return edition_.Name; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;

 protected:
  static constexpr const char* kNamespace2007 = "http://www.smpte-ra.org/schemas/428-7/2007/DCST";
  static constexpr const char* kNamespace2010 = "http://www.smpte-ra.org/schemas/428-7/2010/DCST";

  explicit DCinemaSmpte(const DCinemaEdition& edition) : edition_(edition) {}

 private:
  DCinemaEdition edition_;
};

class DCinemaSmpte2007 : public DCinemaSmpte {
 public:
  DCinemaSmpte2007()
      : DCinemaSmpte({u"D-Cine SMPTE 2007", kNamespace2007, kNamespace2010, false}) {}
};

class DCinemaSmpte2010 : public DCinemaSmpte {
 public:
  DCinemaSmpte2010() : DCinemaSmpte({u"D-Cine SMPTE 2010", kNamespace2010, kNamespace2007, true}) {}
};

}  // namespace mivo
