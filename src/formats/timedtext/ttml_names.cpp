#include "formats/timedtext/ttml_names.h"

#include <algorithm>

namespace mivo::Ttml {
namespace {

using Bindings = std::vector<std::pair<std::string, std::string>>;  // prefix, namespace

// The namespace that a prefix stands for where the bindings are in scope; "" is the default one.
const std::string* Lookup(const Bindings& bindings, std::string_view prefix) {
  const auto found =
      std::find_if(bindings.rbegin(), bindings.rend(),
                   [prefix](const auto& binding) { return binding.first == prefix; });
  return found == bindings.rend() ? nullptr : &found->second;
}

}  // namespace

TtmlNames::TtmlNames(const XmlDocument& document) {
  Bindings bindings;
  if (const XmlElement* root = document.RootElement()) Visit(root, bindings);
}

// Iterates where a document nests deeply, so that no stack grows with it.
void TtmlNames::Visit(const XmlElement* root, Bindings& bindings) {
  struct Step {
    const XmlElement* Element;
    std::size_t BindingsBefore;
  };
  std::vector<Step> pending = {{root, 0}};
  while (!pending.empty()) {
    const auto [element, bindingsBefore] = pending.back();
    pending.pop_back();
    bindings.resize(bindingsBefore);
    for (auto* attribute = element->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
      const std::string_view name = attribute->Name();
      if (name == "xmlns") bindings.emplace_back("", attribute->Value());
      if (name.starts_with("xmlns:")) bindings.emplace_back(name.substr(6), attribute->Value());
    }
    const std::string_view name = element->Name();
    const std::size_t colon = name.find(':');
    const std::string_view prefix = colon == std::string_view::npos ? "" : name.substr(0, colon);
    const std::string* space = Lookup(bindings, prefix);
    // Some documents use the usual prefixes without binding them.
    const bool isTtml = space != nullptr ? *space == kTtmlNamespace
                                         : prefix.empty() || prefix == "tt" || prefix == "ttml";

    Scope& scope = scopes_[element];
    scope.LocalName = isTtml ? name.substr(colon == std::string_view::npos ? 0 : colon + 1) : "";
    if (Lookup(bindings, "tts") == nullptr) scope.StylingPrefix = "tts:";
    for (auto binding = bindings.rbegin(); binding != bindings.rend(); ++binding) {
      if (binding->second != kStylingNamespace || binding->first.empty()) continue;
      // A nearer binding of the same prefix to another namespace hides this one.
      if (Lookup(bindings, binding->first) == &binding->second) {
        scope.StylingPrefix = binding->first + ':';
      }
      break;
    }

    const std::size_t bindingsHere = bindings.size();
    const std::size_t firstChild = pending.size();
    for (auto* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
      pending.push_back({child, bindingsHere});
    }
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(firstChild), pending.end());
  }
}

std::string_view TtmlNames::LocalName(const XmlElement* element) const {
  const auto found = scopes_.find(element);
  return found == scopes_.end() ? std::string_view() : found->second.LocalName;
}

const char* TtmlNames::Style(const XmlElement* element, std::string_view localName) const {
  const auto found = scopes_.find(element);
  if (found == scopes_.end() || found->second.StylingPrefix.empty()) return nullptr;
  const std::string name = found->second.StylingPrefix + std::string(localName);
  return element->Attribute(name.c_str());
}

const XmlElement* TtmlNames::Child(const XmlElement* parent, std::string_view localName) const {
  for (const XmlElement* child = parent == nullptr ? nullptr : parent->FirstChildElement();
       child != nullptr; child = child->NextSiblingElement()) {
    if (Is(child, localName)) return child;
  }
  return nullptr;
}

}  // namespace mivo::Ttml
