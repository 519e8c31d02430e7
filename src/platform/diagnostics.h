#pragma once

#include <cstdint>
#include <string_view>

namespace mivo {

enum class DiagnosticLevel : std::uint32_t { Warning = 0x80000000, Error = 0xC0000000 };

/// Writes one printf-style line to standard error, without using the heap.
[[gnu::format(printf, 1, 2)]] void ErrOut(const char* format, ...) noexcept;

/// As ErrOut. Standard error has no levels, so the format carries its own "WARNING" or "ERROR".
[[gnu::format(printf, 2, 3)]] void ErrFmtOut(DiagnosticLevel level, const char* format,
                                             ...) noexcept;

/// Writes a message, as it stands, to standard output.
void PrintMessage(std::string_view message) noexcept;

}  // namespace mivo
