/*
 * Works out when each timed element of a TTML body shows, and holds the interval arithmetic for
 * it. The Timeline constructor makes two passes: Add walks the tree and turns stated times into
 * absolute milliseconds, calling itself through EndOfChildren for nested content; Close then clips
 * children to parents and ends open paragraphs. The second pass must wait for the first, since it
 * needs the latest time stated anywhere and whether any was stated. Entries lie in document order,
 * parents before children, and At looks them up by element.
 */
#include "formats/timedtext/ttml_timeline.h"

#include <cstring>

#include "platform/unicode.h"
#include "util/xml_content.h"

namespace mivo::Ttml {

// An empty many_ means that single_ holds the whole set, so a list of one must go there; Within
// relies on this.
IntervalSet IntervalSet::Of(std::vector<Interval> intervals) {
  IntervalSet result;
  if (intervals.size() == 1) {
    result.single_ = intervals.front();
  } else if (intervals.size() > 1) {
    result.many_ = std::move(intervals);
  }
  return result;
}

IntervalSet IntervalSet::Within(const Interval& outer) const {
  if (many_.empty()) return IntervalSet(single_.Within(outer));
  std::vector<Interval> inside;
  for (const Interval& interval : many_) {
    const Interval part = interval.Within(outer);
    if (!part.IsEmpty()) inside.push_back(part);
  }
  return Of(std::move(inside));
}

IntervalSet IntervalSet::Within(const IntervalSet& outer) const {
  if (outer.many_.empty()) return Within(outer.single_);
  std::vector<Interval> inside;
  for (const Interval& interval : outer.many_) {
    for (const Interval& part : Within(interval).Intervals()) inside.push_back(part);
  }
  return Of(std::move(inside));
}

// Both sets must be in order of time, since one pass runs through them and never steps back. Each
// inner interval has to lie within a single own one: 0-5 and 10-20 cover 11-12 but not 4-12.
bool IntervalSet::Covers(const IntervalSet& other) const {
  const std::span<const Interval> own = Intervals();
  auto outer = own.begin();
  for (const Interval& inner : other.Intervals()) {
    while (outer != own.end() && outer->End < inner.End) ++outer;
    if (outer == own.end() || outer->Begin > inner.Begin) return false;
  }
  return true;
}

// The interval is first cut out, then put back if wanted. Taking 4-6 out of 0-10 leaves 0-4 and
// 6-10; putting it in again touches both and gives 0-10.
IntervalSet IntervalSet::Set(const Interval& interval, bool in) const {
  if (interval.IsEmpty()) return *this;
  std::vector<Interval> rest;
  for (const Interval& own : Intervals()) {
    if (own.End <= interval.Begin || own.Begin >= interval.End) {
      rest.push_back(own);
      continue;
    }
    if (own.Begin < interval.Begin) rest.push_back({own.Begin, interval.Begin});
    if (own.End > interval.End) rest.push_back({interval.End, own.End});
  }
  if (!in) return Of(std::move(rest));
  // Put it in its place, joined with those that it touches.
  Interval joined = interval;
  std::vector<Interval> merged;
  for (const Interval& own : rest) {
    // The comparisons are strict so that intervals which merely touch are joined too.
    if (own.End < joined.Begin || own.Begin > joined.End) {
      merged.push_back(own);
    } else {
      joined = {std::min(own.Begin, joined.Begin), std::max(own.End, joined.End)};
    }
  }
  // Goes before the first interval that begins later, which keeps the order that Covers needs.
  const auto after = std::ranges::find_if(
      merged, [&joined](const Interval& own) { return own.Begin > joined.Begin; });
  merged.insert(after, joined);
  return Of(std::move(merged));
}

// A missing or empty attribute is unset, not zero, and so is one that is no lyric time under the
// lyric rule.
std::optional<double> TimeReader::Time(const XmlElement* element, const char* attribute) const {
  const char* value = element->Attribute(attribute);
  if (value == nullptr || *value == '\0') return std::nullopt;
  const WideString text = FromUtf8(value);
  if (rule_ == TimeRule::Lyric && !IsLyricTime(text)) return std::nullopt;
  return ParseTimeExpression(text, FourthField::Frames, base_).Milliseconds;
}

bool TimeReader::IsSequence(const XmlElement* element) {
  const char* container = element->Attribute("timeContainer");
  return container != nullptr && std::strcmp(container, "seq") == 0;
}

namespace {

// A text that shows something; blanks alone show nothing.
bool IsShownText(const XmlNode* node) {
  // Comments and elements are no text, and an empty text passes all_of, so it counts as blank.
  if (node->ToText() == nullptr) return false;
  const std::string_view value = node->Value();
  return !std::ranges::all_of(value, [](char byte) { return XmlUtil::IsXmlSpace(byte); });
}

}  // namespace

Timeline::Timeline(const XmlElement* body, const TtmlNames& names, const TimeReader& times,
                   const StyleSheet& styles)
    : names_(names), times_(times), styles_(styles) {
  Add(body, Kind::Division, kNoParent, 0);
  Close();
}

const Placement& Timeline::At(const XmlElement* element) const {
  static const Placement kNever;
  const auto found = indices_.find(element);
  return found == indices_.end() ? kNever : entries_[found->second].Place;
}

// Elements of kind None are skipped with all they hold. A span counts only inside a paragraph or
// another span, while a set counts anywhere.
Timeline::Kind Timeline::KindOf(const XmlElement* element, Kind parent) const {
  const std::string_view name = names_.LocalName(element);
  if (name == "set") return Kind::Set;
  if (parent == Kind::Paragraph || parent == Kind::Span) {
    return name == "span" ? Kind::Span : Kind::None;
  }
  if (name == "p") return Kind::Paragraph;
  return name == "div" ? Kind::Division : Kind::None;
}

std::string_view Timeline::RegionOf(const XmlElement* element, std::size_t parent) const {
  const char* id = element->Attribute("region");
  // An id that the head does not define is ignored in favour of the parent's region, unless the
  // head defines no regions at all; then any id is taken as it stands.
  if (id != nullptr && (!styles_.HasRegions() || styles_.Region(id) != nullptr)) return id;
  return parent == kNoParent ? std::string_view() : entries_[parent].Place.Region;
}

// Adds the element, timed from the reference, and all that it holds; gives its interval.
Interval Timeline::Add(const XmlElement* element, Kind kind, std::size_t parent, double reference) {
  const std::optional<double> begin = times_.Time(element, "begin");
  const std::optional<double> end = times_.Time(element, "end");
  const std::optional<double> duration = times_.Time(element, "dur");
  // Lyric times lie on the media timeline, whatever the parent's begin.
  const double origin = times_.Rule() == TimeRule::Lyric ? 0 : reference;
  // With a reference of 10000, begin="5s" and end="8s" give 15000 to 18000, or 5000 to 8000 under
  // the lyric rule. If dur="2s" is there as well, the earlier end wins, here 17000.
  Interval own = {begin ? origin + *begin : reference, kForever};
  if (end) own.End = origin + *end;
  if (duration) own.End = std::min(own.End, own.Begin + *duration);
  if (begin || end || duration) statesTime_ = true;
  // Only stated times count towards the latest; -kForever stands in for an absent one because it
  // can never raise the maximum.
  for (const double stated :
       {begin ? own.Begin : -kForever, end || duration ? own.End : -kForever}) {
    if (stated < kForever) latestStated_ = std::max(latestStated_, stated);
  }

  const std::size_t index = entries_.size();
  // The entry has to exist before the children are added, as they read its region and sequence
  // flag through the index. Adding them may move the vector's storage, so the time is written back
  // by index at the end.
  entries_.push_back(
      {kind, parent, {own, RegionOf(element, parent), TimeReader::IsSequence(element)}});
  indices_.emplace(element, index);
  if (kind == Kind::Paragraph) paragraphs_.push_back(element);
  if (kind == Kind::Set) {
    // A set is no content: in parallel it lasts as its parent, in a sequence no time.
    if (!end && !duration && entries_[parent].Place.Sequence) own.End = own.Begin;
  } else {
    // The children are added even if the element states its own end, because this call also
    // records their entries.
    const double held = EndOfChildren(element, index, own.Begin);
    if (!end && !duration) own.End = held;
  }
  entries_[index].Place.Time = own;
  return own;
}

// When the element's children have ended, for an element that states no end of its own.
double Timeline::EndOfChildren(const XmlElement* element, std::size_t index, double begin) {
  // Copied, because the calls to Add below can reallocate entries_.
  const Kind kind = entries_[index].ElementKind;
  const bool sequence = entries_[index].Place.Sequence;
  const bool holdsText = kind == Kind::Paragraph || kind == Kind::Span;
  double reference = begin;
  double ended = begin;
  for (const XmlNode* node = element->FirstChild(); node != nullptr; node = node->NextSibling()) {
    const XmlElement* child = node->ToElement();
    if (child == nullptr) {
      // Text in parallel content lasts until something outside cuts it off; in a sequence it takes
      // no time.
      if (holdsText && !sequence && IsShownText(node)) ended = kForever;
      continue;
    }
    const Kind childKind = KindOf(child, kind);
    if (childKind == Kind::None) continue;
    const Interval interval = Add(child, childKind, index, reference);
    // The next child starts where this one ended. The maximum keeps an end before its begin from
    // moving the sequence back.
    if (sequence) reference = std::max(interval.Begin, interval.End);
    // A set never prolongs its parent, though in a sequence it can delay the children after it.
    if (childKind != Kind::Set) ended = sequence ? reference : std::max(ended, interval.End);
  }
  return ended;
}

// Clips each element to its parent, and closes the paragraphs that are still open.
void Timeline::Close() {
  constexpr double kUntimedDurationMs = 3000;
  const bool lyric = times_.Rule() == TimeRule::Lyric;
  double previousEnd = 0;
  // Parents come first, so each child is cut to a time that is already final.
  for (Entry& entry : entries_) {
    Interval& time = entry.Place.Time;
    if (!statesTime_ && entry.ElementKind == Kind::Division) {
      time = {0, kForever};
    } else if (!statesTime_ && entry.ElementKind == Kind::Paragraph) {
      // With no times in the document, paragraphs follow one another: 0 to 3000, 3000 to 6000 and
      // so on.
      time = {previousEnd, previousEnd + kUntimedDurationMs};
      previousEnd = time.End;
    } else if (lyric) {
      // The body and divs cut no line short, and each word shows with its line.
      if (entry.ElementKind == Kind::Division) time = {-kForever, kForever};
      if (entry.ElementKind == Kind::Span) time = entries_[entry.Parent].Place.Time;
    } else if (entry.Parent != kNoParent) {
      time = time.Within(entries_[entry.Parent].Place.Time);
    }
    if (entry.ElementKind == Kind::Paragraph && time.End == kForever && time.Begin < kForever) {
      // With 60000 as the latest stated time, an open paragraph from 58000 ends at 60000, and one
      // from 60000 ends at 63000. Its spans come later in the loop and are cut to this end.
      time.End = latestStated_ > time.Begin ? latestStated_ : time.Begin + kUntimedDurationMs;
    }
  }
}

}  // namespace mivo::Ttml
