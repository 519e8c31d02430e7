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
  XmlIdFromZero,  ///< xml:id="p0", unless another element has that
  XmlIdFromOne,   ///< xml:id="p1", unless another element has that
  Region,         ///< top or bottom by the position tag, if the document has that region
  DefinedStyle,   ///< the cue's style, if the header defines it and the body does not set it;
                  ///< else the template's cue style
  AnyStyle,       ///< the cue's style, unless the header defines it and the body sets it
  TemplateStyle,  ///< the template's cue style
};

/// What sets one TTML layout apart from the others.
struct Profile {
  std::string (*Template)();
  bool UsesHeader = true;
  bool GroupsByLanguage = false;    ///< one div for each language
  bool StatesFrameRate = false;     ///< its template counts frames in every time expression
  const char* TopRegion = nullptr;  ///< without regions, position tags stay in the text
  const char* BottomRegion = nullptr;
  const char* CueStyle = nullptr;  ///< the style of the template that its cues refer to
  SpanLayout Spans;
  std::array<CueAttribute, 4> Attributes;
};

WideString WriteDocument(const Subtitle& subtitle, const Profile& profile);

}  // namespace mivo::Ttml
