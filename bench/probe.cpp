// Makes one call and exits, so that scripts/bench can count what the call costs.
//   mivo_probe formats                       lists the formats
//   mivo_probe film CUES [russian]           prints a SubRip film
//   mivo_probe convert INPUT FORMAT OUTPUT   converts a file
//   mivo_probe frames                        lists the frame calls, each with its budgets
//   mivo_probe frame NAME TIMES              repeats a frame call

#include <mivo/mivo.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "film.h"
#include "frame_calls.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  const auto wide = [&words](int i) { return std::filesystem::path(words[i]).u16string(); };
  if (words.size() == 1 && words[0] == "formats") {
    wchar_t** names = nullptr;
    wchar_t** extensions = nullptr;
    const auto count = static_cast<int>(mivoOutputTypes(names, extensions));
    for (int i = 0; i < count; ++i) std::wcout << names[i] << '\n';
    return static_cast<int>(mivoFreeOutputTypes(names, extensions, count));
  }
  if (words.size() >= 2 && words[0] == "film") {
    using enum mivo::bench::Language;
    std::cout << mivo::bench::MakeFilm(std::stoi(words[1]),
                                       words.back() == "russian" ? Russian : English);
    return 0;
  }
  if (words.size() == 4 && words[0] == "convert") {
    return static_cast<int>(mivoConvertCC(wide(1), wide(2), wide(3)));
  }
  if (words.size() == 1 && words[0] == "frames") {
    for (const auto& call : mivo::bench::FrameCalls()) {
      std::cout << call.Name << ' ' << call.InstructionBudget << ' ' << call.AllocationBudget
                << '\n';
    }
    return 0;
  }
  if (words.size() == 3 && words[0] == "frame") {
    return mivo::bench::RepeatFrameCall(words[1], std::stoi(words[2])) ? 0 : 1;
  }
  std::cerr << "mivo_probe: unknown command\n";
  return 64;
}
