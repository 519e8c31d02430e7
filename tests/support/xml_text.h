#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace mivo::test {

/// The document without the line breaks and indentation before its tags.
inline std::string Unindented(std::string_view xml) {
  std::string flat;
  for (std::size_t at = 0; at < xml.size(); ++at) {
    const std::size_t next = xml[at] == '\n' ? xml.find_first_not_of(' ', at + 1) : at;
    if (next < xml.size() && xml[next] == '<') at = next;
    flat += xml[at];
  }
  return flat;
}

/// Whether the document holds the part, its layout aside.
inline testing::AssertionResult Holds(std::string_view xml, std::string_view part) {
  if (Unindented(xml).find(part) != std::string::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << part << "\nis not in\n" << xml;
}

}  // namespace mivo::test
