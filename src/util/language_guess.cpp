/*
 * Guesses a text's language by counting common words. A Tally sets up a counter for each listed
 * entry, then walks the text once for whole words and once for kana and Han, which are matched
 * without word boundaries. GuessLanguageCode turns sums of those counters into a row of verdicts
 * and returns the first that passes, so the order of the row decides between related languages.
 */
#include "util/language_guess.h"

#include <unordered_map>

#include "util/language_words.h"
#include "util/text.h"

namespace mivo::Utility {
namespace {

using namespace LanguageWords;

// Beyond ASCII, everything is part of a word but these signs, punctuation marks and pictures.
constexpr UnitRange kBetweenWords[] = {
    {0x0080, 0x00BF}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7}, {0x037E, 0x037E},
    {0x0387, 0x0387}, {0x05BE, 0x05BE}, {0x060C, 0x060C}, {0x061B, 0x061F},
    {0x06D4, 0x06D4}, {0x2000, 0x2BFF}, {0x3000, 0x303F}, {0xD800, 0xF8FF},
    {0xFE00, 0xFE6F}, {0xFEFF, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFFF0, 0xFFFF}};

// Hangul and Thai lie outside this range and are counted as whole words.
constexpr UnitRange kKanaAndHan = {0x3040, 0x9FFF};

bool IsWordUnit(char16_t unit) {
  if (unit < 0x80) return IsLetter(unit) || IsDigit(unit) || unit == u'_';
  // Finds the first range that does not end before the unit; the unit is a sign only if that range
  // has begun. 0xE9 meets the range of 0xF7 and is a word unit. The ranges must stay sorted and
  // reach 0xFFFF, or the search could run off the end.
  const auto* range = std::ranges::lower_bound(kBetweenWords, unit, {}, &UnitRange::Last);
  return unit < range->First;
}

// How often each entry of the lists occurs, counted in one pass over the text.
class Tally {
 public:
  explicit Tally(TextView text) {
    for (const WordList* list : kAllLists) {
      for (const TextView entry : *list) counts_[entry] = 0;
    }
    CountWholeWords(text);
    CountPatternHits(text);
  }

  // An entry counts once for each place it has in the given lists: one "pentru" adds 2 to the sum
  // of kRo1, kRo2 and kRo3.
  std::int64_t operator()(const auto&... lists) const { return (Sum(lists) + ...); }

 private:
  std::int64_t Sum(const WordList& list) const {
    std::int64_t sum = 0;
    for (const TextView entry : list) sum += counts_.at(entry);
    return sum;
  }

  void Note(TextView entry) {
    // Only listed entries have counters; other words are dropped, so the map does not grow with
    // the text.
    if (const auto found = counts_.find(entry); found != counts_.end()) ++found->second;
  }

  void CountWholeWords(TextView text) {
    const TextView withBlank = kHt.front();  // counts only when another word follows the blank
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
      for (end = start; end < text.size() && IsWordUnit(text[end]);) ++end;
      // Runs that begin with kana or Han are left to CountPatternHits, which would otherwise count
      // a one-unit run a second time.
      if (end == start || kKanaAndHan.Holds(text[start])) continue;
      Note(text.substr(start, end - start));
      if (end + 1 < text.size() && text.substr(start, end + 1 - start) == withBlank &&
          IsWordUnit(text[end + 1])) {
        Note(withBlank);
      }
    }
  }

  void CountPatternHits(TextView text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (!kKanaAndHan.Holds(text[at])) continue;
      Note(text.substr(at, 1));
      // Overlapping hits all count: "シン" notes "シ", "シン" and then "ン".
      if (at + 1 < text.size()) Note(text.substr(at, 2));
    }
  }

  std::unordered_map<TextView, std::int64_t> counts_;
};

struct Verdict {
  TextView Code;
  bool Passes;
};

}  // namespace

TextView GuessLanguageCode(TextView text, std::int64_t minCount) {
  const Tally hits(text);
  // Strictly more: with a `minCount` of 2, "we", "are" and "you" once each give 3 and pass.
  const auto many = [&](const auto&... lists) { return hits(lists...) > minCount; };
  const auto few = [&](const WordList& list) { return hits(list) < 2; };
  const std::int64_t romanian = hits(kRo1, kRo2, kRo3);
  // The narrower verdicts must come first. "he" and "ro" stand twice: the earlier ones catch texts
  // that also reach the Arabic count, before "ar" would claim them. Likewise "hr" precedes "sr",
  // with which it shares words. Thai and Korean also pass with more than 10 hits, however high
  // `minCount` is.
  const Verdict verdicts[] = {
      {u"en", many(kEn)},
      {u"da", many(kDa1, kDa2) && few(kNo1) && hits(kNl) < hits(kDa1, kDa2)},
      {u"no", many(kNo2) && few(kDa3) && hits(kNl) < hits(kNo2)},
      {u"sv", many(kSv)},
      {u"es", many(kEs1) && few(kFr1)},
      {u"fr", many(kFr2) && few(kEs2) && few(kIt1) && hits(kRo3) < 5},
      {u"de", many(kDe)},
      {u"nl", many(kNl)},
      {u"pl", many(kPl)},
      {u"it", many(kIt1, kIt2, kIt3) && few(kFr1) && few(kEs2)},
      {u"pt", many(kPt)},
      {u"el", many(kEl1, kEl2)},
      {u"ru", many(kRu)},
      {u"bg", many(kBg)},
      {u"hr", many(kHr) && hits(kHt) > 0},
      {u"he", many(kAr) && hits(kHe1) > 10},
      {u"ro", many(kAr) && (romanian > hits(kAr) || romanian > hits(kRo4, kRo5, kRo6))},
      {u"ar", many(kAr)},
      {u"he", many(kHe2)},
      {u"sr", many(kSr)},
      {u"vi", many(kVi)},
      {u"hu", many(kHu)},
      {u"tr", many(kTr1, kTr2)},
      {u"id", many(kId1, kId2)},
      {u"th", many(kTh1, kTh2) || hits(kTh1, kTh2) > 10},
      {u"ko", many(kKo) || hits(kKo) > 10},
      {u"fi", many(kFi1, kFi2)},
      {u"ro", romanian > minCount || many(kRo4, kRo5, kRo6)},
      {u"jp", hits(kJp1, kJp2, kJp3, kJp4) > 2 * minCount},
      {u"zh", hits(kZh1, kZh2, kZh3, kZh4) > 2 * minCount},
  };
  const auto* first = std::ranges::find_if(verdicts, &Verdict::Passes);
  return first == std::end(verdicts) ? TextView() : first->Code;
}

}  // namespace mivo::Utility
