#include "formats/broadcast/ebu_character_table.h"

#include <algorithm>

#include "platform/charset.h"

namespace mivo {
namespace {

struct Diacritic {
  std::uint8_t Byte;
  std::string_view Bases;
  TextView Letters;
};

// Not every pair is the plain composition: acute with "g" is "ģ", and dot above with "i" is read
// as "ı".
constexpr Diacritic DiacriticLetters[] = {
    {0xC1, "AEIOUaeiou", u"ÀÈÌÒÙàèìòù"},
    {0xC2, "ACEILNORSUYZacegilnorsuyz", u"ÁĆÉÍĹŃÓŔŚÚÝŹáćéģíĺńóŕśúýź"},
    {0xC3, "ACEGHIJOSUWYaceghijosuwy", u"ÂĈÊĜĤÎĴÔŜÛŴŶâĉêĝĥîĵôŝûŵŷ"},
    {0xC4, "AINOUainou", u"ÃĨÑÕŨãĩñõũ"},
    {0xC5, "AEIOUaeiou", u"ĀĒĪŌŪāēīōū"},
    {0xC6, "AGUagu", u"ĂĞŬăğŭ"},
    {0xC7, "CEGIZcegiz", u"ĊĖĠİŻċėġıż"},
    {0xC8, "AEIOUYaeiouy", u"ÄËÏÖÜŸäëïöüÿ"},
    {0xCA, "AUau", u"ÅŮåů"},
    {0xCB, "CGKLNRSTcklnrst", u"ÇĢĶĻŅŖŞŢçķļņŗşţ"},
    {0xCD, "OUou", u"ŐŰőű"},
    {0xCE, "AEIUaeiu", u"ĄĘĮŲąęįų"},
    {0xCF, "CDELNRSTZcdelnrstz", u"ČĎĚĽŇŘŠŤŽčďěľňřšťž"},
};
static_assert(std::ranges::all_of(DiacriticLetters, [](const Diacritic& row) {
  return row.Bases.size() == row.Letters.size();
}));

// ISO 6937 has further pairs: an accent on its own stands over a blank, and "ģ" has a second code.
constexpr std::string_view kFurtherBases = " g";

// ISO 6937 has one code for the Icelandic "Ð" and the Croatian "Đ".
constexpr std::uint8_t kCapitalDWithStroke = 0xE2;

struct NamedTable {
  TextView Cct;
  const char* Charset;
};

constexpr NamedTable kOtherScripts[] = {
    {u"01", "ISO-8859-5"}, {u"02", "ISO-8859-6"}, {u"03", "ISO-8859-7"}, {u"04", "ISO-8859-8"}};

void AppendCode(std::string& bytes, unsigned code) {
  if (code > 0xFF) bytes += static_cast<char>(code >> 8);
  bytes += static_cast<char>(code);
}

constexpr std::uint16_t Pair(std::uint8_t first, std::uint8_t second) {
  return static_cast<std::uint16_t>(first << 8 | second);
}

}  // namespace

EbuCharacterTable::EbuCharacterTable(TextView characterCodeTable) {
  const auto* other = std::ranges::find(kOtherScripts, characterCodeTable, &NamedTable::Cct);
  latin_ = other == std::end(kOtherScripts);
  std::optional<Charset> charset = Charset::Named(latin_ ? "ISO_6937" : other->Charset);
  const auto addFromCharset = [&](Code code) {
    std::string bytes;
    AppendCode(bytes, code);
    WideString text;
    if (charset) charset->krStr_CodePage_to_wchar(bytes, text);
    if (text.size() == 1 && text[0] != kReplacementCharacter) Add(code, text[0]);
  };
  // A letter with a byte of its own is sent by that byte: ISO 6937 has "ı" as 0xF5, and no pair of
  // a dot above and "i".
  for (Code code = kFirstCode; code <= 0xFF; ++code) addFromCharset(code);
  if (!latin_) return;
  for (const auto& [byte, bases, letters] : DiacriticLetters) {
    for (std::size_t i = 0; i < bases.size(); ++i) Add(Pair(byte, bases[i]), letters[i]);
    for (const char base : kFurtherBases) addFromCharset(Pair(byte, base));
  }
  Add(kCapitalDWithStroke, u'Đ');
}

// In either direction, the first entry holds.
void EbuCharacterTable::Add(Code code, char16_t character) {
  characters_.emplace(code, character);
  codes_.emplace(character, code);
}

void EbuCharacterTable::Encode(char16_t character, std::string& bytes) const {
  const auto found = codes_.find(character);
  AppendCode(bytes, found == codes_.end() ? Code{'?'} : found->second);
}

std::size_t EbuCharacterTable::Decode(ByteView bytes, WideString& text) const {
  const bool pair = IsDiacritic(bytes[0]);
  const auto found = characters_.find(pair ? Pair(bytes[0], bytes[1]) : bytes[0]);
  if (found == characters_.end()) {
    if (!pair) text += kReplacementCharacter;
    return 1;
  }
  text += found->second;
  return pair ? 2 : 1;
}

}  // namespace mivo
