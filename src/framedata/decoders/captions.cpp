// Closed captions as SMPTE 334 carries them: CEA-608, CEA-708 and ARIB.

#include <algorithm>

#include "framedata/cdp_layout.h"
#include "framedata/code_names.h"
#include "framedata/decoders/decoders.h"

namespace mivo::DidSdidInfo {
namespace {

namespace Cea608 {

/// Where the basic character set differs from ASCII, in Windows-1252.
constexpr CodeName BasicCharacters[] = {{0x2A, "\xE1"}, {0x5C, "\xE9"}, {0x5E, "\xED"},
                                        {0x5F, "\xF3"}, {0x60, "\xFA"}, {0x7B, "\xE7"},
                                        {0x7C, "\xF7"}, {0x7D, "\xD1"}, {0x7E, "\xF1"}};

// The table wins over ASCII: 0x2A gives an accented a, not an asterisk. Codes that are neither in
// the table nor printable become "?".
void AppendCharacter(std::uint8_t code, TextWriter& text) {
  const char ascii = IsPrintable(code) ? static_cast<char>(code) : '?';
  // The fallback is a view of the local character, so the result of NameOf must be used before
  // this function returns, as it is here.
  text.Append(NameOf(BasicCharacters, code, {&ascii, 1}));
}

}  // namespace Cea608

constexpr std::size_t kLongestCdpDetails = 255;
// Limits the triplets that the BT.1619 decoder prints; the count it reports is still the announced
// one.
constexpr std::size_t kMostListedTriplets = 10;

constexpr CodeName kWhiteSpaceCodes[] = {{1, "\r"}, {2, "\n"}, {3, "\t"}};
// Indexed by the two-bit type, so it needs all four entries.
constexpr std::string_view kCcTypes[] = {"CEA-608 (Line 21)", "WSS or PAL", "CEA-708 DTV",
                                         "Reserved"};
constexpr int kCcType708 = 2;

namespace Cdp {
constexpr std::size_t kTripletSize = CdpLayout::kCcData.ItemSize;

/// The triplets that the caption data section announces, as far as they lie before `end`. None
/// when the packet has no such section.
ByteView Triplets(const AncPacket& packet, std::size_t end) {
  using CdpLayout::kCcData;
  // Offsets in CdpLayout count from the start of the caption distribution packet, so the view has
  // to begin there and not at the ancillary header.
  const ByteView cdp = packet.Sub(AncPacket::kHeaderSize);
  // Offset 7, or 12 when the flags announce a time code section.
  const std::size_t section = CdpLayout::CcDataOffset(cdp);
  if (cdp[section] != kCcData.Id) return {};
  // The upper three bits are markers and must be masked off: 0xF4 means 20 triplets.
  const std::size_t ccCount = cdp[section + 1] & kCcData.CountBits;
  // Adds the ancillary header back, since Range counts from the start of the whole packet.
  const std::size_t first = AncPacket::kHeaderSize + section + kCcData.HeadSize;
  return packet.Range(first, end).Sub(0, ccCount * kTripletSize);
}

/// The first byte of a triplet: marker bits, cc_valid, and cc_type in the two lowest bits.
constexpr bool IsValid(std::uint8_t head) { return (head & 0x04) != 0; }
/// Types 0 and 1 carry CEA-608 pairs of field 1 and field 2; types 2 and 3 carry DTVCC data.
constexpr bool CarriesCea608(std::uint8_t head) { return (head & 0x03) < 2; }
}  // namespace Cdp

/// The printable characters in the valid triplets of a caption distribution packet.
struct CdpText {
  // The count has five bits, so there are at most 31 triplets with two characters each. Those 62
  // characters fit in each of the three texts.
  FixedText<127> Field;
  FixedText<127> Service;
  FixedText<255> All;

  explicit CdpText(ByteView triplets) {
    // Goes on in whole triplets; one or two bytes left over are ignored.
    for (; triplets.Has(0, Cdp::kTripletSize); triplets = triplets.Sub(Cdp::kTripletSize)) {
      const std::uint8_t head = triplets[0];
      if (!Cdp::IsValid(head)) continue;
      // Decides both how the two data bytes are read and which text they join. FC C1 C2 is a valid
      // triplet of type 0, so the parity bits are dropped and "AB" goes to Field; a head of FE
      // sends its bytes unmasked to Service.
      const bool cea608 = Cdp::CarriesCea608(head);
      for (std::uint8_t code : triplets.Sub(1, 2)) {
        if (cea608) code &= 0x7F;  // CEA-608 sends each byte with odd parity in its top bit
        if (!IsPrintable(code)) continue;
        (cea608 ? Field : Service).Append(static_cast<char>(code));
        // Keeps the characters of both kinds in the order they arrive.
        All.Append(static_cast<char>(code));
      }
    }
  }
};

// An empty section leaves no trace, and the separator comes only after earlier text, as in "CC1:AB
// | S1:CD".
void AppendSection(std::string_view label, const TextWriter& section, TextWriter& text) {
  if (!section.IsEmpty()) text.Print("{}{}{}", text.IsEmpty() ? "" : " | ", label, section.Text());
}

void AppendAribCharacter(std::uint8_t code, TextWriter& text) {
  if (code < 0xA1 || code > 0xDF) {
    text.Append(IsPrintable(code) ? static_cast<char>(code) : '?');
    return;
  }
  // Maps 0xA1 to 0xDF onto U+FF61 to U+FF9F. The first UTF-8 byte is 0xEF for that whole range, so
  // only the other two are worked out: 0xB1 becomes U+FF71, written EF BD B1.
  const int katakana = 0xFF61 + (code - 0xA1);  // half-width; three bytes in UTF-8
  text.Append('\xEF');
  text.Append(static_cast<char>(0x80 | (katakana >> 6 & 0x3F)));
  text.Append(static_cast<char>(0x80 | (katakana & 0x3F)));
}

// A unit is one byte that is not shown, a length, and that many characters. A unit that claims
// more than is left ends the loop and is not shown in part. A length of 0 prints just the heading.
void DescribeCaptionUnits(ByteView units, TextWriter& details) {
  for (; units.Has(2, units[1]); units = units.Sub(2 + units[1])) {
    details.Append("\n[Caption Unit] ");
    for (const std::uint8_t code : units.Sub(2, units[1])) AppendAribCharacter(code, details);
  }
}

void DescribeBytePairs(ByteView pairs, TextWriter& details) {
  for (; pairs.Has(0, 2); pairs = pairs.Sub(2)) {
    const std::uint32_t pair = pairs.BigEndian(0, 2);
    // The mask leaves out the top bit, so 0x14 and 0x94 both count as the start of a control pair,
    // which is shown in hex.
    if ((pairs[0] & 0x70) == 0x10) {
      details.Print("[CTRL {:02X} {:02X}]", pairs[0], pairs[1]);
    } else if (pair != 0x0000 && pair != 0x8080) {
      Cea608::AppendCharacter(pairs[0], details);
      Cea608::AppendCharacter(pairs[1], details);
    }
  }
}

struct AribCaptions {
  std::string_view Title;
  std::string_view Introduction;
  // The one step that differs between the kinds. It gets the data behind the data ID and
  // management bytes, which Decode prints itself.
  void (*DescribeData)(ByteView data, TextWriter& details);
};

bool Decode(const AribCaptions& kind, const AncPacket& packet, Description& out) {
  // Written before the length check, so that an empty packet is still named.
  out.Title.Append(kind.Title);
  out.Details.Append(kind.Introduction);
  if (packet.IsShort(2, packet.End())) {
    out.Details.Append("\nNo caption data present.");
    return packet.ClaimsFewerThan(2);  // Empty is no fault; cut off is.
  }
  out.Details.Print("\nData ID=0x{:02X}, Mgmt=0x{:02X}", packet[3], packet[4]);
  kind.DescribeData(packet.UserData().Sub(2), out.Details);
  return true;
}

}  // namespace

bool DecodeCea708Cdp(const AncPacket& packet, Description& out) {
  const std::size_t cdpLength = packet[5];
  // A length of 0 leaves the whole packet to be read. Any other length can only shorten the range,
  // never take it past the packet's end.
  const std::size_t end = cdpLength != 0 ? std::min(packet.End(), cdpLength + 5) : packet.End();
  if (packet.IsShort(2, end)) {
    return out.Reject("CEA?708 (Invalid)", "Closed Caption packet too short (len={})",
                      packet.Count());
  }

  const CdpText text(Cdp::Triplets(packet, end));
  // Also the case of a packet without a caption data section: it yields no triplets and is still
  // decoded successfully.
  if (text.All.IsEmpty()) {
    out.Title.Append("CEA-708 CC");
    out.Details.Append("CEA-708 CC (no printable data)");
    return true;
  }
  AppendSection("CC1:", text.Field, out.Title);
  AppendSection("S1:", text.Service, out.Title);
  AppendSection("CC1:", text.Field, out.Details);
  AppendSection("Svc1:", text.Service, out.Details);
  AppendSection("All:", text.All, out.Details);
  out.Details.CutTo(kLongestCdpDetails);
  return true;
}

bool DecodeCea608(const AncPacket& packet, Description& out) {
  if (packet.IsShort(3, packet.End())) {
    return out.Reject("CEA-608 (Invalid)", "Closed Caption packet too short (len={})",
                      packet.Count());
  }

  // Every character comes from a group of three bytes, so the text is much shorter than the
  // packet.
  FixedText<AncPacket::kMaxSize> text;
  for (ByteView rest = packet.UserData(); rest.Has(0, 3);) {
    // A group is FF, then 88 or 89, then a code. Where none starts, the loop moves on by a single
    // byte, so it finds the next group after any other data.
    const bool isGroup = rest[0] == 0xFF && (rest[1] == 0x88 || rest[1] == 0x89);
    // Codes 0x40 to 0x7F stand for the characters 0x20 to 0x5F: 0x61 gives ' ' + 33, which is "A".
    // The white space codes 1 to 3 have their top bits clear, so a code never adds two characters.
    if (isGroup && rest[2] >> 6 == 1) text.Append(static_cast<char>(' ' + (rest[2] & 63)));
    if (isGroup) text.Append(NameOf(kWhiteSpaceCodes, rest[2], ""));
    rest = rest.Sub(isGroup ? 3 : 1);
  }

  if (text.IsEmpty()) {
    out.Title.Append("CEA-608 (no text)");
    out.Details.Append("Closed Caption packet contained no printable characters.");
  } else {
    out.Title.Append("CEA-608 CC");
    out.Details.Print("Closed Caption Text:\n{}", text.Text());
  }
  return true;
}

bool DecodeBt1619CaptionPacket(const AncPacket& packet, Description& out) {
  // One byte holds all three: bit 7 the validity, bits 5 and 6 the type, the low five bits the
  // count. 0xC3 is valid, type 2 (CEA-708), with three triplets.
  const bool valid = packet.Bit(3, 7);
  const int type = packet[3] >> 5 & 3;
  const std::size_t ccCount = packet[3] & 31;
  // Whole triplets that the count leaves room for from offset 4. The test against 4 keeps the
  // unsigned subtraction from wrapping around.
  const std::size_t room = packet.Count() > 4 ? (packet.Count() - 4) / 3 : 0;
  // The smallest of the three limits applies. With an announced count of 3 and a packet count of
  // 10, room is 2 and the list ends at 10. An invalid packet ends at 4 and lists nothing.
  const std::size_t end = 4 + 3 * (valid ? std::min({ccCount, room, kMostListedTriplets}) : 0);
  if (packet.IsShort(3, end)) {
    return out.Reject("BT.1619 (Invalid)", "Too short for SMPTE 334-1/BT.1619 packet (len={})",
                      packet.Count());
  }

  out.Title.Print("DTV Captions ({})", type == kCcType708 ? "CEA-708" : "Other");
  out.Details.Print(
      "BT.1619 / S334-1 Caption Packet (0x62/0x02):\nCC Valid: {}, CC Type: {} ({}), CC Count: "
      "{}, ",
      YesNo(valid), type, kCcTypes[type], ccCount);
  if (end > 4) out.Details.Append("CC Data:     ");
  for (std::size_t i = 4; i < end; i += 3) {
    out.Details.Print("[{:02X} {:02X} {:02X}] ", packet[i], packet[i + 1], packet[i + 2]);
  }
  return true;
}

// HD and SD captions are read alike, as caption units; only their titles and introductions differ.
bool DecodeS334AribHdCaptions(const AncPacket& packet, Description& out) {
  return Decode(
      {"SMPTE-334 ARIB Captioning - HD",
       "SMPTE ST 334-1 ARIB STD-B37 (HD) Japanese closed caption packet per ITU-R BT.1619.",
       DescribeCaptionUnits},
      packet, out);
}

bool DecodeS334AribSdCaptions(const AncPacket& packet, Description& out) {
  return Decode({"S334 ARIB SD CC",
                 "SMPTE334-1 ARIB STD-B37 (SD) Japanese CC ITU-R BT.1619: ", DescribeCaptionUnits},
                packet, out);
}

// The data is read as byte pairs, with control pairs and the CEA-608 character set, instead of as
// caption units.
bool DecodeS334AribAnalogCaptions(const AncPacket& packet, Description& out) {
  return Decode({"SMPTE-334 ARIB Captioning - Analog",
                 "SMPTE ST 334-1 ARIB STD-B37 (Analog) closed caption packet (CEA-608 mapped).",
                 DescribeBytePairs},
                packet, out);
}

}  // namespace mivo::DidSdidInfo
