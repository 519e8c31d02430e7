#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/wide_text.h"

namespace mivo {

/// Appends the bytes to `text`, read as the ANSI code page, which here is Windows-1252.
void krStr_ANSI_to_wchar(std::string_view bytes, WideString& text);

/// One byte, read as the ANSI code page.
char16_t AnsiUnit(std::uint8_t byte);

/// A decoder for one character set. Opening is slow; keep it for all the lines of a file.
class Charset {
 public:
  /// The character set of a Windows code page number, if the system has it.
  static std::optional<Charset> OfCodePage(std::uint32_t codePage);

  /// The character set that iconv knows by this name, if any.
  static std::optional<Charset> Named(const char* name);

  /// Appends the decoded bytes to `text`. A byte that does not decode becomes U+FFFD.
  void krStr_CodePage_to_wchar(std::string_view bytes, WideString& text);

  /// Whether this is the ANSI code page, which decodes each byte on its own.
  bool IsAnsi() const { return converter_ == nullptr; }

 private:
  struct IconvCloser {
    void operator()(void* converter) const;
  };

  explicit Charset(void* converter) : converter_(converter) {}

  std::unique_ptr<void, IconvCloser> converter_;  // null for the ANSI code page
};

}  // namespace mivo
