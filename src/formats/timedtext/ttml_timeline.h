#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formats/timedtext/time_expression.h"
#include "formats/timedtext/ttml_names.h"
#include "formats/timedtext/ttml_styles.h"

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

inline const IntervalSet kAlways(Interval{-kForever, kForever});

/// How a document states its times.
enum class TimeRule {
  /// As TTML has it (section 10.4): each element's begin and end count from its parent's begin,
  /// and nothing shows beyond its parent's end.
  Ttml,
  /// As Apple's lyric documents have it: every begin and end lies on the media timeline, and a
  /// paragraph is one line of lyrics, shown whole from its begin to its end. The times of its spans
  /// mark when each word is sung. The lyric forms of times are read beside TTML's own.
  Lyric,
};

/// Reads the times of an element and the way it times its children.
class TimeReader {
 public:
  TimeReader(const TimeBase& base, TimeRule rule) : base_(base), rule_(rule) {}

  /// A time expression of the element; nothing when the attribute is missing or empty, or, under
  /// the lyric rule, when it is in none of the forms of a time.
  std::optional<double> Time(const XmlElement* element, const char* attribute) const;

  TimeRule Rule() const { return rule_; }

  static bool IsSequence(const XmlElement* element);

 private:
  TimeBase base_;
  TimeRule rule_;
};

/// When an element of the body is active, and the region that its content shows in.
struct Placement {
  Interval Time = {0, 0};
  /// The region that the element or the nearest element around it names; empty for none.
  std::string_view Region;
  /// Whether the element times its children one after another (section 10.2.4).
  bool Sequence = false;

  /// When the element's own text and line breaks show: while the element is active, or never in a
  /// sequence, which passes over them at once (section 10.4).
  Interval OfText() const { return Sequence ? Interval{Time.Begin, Time.Begin} : Time; }
};

/// The timeline of the body (section 10.4): each div, paragraph, span and set is timed within its
/// parent, in parallel from the parent's begin or in sequence from the end of the sibling before.
/// An element that states no end lasts as what it holds: in parallel until the last of its
/// children has ended, in sequence until the last one ends; text of its own keeps it open in
/// parallel, while blanks, line breaks and sets hold nothing. A paragraph that is still open at
/// the end lasts up to the latest time that the document states, or three seconds where that is
/// not later than its begin. A document that states no time at all shows its paragraphs one after
/// another, three seconds each.
///
/// Under the lyric rule an element's stated times are its own: they count from the start of the
/// media, and no div or body cuts a paragraph short. A span shows while its paragraph does.
///
/// Content shows in the region that it or the nearest element around it names (section 9.3.2),
/// even where an element further out names another, so that words placed so are not lost. Once
/// the document defines regions, a name that is not one of them counts as none.
class Timeline {
 public:
  Timeline(const XmlElement* body, const TtmlNames& names, const TimeReader& times,
           const StyleSheet& styles);

  /// The paragraphs in document order; one within another is only its content.
  const std::vector<const XmlElement*>& Paragraphs() const { return paragraphs_; }

  /// The placement of the body or of a div, paragraph, span or set in it; never active for another
  /// element.
  const Placement& At(const XmlElement* element) const;
  Interval Of(const XmlElement* element) const { return At(element).Time; }

 private:
  enum class Kind { None, Division, Paragraph, Span, Set };

  struct Entry {
    Kind ElementKind;
    std::size_t Parent;  // kNoParent for the body
    Placement Place;
  };

  static constexpr std::size_t kNoParent = SIZE_MAX;

  Kind KindOf(const XmlElement* element, Kind parent) const;
  std::string_view RegionOf(const XmlElement* element, std::size_t parent) const;
  Interval Add(const XmlElement* element, Kind kind, std::size_t parent, double reference);
  double EndOfChildren(const XmlElement* element, std::size_t index, double begin);
  void Close();

  const TtmlNames& names_;
  const TimeReader& times_;
  const StyleSheet& styles_;
  std::vector<const XmlElement*> paragraphs_;
  std::vector<Entry> entries_;  // in document order, each after its parent
  std::unordered_map<const XmlElement*, std::size_t> indices_;
  bool statesTime_ = false;
  double latestStated_ = 0;
};

}  // namespace mivo::Ttml
