#pragma once

#include "core/paragraph.h"
#include "formats/timedtext/cue_text_builder.h"
#include "util/xml_content.h"

// Reading the element that holds one cue, in TTML and the dialects that grew out of its drafts.

namespace mivo::Ttml {

/// How a dialect spells the content of a cue. It does without an attribute whose name is null.
struct Dialect {
  const char* FontStyle = nullptr;
  const char* FontWeight = nullptr;
  const char* FontColor = nullptr;
  const char* BackgroundColor = nullptr;
  Color (*ReadColor)(TextView text) = Color::FromName;
  void (*AddText)(CueTextBuilder& builder, TextView text) = nullptr;  ///< null for plain text
};

/// A cue without times: the element's text as markup, and the colours of its last coloured span.
Paragraph ReadElementText(const XmlElement* element, const Dialect& dialect);

/// Sets the cue's times from "begin" and "end" or "dur". Without the first it follows the cue
/// before, and without the others it lasts three seconds.
void ReadCueTimes(Paragraph& cue, const XmlElement* element, TimeCode previousEnd,
                  const auto& readTime) {
  constexpr double kDefaultDurationMs = 3000;
  const WideString begin = XmlUtil::AttributeText(element, "begin");
  cue.StartTime = begin.empty() ? previousEnd : readTime(begin);
  if (const WideString end = XmlUtil::AttributeText(element, "end"); !end.empty()) {
    cue.EndTime = readTime(end);
    return;
  }
  const WideString duration = XmlUtil::AttributeText(element, "dur");
  cue.EndTime = {cue.StartTime.Milliseconds +
                 (duration.empty() ? kDefaultDurationMs : readTime(duration).Milliseconds)};
}

}  // namespace mivo::Ttml
