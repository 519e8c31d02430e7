#pragma once

#include "platform/wide_text.h"
#include "util/xml_parser.h"

// Trees as text. Text and attribute values are always escaped, line breaks and tabs in attributes
// included, and characters that XML forbids become blanks: no value can break the document.

namespace mivo::XmlUtil {

/// The document as a file, to be stored as UTF-8: each element on its own line, indented by four
/// blanks a level. No white space is added inside an element that holds text or is named
/// `cueElement`, where it would be read as part of a caption.
WideString DocumentToUtf8Text(const XmlDocument& document, const char* cueElement = "");

/// The element without indentation, comments or empty-element tags; a LF follows each end tag.
WideString ElementToText(const XmlElement* element);

/// The document's declarations, then ElementToText of its root.
WideString DocumentToText(const XmlDocument& document);

/// The node's text children as they are, and ElementToText of its child elements.
WideString ContentAsXml(const XmlNode* node);

// A value as the functions above print it, for a writer that puts it into printed text.
WideString EscapeText(TextView text);
WideString EscapeAttribute(TextView value);  ///< also sound as an element's text

}  // namespace mivo::XmlUtil
