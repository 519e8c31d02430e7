#pragma once

#include "core/subtitle.h"
#include "util/xml_parser.h"

namespace mivo::Ttml {

/// Whether there is a document, and a paragraph in its body.
bool HasCues(const XmlDocument* document);

/// Adds the document's cues to the subtitle; paragraphs in a row that start together become one.
/// Its frame rate becomes the current one, and the form of its times the TimeExpressionMode.
/// False, with nothing changed, when there is no body.
bool ReadDocument(const XmlDocument* document, Subtitle& subtitle);

}  // namespace mivo::Ttml
