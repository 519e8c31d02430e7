/*
 * Times whole conversions from SubRip to WebVTT through mivoConvertCC, reading and storing of the
 * files included, for films of 1, 1000 and 100,000 cues.
 */
#include <benchmark/benchmark.h>
#include <mivo/mivo.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "film.h"

namespace mivo::bench {
namespace {

namespace fs = std::filesystem;

void SubRipToWebVtt(benchmark::State& state) {
  // The process id keeps runs at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("mivo-bench-" + std::to_string(getpid()));
  fs::create_directory(folder);
  const std::string film = MakeFilm(static_cast<int>(state.range(0)));
  // The unnamed stream dies with this statement, which flushes and closes the file before the
  // first conversion reads it.
  std::ofstream(folder / "film.srt", std::ios::binary) << film;
  const WideString input = (folder / "film.srt").u16string();
  const WideString output = (folder / "out").u16string();
  for ([[maybe_unused]] auto iteration : state) {
    if (mivoConvertCC(input, u"WebVTT", output) != kConverted) state.SkipWithError("failed");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * std::ssize(film));
  fs::remove_all(folder);
}
BENCHMARK(SubRipToWebVtt)->Arg(1)->Arg(1000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mivo::bench
