/*
 * Joins the text of the cues into one sample, a line break after each, and has its language
 * guessed.
 */
#include "core/subtitle_language.h"

#include "util/language_guess.h"
#include "util/text.h"

namespace mivo::Utility {

TextView GuessSubtitleLanguage(const Subtitle& subtitle) {
  constexpr int kCuesPerHit = 14;
  WideString text;
  for (const Paragraph& cue : subtitle.Paragraphs) Append(text, cue.Text, u'\n');
  // Whole division: 13 cues give 0, 28 give 2.
  const TextView code = GuessLanguageCode(text, std::ssize(subtitle.Paragraphs) / kCuesPerHit);
  return code.empty() ? u"en" : code;
}

}  // namespace mivo::Utility
