#pragma once

#include <array>
#include <string>

#include "core/subtitle.h"
#include "formats/timedtext/ttml_spans.h"

namespace mivo::Ttml {

/// An attribute that a profile gives its paragraphs.
enum class CueAttribute {
  Begin,
  End,
  IdFromZero,    ///< id="p0"
  XmlIdFromOne,  ///< xml:id="p1"
  Region,        ///< top or bottom by the position tag, if the document has that region
  DefinedStyle,  ///< the cue's style, if the header defines it and the body does not set it
  AnyStyle,      ///< the cue's style, unless the header defines it and the body sets it
  BasicStyle,    ///< style="basic", if the document defines that style
};

/// What sets one TTML layout apart from the others.
struct Profile {
  std::string (*Template)();
  bool UsesHeader = true;
  bool GroupsByLanguage = false;    ///< one div for each language
  const char* TopRegion = nullptr;  ///< without regions, position tags stay in the text
  const char* BottomRegion = nullptr;
  SpanLayout Spans;
  std::array<CueAttribute, 4> Attributes;
};

WideString WriteDocument(const Subtitle& subtitle, const Profile& profile);

}  // namespace mivo::Ttml
