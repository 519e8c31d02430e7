/*
 * Makes up SubRip text from two word lists. One default-seeded generator supplies the words and
 * the start times, so the order of the draws fixes every byte: an added or moved draw changes all
 * that follows it.
 */
#include "film.h"

#include <cstdio>
#include <random>
#include <span>

namespace mivo::bench {
namespace {

constexpr const char* kEnglishWords[] = {
    "the",   "harbour", "was",   "quiet", "and",   "you",     "never", "told",   "me",  "what",
    "we",    "left",    "there", "Nora",  "said,", "tonight", "boats", "return", "a",   "café",
    "don't", "wait",    "for",   "it",    "light", "over",    "water", "again.", "Why", "now?"};

constexpr const char* kRussianWords[] = {
    "в",        "гавани", "было", "тихо",     "и",   "ты",    "никогда",  "не",      "говорил",
    "мне",      "что",    "мы",   "оставили", "там", "Нора",  "сказала,", "сегодня", "лодки",
    "вернутся", "кафе",   "жди",  "свет",     "над", "водой", "снова.",   "Почему",  "сейчас?"};

std::string MakeLine(std::minstd_rand& random, Language language) {
  using Words = std::span<const char* const>;
  const bool russian = language == Language::Russian;
  const Words words = russian ? Words(kRussianWords) : Words(kEnglishWords);
  // The limit counts bytes of UTF-8, and the word that reaches it is kept whole, so a line may run
  // over.
  const std::size_t bytes = russian ? 52 : 28;  // a Cyrillic letter takes two
  std::string line;
  while (line.size() < bytes) {
    if (!line.empty()) line += ' ';
    line += words[random() % words.size()];
  }
  return line;
}

std::string Clock(long ms) {
  // Example: 3,723,004 ms becomes 01:02:03,004. Hours are not wrapped at 24.
  char text[48];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld,%03ld", ms / 3'600'000, ms / 60'000 % 60,
                ms / 1000 % 60, ms % 1000);
  return text;
}

}  // namespace

std::string MakeFilm(int cueCount, Language language) {
  std::minstd_rand random;
  std::string film;
  for (long number = 1; number <= cueCount; ++number) {
    std::string text = MakeLine(random, language);
    if (number % 2 == 0) text += "\r\n" + MakeLine(random, language);
    // A multiple of ten is also even, so an italic cue has two lines and one pair of tags around
    // both.
    if (number % 10 == 0) text = "<i>" + text + "</i>";
    // A cue ends at most 399 + 2200 = 2599 ms into its 3000 ms slot, so cues never overlap.
    const long start = number * 3000 + static_cast<long>(random() % 400);
    film += std::to_string(number) + "\r\n" + Clock(start) + " --> " + Clock(start + 2200) + "\r\n";
    film += text + "\r\n\r\n";
  }
  return film;
}

}  // namespace mivo::bench
