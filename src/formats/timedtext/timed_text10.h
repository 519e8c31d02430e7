#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// W3C TTML 1.0, also in the namespace of its draft of October 2006. The reader keeps the whole
/// document as the header, and the writer puts the new cues into that, so that its metadata,
/// styles and regions survive; a draft's document is not reused, since it is no TTML 1.0.
class TimedText10 : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".xml"; }
  TextView Name() const override { return u"Timed Text 1.0"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
  std::vector<TextView> OtherExtensions() const override { return {u".itt", u".dfxp"}; }
  bool SupportsStyles() const override { return true; }
};

/// TTML in the layout of the iTunes Store.
class ItunesTimedText : public TimedText10 {
 public:
  TextView Extension() const override { return u".itt"; }
  TextView Name() const override { return u"iTunes Timed Text"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
};

/// TTML in the layout of Netflix. It always starts from its own head.
class NetflixTimedText : public TimedText10 {
 public:
  TextView Extension() const override { return u".dfxp"; }
  TextView Name() const override { return u"Netflix Timed Text"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
};

/// SMPTE ST 2052-1, with CEA-608 information in its head.
class SmpteTt2052 : public TimedText10 {
 public:
  TextView Extension() const override { return u".xml"; }
  TextView Name() const override { return u"SMPTE-TT 2052"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
};

}  // namespace mivo
