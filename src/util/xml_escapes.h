#pragma once

#include <string>
#include <string_view>

// UTF-8 values as they must stand in a document. Control characters that XML forbids become blanks.

namespace mivo::XmlUtil {

void AppendEscapedText(std::string& xml, std::string_view text);
void AppendEscapedValue(std::string& xml, std::string_view attributeValue);

/// A blank, the name, and the value in quotes.
void AppendAttribute(std::string& xml, std::string_view name, std::string_view value);

void AppendCdata(std::string& xml, std::string_view text);

/// tinyxml2 accepts dashes in a comment that stricter parsers do not; such a comment is left out.
void AppendComment(std::string& xml, std::string_view text);

}  // namespace mivo::XmlUtil
