#include "formats/timedtext/ttml_styles.h"

#include "platform/unicode.h"
#include "util/text.h"
#include "util/xml_content.h"

namespace mivo::Ttml {
namespace {

const char* IdOf(const XmlElement* element) {
  const char* id = element->Attribute("xml:id");
  return id != nullptr ? id : element->Attribute("id");
}

std::optional<bool> ReadChoice(const char* value, std::initializer_list<std::string_view> on,
                               std::initializer_list<std::string_view> off) {
  if (value == nullptr) return std::nullopt;
  const std::string_view text = value;
  if (std::ranges::find(on, text) != on.end()) return true;
  if (std::ranges::find(off, text) != off.end()) return false;
  return std::nullopt;
}

std::optional<Color> ReadColor(const char* value) {
  if (value == nullptr) return std::nullopt;
  const Color color = Color::FromTtmlText(FromUtf8(value));
  return color == Color::Empty ? std::nullopt : std::optional(color);
}

template <typename T>
void Set(std::optional<T>& slot, const std::optional<T>& value) {
  if (value) slot = value;
}

}  // namespace

TextStyle TextStyle::Under(const TextStyle& other) const {
  TextStyle style = *this;
  Set(style.Italic, other.Italic);
  Set(style.Bold, other.Bold);
  Set(style.FontColor, other.FontColor);
  Set(style.BackgroundColor, other.BackgroundColor);
  return style;
}

StyleSheet::StyleSheet(const XmlElement* root, const TtmlNames& names) : names_(names) {
  const XmlElement* head = names.Child(root, "head");
  for (const char* group : {"styling", "layout"}) {
    for (const XmlElement* holder = head == nullptr ? nullptr : head->FirstChildElement();
         holder != nullptr; holder = holder->NextSiblingElement()) {
      if (!names.Is(holder, group)) continue;
      for (const XmlElement* item = holder->FirstChildElement(); item != nullptr;
           item = item->NextSiblingElement()) {
        const char* id = IdOf(item);
        if (id == nullptr) continue;
        if (names.Is(item, "style")) styles_.try_emplace(id, item);
        if (names.Is(item, "region")) regions_.try_emplace(id, item);
      }
    }
  }
}

TextStyle StyleSheet::OwnStyle(const XmlElement* element) const {
  TextStyle style;
  const WideString references = XmlUtil::AttributeText(element, "style");
  for (const TextView id :
       Utility::SplitAtAny(references, u" \t\r\n", Utility::EmptyPieces::Drop)) {
    style = style.Under(Resolve(krStr_wchar_to_UTF8(id)));
  }
  return style.Under(
      {.Italic = ReadChoice(names_.Style(element, "fontStyle"), {"italic", "oblique"}, {"normal"}),
       .Bold = ReadChoice(names_.Style(element, "fontWeight"), {"bold"}, {"normal"}),
       .FontColor = ReadColor(names_.Style(element, "color")),
       .BackgroundColor = ReadColor(names_.Style(element, "backgroundColor"))});
}

const XmlElement* StyleSheet::Region(std::string_view id) const {
  const auto found = regions_.find(std::string(id));
  return found == regions_.end() ? nullptr : found->second;
}

TextStyle StyleSheet::Resolve(const std::string& id) const {
  if (const auto known = resolved_.find(id); known != resolved_.end()) return known->second;
  const auto found = styles_.find(id);
  if (found == styles_.end() || !resolving_.insert(id).second) return {};
  const TextStyle style = OwnStyle(found->second);
  resolving_.erase(id);
  return resolved_[id] = style;
}

}  // namespace mivo::Ttml
