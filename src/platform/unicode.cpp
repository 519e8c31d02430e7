/*
 * Converts UTF-16 text to and from UTF-8, and from UTF-16 bytes, UTF-32 and single-byte text. The
 * Take functions read one code point and advance the input pointer; the Put functions write one
 * and advance the output pointer without checking for room. Code that uses them therefore provides
 * space for the worst case first and afterwards keeps just what was written. Both UTF-8 decoders
 * run through DecodeUtf8 and differ in what they make of bytes that do not decode.
 */
#include "platform/unicode.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/charset.h"

namespace mivo {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstAstral = 0x10000;
// Lies beyond the last code point, so no decoded sequence can be mistaken for it.
constexpr char32_t kUndecodable = 0xFFFFFFFF;
constexpr std::uint32_t kByteOrderMark = 0xFEFF;

// Most of every caption file is ASCII, which is converted a block at a time.
constexpr std::ptrdiff_t kBlock = 8;
using NarrowBlock [[gnu::vector_size(kBlock)]] = std::uint8_t;
using WideBlock [[gnu::vector_size(kBlock * 2)]] = std::uint16_t;

bool WidenAsciiBlock(const char* in, char16_t* out) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, in, sizeof bits);
  // One test covers the top bits of all eight bytes. On false nothing has been written, and the
  // caller goes on with a single sequence.
  if ((bits & 0x8080808080808080) != 0) return false;
  NarrowBlock narrow;
  std::memcpy(&narrow, in, sizeof narrow);
  const WideBlock wide = __builtin_convertvector(narrow, WideBlock);
  std::memcpy(out, &wide, sizeof wide);
  return true;
}

bool NarrowAsciiBlock(const char16_t* in, char* out) {
  std::uint64_t bits[2] = {};
  std::memcpy(bits, in, sizeof bits);
  // The mask catches any unit of 0x80 or more, which would not fit one UTF-8 byte.
  if (((bits[0] | bits[1]) & 0xFF80FF80FF80FF80) != 0) return false;
  WideBlock wide;
  std::memcpy(&wide, in, sizeof wide);
  const NarrowBlock narrow = __builtin_convertvector(wide, NarrowBlock);
  std::memcpy(out, &narrow, sizeof narrow);
  return true;
}

// Takes one sequence. Of an ill-formed one it takes the longest valid beginning, at least a byte,
// as the Unicode Standard recommends (section 3.9), so the text after it is untouched.
char32_t TakeUtf8(const char*& in, const char* end) {
  const auto lead = static_cast<std::uint8_t>(*in++);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kUndecodable;
  const int trailCount = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The range of the second byte rules out overlong forms, surrogates and values beyond Unicode.
  int lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  int highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  // The shift leaves the lead byte's payload bits. E2 82 AC starts with 2, grows to 0x82 and ends
  // as 0x20AC.
  char32_t codePoint = lead & (0x3F >> trailCount);
  // The special limits apply to the second byte alone, so the step resets them to the full range
  // of trail bytes.
  for (int i = 0; i < trailCount; ++i, ++in, lowest = 0x80, highest = 0xBF) {
    // At the end of the input, 0 stands in and fails the range test, so a cut-off sequence is
    // refused without reading past the end. A byte that fails is not consumed and is read next as
    // a lead byte.
    const int trail = in == end ? 0 : static_cast<std::uint8_t>(*in);
    if (trail < lowest || trail > highest) return kUndecodable;
    codePoint = codePoint << 6 | (trail & 0x3F);
  }
  return codePoint;
}

char32_t TakeUtf16(const char16_t*& in, const char16_t* end) {
  const char32_t unit = *in++;
  if (IsHighSurrogate(unit) && in != end && IsLowSurrogate(*in)) {
    // D83D DE00 gives 0x10000 + 0xF600 = 0x1F600.
    return kFirstAstral + ((unit & 0x3FF) << 10 | (*in++ & 0x3FF));
  }
  // Just the stray surrogate is consumed; the unit after it is decoded on its own.
  return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacementCharacter : unit;
}

void PutUtf8(char32_t codePoint, char*& out) {
  if (codePoint < 0x80) {
    *out++ = static_cast<char>(codePoint);
    return;
  }
  // Shifting 0xFF80 right by the trail count leaves the lead marker C0, E0 or F0 in the low byte,
  // and the cast drops the rest.
  int trailCount = codePoint < 0x800 ? 1 : codePoint < kFirstAstral ? 2 : 3;
  *out++ = static_cast<char>(0xFF80 >> trailCount | codePoint >> 6 * trailCount);
  while (trailCount-- > 0) *out++ = static_cast<char>(0x80 | (codePoint >> 6 * trailCount & 0x3F));
}

void PutUtf16(char32_t codePoint, char16_t*& out) {
  if (codePoint > kLastCodePoint) codePoint = kReplacementCharacter;
  if (codePoint >= kFirstAstral) {
    *out++ = static_cast<char16_t>(0xD800 | (codePoint - kFirstAstral) >> 10);
    // The low surrogate goes out through the write that single units use: 0x1F600 becomes D83D,
    // then DE00.
    codePoint = 0xDC00 | (codePoint & 0x3FF);
  }
  *out++ = static_cast<char16_t>(codePoint);
}

// Exact but for surrogate pairs, which count 6 bytes and take 4.
std::size_t Utf8SizeBound(TextView text) {
  std::size_t size = text.size();
  constexpr std::size_t kChunk = 0x4000;  // short enough to be summed in 16-bit lanes
  for (std::size_t at = 0; at < text.size(); at += kChunk) {
    std::uint16_t extra = 0;
    for (const char16_t unit : text.substr(at, kChunk)) {
      // The starting size already counts one byte per unit, so this adds 1 from 0x80 and 2 from
      // 0x800. A full chunk adds at most 0x8000, which 16 bits hold.
      extra = static_cast<std::uint16_t>(extra + (unit >= 0x80) + (unit >= 0x800));
    }
    size += extra;
  }
  return size;
}

}  // namespace

std::string krStr_wchar_to_UTF8(TextView text) {
  std::string bytes(Utf8SizeBound(text), '\0');
  char* out = bytes.data();
  for (const char16_t* in = text.data(), *end = in + text.size(); in != end;) {
    // Each unit still unread has at least one byte of room reserved, so writing eight bytes stays
    // inside the buffer.
    if (end - in >= kBlock && NarrowAsciiBlock(in, out)) {
      in += kBlock;
      out += kBlock;
    } else {
      PutUtf8(TakeUtf16(in, end), out);
    }
  }
  bytes.resize(out - bytes.data());
  return bytes;
}

namespace {

enum class Strays { Replaced, ReadAsAnsi };

void DecodeUtf8(std::string_view bytes, WideString& text, Strays strays, Utf8Tally& tally) {
  const std::size_t start = text.size();
  text.resize(start + bytes.size());  // no byte gives more than one unit
  char16_t* out = text.data() + start;
  for (const char* in = bytes.data(), *end = in + bytes.size(); in != end;) {
    if (end - in >= kBlock && WidenAsciiBlock(in, out)) {
      in += kBlock;
      out += kBlock;
      continue;
    }
    // TakeUtf8 moves `in`, and the fallback below needs to return to where the sequence began.
    const char* const lead = in;
    const char32_t codePoint = TakeUtf8(in, end);
    if (codePoint != kUndecodable) {
      tally.Sequences += codePoint >= 0x80 ? 1 : 0;
      PutUtf16(codePoint, out);
    } else if (strays == Strays::Replaced) {
      ++tally.Undecodable;
      PutUtf16(kReplacementCharacter, out);
    } else {
      // No byte of the failed sequence begins one that decodes: each continues UTF-8 or fails.
      ++tally.Undecodable;
      // One unit per byte keeps within the space reserved above. In E2 82 41, the first two bytes
      // are read this way and count as one undecodable place; 41 is then decoded as "A".
      for (const char* byte = lead; byte != in; ++byte) {
        *out++ = AnsiUnit(static_cast<std::uint8_t>(*byte));
      }
    }
  }
  text.resize(out - text.data());
}

}  // namespace

bool krStr_UTF8_to_wchar(std::string_view bytes, WideString& text) {
  Utf8Tally tally;
  DecodeUtf8(bytes, text, Strays::Replaced, tally);
  // Judged by the tally and not by the text, because a U+FFFD properly encoded in the input is no
  // error.
  return tally.Undecodable == 0;
}

void DecodeUtf8OrAnsi(std::string_view bytes, WideString& text, Utf8Tally& tally) {
  DecodeUtf8(bytes, text, Strays::ReadAsAnsi, tally);
}

WideString FromUtf8(std::string_view bytes) {
  WideString text;
  krStr_UTF8_to_wchar(bytes, text);
  return text;
}

bool HasUtf16Mark(ByteView bytes) {
  return bytes.BigEndian(0, 2) == kByteOrderMark || bytes.LittleEndian(0, 2) == kByteOrderMark;
}

WideString krStr_UTF16_to_wchar(ByteView bytes) {
  // Anything but a big-endian mark selects little-endian, and the first two bytes are skipped
  // either way. HasUtf16Mark tells whether they really are a mark.
  const bool bigEndian = bytes.BigEndian(0, 2) == kByteOrderMark;
  WideString text;
  text.reserve(bytes.size() / 2);
  for (std::size_t at = 2; bytes.Has(at, 2); at += 2) {
    text += static_cast<char16_t>(bigEndian ? bytes.BigEndian(at, 2) : bytes.LittleEndian(at, 2));
  }
  return text;
}

WideString FromUtf32(std::wstring_view text) {
  // Room for a surrogate pair per code point, the most that PutUtf16 writes.
  WideString units(text.size() * 2, u'\0');
  char16_t* out = units.data();
  for (const wchar_t codePoint : text) PutUtf16(static_cast<char32_t>(codePoint), out);
  units.resize(out - units.data());
  return units;
}

void AppendCodePoint(WideString& text, char32_t codePoint) {
  char16_t units[2];
  char16_t* out = units;
  PutUtf16(codePoint, out);
  text.append(units, out);
}

WideString stringToWide(std::string_view bytes) {
  // The view yields unsigned bytes; a signed char of 0xE9 would widen to 0xFFE9.
  const ByteView codes(bytes);
  return {codes.begin(), codes.end()};
}

std::string wideToString(TextView text) {
  std::string bytes(text.size(), '\0');
  std::ranges::transform(text, bytes.begin(),
                         [](char16_t unit) { return unit > 0xFF ? '?' : static_cast<char>(unit); });
  return bytes;
}

}  // namespace mivo
