#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace mivo::test {

/// Whether xmllint, a parser that shares no code with ours, accepts the document without a word.
testing::AssertionResult IsWellFormedXml(std::string_view document);

/// The published schema at that path below the schema folder that lies beside this checkout
/// (`../shared/schemas`), or nothing where the folder or the file is missing. Tests skip then.
std::optional<std::filesystem::path> FindSchema(std::string_view relative_path);

/// Whether xmllint finds the document valid to the schema, without a word of complaint.
testing::AssertionResult IsValidToSchema(std::string_view document,
                                         const std::filesystem::path& schema);

}  // namespace mivo::test
