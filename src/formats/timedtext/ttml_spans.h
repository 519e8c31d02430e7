#pragma once

#include "core/paragraph.h"
#include "util/printed_element.h"

namespace mivo::Ttml {

/// Italic and bold text always gets a span, and no span is written without text. The layouts
/// differ in what plain text gets, and in where the cue's colours go.
enum class SpanLayout {
  ColoredParagraph,  ///< colours other than white on black go on the paragraph
  ColoredText,       ///< plain text gets a span too, and the colours go on every span
  StylesOnly,        ///< there are no colours
};

/// Fills a paragraph with the spans and br elements of `text`, in the colours of `cue`, and gives
/// the paragraph those colours where the layout wants them there; the paragraph takes attributes
/// still. Font and underline tags are left out.
void AppendSpans(XmlUtil::PrintedElement& paragraph, TextView text, const Paragraph& cue,
                 SpanLayout layout);

}  // namespace mivo::Ttml
