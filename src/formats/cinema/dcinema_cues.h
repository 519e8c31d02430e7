#pragma once

#include <functional>
#include <vector>

#include "core/clock_time.h"
#include "core/subtitle.h"
#include "util/xml_parser.h"

// Reading Subtitle elements, which SMPTE and interop files build alike.

namespace mivo {

struct DCinemaDialect {
  // The attributes of a Text element.
  const char* VPosition;
  const char* VAlign;
  const char* HAlign;

  TextView LineBreak;

  /// The time of a time code's fields. `lastField` is the fourth as text, with the ":", "." or ","
  /// before it.
  std::function<TimeCode(ClockTime fields, TextView lastField)> ToTime;

  /// Whether a cue takes the colours of its Font elements, or else these of the header.
  bool ReadsColors = false;
  Color FontColor = Color::White;
  Color EffectColor = Color::Black;
};

/// Appends a cue for each of the elements and, when there are cues, keeps their document as the
/// header. Gives the number of elements that were skipped for want of readable times.
std::int64_t ReadDCinemaCues(Subtitle& subtitle, const std::vector<const XmlElement*>& elements,
                             const DCinemaDialect& dialect);

/// The named colour that an attribute of `font` gives, else the fallback.
Color DCinemaNamedColor(const XmlElement* font, const char* attribute, Color fallback);

}  // namespace mivo
