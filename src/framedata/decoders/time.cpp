// Time codes, time labels and frame counts.

#include "framedata/code_names.h"
#include "framedata/decoders/decoders.h"

namespace mivo::DidSdidInfo {
namespace {

constexpr CodeName kTimeBases[] = {
    {1, "TAI"}, {2, "UTC"}, {3, "Local Time"}, {4, "Custom Timebase"}};
constexpr CodeName kFrameMarkers[] = {{0, "First Frame (Even)"}, {1, "Second Frame (Odd)"}};

}  // namespace

// Every other word holds a digit in its high half, from the frames' units up to the hours' tens.
bool DecodeAncTimeCode(const AncPacket& packet, Description& out) {
  // The bound is one past packet[17], the highest byte read below.
  if (!packet.Reaches(18)) return out.Reject();
  const auto digit = [&](std::size_t offset) { return packet[offset] >> 4; };
  // The masks strip flag bits that share a half byte with a tens digit. If packet[5] is 0x60, its
  // high half is 6; the mask leaves 2 for the tens of frames, while bit 6 selects "DF".
  out.Title.Print("{}{}:{}{}:{}{}:{}{} {}", digit(17) & 3, digit(15), digit(13) & 7, digit(11),
                  digit(9) & 7, digit(7), digit(5) & 3, digit(3), packet.Bit(5, 6) ? "DF" : "NDF");
  out.Details.Print("TC: {} UB: 0x", out.Title.Text());
  // The low halves of the same eight words form the user bits, printed from the last word back to
  // the first. The offset stops at 1 after the last pass, so the unsigned counter does not wrap.
  for (std::size_t offset = 17; offset >= 3; offset -= 2) {
    out.Details.Print("{:X}", packet[offset] & 15);
  }
  return true;
}

bool DecodeSt2109TimeLabel(const AncPacket& packet, Description& out) {
  // The fraction is optional. It is read when the count is at least 14, and then the packet must
  // reach offset 14; otherwise 10 is enough and the fraction prints as 0.
  const bool hasFraction = packet.Count() >= 14;
  if (packet.IsShort(10, hasFraction ? 14 : 10)) {
    return out.Reject("Gen Time Label (Invalid)",
                      "Too short for SMPTE 2109 Generic Time Label (length={})", packet.Count());
  }
  const std::string_view timeBase = NameOf(kTimeBases, packet[3]);
  out.Title.Print("TimeLabel {}", timeBase);
  out.Details.Print(
      "SMPTE ST 2109 Generic Time Label (0x60/0x62):\nTime Base: {} (0x{:02X}), Flags: 0x{:02X}, "
      "User Bits: 0x{:02X}, Epoch Seconds: {}, Fractional ns: {}, ",
      timeBase, packet[3], packet[4], packet[5], packet.BigEndian(6, 4),
      hasFraction ? packet.BigEndian(10, 4) : 0);
  return true;
}

bool DecodeFrameCounter(const AncPacket& packet, Description& out) {
  if (!packet.Reaches(11)) return out.Reject();
  // The low half comes first in the packet. It is widened before the shift because shifting a
  // 32-bit value by 32 is undefined. With 1 in the upper half and 5 in the lower, the title is
  // 4294967301.
  out.Title.Print("{}", std::uint64_t{packet.LittleEndian(7, 4)} << 32 | packet.LittleEndian(3, 4));
  out.Details.Append(out.Title.Text());
  return true;
}

bool DecodeTwoFrameMarker(const AncPacket& packet, Description& out) {
  if (packet.IsShort(1, 4)) {
    return out.Reject("Invalid 2-Frame Marker", "Expected 1 byte, got {}", packet.Count());
  }
  // A value other than 0 or 1 is named "Reserved" but still counts as decoded.
  const std::string_view meaning = NameOf(kFrameMarkers, packet[3], "Reserved");
  out.Title.Print("2-Frame Marker: {}", meaning);
  out.Details.Print("SMPTE ST 2020 Two-Frame Marker:\nMarker Value: 0x{:02X}, Meaning: {}",
                    packet[3], meaning);
  return true;
}

}  // namespace mivo::DidSdidInfo
