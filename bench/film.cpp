#include "film.h"

#include <cstdio>
#include <iterator>
#include <random>

namespace mivo::bench {
namespace {

constexpr const char* kWords[] = {
    "the",   "harbour", "was",   "quiet", "and",   "you",     "never", "told",   "me",  "what",
    "we",    "left",    "there", "Nora",  "said,", "tonight", "boats", "return", "a",   "café",
    "don't", "wait",    "for",   "it",    "light", "over",    "water", "again.", "Why", "now?"};

std::string MakeLine(std::minstd_rand& random) {
  std::string line;
  while (line.size() < 28) {
    if (!line.empty()) line += ' ';
    line += kWords[random() % std::size(kWords)];
  }
  return line;
}

std::string Clock(long ms) {
  char text[48];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld,%03ld", ms / 3'600'000, ms / 60'000 % 60,
                ms / 1000 % 60, ms % 1000);
  return text;
}

}  // namespace

std::string MakeFilm(int cueCount) {
  std::minstd_rand random;
  std::string film;
  for (long number = 1; number <= cueCount; ++number) {
    std::string text = MakeLine(random);
    if (number % 2 == 0) text += "\r\n" + MakeLine(random);
    if (number % 10 == 0) text = "<i>" + text + "</i>";
    const long start = number * 3000 + static_cast<long>(random() % 400);
    film += std::to_string(number) + "\r\n" + Clock(start) + " --> " + Clock(start + 2200) + "\r\n";
    film += text + "\r\n\r\n";
  }
  return film;
}

}  // namespace mivo::bench
