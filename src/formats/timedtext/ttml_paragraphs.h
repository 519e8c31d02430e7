#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "formats/timedtext/ttml_names.h"
#include "util/xml_search.h"

// Where the paragraphs of a TTML body stand. The reader and the writer that reuses a document find
// them alike, so that a cue goes back to the div that it came from.

namespace mivo::Ttml {

/// The paragraphs of the body, in document order, up to the most wanted; one within another is
/// only its content.
template <typename Element>
std::vector<Element*> ParagraphsOf(Element* body, const TtmlNames& names,
                                   std::size_t most = SIZE_MAX) {
  std::vector<Element*> found;
  const auto collect = [&](const auto& self, Element* parent) -> void {
    for (Element* child = parent->FirstChildElement(); child != nullptr && found.size() < most;
         child = child->NextSiblingElement()) {
      if (names.Is(child, "p")) {
        found.push_back(child);
      } else if (names.Is(child, "div")) {
        self(self, child);
      }
    }
  };
  if (body != nullptr) collect(collect, body);
  return found;
}

/// Numbers the divs that hold paragraphs, in the order of their first paragraphs.
template <typename Element>
class DivNumbers {
 public:
  explicit DivNumbers(const TtmlNames& names) : names_(names) {}

  /// The number of the paragraph's div; -1 when its parent is no div.
  std::int32_t Of(Element* paragraph) {
    Element* parent = paragraph->Parent()->ToElement();
    if (!names_.Is(parent, "div")) return -1;
    const auto [entry, isNew] =
        numbers_.try_emplace(parent, static_cast<std::int32_t>(divs_.size()));
    if (isNew) divs_.push_back(parent);
    return entry->second;
  }

  /// The divs, by their numbers.
  const std::vector<Element*>& Divs() const { return divs_; }

 private:
  const TtmlNames& names_;
  std::unordered_map<Element*, std::int32_t> numbers_;
  std::vector<Element*> divs_;
};

}  // namespace mivo::Ttml
