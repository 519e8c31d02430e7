// Audio metadata and lip sync.

#include <string>

#include "framedata/code_names.h"
#include "framedata/decoders/decoders.h"
#include "platform/diagnostics.h"

namespace mivo::DidSdidInfo {
namespace {

constexpr std::size_t kLeastMetadataCount = 6;
// Looked for in the third and fourth user words, after the group ID and the flags. It decides
// whether the rest is read as bit fields or dumped in hex.
constexpr std::uint32_t kDolbyESync = 0xAC40;

// The mode is a 5-bit field, so 13 to 31 have no row and show as "Reserved".
constexpr CodeName kChannelModes[] = {{0, "Not Indicated"},
                                      {1, "1/0 (Mono)"},
                                      {2, "2/0 (Stereo)"},
                                      {3, "3/0"},
                                      {4, "2/1"},
                                      {5, "3/1"},
                                      {6, "2/2"},
                                      {7, "3/2 (5.0)"},
                                      {8, "3/2+LFE (5.1)"},
                                      {9, "3/3"},
                                      {10, "3/3+LFE (6.1)"},
                                      {11, "5/2"},
                                      {12, "5/2+LFE (7.1)"}};
constexpr CodeName kFrameRates[] = {{0, "24 fps"}, {1, "25 fps"}, {2, "29.97 fps"}, {3, "30 fps"},
                                    {4, "48 fps"}, {5, "50 fps"}, {6, "59.94 fps"}, {7, "60 fps"}};
constexpr CodeName kSampleRates[] = {{0, "48 kHz"}, {1, "44.1 kHz"}, {2, "32 kHz"}};

/// Reads fields, most significant bit first. One that runs past the end has only the bits there
/// are.
class BitReader {
 public:
  explicit BitReader(ByteView bytes) : bytes_(bytes) {}

  // Each step shifts the value left and adds the next bit, so two calls of Read(4) on 0xA5 return
  // 10 and then 5. A field cut off by the end is not padded: with two bits left, Read(5) returns a
  // value from 0 to 3. Past the end it returns 0.
  int Read(int bits) {
    int value = 0;
    for (; bits > 0 && position_ < bytes_.size() * 8; --bits, ++position_) {
      value = value << 1 | (bytes_[position_ / 8] >> (7 - position_ % 8) & 1);
    }
    return value;
  }

 private:
  ByteView bytes_;
  // Counts bits from the start of the view, not bytes.
  std::size_t position_ = 0;
};

// Takes 15 bits, five for each letter, with 1 to 26 standing for A to Z: 5, 14, 7 gives "ENG".
// Other values leave a space, so the code keeps its width of three.
std::string ReadLanguageCode(BitReader& bits) {
  std::string code(3, ' ');
  for (char& letter : code) {
    const int value = bits.Read(5);
    if (value >= 1 && value <= 26) letter = static_cast<char>('A' + value - 1);
  }
  return code;
}

// The six bits cover -16.0 to +15.5 dB in half-decibel steps, with 32 as 0 dB; 26 gives -3.0 dB.
double ReadMixLevelDb(BitReader& bits) { return (bits.Read(6) - 32) * 0.5; }

// Uses up exactly 41 bits, and the next program starts right behind them. The reader comes by
// reference for that reason, and a field added or dropped here shifts everything that follows.
void DescribeProgram(int number, BitReader& bits, TextWriter& details) {
  // Every field goes into a local first. As arguments of one call they could be read in any order,
  // which would mix up the fields.
  const std::string_view mode = NameOf(kChannelModes, bits.Read(5), "Reserved");
  const std::string language = ReadLanguageCode(bits);
  const int dialNorm = -bits.Read(5);
  const int drc = bits.Read(4);
  const double ltRt = ReadMixLevelDb(bits);
  const double loRo = ReadMixLevelDb(bits);
  details.Print(
      "\n  Program {}: {}, Lang={}, DialNorm={} dB, DRC={}, Lt/Rt={:.1f} dB, Lo/Ro={:.1f} dB",
      number, mode, language, dialNorm, drc, ltRt, loRo);
}

// The reader must stand just behind the sync word. One byte of counts comes first, then up to 15
// programs, then the two rates, whose position thus depends on the number of programs: with two it
// is bit 8 + 2 * 41 = 90.
void DescribeDolbyE(BitReader bits, TextWriter& details) {
  const int programs = bits.Read(4);
  const int version = bits.Read(2);
  bits.Read(2);  // reserved
  details.Print("\nDolby E metadata detected.\nMetadata Ver: {}, Programs: {}", version, programs);
  for (int number = 1; number <= programs; ++number) DescribeProgram(number, bits, details);
  // The two rates are printed by separate statements so that the frame rate is read before the
  // sample rate.
  details.Print("\nFrame Rate: {}", NameOf(kFrameRates, bits.Read(4), "Reserved"));
  details.Print(", Sample Rate: {}", NameOf(kSampleRates, bits.Read(4), "Reserved"));
}

}  // namespace

bool DecodeSt2020AudioMetadata(const AncPacket& packet, Description& out) {
  // Title and heading are written before the length check, so that a packet without metadata still
  // says what it is.
  out.Title.Append("SMPTE-2020 Compressed Audio Metadata");
  out.Details.Print(
      "SMPTE ST 2020-1/2 Compressed Audio Metadata Data (DID=0x{:02X}, sDID=0x{:02X})",
      packet.Key() >> 8, packet.Key() & 0xFF);
  if (packet.IsShort(kLeastMetadataCount, packet.End())) {
    out.Details.Append("\nNo metadata present.");
    return packet.ClaimsFewerThan(kLeastMetadataCount);  // Empty is no fault; cut off is.
  }

  const ByteView words = packet.UserData();
  out.Details.Print("\nGroup ID={}, Flags=0x{:02X}", words[0], words[1]);
  if (words.BigEndian(2, 2) == kDolbyESync) {
    // Skips the group ID, the flags and the two sync bytes.
    DescribeDolbyE(BitReader(words.Sub(4)), out.Details);
  } else {
    out.Details.Append("\nNon-Dolby metadata payload:");
    // Starts at the third word, as the two bytes compared with the sync word are part of the
    // payload here.
    for (const std::uint8_t word : words.Sub(2)) out.Details.Print(" {:02X}", word);
  }
  return true;
}

bool DecodeSt2064LipSync(const AncPacket& packet, Description& out) {
  // The offset fills the eight bytes at 3 to 10, hence the end of 11.
  if (packet.IsShort(8, 11)) {
    ErrFmtOut(DiagnosticLevel::Error, "ERROR(mivoLipSync): %s\n",
              "Packet too short for SMPTE 2064 Lip-Sync metadata.\n");
    return out.Reject("Invalid Lip-Sync", "");
  }
  std::uint64_t bits = std::uint64_t{packet.BigEndian(3, 4)} << 32 | packet.BigEndian(7, 4);
  if (packet.Bit(3, 7)) bits |= std::uint64_t{0xFF} << 56;
  // Read as signed, so an offset can be negative.
  const auto nanoseconds = static_cast<std::int64_t>(bits);
  out.Title.Print("S2064 Lip-Sync: {} ns offset", nanoseconds);
  // The milliseconds are the same number divided by a million: 1500000 ns shows as 1.500 ms.
  out.Details.Print("S2064-1 Lip-Sync:\nOffset: {} ns ({:.3f} ms)", nanoseconds,
                    static_cast<double>(nanoseconds) / 1e6);
  return true;
}

}  // namespace mivo::DidSdidInfo
