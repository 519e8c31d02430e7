#pragma once

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "util/xml_parser.h"

// Finding nodes in a tree. Names are compared exactly, prefix included; descendants come in
// document order; a null start gives null or an empty list. What is found from a const node is
// const.

namespace mivo::XmlUtil {

template <typename Start>
using NodeOf = std::conditional_t<std::is_const_v<Start>, const XmlNode, XmlNode>;
template <typename Start>
using ElementOf = std::conditional_t<std::is_const_v<Start>, const XmlElement, XmlElement>;

/// Whether the node's value (an element's name, a text node's text) is `name`.
inline bool IsNamed(const XmlNode* node, const char* name) {
  const char* value = node == nullptr ? nullptr : node->Value();
  return value != nullptr && std::strcmp(value, name) == 0;
}

/// The first descendant for which `matches` is true.
template <typename Start>
NodeOf<Start>* FindDescendant(Start* start, const auto& matches) {
  if (start == nullptr) return nullptr;
  for (NodeOf<Start>* child = start->FirstChild(); child != nullptr; child = child->NextSibling()) {
    if (matches(child)) return child;
    if (auto* found = FindDescendant(child, matches)) return found;
  }
  return nullptr;
}

template <typename Start>
void ForEachDescendant(Start* start, const auto& visit) {
  FindDescendant(start, [&visit](auto* node) {
    visit(node);
    return false;
  });
}

/// The first descendant, of any kind, with that value.
template <typename Start>
NodeOf<Start>* FindChildOrDescendant(Start* start, const char* name) {
  return FindDescendant(start, [name](auto* node) { return IsNamed(node, name); });
}

template <typename Start>
std::vector<NodeOf<Start>*> FindDescendantNodes(Start* start, const char* name) {
  std::vector<NodeOf<Start>*> found;
  ForEachDescendant(start, [&](auto* node) {
    if (IsNamed(node, name)) found.push_back(node);
  });
  return found;
}

template <typename Start>
ElementOf<Start>* FindFirstElement(Start* start, const char* name) {
  auto* found = FindDescendant(
      start, [name](auto* node) { return node->ToElement() != nullptr && IsNamed(node, name); });
  return found == nullptr ? nullptr : found->ToElement();
}

template <typename Start>
std::vector<ElementOf<Start>*> AllElements(Start* start) {
  std::vector<ElementOf<Start>*> found;
  ForEachDescendant(start, [&found](auto* node) {
    if (auto* element = node->ToElement()) found.push_back(element);
  });
  return found;
}

template <typename Start>
std::vector<ElementOf<Start>*> FindDescendantElements(Start* start, const char* name) {
  auto found = AllElements(start);
  std::erase_if(found, [name](auto* element) { return !IsNamed(element, name); });
  return found;
}

/// As FindDescendantElements, without those that lie within `levels` others of the name.
inline std::vector<const XmlElement*> OutermostElements(const XmlElement* start, const char* name,
                                                        int levels = 1) {
  std::vector<const XmlElement*> found;
  const auto collect = [&](const auto& self, const XmlElement* parent, int level) -> void {
    for (auto* child = parent->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
      const int childLevel = level + (IsNamed(child, name) ? 1 : 0);
      if (childLevel > level) found.push_back(child);
      if (childLevel < levels) self(self, child, childLevel);
    }
  };
  if (start != nullptr) collect(collect, start, 0);
  return found;
}

/// The elements of a format in which one cue may lie within another. Each reads all that it holds,
/// so those nested deeper than any editor nests them are only content.
inline std::vector<const XmlElement*> NestedCueElements(const XmlElement* start, const char* name) {
  constexpr int kLevels = 4;
  return OutermostElements(start, name, kLevels);
}

/// The child elements with that name; with no name, all of them.
template <typename Start>
std::vector<ElementOf<Start>*> ChildElements(Start* parent, const char* name = nullptr) {
  std::vector<ElementOf<Start>*> found;
  for (auto* child = parent == nullptr ? nullptr : parent->FirstChildElement(name);
       child != nullptr; child = child->NextSiblingElement(name)) {
    found.push_back(child);
  }
  return found;
}

inline std::size_t CountElementChildren(const XmlNode* parent) {
  return ChildElements(parent).size();
}

/// Follows a path such as "head/layout/region", taking the first child of each name. The start's
/// own name may be given as the first of several steps.
template <typename Start>
ElementOf<Start>* FindByPath(Start* start, std::string_view path) {
  NodeOf<Start>* node = start;
  for (std::size_t at = 0; node != nullptr;) {
    const std::size_t slash = path.find('/', at);
    const std::string step(path.substr(at, slash - at));
    if (slash == std::string_view::npos) return node->FirstChildElement(step.c_str());
    if (at != 0 || !IsNamed(node, step.c_str())) node = node->FirstChildElement(step.c_str());
    at = slash + 1;
  }
  return nullptr;
}

/// What FindByPath finds, and its siblings of the same name.
template <typename Start>
std::vector<ElementOf<Start>*> FindAllByPath(Start* start, std::string_view path) {
  auto* first = FindByPath(start, path);
  if (first == nullptr) return {};
  return ChildElements(first->Parent(), first->Name());
}

}  // namespace mivo::XmlUtil
