/*
 * Turns the styles and regions in a TTML head into the properties that an element sets. The
 * constructor indexes both by id and keeps pointers into the XML document, which must outlive the
 * sheet. OwnStyle layers an element's referenced styles and then its own attributes; it gets each
 * reference from Resolve, which calls OwnStyle in turn on the style referred to. Finished results
 * stay in resolved_, while resolving_ marks the styles under way so that circular references end.
 * Both change inside const methods, so concurrent callers need a lock of their own.
 */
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

// A value in neither list reads as unset, not as false, so it leaves whatever lies beneath it in
// force.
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

// The ids in the style attribute, in their order.
std::vector<std::string> ReferencesOf(const XmlElement* element) {
  // Runs of white space separate ids and give no empty ones: " a  b" yields "a" and "b".
  std::vector<std::string> ids;
  const char* value = element->Attribute("style");
  if (value == nullptr) return ids;
  std::string_view rest = value;
  constexpr std::string_view kXmlSpace = " \t\r\n";
  for (std::size_t start = rest.find_first_not_of(kXmlSpace); start != std::string_view::npos;
       start = rest.find_first_not_of(kXmlSpace)) {
    rest.remove_prefix(start);
    const std::size_t end = std::min(rest.find_first_of(kXmlSpace), rest.size());
    ids.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end);
  }
  return ids;
}

// An unset value leaves the slot alone, which is what lets Under layer partial styles.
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
  Set(style.Displayed, other.Displayed);
  Set(style.Visible, other.Visible);
  return style;
}

StyleSheet::StyleSheet(const XmlElement* root, const TtmlNames& names) : names_(names) {
  const XmlElement* head = names.Child(root, "head");
  // Every styling element is read before any layout, and try_emplace keeps the first entry of an
  // id, so a style in styling wins over one of the same id in layout, whatever their order in the
  // head.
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
  // Each later reference goes over the earlier ones: with style="a b", a colour set by both comes
  // from b.
  for (const std::string& id : ReferencesOf(element)) style = style.Under(Resolve(id));
  // In one pass over the attributes; the first of a name counts.
  TextStyle own;
  // A value that could not be read leaves the slot empty, so a later attribute of the same name
  // can still fill it.
  const auto first = [](auto& slot, auto value) {
    if (!slot) slot = value;
  };
  names_.ForEachStyle(element, [&](std::string_view name, const char* value) {
    if (name == "fontStyle") {
      first(own.Italic, ReadChoice(value, {"italic", "oblique"}, {"normal"}));
    }
    if (name == "fontWeight") first(own.Bold, ReadChoice(value, {"bold"}, {"normal"}));
    if (name == "color") first(own.FontColor, ReadColor(value));
    if (name == "backgroundColor") first(own.BackgroundColor, ReadColor(value));
    if (name == "display") first(own.Displayed, ReadChoice(value, {"auto"}, {"none"}));
    if (name == "visibility") first(own.Visible, ReadChoice(value, {"visible"}, {"hidden"}));
  });
  return style.Under(own);
}

const XmlElement* StyleSheet::Region(std::string_view id) const {
  const auto found = regions_.find(std::string(id));
  return found == regions_.end() ? nullptr : found->second;
}

// Styles may refer to each other in chains as long as the document, so they are resolved with a
// stack of their own, each after those it refers to. A style within its own chain counts as none.
TextStyle StyleSheet::Resolve(const std::string& id) const {
  // A style is visited twice: first to push its references above it, then, with Expanded set, to
  // be worked out once they are done.
  struct Step {
    std::string Id;
    bool Expanded;
  };
  std::vector<Step> pending = {{id, false}};
  while (!pending.empty()) {
    const std::string current = pending.back().Id;
    const auto found = styles_.find(current);
    // Drops ids that are already resolved or not defined. The last test is met when OwnStyle,
    // called below, asks for a style that is still in its own chain.
    if (resolved_.contains(current) || found == styles_.end() ||
        (!pending.back().Expanded && resolving_.contains(current))) {
      pending.pop_back();
      continue;
    }
    if (pending.back().Expanded) {
      // The references are settled by now, so the calls that OwnStyle makes back into Resolve
      // return at once and the recursion stays shallow. The id must remain in resolving_ until
      // this is done, or a style that names itself would recurse without end.
      resolved_[current] = OwnStyle(found->second);
      resolving_.erase(current);
      pending.pop_back();
      continue;
    }
    pending.back().Expanded = true;
    resolving_.insert(current);
    for (std::string& reference : ReferencesOf(found->second)) {
      if (!resolved_.contains(reference) && !resolving_.contains(reference)) {
        pending.push_back({std::move(reference), false});
      }
    }
  }
  const auto known = resolved_.find(id);
  // An id that is undefined, or still being resolved further up, has no entry and gives an empty
  // style.
  return known == resolved_.end() ? TextStyle() : known->second;
}

}  // namespace mivo::Ttml
