#pragma once

#include <string_view>

#include "platform/wide_text.h"
#include "util/xml_parser.h"

// Reading and building the content of a tree in wide text.

namespace mivo::XmlUtil {

/// The white space of XML: blank, tab, carriage return and line feed.
constexpr bool IsXmlSpace(char32_t unit) {
  return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n';
}

/// The attribute's value as it lies in the tree; empty when there is no such attribute.
std::string_view AttributeView(const XmlElement* element, const char* name);

/// The attribute's value; empty when there is no such attribute.
WideString AttributeText(const XmlElement* element, const char* name);

/// All the text below the node, in document order and without markup.
WideString CollectText(const XmlNode* node);

/// A new last child. Nodes are attached as soon as they are made, because tinyxml2 searches its
/// list of unattached nodes on every insert.
XmlElement* AppendElement(XmlNode* parent, const char* name);

// The text is only ever text: whatever it holds is escaped when the tree is printed.
tinyxml2::XMLText* AppendText(XmlElement* element, TextView text);
void SetText(XmlElement* element, TextView text);
void SetAttribute(XmlElement* element, const char* name, TextView value);

/// Gives the element the nodes of an XML fragment: a single element goes after its children,
/// anything more before them. A text that is malformed or holds no element becomes its text.
void SetContentFromXml(XmlElement* element, TextView xml);

/// A deep copy that belongs to `target` and is not yet attached.
XmlNode* CloneInto(const XmlNode* node, XmlDocument& target);

/// A deep copy in the node's own document, not yet attached.
XmlNode* CloneDeep(XmlNode* node);

/// Appends copies of the node and of its later siblings to `target`; gives the first of them.
XmlNode* CopySiblingsInto(const XmlNode* node, XmlDocument& target);

}  // namespace mivo::XmlUtil
