#include "formats/timedtext/ttml_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "core/current_settings.h"
#include "core/paragraph.h"
#include "formats/timedtext/time_expression.h"
#include "formats/timedtext/ttml_names.h"
#include "formats/timedtext/ttml_paragraphs.h"
#include "formats/timedtext/ttml_steps.h"
#include "formats/timedtext/ttml_styles.h"
#include "formats/timedtext/ttml_timeline.h"
#include "platform/unicode.h"
#include "util/markup.h"
#include "util/text.h"

namespace mivo::Ttml {
namespace {

using namespace Utility;

const XmlElement* BodyOf(const XmlDocument* document, const TtmlNames& names) {
  const XmlElement* root = document == nullptr ? nullptr : document->RootElement();
  return names.Is(root, "tt") ? names.Child(root, "body") : nullptr;
}

// Every cue gets a copy of what it inherits, so an endless name would take quadratic memory.
WideString InheritedName(const char* value) {
  constexpr std::size_t kLongest = 256;
  return value == nullptr ? WideString() : FromUtf8({value, strnlen(value, kLongest)});
}

TextView OrDash(TextView name) { return name.empty() ? u"-" : name; }

// When an element is there, displayed, and when its content is visible unless it says otherwise.
struct Presence {
  IntervalSet Displayed;
  IntervalSet Visible;
};

class DocumentReader {
 public:
  DocumentReader(const XmlDocument& document, const TtmlNames& names)
      : root_(document.RootElement()),
        names_(names),
        styles_(root_, names),
        base_(TimeBase::Of(root_)),
        times_(base_, names.IsLyric() ? TimeRule::Lyric : TimeRule::Ttml) {}

  const TimeBase& Base() const { return base_; }
  const TimeReader& Times() const { return times_; }
  const StyleSheet& Styles() const { return styles_; }

  /// The cues that the paragraph shows, without their attributes: one for each stretch of time in
  /// which its shown text stays the same, with each region's text on lines of its own. A paragraph
  /// without any text shows as one empty cue, unless it is in no region of those defined.
  std::vector<Step> ReadParagraph(const XmlElement* paragraph, const Timeline& timeline) {
    const XmlElement* parent = paragraph->Parent()->ToElement();
    const TextStyle own = OwnStyle(paragraph);
    std::vector<Piece> pieces;
    const Presence shown =
        ReadElement(paragraph, timeline, PresenceOf(parent, timeline), StyleOf(parent).Under(own),
                    SpacePreserved(paragraph, IsPreserved(parent)), own, pieces);
    std::vector<Step> steps;
    if (pieces.empty()) {
      const std::string_view region = timeline.At(paragraph).Region;
      if (styles_.HasRegions() && region.empty()) return steps;
      for (const Interval& interval : shown.Displayed.Intervals()) {
        steps.push_back({interval, {}, region});
      }
      return steps;
    }
    return StepsOf(std::move(pieces), styles_.HasRegions());
  }

  /// Whether the region is at the top.
  bool IsAtTop(std::string_view region) const {
    if (region == "top") return true;
    const char* align = names_.Style(styles_.Region(region), "displayAlign");
    return align != nullptr && std::strcmp(align, "before") == 0;
  }

 private:
  // What the element's own style and its set children make of what it inherits.
  Presence Apply(const Interval& active, const Presence& around, const TextStyle& own,
                 const std::vector<std::pair<const XmlElement*, Interval>>& sets) const {
    IntervalSet displayed = own.Displayed.value_or(true) ? kAlways : IntervalSet();
    IntervalSet visible = own.Visible ? (*own.Visible ? kAlways : IntervalSet()) : around.Visible;
    for (const auto& [set, interval] : sets) {
      if (const auto value = ReadChoice(names_.Style(set, "display"), "auto", "none")) {
        displayed = displayed.Set(interval, *value);
      }
      if (const auto value = ReadChoice(names_.Style(set, "visibility"), "visible", "hidden")) {
        visible = visible.Set(interval, *value);
      }
    }
    return {displayed.Within(around.Displayed.Within(active)), visible};
  }

  static std::optional<bool> ReadChoice(const char* value, std::string_view on,
                                        std::string_view off) {
    if (value == nullptr) return std::nullopt;
    if (value == on) return true;
    if (value == off) return false;
    return std::nullopt;
  }

  // The presence of the body or a div, from the timeline.
  const Presence& PresenceOf(const XmlElement* element, const Timeline& timeline) {
    const auto known = presences_.find(element);
    if (known != presences_.end()) return known->second;
    const XmlElement* parent = element == root_ ? nullptr : element->Parent()->ToElement();
    const Presence around = parent == nullptr || !names_.Is(element, "div")
                                ? Presence{kAlways, kAlways}
                                : PresenceOf(parent, timeline);
    std::vector<std::pair<const XmlElement*, Interval>> sets;
    for (const XmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
      if (names_.Is(child, "set")) sets.emplace_back(child, timeline.Of(child));
    }
    return presences_[element] = Apply(timeline.Of(element), around, OwnStyle(element), sets);
  }

  // Only spans and breaks of TTML are text; metadata and foreign elements are not.
  Presence ReadElement(const XmlElement* element, const Timeline& timeline, const Presence& around,
                       const TextStyle& style, bool preserve, const TextStyle& own,
                       std::vector<Piece>& pieces) {
    const Placement& place = timeline.At(element);
    // The children wait in the shared stack while their elements are read.
    const std::size_t first = children_.size();
    std::vector<std::pair<const XmlElement*, Interval>> sets;
    for (const XmlNode* node = element->FirstChild(); node != nullptr; node = node->NextSibling()) {
      const XmlElement* child = node->ToElement();
      const Content kind = child == nullptr
                               ? (node->ToText() == nullptr ? Content::None : Content::Text)
                               : KindOf(child);
      if (kind == Content::None) continue;
      children_.push_back({node, kind});
      if (kind == Content::Set) sets.emplace_back(child, timeline.Of(child));
    }
    Presence presence = Apply(place.Time, around, own, sets);
    IntervalSet textShown = presence.Displayed.Within(place.OfText());
    if (presence.Visible != kAlways) textShown = textShown.Within(presence.Visible);
    const bool ownLine = IsLineOfItsOwn(element) && !textShown.IsEmpty();
    if (ownLine) pieces.push_back({nullptr, style, preserve, textShown, place.Region});
    for (std::size_t next = first; next < children_.size() && !presence.Displayed.IsEmpty();
         ++next) {
      const auto [node, kind] = children_[next];
      if ((kind == Content::Text || kind == Content::Break) && !textShown.IsEmpty()) {
        pieces.push_back({kind == Content::Text ? node->Value() : nullptr, style, preserve,
                          textShown, place.Region});
      } else if (kind == Content::Span) {
        const XmlElement* child = node->ToElement();
        const TextStyle spanStyle = styles_.OwnStyle(child);
        ReadElement(child, timeline, presence, style.Under(spanStyle),
                    SpacePreserved(child, preserve), spanStyle, pieces);
      }
    }
    children_.resize(first);
    if (ownLine) pieces.push_back({nullptr, style, preserve, textShown, place.Region});
    return presence;
  }

  // A lyric line's translation or transliteration, which shows below the line.
  bool IsLineOfItsOwn(const XmlElement* element) const {
    constexpr std::string_view kRolesOfTheirOwn[] = {"x-translation", "x-roman"};
    if (!names_.IsLyric()) return false;
    const char* role = names_.Metadata(element, "role");
    return role != nullptr &&
           std::ranges::find(kRolesOfTheirOwn, role) != std::end(kRolesOfTheirOwn);
  }

  enum class Content { None, Text, Break, Span, Set };

  struct Child {
    const XmlNode* Node;
    Content Kind;
  };

  Content KindOf(const XmlElement* element) const {
    const std::string_view name = names_.LocalName(element);
    if (name == "span") return Content::Span;
    if (name == "br") return Content::Break;
    return name == "set" ? Content::Set : Content::None;
  }

  static bool SpacePreserved(const XmlElement* element, bool inherited) {
    const char* space = element->Attribute("xml:space");
    return space == nullptr ? inherited : std::strcmp(space, "preserve") == 0;
  }

  bool IsPreserved(const XmlElement* element) {
    if (element == nullptr) return false;
    const auto known = preserved_.find(element);
    if (known != preserved_.end()) return known->second;
    const XmlElement* parent = element == root_ ? nullptr : element->Parent()->ToElement();
    return preserved_[element] = SpacePreserved(element, IsPreserved(parent));
  }

  // What the element inherits and sets. Content in a region inherits the region's style.
  TextStyle StyleOf(const XmlElement* element) {
    if (element == nullptr) return {};
    const auto known = computed_.find(element);
    if (known != computed_.end()) return known->second;
    const XmlElement* parent = element == root_ ? nullptr : element->Parent()->ToElement();
    return computed_[element] = StyleOf(parent).Under(OwnStyle(element));
  }

  // What the element sets, through its region and then itself.
  TextStyle OwnStyle(const XmlElement* element) {
    TextStyle style;
    if (const char* region = element->Attribute("region")) {
      if (const XmlElement* area = styles_.Region(region)) {
        const auto [known, isNew] = regionStyles_.try_emplace(area);
        if (isNew) known->second = styles_.OwnStyle(area);
        style = known->second;
      }
    }
    return style.Under(styles_.OwnStyle(element));
  }

  const XmlElement* root_;
  const TtmlNames& names_;
  StyleSheet styles_;
  TimeBase base_;
  TimeReader times_;
  std::unordered_map<const XmlElement*, TextStyle> computed_;
  std::unordered_map<const XmlElement*, TextStyle> regionStyles_;
  std::unordered_map<const XmlElement*, bool> preserved_;
  std::unordered_map<const XmlElement*, Presence> presences_;
  std::vector<Child> children_;
};

void ReadAttributes(Paragraph& cue, const XmlElement* paragraph, const XmlElement* root,
                    const TtmlNames& names) {
  const char* style = paragraph->Attribute("style");
  cue.StyleId = style != nullptr ? FromUtf8(style) : InheritedName(root->Attribute("style"));
  const XmlElement* div = paragraph->Parent()->ToElement();
  if (names.Is(div, "div")) {
    const char* language = div->Attribute("xml:lang");
    cue.Language = InheritedName(language != nullptr ? language : div->Attribute("lang"));
  }
  cue.StyleName = Concat(OrDash(cue.StyleId), u" / ", OrDash(cue.Language));
}

}  // namespace

bool HasCues(const XmlDocument* document) {
  if (document == nullptr) return false;
  const TtmlNames names(*document);
  return !ParagraphsOf(BodyOf(document, names), names, 1).empty();
}

bool ReadDocument(const XmlDocument* document, Subtitle& subtitle) {
  if (document == nullptr) return false;
  const TtmlNames names(*document);
  const XmlElement* body = BodyOf(document, names);
  if (body == nullptr) return false;
  DocumentReader reader(*document, names);
  AdoptFrameRate(reader.Base().EffectiveFrameRate());
  TimeExpressionMode = TimeForm::Frames;

  std::vector<Paragraph>& cues = subtitle.Paragraphs;
  const Timeline timeline(body, names, reader.Times(), reader.Styles());
  DivNumbers<const XmlElement> divs(names);
  for (const XmlElement* paragraph : timeline.Paragraphs()) {
    const std::int32_t div = divs.Of(paragraph);
    for (auto& [time, cue, region] : reader.ReadParagraph(paragraph, timeline)) {
      // To the nearest millisecond, which is as fine as cues are written.
      cue.StartTime = {std::round(time.Begin)};
      cue.EndTime = {std::round(time.End)};
      if (!cues.empty() && cues.back().StartTime.WholeMs() == cue.StartTime.WholeMs()) {
        // A cue that shows nothing adds nothing to the one it starts with, and gives way to one
        // that shows text, so that it neither puts an empty line above that text nor cuts its end.
        if (ShowsNoText(cue.Text)) continue;
        if (!ShowsNoText(cues.back().Text)) {
          AppendLine(cues.back().Text, cue.Text);
          continue;
        }
        cues.pop_back();
      }
      Paragraph& added = cues.emplace_back(std::move(cue));
      ReadAttributes(added, paragraph, document->RootElement(), names);
      added.SourceDiv = div;
      added.Region = FromUtf8(region);
      if (reader.IsAtTop(region)) added.Text.insert(0, u"{\\an8}");
    }
  }
  subtitle.NumberFrom(1);
  return true;
}

}  // namespace mivo::Ttml
