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
/// White space within the root element stays as it stands, as text nodes, also where it lies
/// between two tags: what it means is for the reader of each format to say. White space around the
/// root element is dropped. An "&" that begins no reference stands for itself.
std::unique_ptr<XmlDocument> ParseDocument(std::string_view text);

}  // namespace XmlUtil
}  // namespace mivo
