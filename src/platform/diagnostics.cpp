/*
 * Writes formatted diagnostics to stderr, each as one line of at most 512 bytes, and plain
 * messages to stdout unchanged.
 */
#include "platform/diagnostics.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

namespace mivo {
namespace {

// The line goes out in one write, so that the host's other threads cannot split it.
[[gnu::format(printf, 1, 0)]] void WriteLine(const char* format, std::va_list arguments) {
  std::array<char, 512> line;
  const int wanted = std::vsnprintf(line.data(), line.size(), format, arguments);
  if (wanted < 0) return;
  // vsnprintf reports the full length even when it cuts the text: 600 becomes 511, which leaves
  // the last place for the line break.
  std::size_t length = std::min<std::size_t>(wanted, line.size() - 1);
  while (length > 0 && line[length - 1] == '\n') --length;
  line[length] = '\n';
  std::fwrite(line.data(), 1, length + 1, stderr);
}

}  // namespace

void ErrOut(const char* format, ...) noexcept {
  std::va_list arguments;
  va_start(arguments, format);
  WriteLine(format, arguments);
  va_end(arguments);
}

void ErrFmtOut(DiagnosticLevel /*level*/, const char* format, ...) noexcept {
  std::va_list arguments;
  va_start(arguments, format);
  WriteLine(format, arguments);
  va_end(arguments);
}

void PrintMessage(std::string_view message) noexcept {
  // No line break is added, and the message needs no terminator.
  std::fwrite(message.data(), 1, message.size(), stdout);
}

}  // namespace mivo
