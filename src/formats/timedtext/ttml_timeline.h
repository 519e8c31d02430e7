#pragma once

#include <algorithm>
#include <limits>
#include <span>
#include <unordered_map>
#include <vector>

#include "formats/timedtext/time_expression.h"
#include "formats/timedtext/ttml_names.h"

// The timeline of a TTML document (TTML 1.0, section 10.4): when each element is active.

namespace mivo::Ttml {

inline constexpr double kForever = std::numeric_limits<double>::infinity();

/// From Begin up to End, in milliseconds from the start of the document.
struct Interval {
  double Begin = 0;
  double End = kForever;

  bool IsEmpty() const { return End <= Begin; }
  Interval Within(const Interval& outer) const {
    return {std::max(Begin, outer.Begin), std::min(End, outer.End)};
  }
  bool operator==(const Interval&) const = default;
};

/// Disjoint intervals in their order. Most sets hold one, which takes no memory of its own.
class IntervalSet {
 public:
  IntervalSet() = default;
  explicit IntervalSet(Interval interval) {
    if (!interval.IsEmpty()) single_ = interval;
  }

  std::span<const Interval> Intervals() const {
    if (!many_.empty()) return many_;
    return {&single_, single_.IsEmpty() ? 0U : 1U};
  }
  bool IsEmpty() const { return Intervals().empty(); }

  IntervalSet Within(const Interval& outer) const;
  IntervalSet Within(const IntervalSet& outer) const;
  /// Whether each interval of the other set lies within one of this set's.
  bool Covers(const IntervalSet& other) const;
  /// This set with the interval taken out, or put in.
  IntervalSet Set(const Interval& interval, bool in) const;

  bool operator==(const IntervalSet& other) const {
    const std::span<const Interval> own = Intervals();
    const std::span<const Interval> others = other.Intervals();
    return std::equal(own.begin(), own.end(), others.begin(), others.end());
  }

 private:
  static IntervalSet Of(std::vector<Interval> intervals);

  Interval single_ = {0, 0};
  std::vector<Interval> many_;  // when there are more than one
};

/// Reads the times of an element and the way it times its children.
class TimeReader {
 public:
  explicit TimeReader(const TimeBase& base) : base_(base) {}

  /// A time expression of the element; nothing when the attribute is missing or empty.
  std::optional<double> Time(const XmlElement* element, const char* attribute) const;

  static bool IsSequence(const XmlElement* element);

 private:
  TimeBase base_;
};

/// Times the children of one element in document order: in parallel, each from the element's
/// begin, or in sequence, each from the end of the one before (section 10.2.4). Each child's
/// interval ends with the element's.
class TimeContainer {
 public:
  TimeContainer(const XmlElement* element, const Interval& active, const TimeReader& times);

  /// The interval of the next child. A text is an anonymous span, which a sequence passes over at
  /// once; so does a sequence any child that states no end and no duration. In parallel, such a
  /// child lasts as long as the element.
  Interval Next(const XmlNode* child);

 private:
  Interval active_;
  const TimeReader& times_;
  bool sequence_;
  double reference_;  // what the next child's times count from
};

/// The intervals of the body, its divs and paragraphs, and the animation among them. A paragraph of
/// a document that times none of it follows the one before; one that would last for ever lasts
/// three seconds.
class Timeline {
 public:
  Timeline(const XmlElement* body, const TtmlNames& names, const TimeReader& times);

  /// The paragraphs in document order; one within another is only its content.
  const std::vector<const XmlElement*>& Paragraphs() const { return paragraphs_; }

  /// The interval of the body, a div, a paragraph or a set among them; empty for another element.
  Interval Of(const XmlElement* element) const;

 private:
  void Visit(const XmlElement* element, const Interval& active, bool timed);

  const TtmlNames& names_;
  const TimeReader& times_;
  std::vector<const XmlElement*> paragraphs_;
  std::unordered_map<const XmlElement*, Interval> intervals_;
  double previousEnd_ = 0;
};

}  // namespace mivo::Ttml
