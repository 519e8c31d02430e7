/*
 * Two-way translation between UTF-16 text and CEA-608 byte pairs, with the glyph tables as the one
 * source for both directions. Writing goes from a character through a hash table built at compile
 * time, while reading works back from a code to an index in the same tables, so the two cannot
 * drift apart. Colours and rows are likewise encoded and decoded by their positions in shared
 * arrays. Control words are decoded apart from characters: a word that holds a character yields
 * nothing there, which lets the caller try it as text. Nothing here keeps state between calls.
 */
#include "formats/broadcast/scc_codes.h"

#include <algorithm>
#include <array>

namespace mivo::Scc {
namespace {

// Each set of characters is in the order of its codes.
constexpr unsigned kFirstStandard = 0x20;
constexpr TextView kStandard =
    u" !\"#$%&'()á+,-./0123456789:;<=>?"
    u"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[é]íó"
    u"úabcdefghijklmnopqrstuvwxyzç÷Ññ■";

constexpr unsigned kMidRowOrSpecial = 0x11;  // the first byte of both
constexpr unsigned kFirstSpecial = 0x30;
constexpr TextView kSpecial = u"®°½¿™¢£♪à\u00A0èâêîôû";

// Two sets of 32, with the first bytes 0x12 and 0x13.
constexpr unsigned kFirstExtendedSet = 0x12;
constexpr unsigned kFirstExtended = 0x20;
constexpr unsigned kExtendedSetSize = 32;
constexpr TextView kExtended =
    u"ÁÉÓÚÜü‘¡*’—©℠•“”ÀÂÇÈÊËëÎÏïÔÙùÛ«»"
    u"ÃãÍÌìÒòÕõ{}\\^_|~ÄäÖöß¥¤¦ÅåØø┌┐└┘";
constexpr TextView kExtendedFallbacks =
    u"AEOUUu'!x'-cso\"\"AACEEEeIIiOUuU<>"
    u"AaIIiOoOo()/'-l-AaOosY$lAaOoFTLJ";

// Other characters that look like one of the glyphs, and are sent by its code.
constexpr TextView kLookAlikes = u"Ⓒ￥┏┓┗┛";
constexpr TextView kLookedLike = u"©¥┌┐└┘";

// The tables are indexed straight from code arithmetic and paired by position, so a character
// added or lost would shift the codes after it or read past an end.
static_assert(kStandard.size() == 96 && kSpecial.size() == 16 && kExtended.size() == 64 &&
              kExtendedFallbacks.size() == 64 && kLookAlikes.size() == kLookedLike.size());

// In the order of the mid-row and the preamble codes, each of which has an underlined twin.
constexpr Color kColors[] = {Color::White, Color::Green,  Color::Blue,   Color::Cyan,
                             Color::Red,   Color::Yellow, Color::Magenta};

// A preamble address code's first byte, less 0x10, names a row; its second may add one.
constexpr int kUpperRows[] = {11, 1, 3, 12, 14, 5, 7, 9};
constexpr unsigned kFirstControl = 0x10;
constexpr unsigned kPreamble = 0x40;
constexpr unsigned kLowerRow = 0x20;
constexpr unsigned kIndent = 0x10;

// Index 32, the first of the second set, gives the byte 0xC1 ("A" with parity) and the word
// 0x1320.
constexpr CharacterCode ExtendedCode(unsigned index) {
  return {WithParity(kExtendedFallbacks[index]),
          MakeWord(kFirstExtendedSet + index / kExtendedSetSize,
                   kFirstExtended + index % kExtendedSetSize)};
}

struct Slot {
  char16_t Character = 0;
  CharacterCode Code{WithParity(u' ')};
};

// Modulo this number, no two characters of the three sets and the look-alikes are the same.
constexpr std::size_t kSlotCount = 379;

// A character that stands in two places is sent by the first.
constexpr auto kCodesByCharacter = [] {
  std::array<Slot, kSlotCount> slots{};
  const auto add = [&slots](char16_t character, CharacterCode code) {
    // The first character to claim a slot keeps it. Zero marks a free slot, and a free slot's code
    // is the space.
    if (Slot& slot = slots[character % kSlotCount]; slot.Character == 0) slot = {character, code};
  };
  for (unsigned i = 0; i < kStandard.size(); ++i) {
    add(kStandard[i], {WithParity(kFirstStandard + i)});
  }
  for (unsigned i = 0; i < kSpecial.size(); ++i) {
    add(kSpecial[i], {0, MakeWord(kMidRowOrSpecial, kFirstSpecial + i)});
  }
  for (unsigned i = 0; i < kExtended.size(); ++i) add(kExtended[i], ExtendedCode(i));
  for (unsigned i = 0; i < kLookAlikes.size(); ++i) {
    // This loop has to come last: it copies codes from slots that the sets before it fill, and a
    // slot still free would give the code of the space.
    add(kLookAlikes[i], slots[kLookedLike[i] % kSlotCount].Code);
  }
  return slots;
}();

// A character that lost its slot to a different one is not found here, so a new glyph that
// collides stops the build until kSlotCount is changed.
constexpr bool HaveSlots(TextView characters) {
  return std::ranges::all_of(characters, [](char16_t character) {
    return kCodesByCharacter[character % kSlotCount].Character == character;
  });
}
static_assert(HaveSlots(kStandard) && HaveSlots(kSpecial) && HaveSlots(kExtended) &&
              HaveSlots(kLookAlikes));

char16_t SpecialCharacter(unsigned word) {
  // The subtraction is unsigned: a byte below 0x30 wraps to a huge index, and the one upper bound
  // rejects it too.
  const unsigned index = (word & 0x7F) - kFirstSpecial;
  if ((word >> 8 & 0x7F) != kMidRowOrSpecial || index >= kSpecial.size()) return 0;
  const Word proper = MakeWord(kMidRowOrSpecial, kFirstSpecial + index);
  // Only the second byte has to lack its parity bit; the first may have it or not. 0x1139 is left
  // out because it is the transparent space, which a reader handles as a command and not as a
  // glyph.
  const bool readWithoutParity = (word & 0x80) == 0 && proper != kTransparentSpace;
  return word == proper || readWithoutParity ? kSpecial[index] : u'\0';
}

char16_t ExtendedCharacter(unsigned word, std::optional<unsigned> fallback = std::nullopt) {
  const unsigned set = (word >> 8 & 0x7F) - kFirstExtendedSet;
  const unsigned place = (word & 0x7F) - kFirstExtended;
  if (set > 1 || place >= kExtendedSetSize) return 0;
  const unsigned index = set * kExtendedSetSize + place;
  const CharacterCode code = ExtendedCode(index);
  // Both parity bits must be right, and so must the fallback byte when one is given: "c19220" is
  // "Á", but "c29220" is nothing.
  return code.Pair == word && fallback.value_or(code.Byte) == code.Byte ? kExtended[index] : u'\0';
}

// The low four bits of a mid-row or a preamble code: a colour or italics, and underlining.
ControlCodeInfo DecodeAttributes(unsigned bits) {
  const bool underlined = bits % 2 == 1;
  // Seven colours take the values 0 to 13, so 14 and 15 are left for italics, which name no
  // colour: 5 is underlined blue and 14 plain italics.
  if (bits / 2 == std::size(kColors)) {
    return {Color::Empty, underlined ? TextStyle::ItalicUnderlined : TextStyle::Italic};
  }
  return {kColors[bits / 2], underlined ? TextStyle::Underlined : TextStyle::Plain};
}

ControlCodeInfo DecodePreamble(unsigned first, unsigned second, CaptionMode mode) {
  constexpr int kColumnsAnIndentStep = 4;
  const bool indents = (second & kIndent) != 0;
  // With an indent, bits 1 to 3 hold the column and not a colour, so only the underline bit is
  // passed on and the colour comes out white. 0x56 puts the cursor at column 12.
  ControlCodeInfo info = DecodeAttributes(second & (indents ? 0x01 : 0x0F));
  if (info.ForegroundColor == Color::Empty) info.ForegroundColor = Color::White;
  if (indents) info.Column = static_cast<int>(second & 0x0E) / 2 * kColumnsAnIndentStep;
  // A roll-up window needs room for its rows above the one that is addressed.
  info.Row = std::max(kUpperRows[first - kFirstControl] + ((second & kLowerRow) != 0 ? 1 : 0),
                      static_cast<int>(mode));
  return info;
}

}  // namespace

CharacterCode TextToCode(char16_t character) {
  return HasCode(character) ? kCodesByCharacter[character % kSlotCount].Code : Slot().Code;
}

bool HasCode(char16_t character) {
  return kCodesByCharacter[character % kSlotCount].Character == character;
}

char16_t CodeToText(TextView digits) {
  unsigned code = 0;
  for (const char16_t digit : digits) {
    const int value = HexDigitValue(digit);
    if (value < 0) return 0;
    code = code << 4 | value;
  }
  switch (digits.size()) {
    case 2:
      return (code & 0x7F) >= kFirstStandard ? kStandard[(code & 0x7F) - kFirstStandard] : u'\0';
    case 4:
      // At most one of the two is not 0, since their first bytes differ, so the larger is the
      // character found.
      return std::max(SpecialCharacter(code), ExtendedCharacter(code));
    case 6:
      return ExtendedCharacter(code & 0xFFFF, code >> 16);
    default:
      return 0;
  }
}

Word ColorToMidRowCode(Color color) {
  const auto* found = std::ranges::find(kColors, color);
  if (found == std::end(kColors)) return kMidRowWhite;
  // Colours are two codes apart because the odd ones are underlined: cyan, at index 3, gives 0x26
  // and so the word 0x9126.
  return MakeWord(kMidRowOrSpecial, 0x20 + 2 * static_cast<unsigned>(found - kColors));
}

Word PreambleCode(int row, int indent) {
  // A row that is not in the table is sent as the one above it plus the lower-row bit. Row 15 at
  // indent 0 goes by row 14, at index 4, and becomes 0x9470.
  const bool lower = std::ranges::count(kUpperRows, row) == 0;
  const auto* upper = std::ranges::find(kUpperRows, lower ? row - 1 : row);
  return MakeWord(kFirstControl + static_cast<unsigned>(upper - kUpperRows),
                  kPreamble + (lower ? kLowerRow : 0) + kIndent + indent / 2);
}

std::optional<ControlCodeInfo> DecodeControlCode(Word word, CaptionMode mode) {
  constexpr unsigned kChannel2 = 0x08;
  constexpr unsigned kBlack = 0x172E;
  constexpr unsigned kBlackUnderlined = 0x172F;
  const unsigned first = word >> 8 & 0x7F & ~kChannel2;
  const unsigned second = word & 0x7F;
  // Unsigned again, so first bytes below 0x10 fail as well; they belong to pairs of standard
  // characters.
  if (first - kFirstControl >= std::size(kUpperRows)) return std::nullopt;
  // Preambles go first, as they share their first bytes with the mid-row codes and the extended
  // characters. The tests below can then take the second byte to be under 0x40.
  if (second >= kPreamble) return DecodePreamble(first, second, mode);
  if (first == kMidRowOrSpecial && second >= kFirstSpecial) return std::nullopt;
  if (first == kMidRowOrSpecial && second >= 0x20) {
    ControlCodeInfo info = DecodeAttributes(second & 0x0F);
    info.TakesCell = true;
    return info;
  }
  if (first - kFirstExtendedSet <= 1 && second >= kFirstExtended) return std::nullopt;
  const unsigned code = first << 8 | second;
  if (code == kBlack) return ControlCodeInfo{Color::Black};
  if (code == kBlackUnderlined) return ControlCodeInfo{Color::Black, TextStyle::Underlined};
  // Still a control word, though one that sets no colour or row. Returning nothing instead would
  // have the caller look for a character in it.
  return ControlCodeInfo();
}

}  // namespace mivo::Scc
