// Packets that say which material or programme this is.

#include <algorithm>

#include "framedata/code_names.h"
#include "framedata/decoders/decoders.h"
#include "platform/diagnostics.h"

namespace mivo::DidSdidInfo {
namespace {

/// The first bytes of every SMPTE universal label.
constexpr std::uint32_t kUniversalLabel = 0x060A2B34;
constexpr std::size_t kUmidSize = 32;

// Caps how much of the resource data is printed; the length shown in the details is still the
// declared one.
constexpr std::size_t kLongestResource = 127;
constexpr CodeName kResourceTypes[] = {{1, "Studio Identifier"},
                                       {2, "Content Genre"},
                                       {3, "Originator Name"},
                                       {4, "Program Version"},
                                       {5, "License/Usage Tag"}};

}  // namespace

bool DecodeRp223Umid(const AncPacket& packet, Description& out) {
  // The first four data bytes decide between the two descriptions, and with that how much of the
  // packet must exist.
  const bool isUmid = packet.BigEndian(3, 4) == kUniversalLabel;
  // A UMID is dumped in full, so the packet must reach 3 + 32 = 35. Otherwise only the four bytes
  // at 3 to 6 are shown and 7 is enough. The least count of 32 applies to both.
  if (packet.IsShort(kUmidSize, isUmid ? 3 + kUmidSize : 7)) {
    ErrFmtOut(DiagnosticLevel::Error, "ERROR(mivoSCTEVBI): %s\n",
              "Packet too short for RP 223 UMID.\n");
    return false;
  }
  if (isUmid) {
    out.Title.Append("RP 223 UMID Data");
    out.Details.Append("Contains Basic UMID (32 bytes). First bytes: ");
    out.Details.AppendHex(packet.Sub(3, kUmidSize));
  } else {
    out.Title.Append("Unknown RP 223 Payload");
    out.Details.Print(
        "First bytes do not match known UMID key prefix. First four bytes: {:02X} {:02X} {:02X} "
        "{:02X}",
        packet[3], packet[4], packet[5], packet[6]);
  }
  return true;
}

bool DecodeRp207ProgramDescription(const AncPacket& packet, Description& out) {
  const std::size_t length = packet[4];
  // The 2 stands for the ID and length bytes in front of the text: a count of 12 allows a length
  // of up to 10, and 0 is invalid.
  const bool lengthIsValid = length >= 1 && 2 + length <= packet.Count();
  // An invalid length must not set the required size, so then only the 5 bytes up to the length
  // are asked for. The length itself is rejected in the next step, with its own message.
  if (packet.IsShort(2, lengthIsValid ? 5 + length : 5)) {
    return out.Reject("RP207 Description (Invalid)",
                      "Too short for SMPTE RP 207 Program Description (length={})", packet.Count());
  }
  if (!lengthIsValid) {
    return out.Reject("RP207 Description (Invalid Length)", "Invalid descriptor length: {}",
                      length);
  }
  out.Title.Append("RP207 Description");
  out.Details.Print(
      "SMPTE RP 207 Program Description (0x62/0x01):\nDescriptor ID: 0x{:02X}, Description: ",
      packet[3]);
  out.Details.AppendPrintable(packet.Sub(5, length));
  return true;
}

bool DecodeAribB15ResourceId(const AncPacket& packet, Description& out) {
  const std::size_t length = packet[5];
  // A length that doesn't fit the count gives 0, and one that fits is capped. With length 200, a
  // count of 206 shows 127 bytes and a count of 205 shows none.
  const std::size_t shown = 6 + length <= packet.Count() ? std::min(length, kLongestResource) : 0;
  if (packet.IsShort(6, 6 + shown)) {
    return out.Reject("ARIB-B15 Resource ID (Invalid)",
                      "Too short for ARIB B15 Resource ID packet. Length={}", packet.Count());
  }
  out.Title.Print("ARIB-B15 ResID v{}", packet[3]);
  out.Details.Print(
      "ARIB STD-B15 Resource ID (0x5F/0xFF):\nVersion:         {}\nResource Type:   0x{:02X}\n"
      "Resource Length: {}\nType Description: {}\nResource Data: ",
      packet[3], packet[4], length, NameOf(kResourceTypes, packet[4]));
  // This also appears for a declared length of 0, as both cases leave nothing to show.
  if (shown == 0) out.Details.Append("<invalid or truncated>");
  out.Details.AppendPrintable(packet.Sub(6, shown));
  return true;
}

}  // namespace mivo::DidSdidInfo
