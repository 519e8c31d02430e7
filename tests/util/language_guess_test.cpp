/*
 * Checks the guess of a language from the common words in a text, first on short strings and then
 * on whole subtitles, where the hits needed depend on the number of cues. An undecided string
 * gives an empty code, while an undecided subtitle gives English.
 */
#include "util/language_guess.h"

#include <gtest/gtest.h>

#include "core/subtitle_language.h"
#include "support/formats.h"

namespace mivo::Utility {
namespace {

TEST(LanguageGuess, FindsWholeWordsInAnyScript) {
  // Words count only when whole: neither "sand" nor "and_" is a hit for "and", and "этот" is none
  // for "это". Tags and the punctuation of other scripts end a word. Related languages are told
  // apart by further words: "jeg" alone is Danish, two more hits make it Norwegian, and "nešto"
  // turns Serbian into Croatian. A single Arabic word loses to three Hebrew ones. The code for
  // Japanese is "jp" here, not the ISO code "ja".
  const std::pair<TextView, TextView> cases[] = {{u"<i>and</i>", u"en"},
                                                 {u"You youré sand and_", u""},
                                                 {u"jeg", u"da"},
                                                 {u"jeg deg meg", u"no"},
                                                 {u"jeg van", u"nl"},
                                                 {u"¡Hola!", u"es"},
                                                 {u"con pas vous", u"fr"},
                                                 {u"«это»…", u"ru"},
                                                 {u"этот", u""},
                                                 {u"Είναι;", u"el"},
                                                 {u"sam htjeti nešto", u"hr"},
                                                 {u"sam htjeti.", u"sr"},
                                                 {u"لا،", u"ar"},
                                                 {u"لا אולי אולי אולי", u"he"},
                                                 {u"ありがとう", u"jp"},
                                                 {u"我的书", u"zh"}};
  for (const auto& [text, code] : cases) {
    EXPECT_EQ(GuessLanguageCode(text, 0), code) << krStr_wchar_to_UTF8(text);
  }
}

TEST(LanguageGuess, ALongerFilmNeedsMoreHits) {
  // The filler cues hold no words, so they raise the number of cues without adding hits.
  test::Cues cues(28, {0, 0, u"..."});
  cues[0].Text = u"und auch";
  // Two German words are too few among 28 cues, so the default comes back. The third, added below,
  // is enough.
  EXPECT_EQ(GuessSubtitleLanguage(test::MakeSubtitle(cues)), u"en");
  cues[1].Text = u"bin";
  EXPECT_EQ(GuessSubtitleLanguage(test::MakeSubtitle(cues)), u"de");
}

}  // namespace
}  // namespace mivo::Utility
