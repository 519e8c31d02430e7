#pragma once

#include "core/paragraph.h"
#include "util/printed_element.h"

namespace mivo::Ttml {

/// Italic and bold text always gets a span. The layouts differ in what plain text gets, and in
/// where the cue's colours go.
enum class SpanLayout {
  ColoredLines,  ///< a coloured span starts each line and follows each styled stretch
  ColoredText,   ///< the same spans, but the colours go on every span that holds text
  StylesOnly,    ///< plain text stands in the paragraph itself, and there are no colours
};

/// Fills a paragraph with the spans and br elements of `text`, in the colours of `cue`. Font and
/// underline tags are left out.
void AppendSpans(XmlUtil::PrintedElement& paragraph, TextView text, const Paragraph& cue,
                 SpanLayout layout);

}  // namespace mivo::Ttml
