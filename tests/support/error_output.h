#pragma once

#include <gtest/gtest.h>

#include <string>

namespace mivo::test {

/// What `action` writes to standard error.
template <typename Action>
std::string ErrorOutputOf(Action action) {
  testing::internal::CaptureStderr();
  action();
  return testing::internal::GetCapturedStderr();
}

}  // namespace mivo::test
