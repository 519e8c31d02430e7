/*
 * Decides which elements and attributes belong to TTML by resolving their prefixes to namespaces.
 * The constructor scans the document once to learn whether any element below the root declares a
 * namespace; if none does, lookups go straight to the root. NamespaceOf is the base of the other
 * queries, and style lookups also go through a prefix remembered for the last element. The object
 * keeps pointers into the document, which must outlive it and keep its declarations unchanged.
 * Because const methods update the remembered prefix, threads must not share an object without
 * locking.
 */
#include "formats/timedtext/ttml_names.h"

#include <algorithm>
#include <span>

namespace mivo::Ttml {
namespace {

using XmlAttribute = tinyxml2::XMLAttribute;

constexpr std::string_view kDeclaration = "xmlns";

constexpr std::string_view kTtmlNamespaces[] = {kTtmlNamespace, kDraft2006Namespace,
                                                "http://www.w3.org/2006/04/ttaf1"};
constexpr std::string_view kStylingNamespaces[] = {
    kStylingNamespace, "http://www.w3.org/2006/10/ttaf1#styling",
    "http://www.w3.org/2006/10/ttaf1#style", "http://www.w3.org/2006/04/ttaf1#styling"};

// The namespace must not be null, since a string_view cannot be made from a null pointer; callers
// test for that first.
bool IsOneOf(std::span<const std::string_view> spaces, const char* space) {
  return std::ranges::find(spaces, std::string_view(space)) != spaces.end();
}

// The prefix of the name, "" for none.
std::string_view PrefixOf(std::string_view name) {
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? "" : name.substr(0, colon);
}

// The prefix that an attribute such as xmlns:tts declares, or null for another attribute; "" for
// the default namespace.
const char* DeclaredPrefix(const XmlAttribute* attribute) {
  // The result points into the attribute's own name: "xmlns:tts" gives "tts", "xmlns" gives the
  // empty string at its end, and "xmlnsfoo" gives null. Callers must keep null and "" apart.
  const std::string_view name = attribute->Name();
  if (!name.starts_with(kDeclaration)) return nullptr;
  if (name.size() == kDeclaration.size()) return attribute->Name() + kDeclaration.size();
  return name[kDeclaration.size()] == ':' ? attribute->Name() + kDeclaration.size() + 1 : nullptr;
}

// The name without its prefix, as PrefixOf gives that.
std::string_view LocalPart(std::string_view name, std::string_view prefix) {
  // The prefix must be the name's own, as its length plus one for the colon is cut off: "tt:p"
  // with "tt" gives "p".
  return prefix.empty() ? name : name.substr(prefix.size() + 1);
}

// Whether the name is "prefix:localName".
bool IsQualified(std::string_view name, std::string_view prefix, std::string_view localName) {
  // The length is compared first, which keeps the index of the colon within the name. For
  // "tts:color" it is 3 + 1 + 5 = 9.
  return name.size() == prefix.size() + 1 + localName.size() && name.starts_with(prefix) &&
         name[prefix.size()] == ':' && name.ends_with(localName);
}

bool DeclaresNamespaces(const XmlElement* element) {
  for (const XmlAttribute* attribute = element->FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    if (DeclaredPrefix(attribute) != nullptr) return true;
  }
  return false;
}

}  // namespace

TtmlNames::TtmlNames(const XmlDocument& document) : root_(document.RootElement()) {
  if (root_ == nullptr) return;
  for (const XmlAttribute* attribute = root_->FirstAttribute(); attribute != nullptr && !lyric_;
       attribute = attribute->Next()) {
    // The value is compared as text, not as a pointer, because kLyricNamespace is a string_view.
    lyric_ = DeclaredPrefix(attribute) != nullptr && attribute->Value() == kLyricNamespace;
  }
  // In document order, from element to element, with no stack that grows with the depth.
  const XmlElement* element = root_->FirstChildElement();
  // The walk starts below the root, whose own declarations do not count here, and stops at the
  // first element that has one.
  while (element != nullptr && !DeclaresNamespaces(element)) {
    if (const XmlElement* child = element->FirstChildElement()) {
      element = child;
      continue;
    }
    // At a leaf, climb until an ancestor has a next sibling. Arriving at the root means that
    // everything has been visited, and the walk ends with null.
    while (element != root_ && element->NextSiblingElement() == nullptr) {
      element = element->Parent()->ToElement();
    }
    element = element == root_ ? nullptr : element->NextSiblingElement();
  }
  declaredAtRootOnly_ = element == nullptr;
  // This works with the flag already set because StylingPrefix takes its shortcut only for
  // elements other than the root.
  if (declaredAtRootOnly_) rootStylingPrefix_ = StylingPrefix(root_);
}

// The nearest declaration wins. An empty string means that xmlns="" takes the element out of any
// namespace, whereas null means that nothing was declared; LocalName treats the two differently.
const char* TtmlNames::NamespaceOf(const XmlElement* element, std::string_view prefix) const {
  if (declaredAtRootOnly_) element = root_;
  for (; element != nullptr; element = Parent(element)) {
    for (const XmlAttribute* attribute = element->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
      const char* declared = DeclaredPrefix(attribute);
      if (declared != nullptr && declared == prefix) return attribute->Value();
    }
  }
  return nullptr;
}

// An empty result means that the element is not TTML's. With nothing declared, "p" and "tt:p" both
// give "p", while "x:p" gives "".
std::string_view TtmlNames::LocalName(const XmlElement* element) const {
  const std::string_view name = element->Name();
  const std::string_view prefix = PrefixOf(name);
  const char* space = NamespaceOf(element, prefix);
  // Some documents use the usual prefixes without binding them.
  const bool isTtml = space == nullptr ? prefix.empty() || prefix == "tt" || prefix == "ttml"
                      : *space == '\0' ? lyric_ && InBody(element)
                                       : IsOneOf(kTtmlNamespaces, space);
  return isTtml ? LocalPart(name, prefix) : std::string_view();
}

// Climbs to the ancestor directly below the root; the root itself ends as null and is not in the
// body. The name is compared without its namespace, because LocalName calls this method for
// elements under xmlns="" and asking it here could recurse without end.
bool TtmlNames::InBody(const XmlElement* element) const {
  while (element != nullptr && Parent(element) != root_) element = Parent(element);
  if (element == nullptr) return false;
  const std::string_view name = element->Name();
  return LocalPart(name, PrefixOf(name)) == "body";
}

bool TtmlNames::IsFinal(const XmlElement* element) const {
  const char* space = NamespaceOf(element, PrefixOf(element->Name()));
  // An undeclared namespace counts as final, but the empty one of a lyric document's body does
  // not.
  return !LocalName(element).empty() && (space == nullptr || space == kTtmlNamespace);
}

// The nearest declaration of the styling namespace, unless a nearer one binds its prefix to
// another namespace; else "tts" when no declaration binds that.
const char* TtmlNames::StylingPrefix(const XmlElement* element) const {
  if (declaredAtRootOnly_ && element != root_) return rootStylingPrefix_;
  const char* declared = nullptr;
  for (const XmlElement* scope = element; scope != nullptr && declared == nullptr;
       scope = Parent(scope)) {
    for (const XmlAttribute* attribute = scope->FirstAttribute();
         attribute != nullptr && declared == nullptr; attribute = attribute->Next()) {
      const char* prefix = DeclaredPrefix(attribute);
      // A default declaration is passed over, since in XML it does not apply to attributes without
      // a prefix.
      const bool styling =
          prefix != nullptr && *prefix != '\0' && IsOneOf(kStylingNamespaces, attribute->Value());
      if (styling) declared = prefix;
    }
  }
  if (declared != nullptr) {
    // The prefix may have been bound anew nearer by. If the root binds "s" to styling and a div
    // binds "s" to "urn:x", then within the div "s" is refused and "tts" is tried.
    const char* nearest = NamespaceOf(element, declared);
    if (nearest != nullptr && IsOneOf(kStylingNamespaces, nearest)) return declared;
  }
  return NamespaceOf(element, "tts") == nullptr ? "tts" : nullptr;
}

const char* TtmlNames::Style(const XmlElement* element, std::string_view localName) const {
  // PrefixOfStyles also refreshes stylingPrefix_, which the loop below reads, so this call has to
  // come first.
  if (element == nullptr || PrefixOfStyles(element) == nullptr) return nullptr;
  for (const XmlAttribute* attribute = element->FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    if (IsQualified(attribute->Name(), stylingPrefix_, localName)) return attribute->Value();
  }
  return nullptr;
}

const char* TtmlNames::Metadata(const XmlElement* element, std::string_view localName) const {
  for (const XmlAttribute* attribute = element->FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    const std::string_view name = attribute->Name();
    const std::string_view prefix = PrefixOf(name);
    // Attributes without a prefix are in no namespace and cannot be metadata. The local name is
    // compared before NamespaceOf, which may have to search the ancestors. Unlike in Style, the
    // element must not be null.
    if (prefix.empty() || LocalPart(name, prefix) != localName) continue;
    const char* space = NamespaceOf(element, prefix);
    if (space == nullptr ? prefix == "ttm" : space == kMetadataNamespace) return attribute->Value();
  }
  return nullptr;
}

const XmlElement* TtmlNames::Child(const XmlElement* parent, std::string_view localName) const {
  // A null parent gives null, so calls can be nested, as in Child(Child(root, "head"), "styling"),
  // without a test between them.
  for (const XmlElement* child = parent == nullptr ? nullptr : parent->FirstChildElement();
       child != nullptr; child = child->NextSiblingElement()) {
    if (Is(child, localName)) return child;
  }
  return nullptr;
}

}  // namespace mivo::Ttml
