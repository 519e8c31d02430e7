/*
 * Decodes byte strings into UTF-16. A Charset is either the ANSI code page, read from a small
 * table, or an iconv converter opened by name, with code page numbers first turned into such
 * names. Decoding with iconv appends to the caller's text piece by piece and ends with a flush,
 * which also returns the converter to its first state for the next string.
 */
#include "platform/charset.h"

#include <iconv.h>

#include <array>
#include <bit>
#include <cerrno>
#include <string>

namespace mivo {
namespace {

// Windows-1252 differs from Latin-1 in 0x80 to 0x9F. Its five gaps keep their own code, as they
// do on Windows, so that every byte decodes.
constexpr TextView kAnsiFrom0x80 = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// AnsiUnit indexes by the byte minus 0x80, so each of the 32 bytes needs exactly one unit here.
static_assert(kAnsiFrom0x80.size() == 0x20);

constexpr std::uint32_t kAnsiCodePage = 1252;
constexpr std::uint32_t kAnsiCodePageAlias = 5;
constexpr std::uint32_t kIso8859Base = 28590;  // 28591 is ISO 8859-1
constexpr std::uint32_t kIso8859Last = kIso8859Base + 16;

struct CodePageName {
  std::uint32_t codePage;
  const char* name;
};

// The code pages that iconv does not know as "CP" and their number.
constexpr CodePageName kCodePageNames[] = {
    {37, "IBM037"},
    {708, "ISO-8859-6"},
    {1200, "UTF-16LE"},
    {1201, "UTF-16BE"},
    {10000, "MACINTOSH"},
    {10017, "MAC-UK"},
    {10029, "MAC-CENTRALEUROPE"},
    {10079, "MAC-IS"},
    {12000, "UTF-32LE"},
    {12001, "UTF-32BE"},
    {20106, "ISO646-DE"},
    {20107, "ISO646-SE"},
    {20108, "ISO646-NO"},
    {20127, "US-ASCII"},
    {20261, "T.61-8BIT"},
    {20269, "ISO_6937"},
    {20273, "IBM273"},
    {20277, "IBM277"},
    {20278, "IBM278"},
    {20280, "IBM280"},
    {20284, "IBM284"},
    {20285, "IBM285"},
    {20290, "IBM290"},
    {20297, "IBM297"},
    {20420, "IBM420"},
    {20423, "IBM423"},
    {20424, "IBM424"},
    {20866, "KOI8-R"},
    {20871, "IBM871"},
    {20880, "IBM880"},
    {20905, "IBM905"},
    {20932, "EUC-JP"},
    {20936, "GB2312"},
    {21025, "IBM1025"},
    {21866, "KOI8-U"},
    {38598, "ISO-8859-8"},
    {50220, "ISO-2022-JP"},
    {50221, "ISO-2022-JP"},
    {50222, "ISO-2022-JP"},
    {50225, "ISO-2022-KR"},
    {50227, "ISO-2022-CN"},
    {50930, "IBM930"},
    {50933, "IBM933"},
    {50935, "IBM935"},
    {50937, "IBM937"},
    {50939, "IBM939"},
    {51932, "EUC-JP"},
    {51936, "EUC-CN"},
    {51949, "EUC-KR"},
    {51950, "EUC-TW"},
    {54936, "GB18030"},
    {65000, "UTF-7"},
    {65001, "UTF-8"},
};

std::string IconvName(std::uint32_t codePage) {
  // The table comes first; other numbers follow a pattern, as 28605 gives ISO-8859-15 and 1251
  // gives CP1251. Whether iconv has such a name shows only when it is opened.
  for (const CodePageName& row : kCodePageNames) {
    if (row.codePage == codePage) return row.name;
  }
  if (codePage > kIso8859Base && codePage <= kIso8859Last) {
    return "ISO-8859-" + std::to_string(codePage - kIso8859Base);
  }
  return "CP" + std::to_string(codePage);
}

// One call of iconv; null input flushes the converter. Gives the error number, or 0.
int Convert(iconv_t converter, char** in, std::size_t* inLeft, WideString& text) {
  std::array<char16_t, 1024> units;
  char* out = reinterpret_cast<char*>(units.data());
  std::size_t outLeft = sizeof units;
  // The error number is taken at once, before append can change it. Units written before an error
  // are kept.
  const int error = iconv(converter, in, inLeft, &out, &outLeft) == SIZE_MAX ? errno : 0;
  // outLeft counts bytes: with 2040 of 2048 left, 1024 - 1020 = 4 units were written.
  text.append(units.data(), units.size() - outLeft / sizeof(char16_t));
  return error;
}

}  // namespace

char16_t AnsiUnit(std::uint8_t byte) {
  return byte >= 0x80 && byte < 0xA0 ? kAnsiFrom0x80[byte - 0x80] : byte;
}

void krStr_ANSI_to_wchar(std::string_view bytes, WideString& text) {
  for (const char byte : bytes) text += AnsiUnit(static_cast<std::uint8_t>(byte));
}

std::optional<Charset> Charset::OfCodePage(std::uint32_t codePage) {
  if (codePage == kAnsiCodePage || codePage == kAnsiCodePageAlias) return Charset(nullptr);
  return Named(IconvName(codePage).c_str());
}

std::optional<Charset> Charset::Named(const char* name) {
  // A name that states the byte order keeps iconv from putting a byte order mark in front.
  const char* wide = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
  iconv_t converter = iconv_open(wide, name);
  // iconv_open fails with -1, not null. That value must not reach Charset, where null alone means
  // ANSI and anything else gets closed.
  if (reinterpret_cast<std::intptr_t>(converter) == -1) return std::nullopt;
  return Charset(converter);
}

void Charset::krStr_CodePage_to_wchar(std::string_view bytes, WideString& text) {
  if (!converter_) return krStr_ANSI_to_wchar(bytes, text);
  // Some converters hold a letter back until they see whether an accent follows.
  const auto flush = [&] { Convert(converter_.get(), nullptr, nullptr, text); };
  char* in = const_cast<char*>(bytes.data());  // iconv only reads it
  for (std::size_t inLeft = bytes.size(); inLeft > 0;) {
    const int error = Convert(converter_.get(), &in, &inLeft, text);
    // E2BIG only means that the 1024 units are full; in and inLeft have moved on, so the next
    // round continues from there.
    if (error == 0 || error == E2BIG) continue;
    // The flush puts a held-back letter before the replacement character. Only one byte is then
    // skipped, so in UTF-8 the bytes A, 0xFF, B give A, U+FFFD, B.
    flush();
    text += kReplacementCharacter;
    if (inLeft == 0) break;
    ++in;
    --inLeft;
  }
  flush();
}

void Charset::IconvCloser::operator()(void* converter) const { iconv_close(converter); }

}  // namespace mivo
