#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace mivo {

/// A row of a table that names the values of a field.
struct CodeName {
  std::uint32_t Code;
  std::string_view Name;
};

constexpr std::string_view NameOf(std::span<const CodeName> names, std::uint32_t code,
                                  std::string_view otherwise = "Unknown") {
  const auto row = std::ranges::find(names, code, &CodeName::Code);
  return row != names.end() ? row->Name : otherwise;
}

constexpr std::string_view YesNo(bool flag) { return flag ? "Yes" : "No"; }

}  // namespace mivo
