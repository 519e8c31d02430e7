/*
 * Searches, trims, splits and replaces UTF-16 text. Counting, replacing and splitting at one
 * separator rest on the two searches, which skip eight units at a time. Splitting gives views into
 * the caller's text, while replacing builds a new string.
 */
#include "util/text.h"

#include <cstdint>
#include <cstring>

namespace mivo::Utility {
namespace {

constexpr std::size_t kBlock = 8;

// A unit that matches becomes all ones in `equal`, so a set bit in either half means a hit. Eight
// units must be readable from `units`, at any alignment.
bool BlockHolds(const char16_t* units, char16_t unit) {
  using Block [[gnu::vector_size(kBlock * sizeof unit)]] = std::uint16_t;
  Block block;
  std::memcpy(&block, units, sizeof block);
  const auto equal = block == static_cast<std::uint16_t>(unit);
  std::uint64_t halves[2] = {};
  std::memcpy(halves, &equal, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

template <typename IsSeparator>
std::vector<TextView> SplitWhere(TextView text, IsSeparator isSeparator, EmptyPieces empties) {
  std::vector<TextView> pieces;
  pieces.reserve(4);  // the fields of a time, or the lines of a cue
  // With Keep, "a," gives "a" and an empty piece, and an empty text gives one empty piece.
  for (auto start = text.begin();; ++start) {
    const auto end = std::find_if(start, text.end(), isSeparator);
    if (end != start || empties == EmptyPieces::Keep) pieces.emplace_back(start, end);
    if (end == text.end()) return pieces;
    start = end;
  }
}

}  // namespace

std::size_t Find(TextView text, char16_t unit, std::size_t from) {
  if (from >= text.size()) return kNotFound;
  while (from + kBlock <= text.size() && !BlockHolds(text.data() + from, unit)) from += kBlock;
  // Searches the block that stopped the loop, or the tail too short for one: with 20 units and a
  // match at 13, it starts at 8.
  return text.find(unit, from);
}

std::size_t Find(TextView text, TextView part, std::size_t from) {
  if (part.empty()) return from <= text.size() ? from : kNotFound;
  for (; (from = Find(text, part.front(), from)) != kNotFound; ++from) {
    if (text.substr(from).starts_with(part)) break;
  }
  return from;
}

std::size_t CountSubstring(TextView text, TextView part) {
  std::size_t count = 0;
  // Moving on by one unit counts overlaps: "aa" is twice in "aaa".
  for (std::size_t at = Find(text, part); at != kNotFound; at = Find(text, part, at + 1)) ++count;
  return count;
}

void TrimLeft(WideString& text, char16_t unit) {
  text.erase(0, text.size() - TrimLeftCopy(text, unit).size());
}

void TrimRight(WideString& text, char16_t unit) { text.erase(TrimRightCopy(text, unit).size()); }

void TrimBoth(WideString& text, char16_t unit) {
  TrimRight(text, unit);
  TrimLeft(text, unit);
}

void SplitInto(TextView text, char16_t separator, std::vector<TextView>& pieces,
               EmptyPieces empties) {
  // Unlike SplitWhere, "a,,b," gives just "a", "" and "b": after the last separator `start` equals
  // the size.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(Find(text, separator, start), text.size());
    if (end != start || empties == EmptyPieces::Keep) {
      pieces.push_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
}

std::vector<TextView> SplitAt(TextView text, char16_t separator, EmptyPieces empties) {
  std::vector<TextView> pieces;
  SplitInto(text, separator, pieces, empties);
  return pieces;
}

std::vector<TextView> SplitAtAny(TextView text, TextView separators, EmptyPieces empties) {
  return SplitWhere(
      text, [separators](char16_t unit) { return IsOneOf(unit, separators); }, empties);
}

std::vector<TextView> SplitLines(TextView text) {
  return SplitWhere(
      text, [](char16_t unit) { return IsLineBreak(unit); }, EmptyPieces::Drop);
}

// The views must not point into `result`, whose memory may move as it grows. Each match is cut off
// before the next search, so "aaa" with "aa" replaced by "b" gives "ba".
void AppendReplaced(WideString& result, TextView text, TextView from, TextView to) {
  for (std::size_t at = 0; !from.empty() && (at = Find(text, from)) != kNotFound;) {
    Append(result, text.substr(0, at), to);
    text.remove_prefix(at + from.size());
  }
  result += text;
}

WideString ReplaceAllCopy(TextView text, TextView from, TextView to) {
  WideString result;
  result.reserve(text.size() + to.size());
  AppendReplaced(result, text, from, to);
  return result;
}

void ReplaceAllInPlace(WideString& text, TextView from, TextView to) {
  // The copy is finished before the assignment, so `from` and `to` may point into `text`.
  if (ContainsText(text, from)) text = ReplaceAllCopy(text, from, to);
}

WideString ReplaceAllWithChar(TextView text, TextView from, char16_t unit) {
  return ReplaceAllCopy(text, from, TextView(&unit, 1));
}

void ReplaceEach(WideString& text, std::span<const Replacement> replacements) {
  // Later rows see what earlier ones inserted: a to b, then b to c, turns "a" into "c".
  for (const auto& [from, to] : replacements) ReplaceAllInPlace(text, from, to);
}

}  // namespace mivo::Utility
