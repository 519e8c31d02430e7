#include "util/misread_text.h"

namespace mivo::Utility {

TextView StripByteOrderMark(TextView text) {
  for (const TextView mark : {u"\xEF\xBB\xBF", u"\xFF\xFE"}) {
    if (text.starts_with(mark)) return text.substr(mark.size());
  }
  return text;
}

WideString FoldLatin1Utf8Pairs(TextView text) {
  WideString folded;
  folded.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char16_t unit = text[at];
    // Only a trail byte makes a pair; the "Ã" of "SÃO" is a letter in its own right.
    const bool pair = (unit == 0xC2 || unit == 0xC3) && at + 1 < text.size() &&
                      text[at + 1] >= 0x80 && text[at + 1] <= 0xBF;
    folded += pair ? static_cast<char16_t>((unit & 0x03) << 6 | (text[++at] & 0x3F)) : unit;
  }
  return folded;
}

}  // namespace mivo::Utility
