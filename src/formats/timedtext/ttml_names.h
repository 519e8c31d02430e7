#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "util/xml_parser.h"

namespace mivo::Ttml {

inline constexpr std::string_view kTtmlNamespace = "http://www.w3.org/ns/ttml";
inline constexpr std::string_view kStylingNamespace = "http://www.w3.org/ns/ttml#styling";

/// The elements of a document by their TTML names. TTML knows its elements and style attributes by
/// their namespace, whatever prefix a document binds to it, so "tt:p" may be a paragraph and "p"
/// may not. Unprefixed names count as TTML's where no other default namespace is declared, and so
/// do the usual prefixes "tt", "ttml" and "tts" where a document uses them without binding them.
class TtmlNames {
 public:
  explicit TtmlNames(const XmlDocument& document);

  /// The element's local name when it is in the TTML namespace, else empty.
  std::string_view LocalName(const XmlElement* element) const;
  bool Is(const XmlElement* element, std::string_view localName) const {
    return element != nullptr && LocalName(element) == localName;
  }

  /// The value of a style attribute such as "fontStyle" in the TTML styling namespace; null when
  /// the element has none.
  const char* Style(const XmlElement* element, std::string_view localName) const;

  /// The first child in the TTML namespace with that name.
  const XmlElement* Child(const XmlElement* parent, std::string_view localName) const;

 private:
  struct Scope {
    std::string_view LocalName;
    std::string StylingPrefix;  // such as "tts:"; empty when none is bound
  };

  void Visit(const XmlElement* root, std::vector<std::pair<std::string, std::string>>& bindings);

  std::unordered_map<const XmlElement*, Scope> scopes_;
};

}  // namespace mivo::Ttml
