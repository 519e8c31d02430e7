#pragma once

#include <bit>
#include <cstdint>
#include <optional>

#include "platform/wide_text.h"
#include "util/color.h"

// The vocabulary of CEA-608, channel 1. A word is a byte pair, each byte with its parity bit.

namespace mivo::Scc {

using Word = std::uint16_t;

inline constexpr Word kResumeCaptionLoading = 0x9420;
inline constexpr Word kRollUp2 = 0x9425;
inline constexpr Word kRollUp3 = 0x9426;
inline constexpr Word kRollUp4 = 0x94A7;
inline constexpr Word kResumeDirectCaptioning = 0x9429;
inline constexpr Word kEraseDisplayedMemory = 0x942C;
inline constexpr Word kBackspace = 0x94A1;
inline constexpr Word kDeleteToEndOfRow = 0x94A4;
inline constexpr Word kCarriageReturn = 0x94AD;
inline constexpr Word kEraseNonDisplayedMemory = 0x94AE;
inline constexpr Word kEndOfCaption = 0x942F;
inline constexpr Word kMidRowWhite = 0x9120;  ///< which also ends italics
inline constexpr Word kMidRowItalics = 0x91AE;
inline constexpr Word kTransparentSpace = 0x91B9;
inline constexpr std::uint8_t kFiller = 0x80;

inline constexpr int kBottomRow = 15;
inline constexpr std::size_t kColumns = 32;

/// The seven-bit value with the top bit that gives it odd parity.
constexpr std::uint8_t WithParity(unsigned value) {
  return static_cast<std::uint8_t>(std::popcount(value) % 2 == 1 ? value : value | 0x80);
}

constexpr Word MakeWord(unsigned first, unsigned second) {
  return static_cast<Word>(WithParity(first) << 8 | WithParity(second));
}

/// How a character is sent. A standard one is a byte and a special one a word. An extended one is
/// both: its word replaces the byte, which is all that older decoders show.
struct CharacterCode {
  std::uint8_t Byte = 0;
  Word Pair = 0;
};

/// The code of a character; that of the space when it has none.
CharacterCode TextToCode(char16_t character);

/// Whether the character has a code of its own, or that of a character that looks the same.
bool HasCode(char16_t character);

/// The character of a byte, of a word, or of the three bytes of an extended character, given in
/// hexadecimal digits. 0 when they are the code of none. A byte is read without its parity bit,
/// which many files get wrong; a word needs the right one, but for the parity-free forms of most
/// special characters.
char16_t CodeToText(TextView digits);

/// The mid-row code of the colour; that of white when it has none.
Word ColorToMidRowCode(Color color);

/// The preamble address code for white text at a row, 1 to 15, and an indent, a multiple of 4.
Word PreambleCode(int row, int indent);

/// The code that moves the cursor 1 to 3 columns to the right.
constexpr Word TabOffsetCode(int columns) { return MakeWord(0x17, 0x20 + columns); }

/// A roll-up mode has the number of its rows as its value.
enum class CaptionMode { PopOn, PaintOn, RollUp2, RollUp3, RollUp4 };

enum class TextStyle { Italic = 1, Plain = 2, Underlined = 4, ItalicUnderlined = 5 };

/// What a control word sets.
struct ControlCodeInfo {
  Color ForegroundColor = Color::Empty;
  TextStyle Style = TextStyle::Plain;
  int Row = -1;            ///< 1 to 15 for a preamble address code
  int Column = 0;          ///< where a preamble address code puts the cursor, 0 to 28
  bool TakesCell = false;  ///< a mid-row code, which shows as a blank
};

/// Nothing for a word that holds characters. Parity and the channel are not looked at.
std::optional<ControlCodeInfo> DecodeControlCode(Word word, CaptionMode mode);

}  // namespace mivo::Scc
