/*
 * Carries text between wide strings and the UTF-8 of a tinyxml2 tree, and copies nodes within or
 * between documents. Each node belongs to the document that made it, so content from another
 * document is cloned into the target before it is attached.
 */
#include "util/xml_content.h"

#include <algorithm>

#include "platform/unicode.h"
#include "util/xml_search.h"
#include "util/xml_syntax.h"

namespace mivo::XmlUtil {
namespace {

// A zero would end the text early inside tinyxml2.
std::string ToTreeText(TextView text) {
  std::string bytes = krStr_wchar_to_UTF8(text);
  if (bytes.find('\0') != std::string::npos) std::ranges::replace(bytes, '\0', ' ');
  return bytes;
}

}  // namespace

// The view points into the tree, so it must not outlive the attribute's present value.
std::string_view AttributeView(const XmlElement* element, const char* name) {
  const char* value = element == nullptr ? nullptr : element->Attribute(name);
  return value == nullptr ? "" : value;
}

WideString AttributeText(const XmlElement* element, const char* name) {
  return FromUtf8(AttributeView(element, name));
}

WideString CollectText(const XmlNode* node) {
  WideString text;
  ForEachDescendant(node, [&text](const XmlNode* descendant) {
    // CDATA sections are text nodes too and are included; comments are not.
    if (descendant->ToText() != nullptr) krStr_UTF8_to_wchar(descendant->Value(), text);
  });
  return text;
}

XmlElement* AppendElement(XmlNode* parent, const char* name) {
  XmlElement* element = parent->GetDocument()->NewElement(name);
  parent->InsertEndChild(element);
  return element;
}

tinyxml2::XMLText* AppendText(XmlElement* element, TextView text) {
  return element->InsertNewText(ToTreeText(text).c_str());
}

// Replaces the first child if that is text, and otherwise inserts a text before the children; the
// other children stay.
void SetText(XmlElement* element, TextView text) { element->SetText(ToTreeText(text).c_str()); }

void SetAttribute(XmlElement* element, const char* name, TextView value) {
  element->SetAttribute(name, ToTreeText(value).c_str());
}

void SetContentFromXml(XmlElement* element, TextView xml) {
  // The wrapper gives the parser the single root it needs, so the fragment may hold several nodes
  // or begin with text.
  const auto document = ParseDocument("<fragment>" + ToTreeText(xml) + "</fragment>");
  const XmlElement* fragment =
      document && HasLegalNames(*document) ? document->RootElement() : nullptr;
  if (CountElementChildren(fragment) == 0) return SetText(element, xml);

  XmlDocument& target = *element->GetDocument();
  if (fragment->FirstChild() == fragment->LastChild()) {
    element->InsertEndChild(CloneInto(fragment->FirstChild(), target));
    return;
  }
  // Going from last to first keeps the order, as each copy is put in front: for "Hi <b>x</b>" the
  // element goes in first, then "Hi ".
  for (const XmlNode* node = fragment->LastChild(); node != nullptr;
       node = node->PreviousSibling()) {
    element->InsertFirstChild(CloneInto(node, target));
  }
}

XmlNode* CloneInto(const XmlNode* node, XmlDocument& target) { return node->DeepClone(&target); }

XmlNode* CloneDeep(XmlNode* node) { return CloneInto(node, *node->GetDocument()); }

XmlNode* CopySiblingsInto(const XmlNode* node, XmlDocument& target) {
  // The node must not be a direct child of `target`, or the walk would reach its own copies and
  // never end.
  XmlNode* first = target.InsertEndChild(CloneInto(node, target));
  while ((node = node->NextSibling()) != nullptr) target.InsertEndChild(CloneInto(node, target));
  return first;
}

}  // namespace mivo::XmlUtil
