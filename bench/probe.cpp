// Makes one call and exits, so that scripts/bench can count what the call costs.
//   mivo_probe film CUES                     prints a SubRip film
//   mivo_probe convert INPUT FORMAT OUTPUT   converts a file

#include <mivo/mivo.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "film.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  const auto wide = [&words](int i) { return std::filesystem::path(words[i]).u16string(); };
  if (words.size() == 2 && words[0] == "film") {
    std::cout << mivo::bench::MakeFilm(std::stoi(words[1]));
    return 0;
  }
  if (words.size() == 4 && words[0] == "convert") {
    return static_cast<int>(mivoConvertCC(wide(1), wide(2), wide(3)));
  }
  std::cerr << "mivo_probe: unknown command\n";
  return 64;
}
