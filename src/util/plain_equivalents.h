#pragma once

#include <algorithm>

#include "platform/wide_text.h"

// Characters that modern text is full of and that the character sets of older formats lack,
// with the plain characters that keep a word readable without them. A writer turns to this only
// for a character that its own set cannot carry.

namespace mivo::Utility {

struct PlainEquivalent {
  char16_t Character;
  TextView Spelling;
};

inline constexpr PlainEquivalent kPlainEquivalents[] = {
    {u'…', u"..."}, {u'–', u"-"},  {u'‒', u"-"},  {u'−', u"-"},  {u'€', u"EUR"},
    {u'œ', u"oe"},  {u'Œ', u"OE"}, {u'æ', u"ae"}, {u'Æ', u"AE"},
};

/// The plain spelling of the character; empty when it has none.
constexpr TextView PlainEquivalentOf(char16_t character) {
  const auto* found = std::ranges::find(kPlainEquivalents, character, &PlainEquivalent::Character);
  return found == std::end(kPlainEquivalents) ? TextView() : found->Spelling;
}

/// The text with each character that the set lacks, and that has a plain spelling, spelt so.
/// `inSet` tells whether a character has a code of its own.
template <typename InSet>
WideString SpellMissingPlainly(WideString text, InSet inSet) {
  const auto missing = [&inSet](char16_t character) {
    return !inSet(character) && !PlainEquivalentOf(character).empty();
  };
  const auto first = std::ranges::find_if(text, missing);
  if (first == text.end()) return text;
  WideString spelt(text.begin(), first);
  spelt.reserve(text.size());
  for (auto at = first; at != text.end(); ++at) {
    if (missing(*at)) {
      spelt += PlainEquivalentOf(*at);
    } else {
      spelt += *at;
    }
  }
  return spelt;
}

}  // namespace mivo::Utility
