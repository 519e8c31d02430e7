#pragma once

#include <gtest/gtest.h>

#include <string_view>

namespace mivo::test {

/// Whether xmllint, a parser that shares no code with ours, accepts the document without a word.
testing::AssertionResult IsWellFormedXml(std::string_view document);

}  // namespace mivo::test
