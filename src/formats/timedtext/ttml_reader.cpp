#include "formats/timedtext/ttml_reader.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <unordered_map>

#include "core/current_settings.h"
#include "core/paragraph.h"
#include "formats/timedtext/time_expression.h"
#include "formats/timedtext/ttml_names.h"
#include "formats/timedtext/ttml_paragraphs.h"
#include "formats/timedtext/ttml_styles.h"
#include "formats/timedtext/ttml_timeline.h"
#include "platform/unicode.h"
#include "util/text.h"
#include "util/xml_content.h"
#include "util/xml_search.h"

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

// A run of text in one style, within one line of a cue.
struct Run {
  WideString Text;
  TextStyle Style;
};

// Builds a cue's lines the way TTML presents text under its xml:space rules: by default every
// run of white space, line feeds included, is one blank, and a line loses the blanks at its ends;
// only br breaks a line. Under xml:space="preserve" white space stays, and a line feed breaks.
class LineBuilder {
 public:
  void AddText(std::string_view utf8, const TextStyle& style, bool preserve) {
    const WideString text = FromUtf8(utf8);
    WideString* run = nullptr;  // of this style, at the end of the line
    for (const char16_t unit : text) {
      if (preserve && IsLineBreak(unit)) {
        if (unit != u'\n') continue;
        AddBreak();
        run = nullptr;
      } else if (preserve || !XmlUtil::IsXmlSpace(unit)) {
        if (run == nullptr) run = &RunOf(style);
        *run += unit;
      } else if (!EndsWithBlank()) {
        if (run == nullptr) run = &RunOf(style);
        *run += u' ';
      }
    }
  }

  void AddBreak() { lines_.emplace_back(); }

  /// The text in cue markup, with the colours of the last styled text.
  Paragraph Finish() && {
    Paragraph cue;
    WideString& text = cue.Text;
    for (std::vector<Run>& line : lines_) {
      TrimLine(line);
      if (line.empty()) continue;
      if (!text.empty()) text += u'\n';
      AppendMarkup(text, line, cue);
    }
    return cue;
  }

 private:
  bool EndsWithBlank() const {
    const std::vector<Run>& line = lines_.back();
    return line.empty() || line.back().Text.back() == u' ';
  }

  // The text of the line's last run, which a new one of the style follows unless it has that.
  WideString& RunOf(const TextStyle& style) {
    std::vector<Run>& line = lines_.back();
    const auto same = [&style](const TextStyle& other) {
      return other.Italic == style.Italic && other.Bold == style.Bold &&
             other.FontColor == style.FontColor && other.BackgroundColor == style.BackgroundColor;
    };
    if (line.empty() || !same(line.back().Style)) line.push_back({{}, style});
    return line.back().Text;
  }

  static void TrimLine(std::vector<Run>& line) {
    while (!line.empty()) {
      WideString& last = line.back().Text;
      TrimRight(last);
      if (!last.empty()) break;
      line.pop_back();
    }
    auto first = line.begin();
    for (; first != line.end(); ++first) {
      TrimLeft(first->Text);
      if (!first->Text.empty()) break;
    }
    line.erase(line.begin(), first);
  }

  static void AppendMarkup(WideString& text, const std::vector<Run>& line, Paragraph& cue) {
    bool italic = false;
    bool bold = false;
    for (const auto& [words, style] : line) {
      const bool wantItalic = style.Italic.value_or(false);
      const bool wantBold = style.Bold.value_or(false);
      if (bold && (!wantBold || italic != wantItalic)) text += u"</b>";
      if (italic && !wantItalic) text += u"</i>";
      if (!italic && wantItalic) text += u"<i>";
      if ((!bold || italic != wantItalic) && wantBold) text += u"<b>";
      italic = wantItalic;
      bold = wantBold;
      text += words;
      if (IsAllBlank(words)) continue;
      if (style.FontColor) cue.FontColor = *style.FontColor;
      if (style.BackgroundColor) cue.BackgroundColor = *style.BackgroundColor;
    }
    if (bold) text += u"</b>";
    if (italic) text += u"</i>";
  }

  std::vector<std::vector<Run>> lines_ = std::vector<std::vector<Run>>(1);
};

// A text or a line break of a paragraph, when it shows, and where.
struct Piece {
  const char* Text;  // null for a line break
  TextStyle Style;
  bool Preserve;
  IntervalSet Shown;
  std::string_view Region;
};

// When an element is there, displayed, and when its content is visible unless it says otherwise.
struct Presence {
  IntervalSet Displayed;
  IntervalSet Visible;
};

const IntervalSet kAlways(Interval{-kForever, kForever});

// The cue of a stretch of time, and the region that its first line shows in.
struct Step {
  Interval Time;
  Paragraph Cue;
  std::string_view Region;
};

class DocumentReader {
 public:
  DocumentReader(const XmlDocument& document, const TtmlNames& names)
      : root_(document.RootElement()),
        names_(names),
        styles_(root_, names),
        base_(TimeBase::Of(root_)),
        times_(base_) {}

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
    pieces = ByRegion(std::move(pieces), styles_.HasRegions());
    return pieces.empty() ? steps : Steps(pieces);
  }

  /// Whether the region is at the top.
  bool IsAtTop(std::string_view region) const {
    if (region == "top") return true;
    const char* align = names_.Style(styles_.Region(region), "displayAlign");
    return align != nullptr && std::strcmp(align, "before") == 0;
  }

 private:
  // The pieces that show, those of each region after those of the one before and a line break, in
  // the order in which the regions first come. Once the document defines regions, what is in none
  // does not show; without them, all shows together, where the first piece that names one says.
  static std::vector<Piece> ByRegion(std::vector<Piece> pieces, bool defined) {
    if (!defined) {
      const auto named =
          std::ranges::find_if(pieces, [](const Piece& piece) { return !piece.Region.empty(); });
      const std::string_view region = named == pieces.end() ? std::string_view() : named->Region;
      for (Piece& piece : pieces) piece.Region = region;
      return pieces;
    }
    std::erase_if(pieces, [](const Piece& piece) { return piece.Region.empty(); });
    std::unordered_map<std::string_view, std::size_t> ranks;
    for (const Piece& piece : pieces) ranks.try_emplace(piece.Region, ranks.size());
    if (ranks.size() < 2) return pieces;
    std::ranges::stable_sort(pieces, {}, [&ranks](const Piece& piece) { return ranks[piece.Region]; });
    std::vector<Piece> lines;
    for (Piece& piece : pieces) {
      if (!lines.empty() && lines.back().Region != piece.Region) {
        lines.push_back({nullptr, {}, false, kAlways, piece.Region});
      }
      lines.push_back(std::move(piece));
    }
    return lines;
  }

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
    const Presence presence = Apply(place.Time, around, own, sets);
    IntervalSet textShown = presence.Displayed.Within(place.OfText());
    if (presence.Visible != kAlways) textShown = textShown.Within(presence.Visible);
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
    return presence;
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

  // The cues of the stretches of time in which the same pieces show.
  static std::vector<Step> Steps(const std::vector<Piece>& pieces) {
    const IntervalSet& first = pieces.front().Shown;
    const bool together =
        std::ranges::all_of(pieces, [&first](const Piece& piece) { return piece.Shown == first; });
    std::vector<Step> steps;
    if (together) {
      for (const Interval& interval : first.Intervals()) {
        steps.push_back({interval, CueOf(pieces, nullptr), pieces.front().Region});
      }
      return steps;
    }
    struct Change {
      double Time;
      std::size_t Piece;
      bool Shows;
    };
    std::vector<Change> changes;
    const std::vector<bool> inert = Inert(pieces);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (inert[i]) continue;
      for (const Interval& interval : pieces[i].Shown.Intervals()) {
        changes.push_back({interval.Begin, i, true});
        changes.push_back({interval.End, i, false});
      }
    }
    // At one time, what ends goes before what begins.
    std::ranges::sort(changes, {},
                      [](const Change& change) { return std::pair(change.Time, change.Shows); });
    std::set<std::size_t> shown;
    for (auto change = changes.begin(); change != changes.end();) {
      const double time = change->Time;
      for (; change != changes.end() && change->Time == time; ++change) {
        if (change->Shows) {
          shown.insert(change->Piece);
        } else {
          shown.erase(change->Piece);
        }
      }
      if (shown.empty() || change == changes.end()) continue;
      const Interval stretch = {time, change->Time};
      Paragraph cue = CueOf(pieces, &shown);
      if (cue.Text.empty()) continue;
      const std::string_view region = pieces[*shown.begin()].Region;
      if (!steps.empty() && steps.back().Time.End == time && steps.back().Region == region &&
          SameCue(steps.back().Cue, cue)) {
        steps.back().Time.End = stretch.End;
      } else {
        steps.push_back({stretch, std::move(cue), region});
      }
    }
    return steps;
  }

  // The pieces that never change the cue, whose times need not split it: empty texts, and blanks
  // under the default handling of white space that show only while the text before them ends in a
  // blank or a line break (the blanks between change neither), or that follow nothing but blanks.
  static std::vector<bool> Inert(const std::vector<Piece>& pieces) {
    std::vector<bool> inert(pieces.size());
    const Piece* before = nullptr;  // the last piece that is not blank
    bool beforeEndsInBlank = true;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Piece& piece = pieces[i];
      const std::string_view text = piece.Text == nullptr ? "" : piece.Text;
      const bool blank = piece.Text != nullptr && !piece.Preserve &&
                         std::ranges::all_of(text, [](char byte) { return XmlUtil::IsXmlSpace(byte); });
      if (piece.Text != nullptr && text.empty()) {
        inert[i] = true;
      } else if (blank) {
        inert[i] = beforeEndsInBlank && (before == nullptr || before->Shown.Covers(piece.Shown));
      } else {
        before = &piece;
        beforeEndsInBlank = piece.Text == nullptr || (!piece.Preserve && XmlUtil::IsXmlSpace(text.back()));
      }
    }
    return inert;
  }

  static bool SameCue(const Paragraph& one, const Paragraph& other) {
    return one.Text == other.Text && one.FontColor == other.FontColor &&
           one.BackgroundColor == other.BackgroundColor;
  }

  // Of all the pieces when `shown` is null.
  static Paragraph CueOf(const std::vector<Piece>& pieces, const std::set<std::size_t>* shown) {
    LineBuilder lines;
    const auto add = [&lines](const Piece& piece) {
      if (piece.Text == nullptr) {
        lines.AddBreak();
      } else {
        lines.AddText(piece.Text, piece.Style, piece.Preserve);
      }
    };
    if (shown == nullptr) {
      for (const Piece& piece : pieces) add(piece);
    } else {
      for (const std::size_t index : *shown) add(pieces[index]);
    }
    return std::move(lines).Finish();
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
        if (!cue.Text.empty()) AppendLine(cues.back().Text, cue.Text);
        continue;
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
