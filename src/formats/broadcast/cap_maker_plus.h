#pragma once

#include "formats/broadcast/cap_format.h"

namespace mivo {

/// CapMaker Plus. A record has a start and one line of text, which stays up until the next record.
class CapMakerPlus : public CapFormat {
 public:
  TextView Name() const override { return u"CapMaker Plus"; }
  bool Detect(const InputFile& input) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
};

}  // namespace mivo
