/*
 * Derives character sets from one upper-case table by joining pieces.
 */
#include "util/letter_set.h"

#include "util/text.h"

namespace mivo::Utility {

WideString MakeLetterSet(bool withUpper, bool withDigits) {
  return Concat(withUpper ? UpperLetterTable : u"", wStrToLower(UpperLetterTable),
                withDigits ? u"0123456789" : u"");
}

TextView LowerLetterDigitSet() {
  // The static keeps the characters alive behind the returned view.
  static const WideString set = MakeLetterSet(false, true);
  return set;
}

}  // namespace mivo::Utility
