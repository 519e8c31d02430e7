#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/byte_view.h"
#include "platform/wide_text.h"

namespace mivo {

/// The characters beyond ASCII of an EBU STL file. Making one is slow; keep it for the whole file.
class EbuCharacterTable {
 public:
  /// The first byte that is neither ASCII nor a control code.
  static constexpr std::uint8_t kFirstCode = 0xA0;

  /// The table that a GSI block's CCT names: Cyrillic, Arabic, Greek or Hebrew for "01" to "04",
  /// and Latin (ISO 6937) for any other.
  explicit EbuCharacterTable(TextView characterCodeTable);

  /// Appends the character's byte, or its diacritic and its letter; "?" when it has no code.
  void Encode(char16_t character, std::string& bytes) const;

  /// Appends the character that the bytes begin with, and gives how many of them it took. A
  /// diacritic that does not go with the next byte is dropped; a byte without meaning is U+FFFD.
  std::size_t Decode(ByteView bytes, WideString& text) const;

  /// Whether the byte is an accent for the letter after it.
  bool IsDiacritic(std::uint8_t byte) const { return latin_ && byte > 0xC0 && byte <= 0xCF; }

 private:
  using Code = std::uint16_t;  // one byte, or two with the first on top

  void Add(Code code, char16_t character);

  bool latin_ = true;
  std::unordered_map<Code, char16_t> characters_;
  std::unordered_map<char16_t, Code> codes_;
};

}  // namespace mivo
