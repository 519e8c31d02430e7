#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "formats/timedtext/ttml_names.h"
#include "util/color.h"

namespace mivo::Ttml {

/// The style properties that cue markup can carry; unset ones are inherited.
struct TextStyle {
  std::optional<bool> Italic;
  std::optional<bool> Bold;
  std::optional<Color> FontColor;
  std::optional<Color> BackgroundColor;
  std::optional<bool> Displayed;  ///< tts:display, which is not inherited
  std::optional<bool> Visible;    ///< tts:visibility

  /// This style with the other's set properties in place of its own.
  TextStyle Under(const TextStyle& other) const;
};

/// Style resolution of TTML 1.0 (section 8.4): an element's referenced styles in their order, each
/// with the styles it refers to under it, then the element's own tts attributes over them all. A
/// child inherits what it does not set itself, and content in a region inherits the region's.
class StyleSheet {
 public:
  StyleSheet(const XmlElement* root, const TtmlNames& names);

  /// The properties that the element sets itself, through references and its own attributes.
  TextStyle OwnStyle(const XmlElement* element) const;

  /// The region with that id; null when the head defines none.
  const XmlElement* Region(std::string_view id) const;
  /// Whether the head defines regions; then there is no default region (section 9.3.1).
  bool HasRegions() const { return !regions_.empty(); }

 private:
  TextStyle Resolve(const std::string& id) const;

  const TtmlNames& names_;
  std::unordered_map<std::string, const XmlElement*> styles_;
  std::unordered_map<std::string, const XmlElement*> regions_;
  mutable std::unordered_map<std::string, TextStyle> resolved_;
  mutable std::set<std::string> resolving_;  // guards against styles that refer to themselves
};

}  // namespace mivo::Ttml
