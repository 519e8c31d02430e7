#include "formats/timedtext/ttml_timeline.h"

#include <cstring>

#include "platform/unicode.h"

namespace mivo::Ttml {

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

bool IntervalSet::Covers(const IntervalSet& other) const {
  const std::span<const Interval> own = Intervals();
  auto outer = own.begin();
  for (const Interval& inner : other.Intervals()) {
    while (outer != own.end() && outer->End < inner.End) ++outer;
    if (outer == own.end() || outer->Begin > inner.Begin) return false;
  }
  return true;
}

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
    if (own.End < joined.Begin || own.Begin > joined.End) {
      merged.push_back(own);
    } else {
      joined = {std::min(own.Begin, joined.Begin), std::max(own.End, joined.End)};
    }
  }
  const auto after = std::ranges::find_if(
      merged, [&joined](const Interval& own) { return own.Begin > joined.Begin; });
  merged.insert(after, joined);
  return Of(std::move(merged));
}

std::optional<double> TimeReader::Time(const XmlElement* element, const char* attribute) const {
  const char* value = element->Attribute(attribute);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return ParseTimeExpression(FromUtf8(value), FourthField::Frames, base_).Milliseconds;
}

bool TimeReader::IsSequence(const XmlElement* element) {
  const char* container = element->Attribute("timeContainer");
  return container != nullptr && std::strcmp(container, "seq") == 0;
}

TimeContainer::TimeContainer(const XmlElement* element, const Interval& active,
                             const TimeReader& times)
    : active_(active),
      times_(times),
      sequence_(TimeReader::IsSequence(element)),
      reference_(active.Begin) {}

Interval TimeContainer::Next(const XmlNode* child) {
  const XmlElement* element = child->ToElement();
  const std::optional<double> begin =
      element == nullptr ? std::nullopt : times_.Time(element, "begin");
  const std::optional<double> end = element == nullptr ? std::nullopt : times_.Time(element, "end");
  const std::optional<double> duration =
      element == nullptr ? std::nullopt : times_.Time(element, "dur");
  Interval own = {reference_ + begin.value_or(0), kForever};
  if (end) own.End = reference_ + *end;
  if (duration) own.End = std::min(own.End, own.Begin + *duration);
  if (sequence_ && !end && !duration) own.End = own.Begin;
  const Interval active = own.Within(active_);
  if (sequence_) reference_ = std::max(active.Begin, active.End);
  return active;
}

Timeline::Timeline(const XmlElement* body, const TtmlNames& names, const TimeReader& times)
    : names_(names), times_(times) {
  const std::optional<double> begin = times.Time(body, "begin");
  const std::optional<double> end = times.Time(body, "end");
  const std::optional<double> duration = times.Time(body, "dur");
  Interval active = {begin.value_or(0), end.value_or(kForever)};
  if (duration) active.End = std::min(active.End, active.Begin + *duration);
  Visit(body, active, begin || end || duration);
}

Interval Timeline::Of(const XmlElement* element) const {
  const auto found = intervals_.find(element);
  return found == intervals_.end() ? Interval{0, 0} : found->second;
}

void Timeline::Visit(const XmlElement* element, const Interval& active, bool timed) {
  constexpr double kUntimedDurationMs = 3000;
  intervals_[element] = active;
  timed = timed || TimeReader::IsSequence(element);
  TimeContainer children(element, active, times_);
  for (const XmlElement* child = element->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    const std::string_view name = names_.LocalName(child);
    if (name == "set") {
      intervals_[child] = children.Next(child);
      continue;
    }
    if (name != "p" && name != "div") continue;
    const bool childTimed = timed || child->Attribute("begin") != nullptr ||
                            child->Attribute("end") != nullptr ||
                            child->Attribute("dur") != nullptr;
    Interval interval = children.Next(child);
    if (name == "div") {
      Visit(child, interval, childTimed);
      continue;
    }
    if (!childTimed) interval = {previousEnd_, kForever};
    if (interval.End == kForever) interval.End = interval.Begin + kUntimedDurationMs;
    intervals_[child] = interval;
    paragraphs_.push_back(child);
    previousEnd_ = std::max(interval.Begin, interval.End);
  }
}

}  // namespace mivo::Ttml
