// Colorimetry and high dynamic range. "\xB2" is the superscript two of Windows-1252.

#include <algorithm>
#include <iterator>

#include "framedata/code_names.h"
#include "framedata/decoders/decoders.h"
#include "platform/diagnostics.h"

namespace mivo::DidSdidInfo {
namespace {

// Each packet type numbers the same things in its own way.

constexpr CodeName kSt2108Transfers[] = {
    {1, "BT.709"}, {6, "SMPTE 170M"}, {14, "BT.2020"}, {16, "PQ (ST2084)"}, {18, "HLG (ARIB-B67)"}};
constexpr CodeName kSt2108Primaries[] = {
    {1, "BT.709"}, {6, "SMPTE 170M"}, {9, "DCI-P3"}, {12, "BT.2020"}};
constexpr CodeName kSt2108Matrices[] = {{0, "Identity (RGB)"},
                                        {1, "BT.709"},
                                        {6, "SMPTE 170M"},
                                        {9, "BT.2020 (non-const)"},
                                        {14, "BT.2020 (const)"}};
constexpr CodeName kSt2108Oetfs[] = {
    {0, "SDR (Gamma)"}, {1, "PQ (ST2084)"}, {2, "HLG"}, {3, "Linear"}};

constexpr CodeName kCineLinkTransfers[] = {
    {1, "BT.709"}, {2, "SMPTE 240M"}, {3, "PQ (ST 2084)"}, {4, "HLG"}};
constexpr CodeName kCineLinkPrimaries[] = {{1, "BT.709"}, {2, "P3-D65"}, {3, "BT.2020"}};
constexpr CodeName kCineLinkMatrices[] = {{0, "RGB"}, {1, "BT.709"}, {2, "BT.2020"}};

// Close to the ST 2108 codes but not the same: HLG is 13 here and 18 there, and PQ is 14 here and
// 16 there, so the tables can't be merged.
constexpr CodeName kTrB29Primaries[] = {{1, "BT.709"}, {9, "DCI-P3"}, {12, "BT.2020"}};
constexpr CodeName kTrB29Transfers[] = {
    {1, "BT.709"}, {13, "ARIB STD-B67 (HLG)"}, {14, "BT.2020 PQ (ST 2084)"}};
constexpr CodeName kTrB29Matrices[] = {{0, "Identity (RGB)"},
                                       {1, "BT.709"},
                                       {6, "SMPTE 170M"},
                                       {9, "BT.2020 non-constant"},
                                       {14, "BT.2020 constant"}};

// DecodeAribTrB18Color cuts these codes out of four-bit fields, so an entry above 15 in this or
// the next two tables could never match.
constexpr CodeName kTrB18Primaries[] = {{1, "BT.709"}, {2, "Unspecified"}, {9, "BT.2020"}};
constexpr CodeName kTrB18Transfers[] = {{1, "BT.709"}, {14, "PQ (ST2084)"}};
constexpr CodeName kTrB18Matrices[] = {{1, "BT.709"}, {9, "BT.2020 Non-constant Luminance"}};

// Skips the first two bytes of the value, then reads eight two-byte words at 2 to 16 and two
// four-byte luminances at 18 and 22. The last read ends at 26, which is the BytesShown of its row
// in kHdrItems. The numbers are printed raw, without scaling.
void DescribeMasteringDisplay(ByteView value, TextWriter& details) {
  const auto word = [&](std::size_t offset) { return value.BigEndian(offset, 2); };
  details.Print("R({},{}) G({},{}) B({},{}) W({},{}) Luminance Max={} Min={}", word(2), word(4),
                word(6), word(8), word(10), word(12), word(14), word(16), value.BigEndian(18, 4),
                value.BigEndian(22, 4));
}

// Both levels are two-byte big-endian numbers, so the bytes 03 E8 print as 1000.
void DescribeLightLevel(ByteView value, TextWriter& details) {
  details.Print("MaxCLL={} cd/m\xB2, MaxFALL={} cd/m\xB2", value.BigEndian(0, 2),
                value.BigEndian(2, 2));
}

void DescribeHdr10Plus(ByteView value, TextWriter& details) {
  details.Print("AppVersion={}, ToolsetID=0x{:02X}", value[0], value[1]);
}

void DescribeDolbyVision(ByteView value, TextWriter& details) {
  details.Print("DvVersion={}.{}, Profile=0x{:02X}, Level=0x{:02X}", value[0], value[1], value[2],
                value[3]);
}

// Only the lowest bit of byte 6 decides the gain map: 0x03 counts as present, 0x02 does not.
void DescribeSlHdr(ByteView value, TextWriter& details) {
  details.Print("Ver={}, Mode={}, KneeX={}, KneeY={}, GainMap={}", value[0], value[1],
                value.BigEndian(2, 2), value.BigEndian(4, 2), YesNo((value[6] & 1) != 0));
}

// One row for each item type that DescribeHdrItem can name. The two sizes guard different things:
// LeastLength is held against the length the item declares, BytesShown against the bytes that are
// really there.
struct HdrItem {
  std::uint8_t Type;
  std::string_view Title;
  std::string_view Label;
  std::size_t LeastLength;
  /// For a mastering display this is one more than the least length that is accepted.
  std::size_t BytesShown;
  // Gets the value without its type and length bytes, so offsets in these functions start at 0
  // behind that header.
  void (*Describe)(ByteView value, TextWriter& details);
};

// BytesShown must cover the highest byte that the row's function reads. DescribeSlHdr reads up to
// value[6], hence 7, although an item must declare at least 9 to be described.
constexpr HdrItem kHdrItems[] = {
    {0, "T0-Mstr", "T0-MasteringSEI: ", 25, 26, DescribeMasteringDisplay},
    {1, "T1-CLL", "T1-ContentLightLevel: ", 4, 4, DescribeLightLevel},
    {3, "T3-HDR10+", "T3-HDR10+ SEI: ", 2, 2, DescribeHdr10Plus},
    {4, "T4-DolbyVision", "T4-DolbyVision SEI: ", 4, 4, DescribeDolbyVision},
    {6, "T6-SL_HDR", "T6-SL_HDR SEI: ", 9, 7, DescribeSlHdr},
};

/// Describes the type, length and value that `bytes` begin with; false when they end too early.
bool DescribeHdrItem(ByteView bytes, Description& out) {
  // The title names only the first item of a packet, while the details list them all, split by " /
  // ". An empty title is what marks the first item, so the caller has to clear it before the first
  // call.
  const bool isFirst = out.Title.IsEmpty();
  if (!isFirst) out.Details.Append(" / ");

  const auto* item = std::ranges::find(kHdrItems, bytes[0], &HdrItem::Type);
  // An unknown type is no failure: it is named by its number, and the true result lets the caller
  // step over it by its length byte.
  if (item == std::end(kHdrItems)) {
    if (isFirst) out.Title.Print("T{}-Unknown", bytes[0]);
    out.Details.Print("T{}-Unknown", bytes[0]);
    return true;
  }
  if (isFirst) out.Title.Append(item->Title);
  out.Details.Append(item->Label);
  // A declared length that is too small is noted in the text and the walk goes on. A light level
  // item with length 3, for example, is below its least length of 4 and shows "(invalid length)".
  if (bytes[1] < item->LeastLength) {
    out.Details.Append("(invalid length)");
    return true;
  }
  item->Describe(bytes.Sub(2), out.Details);
  // The text is already written at this point; the result tells the caller whether the bytes
  // behind it existed. False makes DecodeSt2108HdrMetadata reject the whole packet, including
  // items described before this one.
  return bytes.Has(2, item->BytesShown);
}

constexpr std::uint8_t kMasteringSei = 0x89;
// The last fixed field is the luminance word at offset 10, which ends here.
constexpr std::size_t kCineLinkFieldsEnd = 12;

// The count is tested first, so bytes 12 and 13 are looked at only in packets long enough to hold
// the block.
bool HasCineLinkColorVolume(const AncPacket& packet) {
  return packet.Count() >= 28 && packet[12] == kMasteringSei && packet[13] == 0x18;
}

/// Where the search for further metadata after the fixed fields stops.
std::size_t CineLinkSearchEnd(const AncPacket& packet) {
  // Below a count of 15 the search range runs from 12 to 12 and is empty. At 15 it ends at 14 and
  // holds two bytes, the fewest in which a neighbouring pair can be found.
  return packet.Count() >= 15 ? packet.Count() - 1 : kCineLinkFieldsEnd;
}

void DescribeCineLinkExtras(const AncPacket& packet, TextWriter& details) {
  if (HasCineLinkColorVolume(packet)) {
    details.Append("\nMastering Display Color Volume (ST 2086):\n");
    // Four colours with two words each take 16 bytes, from 14 up to 30. This is why
    // DecodeCineLink2 asks for 30 bytes when the block is present.
    std::size_t offset = 14;
    for (const std::string_view colour : {"Red", "Green", "Blue", "White"}) {
      // One unit is 1/50000, so a word of 15000 prints as 0.3000.
      details.Print("{} = ({:.4f}, {:.4f}), ", colour, packet.Word(offset) / 50000.0,
                    packet.Word(offset + 2) / 50000.0);
      offset += 4;
    }
  }
  const ByteView extras = packet.Range(kCineLinkFieldsEnd, CineLinkSearchEnd(packet));
  // adjacent_find hands this each byte with its right neighbour, so a match may begin at any
  // position: 89 08 matches, 89 07 does not.
  const auto beginsSei = [](int type, int length) { return type == kMasteringSei && length >= 8; };
  if (std::ranges::adjacent_find(extras, beginsSei) != extras.end()) {
    details.Append("\nHDR10+ Dynamic Metadata detected (SEI 0x89)");
  }
  // Looks for the three letters anywhere in the raw bytes; no block structure is parsed.
  if (extras.Chars().find("DVM") != std::string_view::npos) {
    details.Append("\nDolby Vision Metadata Block Detected (DV Metadata)");
  }
}

}  // namespace

// Walks a chain of items, each made of a type byte, a length byte and a value, and lets
// DescribeHdrItem add its text to the same title and details.
bool DecodeSt2108HdrMetadata(const AncPacket& packet, Description& out) {
  if (!packet.ClaimsFewerThan(5) && !packet.IsWhole()) return out.Reject();
  // Text left over from before would make DescribeHdrItem take the first item for a later one: it
  // would get no title and start with a separator.
  out.Title.Clear();
  out.Details.Clear();
  // The first item starts behind the three header bytes, and the condition keeps the length byte
  // within the count. An item at 3 with length 4 has its value at 5 to 8, so the next one starts
  // at 9.
  for (std::size_t item = 3; item + 1 < packet.Count(); item += 2 + packet[item + 1]) {
    // An item that runs past the end stops the walk but is not a failure: the items before it stay
    // described and the result is still true.
    if (item + 2 + packet[item + 1] > packet.End()) {
      ErrFmtOut(DiagnosticLevel::Error, "ERROR(mivoS2108): %s\n",
                "Truncated HDR/WCG metadata block.\n");
      break;
    }
    if (!DescribeHdrItem(packet.Sub(item), out)) return out.Reject();
  }
  return true;
}

bool DecodeSt2108HdrSettings(const AncPacket& packet, Description& out) {
  // The flags byte at offset 7 is optional. It is read only from a count of 5 on, and the required
  // end moves from 7 to 8 with it; without it the flags are shown as 0.
  const bool hasFlags = packet.Count() >= 5;
  if (packet.IsShort(4, hasFlags ? 8 : 7)) {
    return out.Reject("Invalid HDR/WCG Config", "Expected ?4 bytes, got {}", packet.Count());
  }
  const std::string_view transfer = NameOf(kSt2108Transfers, packet[3]);
  const std::string_view primaries = NameOf(kSt2108Primaries, packet[4]);
  const std::string_view matrix = NameOf(kSt2108Matrices, packet[5]);
  const std::string_view oetf = NameOf(kSt2108Oetfs, packet[6]);
  const int flags = hasFlags ? packet[7] : 0;
  out.Title.Print("HDR: {} / {} / {} / {}", transfer, primaries, matrix, oetf);
  out.Details.Print(
      "S2108 HDR/WCG Settings:\nTransfer: 0x{:02X} ({}), Color Primaries: 0x{:02X} ({}), Matrix "
      "Coefficients: 0x{:02X} ({}), OETF (Opto Transfer): 0x{:02X} ({})\n",
      packet[3], transfer, packet[4], primaries, packet[5], matrix, packet[6], oetf);
  // Each flag is one bit of the byte: 0x88 sets extended settings and tone mapping but not the
  // overlay.
  out.Details.Print(
      "Flags (Byte 4):          0x{:02X}\n  - Extended Settings:   {}\n"
      "  - SDR Overlay Metadata:{}\n  - Tone-Mapping Present:{}",
      flags, YesNo((flags & 0x80) != 0), YesNo((flags & 0x40) != 0), YesNo((flags & 0x08) != 0));
  return true;
}

bool DecodeCineLink2(const AncPacket& packet, Description& out) {
  // A colour volume needs its own check because the search end doesn't cover it: a count of 28
  // gives a search end of 27, while the last white coordinate ends at 30.
  if (packet.IsShort(9, CineLinkSearchEnd(packet)) ||
      (HasCineLinkColorVolume(packet) && !packet.Reaches(30))) {
    return out.Reject("Invalid CineLink-2", "CineLink-2 metadata too short (size = {})",
                      packet.Count());
  }
  const std::string_view transfer = NameOf(kCineLinkTransfers, packet[5]);
  const std::string_view primaries = NameOf(kCineLinkPrimaries, packet[6]);
  const auto state = [&](int bit) { return packet.Bit(4, bit) ? "Enabled" : "Disabled"; };
  out.Title.Print("CineLink-2: {} / {}", transfer, primaries);
  out.Details.Print(
      "CineLink-2 (RDD 52):\nVersion: 0x{:02X}, Transfer Characteristic: 0x{:02X} ({}), Color "
      "Primaries: 0x{:02X} ({}), Matrix Coefficients: 0x{:02X} ({}), Tone Mapping: {}, Knee "
      "Function: {}, Max Luminance: {} cd/m\xB2, Min Luminance: {} cd/m\xB2",
      packet[3], packet[5], transfer, packet[6], primaries, packet[7],
      NameOf(kCineLinkMatrices, packet[7]), state(0), state(1), packet.Word(8), packet.Word(10));
  DescribeCineLinkExtras(packet, out.Details);
  return true;
}

bool DecodeAribTrB29Hdr(const AncPacket& packet, Description& out) {
  // The three codes lie at offsets 3 to 5, so the packet has to reach 6.
  if (packet.IsShort(3, 6)) {
    return out.Reject("Invalid ARIB TR-B29", "Expected at least 3 bytes, got {}", packet.Count());
  }
  const std::string_view primaries = NameOf(kTrB29Primaries, packet[3]);
  const std::string_view transfer = NameOf(kTrB29Transfers, packet[4]);
  const std::string_view matrix = NameOf(kTrB29Matrices, packet[5]);
  out.Title.Print("ARIB HDR: {} / {} / {}", transfer, primaries, matrix);
  out.Details.Print(
      "ARIB TR-B29 HDR Metadata:\n"
      "Color Primaries:          0x{:02X} ({})\n"
      "Transfer Characteristics: 0x{:02X} ({})\n"
      "Matrix Coefficients:      0x{:02X} ({})",
      packet[3], primaries, packet[4], transfer, packet[5], matrix);
  return true;
}

bool DecodeAribTrB18Color(const AncPacket& packet, Description& out) {
  if (packet.IsShort(5, 6)) {
    return out.Reject("ARIB Color (Invalid)",
                      "Packet too short for ARIB TR-B18 color info. Length={}", packet.Count());
  }
  // Two codes share byte 4, primaries in the low half and transfer in the high half: 0xE9 gives 9
  // (BT.2020) and 14 (PQ). In byte 5 the low half is the matrix, bit 4 the range, and the top
  // three bits are shown as reserved.
  const int primaries = packet[4] & 15;
  const int transfer = packet[4] >> 4;
  const int matrix = packet[5] & 15;
  out.Title.Print("TR-B18 CP:0x{:X} TF:0x{:X} MC:0x{:X}", primaries, transfer, matrix);
  out.Details.Print(
      "ARIB TR-B18 Color Info (0x5F/0xCF):\nVersion: {}, Color Primaries: 0x{:X} ({}), Transfer "
      "Char.: 0x{:X} ({}), Matrix Coeff.: 0x{:X} ({}), Range: {}, Reserved Bits: 0x{:X}",
      packet[3], primaries, NameOf(kTrB18Primaries, primaries, "Reserved"), transfer,
      NameOf(kTrB18Transfers, transfer, "Reserved"), matrix,
      NameOf(kTrB18Matrices, matrix, "Reserved"), packet.Bit(5, 4) ? "Full (PC)" : "Limited (TV)",
      packet[5] >> 5);
  return true;
}

}  // namespace mivo::DidSdidInfo
