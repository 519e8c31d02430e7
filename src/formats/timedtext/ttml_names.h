#pragma once

#include <string_view>

#include "util/xml_parser.h"

namespace mivo::Ttml {

inline constexpr std::string_view kTtmlNamespace = "http://www.w3.org/ns/ttml";
inline constexpr std::string_view kStylingNamespace = "http://www.w3.org/ns/ttml#styling";
inline constexpr std::string_view kMetadataNamespace = "http://www.w3.org/ns/ttml#metadata";

/// The namespace that Apple's lyric documents declare on their root.
inline constexpr std::string_view kLyricNamespace = "http://music.apple.com/lyric-ttml-internal";

/// The namespace of the October 2006 draft, which many tools still write.
inline constexpr const char* kDraft2006Namespace = "http://www.w3.org/2006/10/ttaf1";

/// The elements of a document by their TTML names. TTML knows its elements and style attributes by
/// their namespace, whatever prefix a document binds to it, so "tt:p" may be a paragraph and "p"
/// may not. The namespaces of the drafts of 2006 count as TTML's. Unprefixed names count as TTML's
/// where no other default namespace is declared, and so do the usual prefixes "tt", "ttml" and
/// "tts" where a document uses them without binding them. A name is looked up among the
/// declarations of the element and those around it, or only among those of the root where no other
/// element declares a namespace, as is the rule. In Apple's lyric documents, elements of the body
/// that are in no namespace (under xmlns="") count as TTML's too, as their writers mean them.
class TtmlNames {
 public:
  explicit TtmlNames(const XmlDocument& document);

  /// Whether the root declares the namespace of Apple's lyric documents.
  bool IsLyric() const { return lyric_; }

  /// The element's local name when it is in the TTML namespace, else empty.
  std::string_view LocalName(const XmlElement* element) const;
  bool Is(const XmlElement* element, std::string_view localName) const {
    return element != nullptr && LocalName(element) == localName;
  }

  /// Whether the element is in the namespace of TTML 1.0 itself, not in that of a draft.
  bool IsFinal(const XmlElement* element) const;

  /// The value of a style attribute such as "fontStyle" in the TTML styling namespace; null when
  /// the element, which may be null, has none.
  const char* Style(const XmlElement* element, std::string_view localName) const;

  /// The value of a metadata attribute such as "role"; null when the element has none.
  const char* Metadata(const XmlElement* element, std::string_view localName) const;

  /// Calls visit(localName, value) for each style attribute of the element, in their order.
  void ForEachStyle(const XmlElement* element, const auto& visit) const {
    const char* prefix = element == nullptr ? nullptr : PrefixOfStyles(element);
    if (prefix == nullptr) return;
    const std::string_view wanted = prefix;
    for (const auto* attribute = element->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
      const std::string_view name = attribute->Name();
      if (name.size() > wanted.size() && name[wanted.size()] == ':' && name.starts_with(wanted)) {
        visit(name.substr(wanted.size() + 1), attribute->Value());
      }
    }
  }

  /// The first child in the TTML namespace with that name.
  const XmlElement* Child(const XmlElement* parent, std::string_view localName) const;

 private:
  /// The namespace that the prefix ("" for the default) stands for at the element; null when
  /// none is declared.
  const char* NamespaceOf(const XmlElement* element, std::string_view prefix) const;
  /// The prefix of the styling namespace at the element, such as "tts"; null when there is none.
  const char* StylingPrefix(const XmlElement* element) const;
  /// StylingPrefix, remembered for the element last asked about.
  const char* PrefixOfStyles(const XmlElement* element) const {
    if (element != styledElement_) {
      styledElement_ = element;
      stylingPrefix_ = StylingPrefix(element);
    }
    return stylingPrefix_;
  }

  const XmlElement* Parent(const XmlElement* element) const {
    return element == root_ ? nullptr : element->Parent()->ToElement();
  }

  /// Whether the element is the body or lies within it, the body known by its name alone.
  bool InBody(const XmlElement* element) const;

  const XmlElement* root_;
  bool lyric_ = false;
  bool declaredAtRootOnly_ = true;
  const char* rootStylingPrefix_ = nullptr;  // when declaredAtRootOnly_
  // The element of the last style looked up and its prefix, for the several looked up in turn.
  mutable const XmlElement* styledElement_ = nullptr;
  mutable const char* stylingPrefix_ = nullptr;
};

}  // namespace mivo::Ttml
