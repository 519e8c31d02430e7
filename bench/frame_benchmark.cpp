/*
 * Registers one benchmark for each entry of FrameCalls, which prepares the inputs outside the
 * timed loop.
 */
#include <benchmark/benchmark.h>

#include "frame_calls.h"

namespace mivo::bench {
namespace {

void Measure(benchmark::State& state, const FrameCall& call) {
  for ([[maybe_unused]] auto iteration : state) {
    if (!call.Run()) state.SkipWithError("failed");
  }
}

// The variable exists for its initializer, which does the registering during static
// initialization.
[[maybe_unused]] const bool kRegistered = [] {
  for (const FrameCall& call : FrameCalls()) {
    benchmark::RegisterBenchmark(call.Name.c_str(), Measure, call);
  }
  return true;
}();

}  // namespace
}  // namespace mivo::bench
