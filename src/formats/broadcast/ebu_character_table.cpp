/*
 * Translates between Unicode and the one-byte or two-byte codes of EBU text. The constructor picks
 * a mode from the CCT: the Latin table, which is built at compile time, or a pair of maps filled
 * from a named charset. In Latin, accents stand before their letter, the reverse of Unicode's
 * combining marks, so Encode takes back a written letter and Decode looks one byte ahead. Both
 * directions draw on the same accent lists and the same exceptions to them, so a change there
 * affects reading and writing alike.
 */
#include "formats/broadcast/ebu_character_table.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "platform/charset.h"
#include "util/plain_equivalents.h"

namespace mivo {
namespace {

using Code = std::uint16_t;  // one byte, or an accent with its letter below it

// The accent is the high byte: 0xC2 with "e", 0x65, gives 0xC265.
constexpr Code Pair(std::uint8_t accent, char16_t letter) {
  return static_cast<Code>(accent << 8 | letter);
}

// Code table 00 from 0xA0 on, as ISO 6937 has it, with U+FFFD where it has no character. 0xC1 to
// 0xCF are accents, which stand before their letter.
constexpr TextView kLatinFromA0 =
    u"\u00A0¡¢£$¥#§¤‘“«←↑→↓"
    u"°±²³×µ¶·÷’”»¼½¾¿"
    u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
    u"\uFFFD"
    u"―¹®©™♪¬¦\uFFFD\uFFFD\uFFFD\uFFFD⅛⅜⅝⅞"
    u"\u2126ÆĐªĦ\uFFFDĲĿŁØŒºÞŦŊŉ"
    u"ĸæđðħıĳŀłøœßþŧŋ\u00AD";
// Decode indexes the table by byte without a check of its own, so each byte up to 0xFF needs an
// entry, U+FFFD included.
static_assert(kLatinFromA0.size() == 0x100 - EbuCharacterTable::kFirstCode);

// One accent byte and what it makes of a letter. Bases and Letters run in parallel, so an
// insertion in one needs its partner at the same place in the other.
struct Accent {
  std::uint8_t Byte;
  char16_t Mark;   // Unicode's combining mark
  char16_t Alone;  // the accent over a blank
  TextView Bases;
  TextView Letters;  // Unicode's composition of each base with the mark

  // For 0xC8, "u" gives "ü". A letter without a composed form, such as "q", gives nothing, and the
  // callers then keep letter and accent apart.
  constexpr std::optional<char16_t> On(char16_t base) const {
    const std::size_t at = Bases.find(base);
    return at == TextView::npos ? std::nullopt : std::optional(Letters[at]);
  }
};

// Every letter of ASCII that Unicode composes with one of the accents. 0xC9 and 0xCC, accents of
// older editions, are dropped.
constexpr Accent kAccents[] = {
    {0xC1, u'\u0300', u'`', u"AEINOUWYaeinouwy", u"ÀÈÌǸÒÙẀỲàèìǹòùẁỳ"},
    {0xC2, u'\u0301', u'´', u"ACEGIKLMNOPRSUWYZacegiklmnoprsuwyz",
     u"ÁĆÉǴÍḰĹḾŃÓṔŔŚÚẂÝŹáćéǵíḱĺḿńóṕŕśúẃýź"},
    {0xC3, u'\u0302', u'^', u"ACEGHIJOSUWYZaceghijosuwyz", u"ÂĈÊĜĤÎĴÔŜÛŴŶẐâĉêĝĥîĵôŝûŵŷẑ"},
    {0xC4, u'\u0303', u'~', u"AEINOUVYaeinouvy", u"ÃẼĨÑÕŨṼỸãẽĩñõũṽỹ"},
    {0xC5, u'\u0304', u'¯', u"AEGIOUYaegiouy", u"ĀĒḠĪŌŪȲāēḡīōūȳ"},
    {0xC6, u'\u0306', u'˘', u"AEGIOUaegiou", u"ĂĔĞĬŎŬăĕğĭŏŭ"},
    {0xC7, u'\u0307', u'˙', u"ABCDEFGHIMNOPRSTWXYZabcdefghmnoprstwxyz",
     u"ȦḂĊḊĖḞĠḢİṀṄȮṖṘṠṪẆẊẎŻȧḃċḋėḟġḣṁṅȯṗṙṡṫẇẋẏż"},
    {0xC8, u'\u0308', u'¨', u"AEHIOUWXYaehiotuwxy", u"ÄËḦÏÖÜẄẌŸäëḧïöẗüẅẍÿ"},
    {0xCA, u'\u030A', u'˚', u"AUauwy", u"ÅŮåůẘẙ"},
    {0xCB, u'\u0327', u'¸', u"CDEGHKLNRSTcdeghklnrst", u"ÇḐȨĢḨĶĻŅŖŞŢçḑȩģḩķļņŗşţ"},
    {0xCD, u'\u030B', u'˝', u"OUou", u"ŐŰőű"},
    {0xCE, u'\u0328', u'˛', u"AEIOUaeiou", u"ĄĘĮǪŲąęįǫų"},
    {0xCF, u'\u030C', u'ˇ', u"ACDEGHIKLNORSTUZacdeghijklnorstuz",
     u"ǍČĎĚǦȞǏǨĽŇǑŘŠŤǓŽǎčďěǧȟǐǰǩľňǒřšťǔž"},
};
// This catches a missing partner, but not two letters in the wrong order.
static_assert(std::ranges::all_of(kAccents, [](const Accent& accent) {
  return accent.Bases.size() == accent.Letters.size();
}));

// A character and its code, searched by Character for writing and by Bytes for reading.
struct CodedCharacter {
  char16_t Character;
  Code Bytes;
};

// ISO 6937 draws the cedilla of "ģ" above the letter, and codes it with the acute accent.
constexpr CodedCharacter kUncomposedPairs[] = {{u'ģ', Pair(0xC2, u'g')}};

// Characters that the table lacks, written as the one that it has for them.
constexpr CodedCharacter kNearestCodes[] = {{u'—', 0xD0}, {u'Ð', 0xE2}};

// Must be asked before Accent::On, which would make "ǵ" of 0xC2 and "g", where this gives "ģ".
constexpr std::optional<char16_t> UncomposedPair(Code pair) {
  const auto* found = std::ranges::find(kUncomposedPairs, pair, &CodedCharacter::Bytes);
  return found == std::end(kUncomposedPairs) ? std::nullopt : std::optional(found->Character);
}

// For reading. Null for a byte without an entry, which includes the dropped accents 0xC9 and 0xCC.
constexpr const Accent* AccentOf(std::uint8_t byte) {
  const auto* found = std::ranges::find(kAccents, byte, &Accent::Byte);
  return found == std::end(kAccents) ? nullptr : found;
}

// For writing, where the accent arrives as a combining mark after its letter.
constexpr const Accent* AccentWithMark(char16_t mark) {
  const auto* found = std::ranges::find(kAccents, mark, &Accent::Mark);
  return found == std::end(kAccents) ? nullptr : found;
}

// The code of every character beyond ASCII, sorted by character. Where two codes give one
// character, the first that the table lists is written.
struct LatinCodes {
  // An upper bound that counts every candidate, with one more per accent for its form over a
  // blank. Skipped and duplicate characters leave Size below it.
  static constexpr std::size_t kCapacity = [] {
    std::size_t count =
        kLatinFromA0.size() + std::size(kUncomposedPairs) + std::size(kNearestCodes);
    for (const Accent& accent : kAccents) count += 1 + accent.Letters.size();
    return count;
  }();

  std::array<CodedCharacter, kCapacity> Entries{};
  std::size_t Size = 0;

  // The unused entries at the end are zero and would break the sorted order that the binary search
  // needs.
  constexpr std::span<const CodedCharacter> View() const { return std::span(Entries).first(Size); }
};

// Collects every candidate in order of preference, sorts them and keeps the first for each
// character. The order of the add calls is therefore part of the result: the plain table, the
// exceptions, the accents, then the nearest codes.
consteval LatinCodes SortedLatinCodes() {
  struct Listed {
    CodedCharacter Entry;
    // std::sort does not keep equal elements in order, so the place in the list is stored to
    // settle ties.
    std::size_t Order;
  };
  std::array<Listed, LatinCodes::kCapacity> listed{};
  std::size_t count = 0;
  const auto add = [&](char16_t character, Code bytes) {
    // Characters below 0xA0 are written as they are, which covers accents that ASCII has, such as
    // "^". U+FFFD only marks a gap in the table.
    if (character < EbuCharacterTable::kFirstCode || character == kReplacementCharacter) return;
    listed[count] = {{character, bytes}, count};
    ++count;
  };
  for (std::size_t i = 0; i < kLatinFromA0.size(); ++i) {
    add(kLatinFromA0[i], static_cast<Code>(EbuCharacterTable::kFirstCode + i));
  }
  for (const auto& [character, bytes] : kUncomposedPairs) add(character, bytes);
  for (const Accent& accent : kAccents) {
    add(accent.Alone, Pair(accent.Byte, u' '));
    for (std::size_t i = 0; i < accent.Bases.size(); ++i) {
      const Code pair = Pair(accent.Byte, accent.Bases[i]);
      // Without this test "ǵ" would be written as 0xC267, which reads back as "ģ".
      if (!UncomposedPair(pair)) add(accent.Letters[i], pair);
    }
  }
  for (const auto& [character, bytes] : kNearestCodes) add(character, bytes);
  std::sort(listed.begin(), listed.begin() + static_cast<std::ptrdiff_t>(count),
            [](const Listed& a, const Listed& b) {
              return a.Entry.Character != b.Entry.Character ? a.Entry.Character < b.Entry.Character
                                                            : a.Order < b.Order;
            });
  LatinCodes codes;
  for (std::size_t i = 0; i < count; ++i) {
    // "ģ" is listed with 0xC267 and, through the cedilla, with 0xCB67; the former was added first
    // and stays.
    if (i == 0 || listed[i].Entry.Character != listed[i - 1].Entry.Character) {
      codes.Entries[codes.Size++] = listed[i].Entry;
    }
  }
  return codes;
}

constexpr LatinCodes kLatinCodes = SortedLatinCodes();

std::optional<Code> LatinCodeOf(char16_t character) {
  const std::span<const CodedCharacter> codes = kLatinCodes.View();
  const auto found = std::ranges::lower_bound(codes, character, {}, &CodedCharacter::Character);
  // lower_bound gives the next greater character when there is no match, so the entry found has to
  // be compared.
  return found != codes.end() && found->Character == character ? std::optional(found->Bytes)
                                                               : std::nullopt;
}

void AppendCode(std::string& bytes, std::optional<Code> code) {
  if (!code) {
    bytes += '?';
    return;
  }
  // Only a pair has a high byte. 0xC265 is written as 0xC2, then 0x65.
  if (*code > 0xFF) bytes += static_cast<char>(*code >> 8);
  bytes += static_cast<char>(*code);
}

// A letter and the accent that follows it in Unicode.
void AppendAccented(std::string& bytes, const Accent& accent, char16_t letter) {
  if (const std::optional<char16_t> composed = accent.On(letter)) {
    // Looking up the composed letter gives both spellings the same bytes: "g" with a combining
    // cedilla becomes 0xC267, just as "ģ" does.
    AppendCode(bytes, LatinCodeOf(*composed));
  } else {
    // No single character exists, so the pair is built here: "q" with an acute accent gives 0xC2,
    // then "q".
    bytes += static_cast<char>(accent.Byte);
    bytes += static_cast<char>(letter);
  }
}

// Gives the number of bytes used, by which the caller has to advance.
std::size_t DecodeAccented(const Accent& accent, char16_t next, WideString& text) {
  if (next == u' ') {
    text += accent.Alone;
  } else if (!IsLetter(next)) {
    // Only the accent is used up, so the next byte is still decoded for itself.
    return 1;  // an accent on nothing
  } else if (const auto letter = UncomposedPair(Pair(accent.Byte, next))) {
    text += *letter;
  } else if (const auto composed = accent.On(next)) {
    text += *composed;
  } else {
    // Unicode wants the mark after the letter, the reverse of the bytes.
    text += next;
    text += accent.Mark;
  }
  return 2;
}

struct NamedTable {
  TextView Cct;
  const char* Charset;
};

constexpr NamedTable kOtherScripts[] = {
    {u"01", "ISO-8859-5"}, {u"02", "ISO-8859-6"}, {u"03", "ISO-8859-7"}, {u"04", "ISO-8859-8"}};

}  // namespace

EbuCharacterTable::EbuCharacterTable(TextView characterCodeTable) {
  const auto* other = std::ranges::find(kOtherScripts, characterCodeTable, &NamedTable::Cct);
  // Any code that is not listed, an empty one included, is read as Latin.
  latin_ = other == std::end(kOtherScripts);
  std::optional<Charset> charset = latin_ ? std::nullopt : Charset::Named(other->Charset);
  // If the charset cannot be had, both maps stay empty and latin_ stays false: Decode then gives
  // replacement characters, and Encode falls back to plain equivalents or "?".
  if (!charset) return;
  for (unsigned byte = kFirstCode; byte <= 0xFF; ++byte) {
    WideString text;
    charset->krStr_CodePage_to_wchar(std::string(1, static_cast<char>(byte)), text);
    // A byte that does not decode to exactly one known character gets no entry in either map.
    if (text.size() != 1 || text[0] == kReplacementCharacter) continue;
    characters_.emplace(byte, text[0]);
    // emplace keeps an existing entry, so of two bytes with one character the lower is written.
    codes_.emplace(text[0], byte);
  }
}

void EbuCharacterTable::Encode(TextView text, std::string& bytes) const {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    const char16_t previous = i == 0 ? u'\0' : text[i - 1];
    if (unit < kFirstCode) {
      bytes += static_cast<char>(unit);
    } else if (IsLowSurrogate(unit) && IsHighSurrogate(previous)) {
      // one "?" for the pair
    } else if (const Accent* accent =
                   latin_ && IsLetter(previous) ? AccentWithMark(unit) : nullptr) {
      // The letter went out on the previous turn, but the accent has to precede it, so its byte is
      // taken back and written again after the accent.
      bytes.pop_back();
      AppendAccented(bytes, *accent, previous);
    } else if (const std::optional<Code> code = CodeOf(unit)) {
      AppendCode(bytes, code);
    } else if (const TextView plain = Utility::PlainEquivalentOf(unit); !plain.empty()) {
      // The equivalent goes through the same steps, so its own characters may be coded, replaced
      // or turned into "?" in their turn.
      Encode(plain, bytes);
    } else {
      AppendCode(bytes, std::nullopt);
    }
  }
}

std::optional<std::uint16_t> EbuCharacterTable::CodeOf(char16_t character) const {
  if (latin_) return LatinCodeOf(character);
  const auto found = codes_.find(character);
  return found == codes_.end() ? std::nullopt : std::optional<Code>(found->second);
}

// Gives the number of bytes used: 2 at most, and always 1 outside Latin. The bytes must not be
// empty, and in Latin the first must be 0xA0 or above, since it indexes the table.
std::size_t EbuCharacterTable::Decode(ByteView bytes, WideString& text) const {
  const std::uint8_t first = bytes[0];
  if (!latin_) {
    const auto found = characters_.find(first);
    text += found == characters_.end() ? kReplacementCharacter : found->second;
    return 1;
  }
  if (const Accent* accent = AccentOf(first)) return DecodeAccented(*accent, bytes[1], text);
  // A diacritic that AccentOf does not know adds no text, and its letter follows as a plain one.
  if (!IsDiacritic(first)) text += kLatinFromA0[first - kFirstCode];
  return 1;
}

}  // namespace mivo
