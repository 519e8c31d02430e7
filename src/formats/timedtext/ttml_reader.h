#pragma once

#include "core/subtitle.h"
#include "util/xml_parser.h"

namespace mivo::Ttml {

/// Whether there is a document, and a paragraph in its body.
bool HasCues(const XmlDocument* document);

/// Adds the document's cues to the subtitle, as its timeline shows them, to the nearest
/// millisecond: one for each stretch of time in which a paragraph's shown text stays the same, with
/// the text of each region on lines of its own. Cues in a row that start together become one. Each
/// cue keeps its region and the number of its div, for a writer that reuses the document. Its frame
/// rate becomes the current one, and the form of its times the TimeExpressionMode. False, with
/// nothing changed, when there is no body.
bool ReadDocument(const XmlDocument* document, Subtitle& subtitle);

}  // namespace mivo::Ttml
