#pragma once

#include <tinyxml2.h>

#include <memory>
#include <string_view>

namespace mivo {

// Names and values in a tree are UTF-8.
using XmlDocument = tinyxml2::XMLDocument;
using XmlElement = tinyxml2::XMLElement;
using XmlNode = tinyxml2::XMLNode;

namespace XmlUtil {

/// The tree of a UTF-8 document; null when the text is not XML, is malformed or has no element.
/// Blanks between two tags on one line are kept, as a text node. White space between two tags
/// that holds a line break is layout, and is dropped, unless both are span, i, b, u or font tags:
/// there it parts two words. An "&" that begins no reference stands for itself.
std::unique_ptr<XmlDocument> ParseDocument(std::string_view text);

}  // namespace XmlUtil
}  // namespace mivo
