/*
 * Joins the lines of a text and breaks it again near its middle, without letting tags influence
 * the place. RebreakText joins first, LiftTags then takes the tags out, SplitFinder picks an index
 * in the plain text, and RestoreLiftedTags puts the tags back. Tag positions leave out CR and LF,
 * so an inserted break does not shift them. LiftTags records plain offsets, though, which agree
 * with that count only once the breaks are joined.
 */
#include "util/rebreak.h"

#include <array>
#include <optional>

#include "util/markup.h"
#include "util/text.h"

namespace mivo::Utility {
namespace {

using Index = std::ptrdiff_t;

constexpr char16_t kEnDash = u'\u2013';
constexpr char16_t kEmDash = u'\u2014';
constexpr TextView kSentenceEnds = u".!?";

// The entries with italic tags stand before the bare CrLf, so that tags which only close and
// reopen around a break go with it: "<i>a</i>\r\n<i>b</i>" becomes "<i>a b</i>".
constexpr Replacement kJoinLines[] = {{u"</i> \r\n<i>", u" "},
                                      {u"</i>\r\n <i>", u" "},
                                      {u"</i>\r\n<i>", u" "},
                                      {CrLf, u" "},
                                      {u"\n", u" "}};
constexpr Replacement kCloseGaps[] = {{u"   ", u" "}, {u"  ", u" "}, {u"  ", u" "}, {u"  ", u" "}};
constexpr Replacement kTidyBreak[] = {{u" \r\n", CrLf}, {u"\r\n ", CrLf}};

// An en dash marks speech that is cut off; the break after it belongs there.
bool BreaksAfterEnDash(TextView text) {
  if (!ContainsChar(text, kEnDash) || !ContainsText(text, CrLf)) return false;
  const WideString plain = StripFormattingTags(text);
  const auto lines = SplitLines(plain);
  if (lines.size() != 2) return false;
  // Closing quotes after the dash are passed over, so a first line such as "But I –" counts with
  // its quotes too.
  const TextView unquoted = TrimRightCopy(TrimRightCopy(TrimBothCopy(lines[0]), u'"'), u'\'');
  return TrimRightCopy(unquoted).ends_with(kEnDash);
}

bool IsEmDashDialogue(TextView text) {
  const auto lines = SplitLines(text);
  return lines.size() >= 2 && std::ranges::all_of(lines, [](TextView line) {
           const WideString plain = StripFormattingTags(line);
           return TrimLeftCopy(plain).starts_with(kEmDash);
         });
}

// The text must begin with "<". Only the start of the name is compared, so "<br>" passes as well
// as "<b>".
bool BeginsLiftableTag(TextView text) {
  text.remove_prefix(text.starts_with(u"</") ? 2 : 1);
  return std::ranges::any_of(
      std::array{TagNameFont, TagNameU, TagNameB, TagNameI},
      [text](TextView name) { return StartsWithText(text, name, Case::Ignored); });
}

WideString LiftTags(TextView text, std::vector<LiftedTag>& tags) {
  WideString plain;
  // The extra room is for the hyphen and break that may be inserted later.
  plain.reserve(text.size() + CrLf.size() + 1);
  std::size_t copied = 0;
  for (std::size_t at = 0; (at = Find(text, u'<', at)) != kNotFound; ++at) {
    if (!BeginsLiftableTag(text.substr(at))) continue;
    const std::size_t close = Find(text, u'>', at);
    if (close == kNotFound) break;
    plain += text.substr(copied, at - copied);
    // The tag stays a view of `text`, which must therefore live unchanged until the tags are
    // restored.
    tags.push_back({plain.size(), text.substr(at, close + 1 - at)});
    at = close;
    copied = close + 1;
  }
  plain += text.substr(copied);
  return plain;
}

// Looks outward from the middle of a text without tags for the place where the second line begins.
class SplitFinder {
 public:
  SplitFinder(TextView text, Index maxLength)
      : text_(text), length_(std::ssize(text)), middle_(length_ / 2), maxLength_(maxLength) {}

  std::optional<Index> Best() const {
    auto split = AtDialogueDash();
    if (!split) split = AtSentenceEnd();
    // A dialogue dash that does not fit leads straight to a comma or space; the sentence end is
    // tried only when there is no dash. The last choice is not held to the limit.
    return split && Fits(*split) ? split : AtCommaOrSpace();
  }

 private:
  // Gives u'\0' outside the text, so the searches can probe neighbours beyond either end.
  char16_t At(Index index) const { return index >= 0 && index < length_ ? text_[index] : u'\0'; }

  bool IsMark(Index index, TextView marks) const {
    return IsOneOf(At(index), marks) && !IsPunctuationInNumber(text_, index);
  }

  // A blank just beyond the limit goes with the break.
  bool Fits(Index split) const {
    // With a limit of 40, a split at 41 passes if unit 40 is a blank, since kTidyBreak removes it
    // before the break.
    return (split <= maxLength_ && length_ - split <= maxLength_) ||
           (split == maxLength_ + 1 && At(maxLength_) == u' ');
  }

  bool IsDialogueDash(Index index) const {
    if (At(index) != u'-' || At(index - 1) != u' ' || At(index + 1) != u' ') return false;
    const TextView speech = TrimLeftCopy(text_.substr(index + 1));
    return !speech.empty() && IsUpper(speech.front());
  }

  // Returns the index of the dash itself, so that it opens the second line. In "Who is it? - Me."
  // the middle is 8 and the dash is found three steps ahead, at 11. A dash behind the middle must
  // also follow a sentence end, two units back across the blank.
  std::optional<Index> AtDialogueDash() const {
    if (!ContainsText(text_, u" - ")) return std::nullopt;
    for (Index step = 0; step <= std::min(maxLength_ / 2 + 5, length_); ++step) {
      const Index ahead = middle_ + step;
      const Index behind = middle_ - step;
      if (ahead + 4 < length_ && IsDialogueDash(ahead)) return ahead;
      if (behind > 5 && IsDialogueDash(behind) && IsOneOf(At(behind - 2), kSentenceEnds)) {
        return behind;
      }
    }
    return std::nullopt;
  }

  // How many of the (at most two) units after `index` belong to the set.
  Index RunAfter(Index index, TextView set) const {
    return !IsOneOf(At(index + 1), set) ? 0 : !IsOneOf(At(index + 2), set) ? 1 : 2;
  }

  std::optional<Index> AtSentenceEnd() const {
    for (Index step = 0; step < 15 && middle_ + step + 1 < length_; ++step) {
      const Index ahead = middle_ + step;
      // Further marks stay on the first line: in "Wait... no" the middle, 5, is the second dot and
      // one more follows, so the split is 5 + 1 + 1 = 7.
      if (IsMark(ahead, kSentenceEnds)) return ahead + 1 + RunAfter(ahead, u".!?0123456789");
      // Going backwards meets the last mark of a run first, so there is no run to skip.
      if (IsMark(middle_ - step, kSentenceEnds)) return middle_ - step + 1;
    }
    return std::nullopt;
  }

  std::optional<Index> AtCommaOrSpace() const {
    constexpr TextView kPauses = u" .!?,";
    for (Index step = 0; step < 25 && middle_ + step + 2 < length_; ++step) {
      const Index ahead = middle_ + step;
      const Index behind = middle_ - step;
      // A comma before a blank gives a split after the comma; a blank before a word gives a split
      // in front of the blank, which kTidyBreak then drops.
      if (IsMark(ahead, kPauses)) return ahead + RunAfter(ahead, u" .!?");
      if (IsMark(behind, kPauses)) return At(behind) == u' ' ? behind : behind + 1;
    }
    return std::nullopt;
  }

  TextView text_;
  Index length_;
  Index middle_;
  Index maxLength_;
};

void Hyphenate(WideString& plain, std::vector<LiftedTag>& tags) {
  if (plain.size() < 4) return;  // the first line would be the hyphen alone
  std::size_t split = plain.size() / 2 - 1;
  // Moves the split past a surrogate pair that it would cut in two.
  if (IsLowSurrogate(plain[split]) && IsHighSurrogate(plain[split - 1])) ++split;
  plain.insert(split, u"-\r\n");
  // The shift is one, for the hyphen alone, as CR and LF are not counted. A tag right at the split
  // moves to the second line.
  for (LiftedTag& tag : tags) tag.Position += tag.Position >= split ? 1 : 0;
}

}  // namespace

WideString RebreakText(TextView text, int maxLength, int minLength) {
  if (text.size() < 3 || BreaksAfterEnDash(text)) return WideString(text);

  WideString joined(text);
  if (ContainsChar(joined, u'\n')) ReplaceEach(joined, kJoinLines);
  if (ContainsText(joined, u"  ")) ReplaceEach(joined, kCloseGaps);
  if (std::ssize(StripFormattingAndBraces(joined)) < minLength) {
    // A short dialogue keeps its own breaks, one speaker to a line.
    return IsEmDashDialogue(text) ? WideString(text) : joined;
  }

  std::vector<LiftedTag> tags;
  WideString plain = LiftTags(joined, tags);
  if (const auto split = SplitFinder(plain, maxLength).Best(); !split) {
    Hyphenate(plain, tags);
  } else if (*split < std::ssize(plain) - 2) {
    // A split that would leave two units or fewer for the second line is dropped, and the text
    // stays on one line.
    plain.insert(*split, CrLf);
  }
  WideString broken = RestoreLiftedTags(plain, tags);
  // Done after the tags are back, and before TrimRight, to clear the blanks that the split left
  // beside the break.
  ReplaceEach(broken, kTidyBreak);
  TrimRight(broken);
  return broken;
}

// True for index 1 of "3.5". The bounds are tested first, so the first and last units, and an
// index outside the text, give false.
bool IsPunctuationInNumber(TextView text, std::ptrdiff_t index) {
  return index >= 1 && index + 1 < std::ssize(text) && IsOneOf(text[index], u"(,.)") &&
         IsDigit(text[index - 1]) && IsDigit(text[index + 1]);
}

WideString RestoreLiftedTags(TextView text, const std::vector<LiftedTag>& tags) {
  if (tags.empty()) return WideString(text);
  WideString result;
  auto tag = tags.begin();
  std::size_t position = 0;
  for (const char16_t unit : text) {
    if (!IsLineBreak(unit)) {
      // Tags are written just before the unit they preceded, not before a break: for "ab\r\ncd" a
      // tag at 2 lands in front of "c".
      for (; tag != tags.end() && tag->Position == position; ++tag) result += tag->Text;
      ++position;
    }
    result += unit;
  }
  // What is left stood at the end of the text, such as a final "</i>".
  for (; tag != tags.end(); ++tag) result += tag->Text;
  return result;
}

}  // namespace mivo::Utility
