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

/// What white space between two tags within the root element is, where it holds a line break.
enum class LineBreakGaps {
  /// A text node, as it stands: in a document of mixed content, its reader says what it means.
  Content,
  /// Layout, and dropped: for documents whose elements hold either elements or text, where the
  /// indentation of a large file would double the nodes of its tree.
  Layout,
};

/// The tree of a UTF-8 document; null when the text is not XML, is malformed or has no element.
/// White space within the root element stays as it stands, as text nodes, also where it lies
/// between two tags, unless `gaps` makes such white space with a line break layout: what it means
/// is for the reader of each format to say. White space around the root element is dropped. Where
/// a document breaks XML only so far that what was meant is plain, it is read: an "&" that begins
/// no reference, and a "<" that cannot begin markup, stand for themselves; a name that HTML gives
/// a character, such as "&eacute;", stands for that character; an attribute given twice keeps its
/// first value.
std::unique_ptr<XmlDocument> ParseDocument(std::string_view text,
                                           LineBreakGaps gaps = LineBreakGaps::Content);

}  // namespace XmlUtil
}  // namespace mivo
