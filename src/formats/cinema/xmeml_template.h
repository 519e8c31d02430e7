#pragma once

#include "platform/wide_text.h"

namespace mivo {

/// An xmeml file, laid out as it is stored, with a name in square brackets for each value.
struct XmemlTemplate {
  WideString Head;  ///< [TITLE], [UUID], [DURATION], [NTSC], [TIMEBASE]

  /// Once for each cue: [NUMBER], [NTSC], [TIMEBASE], [START], [END], [TEXT], [FONTNAME],
  /// [FONTSTYLE], [FONTSIZE]
  WideString Item;

  WideString Tail;

  static XmemlTemplate Make();
};

}  // namespace mivo
