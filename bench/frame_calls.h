#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mivo::bench {

/// A call that a host makes on every frame, with its input prepared.
struct FrameCall {
  std::string Name;
  int InstructionBudget;
  /// Makes the call; false when it fails.
  std::function<bool()> Run;
  int AllocationBudget = 0;
};

std::vector<FrameCall> FrameCalls();

/// False when there is no such call, or when it fails.
bool RepeatFrameCall(const std::string& name, int times);

}  // namespace mivo::bench
