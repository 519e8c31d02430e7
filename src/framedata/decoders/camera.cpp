// Camera settings, camera control and tally.

#include <algorithm>

#include "framedata/code_names.h"
#include "framedata/decoders/decoders.h"

namespace mivo::DidSdidInfo {
namespace {

// Limits just the characters shown. The full length still decides where the settings begin.
constexpr std::size_t kLongestDeviceName = 127;

// Commands whose value is a single byte, printed as a plain number. One more of that kind needs
// only a row here, since DescribeCommand tries this table before the other tags.
constexpr CodeName kOneByteCommands[] = {{0x01, "Lens Focus"},
                                         {0x02, "Lens Iris"},
                                         {0x03, "Lens Zoom"},
                                         {0x20, "Shutter Speed Index"},
                                         {0x30, "ISO (Gain) Index"}};
constexpr std::uint8_t kWhiteBalance = 0x31;
constexpr std::uint8_t kTint = 0x32;
constexpr std::uint8_t kColorBars = 0x40;
constexpr std::uint8_t kCustomMetadata = 0x80;

/// A known command whose value is too short gets no line.
void DescribeCommand(std::uint8_t tag, ByteView value, TextWriter& details) {
  if (const std::string_view name = NameOf(kOneByteCommands, tag, ""); !name.empty()) {
    if (value.Has(0, 1)) details.Print("  {}: {}\n", name, value[0]);
  } else if (tag == kWhiteBalance) {
    // Two bytes, high byte first: 0x15 0x7C is 5500. Bytes beyond the second are ignored.
    if (value.Has(0, 2)) details.Print("  White Balance (Kelvin): {}\n", value.BigEndian(0, 2));
  } else if (tag == kTint) {
    if (value.Has(0, 2)) details.Print("  Tint: {}\n", static_cast<std::int8_t>(value[1]));
  } else if (tag == kColorBars) {
    if (value.Has(0, 1)) details.Print("  Color Bars Enabled: {}\n", YesNo(value[0] != 0));
  } else if (tag == kCustomMetadata) {
    // Shows only how long the value is, not what it holds.
    details.Print("  Custom Metadata: Tag 0x80, Length {}\n", value.size());
  } else {
    details.Print("  Unknown Command: Tag=0x{:02X}, Length={}\n", tag, value.size());
  }
}

}  // namespace

bool DecodeRdd18(const AncPacket& packet, Description& out) {
  const std::size_t nameLength = packet[5];
  // The name starts at offset 6, and the settings follow it directly. A name of 10 bytes ends at
  // 16, so the six two-byte settings lie at 16 to 27.
  const std::size_t nameEnd = 6 + nameLength;
  const std::size_t shownNameEnd = 6 + std::min(nameLength, kLongestDeviceName);
  // The settings are optional. The count is compared with an offset from the packet's start, so
  // with a 10-byte name it must be at least 28.
  const bool hasSettings = packet.Count() >= nameEnd + 12;
  // Counts below 6 are left to the next check, so that they are reported as a short packet and not
  // as an overlong name.
  if (packet.Count() >= 6 && packet.Count() < nameEnd) {
    return out.Reject("Invalid RDD-18", "Device name too long (len={}) for size={}", nameLength,
                      packet.Count());
  }
  // Demands only the bytes that will be printed: up to the end of the settings if there are any,
  // otherwise up to the end of the shown part of the name.
  if (packet.IsShort(6, hasSettings ? nameEnd + 12 : shownNameEnd)) {
    return out.Reject("Invalid RDD-18", "Packet too short for RDD-18 (size = {})", packet.Count());
  }

  // Reads the setting numbered from 0, or gives 0 when the packet has none, so the text below
  // always has all its fields.
  const auto setting = [&](std::size_t i) {
    return hasSettings ? packet.Word(nameEnd + 2 * i) : 0;
  };
  out.Title.Append("RDD-18 Camera Metadata");
  // The iris value is in tenths: 28 shows as T/2.80.
  out.Details.Print(
      "RDD-18 Video Acquisition Metadata:\nVersion: {}, Flags: 0x{:02X}, Camera Device: {}, ISO: "
      "{}, White Balance (K): {}, Shutter (1/x): 1/{}, Exposure Index: {}, Iris T-Stop: T/{:.2f}, "
      "Focal Length (mm): {}",
      packet[3], packet[4], TextField(packet.Range(6, shownNameEnd)), setting(0), setting(1),
      setting(2), setting(3), setting(4) / 10.0, setting(5));
  return true;
}

bool DecodeRdd18Parameters(const AncPacket& packet, Description& out) {
  // The version byte at 3 and six 16-bit fields from 4 to 15 make 13 bytes, which end at 16.
  if (packet.IsShort(13, 16)) {
    return out.Reject("Invalid RDD 18 Camera Meta", "Expected ?13 bytes, got {}", packet.Count());
  }
  const std::uint32_t exposureIndex = packet.Word(4);
  const std::uint32_t shutterMicroseconds = packet.Word(6);
  // In hundredths, like the focus distance below: 280 gives T2.8.
  const double aperture = packet.Word(8) / 100.0;
  const std::uint32_t whiteBalance = packet.Word(10);
  out.Title.Print("RDD18 Ver:{} EI:{} T:{:.1f} WB:{}K", packet[3], exposureIndex, aperture,
                  whiteBalance);
  // The exposure time also shows as a fraction of a second: 20000 microseconds become 1/50. A time
  // of 0 prints 0 there instead of being divided by. The escape \xB5 is the micro sign in
  // Windows-1252; it ends before the "s" because that is no hex digit.
  out.Details.Print(
      "RDD 18 Camera Metadata:\nVersion: {}, Exposure Index: {} (ISO), Shutter Speed: {} \xB5s "
      "(1/{:.0f} sec), Aperture: T{:.1f}, White Balance: {} K, Lens Focal Length: {} mm, Focus "
      "Distance: {:.2f} m",
      packet[3], exposureIndex, shutterMicroseconds,
      shutterMicroseconds != 0 ? 1e6 / shutterMicroseconds : 0, aperture, whiteBalance,
      packet.Word(12), packet.Word(14) / 100.0);
  return true;
}

bool DecodeBlackmagicCameraControl(const AncPacket& packet, Description& out) {
  if (packet.IsShort(4, packet.End())) {
    return out.Reject("BMCCP (Invalid)", "Blackmagic Camera Control packet too short (len={})",
                      packet.Count());
  }
  out.Title.Append("BMCCP Commands");
  out.Details.Append("Blackmagic Camera Control Commands (0x51/0x53):\n");
  // Each command is a tag, a length and that many value bytes. 01 01 64 prints "Lens Focus: 100"
  // and moves on by three. Even a length of 0 moves on by two, so the loop always advances; a
  // single byte left at the end is passed over without a line.
  for (ByteView rest = packet.UserData(); rest.Has(0, 2); rest = rest.Sub(2 + rest[1])) {
    // The length comes from the packet, so it is checked before the value is cut out.
    if (rest.Has(2, rest[1])) {
      DescribeCommand(rest[0], rest.Sub(2, rest[1]), out.Details);
    } else {
      out.Details.Append("  [Truncated or invalid command]\n");
    }
  }
  return true;
}

bool DecodeTally(const AncPacket& packet, Description& out) {
  // Tests only that bytes 3 to 5 are present, whatever the count says.
  if (!packet.Reaches(6)) return out.Reject();
  out.Title.Print("V={}-ProgT={:d},PrevT={:d}", packet[3] >> 4, packet.Bit(3, 0), packet.Bit(3, 1));
  // The details begin with the title's own text, so the title must be complete by now.
  out.Details.Append(out.Title.Text());
  for (int source = 0; source < 4; ++source) {
    // Two sources share a byte, the first in the low half. The shift is (source % 2) * 4, so S4
    // comes from the high half of packet[5]; bit 0 is programme and bit 1 preview.
    const int lamps = packet[4 + source / 2] >> source % 2 * 4;
    out.Details.Print(",S{}(Prog={},Prev{})", source + 1, lamps & 1, lamps >> 1 & 1);
  }
  return true;
}

}  // namespace mivo::DidSdidInfo
