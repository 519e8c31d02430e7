#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/byte_view.h"
#include "platform/wide_text.h"

namespace mivo {

/// The characters beyond ASCII of an EBU STL file. Making one for a script other than Latin is
/// slow; keep it for the whole file.
class EbuCharacterTable {
 public:
  /// The first byte that is neither ASCII nor a control code.
  static constexpr std::uint8_t kFirstCode = 0xA0;

  /// The table that a GSI block's CCT names: Cyrillic, Arabic, Greek or Hebrew for "01" to "04",
  /// and Latin (ISO 6937) for any other.
  explicit EbuCharacterTable(TextView characterCodeTable);

  /// Appends the bytes of the text. A unit below `kFirstCode` is the byte of the same value. In
  /// Latin, a letter with an accent, precomposed or followed by its combining mark, is the accent
  /// and the letter. A character that the table lacks is written in plain characters where it has
  /// such an equivalent ("…" as "...", "€" as "EUR"), and else as "?".
  void Encode(TextView text, std::string& bytes) const;

  /// Appends the character that the bytes begin with, from `kFirstCode` on, and gives how many of
  /// them it took. In Latin, an accent before a letter gives the accented letter, precomposed where
  /// Unicode has it and else the letter and its combining mark; before a blank it gives the accent
  /// on its own; before anything else it is dropped. A byte without meaning is U+FFFD.
  std::size_t Decode(ByteView bytes, WideString& text) const;

  /// Whether the byte is an accent for the letter after it.
  bool IsDiacritic(std::uint8_t byte) const { return latin_ && byte > 0xC0 && byte <= 0xCF; }

 private:
  /// The byte, or the accent and its letter, of a character beyond ASCII; nothing when it has none.
  std::optional<std::uint16_t> CodeOf(char16_t character) const;

  bool latin_ = true;
  // The other scripts, taken from the system's character sets.
  std::unordered_map<std::uint8_t, char16_t> characters_;
  std::unordered_map<char16_t, std::uint8_t> codes_;
};

}  // namespace mivo
