// The state of the link, and data of other kinds that travel over it.

#include <algorithm>

#include "framedata/code_names.h"
#include "framedata/decoders/decoders.h"

namespace mivo::DidSdidInfo {
namespace {

// The lookup compares the whole byte, not single bits, so a mix such as 3 (CRC and data ID) finds
// no row and is shown as "Multiple/Unknown".
constexpr CodeName kErrorFlags[] = {
    {0, "No error"}, {1, "CRC error"}, {2, "Data ID error"}, {4, "Parity error"}};
// Indexed by the low two bits of the transfer flags: bit 0 marks a start and bit 1 an end, so 3 is
// a segment that is both. The mask at the point of use keeps the index inside the four entries.
constexpr std::string_view kTransferStates[4] = {"Mid-segment", "Start Segment", "End Segment",
                                                 "Only Segment"};

constexpr std::size_t kMostSdtiUserBytes = 5;
constexpr std::size_t kMostGenericDataBytes = 85;

// Does no length check of its own: callers must make sure that packet[3] to packet[5] exist. Its
// two callers differ in the labels they want for the last two bytes.
bool DescribeErrorIndication(const AncPacket& packet, std::string_view lineLabel,
                             std::string_view offsetLabel, Description& out) {
  out.Title.Append("RP-165 Error Indication");
  out.Details.Print("SMPTE RP-165 Error Indication:\n  Flags: 0x{:02X} ({})\n  {}: {}\n  {}: {}",
                    packet[3], NameOf(kErrorFlags, packet[3], "Multiple/Unknown"), lineLabel,
                    packet[4], offsetLabel, packet[5]);
  return true;
}

// Relies on the caller having checked the packet up to packet[8], the status flags, whose bit 0
// adds the alarm mark.
bool DescribeOpenGear(const AncPacket& packet, Description& out) {
  out.Title.Append("Ross OpenGear Metadata");
  out.Details.Print(
      "Ross OpenGear Metadata:\n"
      "  System ID:      0x{:02X}\n"
      "  Card ID:        0x{:02X}\n"
      "  Module Type:    0x{:02X}\n"
      "  Firmware:       v{}.{}\n"
      "  Status Flags:   0x{:02X}{}",
      packet[3], packet[4], packet[5], packet[6], packet[7], packet[8],
      packet.Bit(8, 0) ? " [Alarm]" : "");
  return true;
}

}  // namespace

bool DecodeRp165ErrorIndication(const AncPacket& packet, Description& out) {
  if (packet.IsShort(3, 6)) {
    return out.Reject("RP-165 (Invalid)", "Packet too short for RP-165 (len={})", packet.Count());
  }
  return DescribeErrorIndication(packet, "Line Number", "Horizontal Offset", out);
}

// Two unrelated uses share this type; only the length tells them apart.
bool DecodeRp165OrOpenGear(const AncPacket& packet, Description& out) {
  const std::size_t count = packet.Count();
  // A count of 5 fits neither use. With 4, the first byte must be below 8, the range that the
  // error flags 1, 2 and 4 can form together; a larger value is turned away here.
  if (count == 5 || (count == 4 && packet[3] >= 8)) {
    return out.Reject("0x10/0x01 Unknown", "Unrecognized format, length={}", count);
  }
  const bool isOpenGear = count >= 6;
  // Each use has its own end: 9 covers the OpenGear status flags, 6 the last byte of an error
  // indication. Counts below 3 fail here too.
  if (packet.IsShort(3, isOpenGear ? 9 : 6)) {
    return out.Reject("Invalid Packet", "Packet too short (len={})", count);
  }
  return isOpenGear ? DescribeOpenGear(packet, out)
                    : DescribeErrorIndication(packet, "Line", "H Offset", out);
}

bool DecodeRp305SdtiHeader(const AncPacket& packet, Description& out) {
  if (packet.IsShort(6, 8)) {
    return out.Reject("RP-305 SDTI (Invalid)", "Packet too short for RP-305 SDTI header (len={})",
                      packet.Count());
  }
  out.Title.Append("RP-305 SDTI Header");
  out.Details.Print(
      "SMPTE RP 305 SDTI Header:\n  Transfer ID: 0x{:02X},   Payload ID: 0x{:02X},   Format Code: "
      "0x{:02X},   Continuity Count: 0x{:02X},   Auxiliary Info: 0x{:02X}",
      packet[3], packet[4], packet[5], packet[6], packet[7]);
  return true;
}

bool DecodeRp348SdtiHeader(const AncPacket& packet, Description& out) {
  // User data starts at offset 8 and is shown up to five bytes. An End of 11 gives offsets 8 to
  // 10; from 13 upwards the range stays at 8 to 12.
  const std::size_t end = std::min(packet.End(), 8 + kMostSdtiUserBytes);
  if (packet.IsShort(8, end)) {
    return out.Reject("RP-348 SDTI (Invalid)", "Packet too short for RP-348 SDTI header (len={})",
                      packet.Count());
  }
  out.Title.Append("RP-348 SDTI Header");
  out.Details.Print(
      "SMPTE RP 348 SDTI HD Header:\n  Transfer ID: 0x{:02X},   Payload ID: 0x{:02X},   Format "
      "Code: 0x{:02X},   Channel ID: 0x{:02X},   Continuity Count: 0x{:02X},   User Data: ",
      packet[3], packet[4], packet[5], packet[6], packet[7]);
  // The margin stops a long dump short of the buffer's end, which leaves room for the newline
  // after it.
  out.Details.AppendHex(packet.Range(8, end), kDumpMargin);
  out.Details.Append('\n');
  return true;
}

bool DecodeRp215FileTransfer(const AncPacket& packet, Description& out) {
  // packet[8] is the length of the name that starts at offset 9, so a length of 4 puts the end at
  // 13.
  const std::size_t nameEnd = 9 + packet[8];
  const bool nameFits = nameEnd <= packet.Count();
  // When the name does not fit, the test asks for the fixed fields alone, so that the more exact
  // message about the name length can follow.
  if (packet.IsShort(6, nameFits ? nameEnd : 9)) {
    return out.Reject("Invalid RP 215", "Packet too short for RP 215 (size = {})", packet.Count());
  }
  if (!nameFits) {
    return out.Reject("Invalid RP 215", "Invalid name length ({}) exceeds packet size ({})",
                      packet[8], packet.Count());
  }
  out.Title.Append("RP 215 File Transfer");
  // nameEnd is at most Count() by now, so the unsigned subtraction for the payload size cannot
  // wrap.
  out.Details.Print(
      "SMPTE RP 215 File Transfer:\n"
      "Version:          {}\n"
      "File ID:          {}\n"
      "Segment Index:    {}\n"
      "Total Segments:   {}\n"
      "Transfer State:   {} (flags 0x{:02X})\n"
      "Filename:         {}\n"
      "Payload Bytes:    {}",
      packet[3], packet[4], packet[5], packet[6], kTransferStates[packet[7] & 3], packet[7],
      TextField(packet.Range(9, nameEnd)), packet.Count() - nameEnd);
  return true;
}

bool DecodeS334GenericData(const AncPacket& packet, Description& out) {
  constexpr std::string_view kTitle = "SMPTE 334-1 Generic Data";
  constexpr std::size_t kPayload = 11;
  // The lower limit makes the length test cover packet[10] even if the packet ends sooner, and
  // keeps the payload range from running backwards. The upper limit, 96, cuts the dump at 85
  // bytes.
  const std::size_t end = std::clamp(packet.End(), kPayload, kPayload + kMostGenericDataBytes);
  if (packet.IsShort(7, end)) {
    return out.Reject(kTitle, "Too short for 334-1 SEI format. Length={}", packet.Count());
  }
  out.Title.Append(kTitle);
  out.Details.Print(
      "SMPTE 334-1 SEI Generic Data\n  Country Code: 0x{:02X},   Provider Code: 0x{:04X},   User "
      "Identifier: '{}',   User Data Type Code: 0x{:02X}",
      packet[3], packet[5], TextField(packet.Sub(6, 4)), packet[10]);
  // A packet that ends right after the type code has no payload; the heading is left out and
  // decoding still succeeds.
  if (end > kPayload) {
    out.Details.Append("  User Data Payload:\n    Hex: ");
    out.Details.AppendHex(packet.Range(kPayload, end), kDumpMargin);
  }
  return true;
}

}  // namespace mivo::DidSdidInfo
