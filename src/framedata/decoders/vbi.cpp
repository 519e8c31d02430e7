// Teletext and other services of the vertical blanking interval.

#include <algorithm>
#include <bit>

#include "framedata/code_names.h"
#include "framedata/decoders/decoders.h"
#include "platform/diagnostics.h"

namespace mivo::DidSdidInfo {
namespace {

// Each line is two leading bytes and 40 characters; DecodeSubtitlingDataEssence steps through the
// packet by this size.
constexpr std::size_t kTeletextLineSize = 42;
constexpr std::size_t kMostUnitBytes = 16;

constexpr CodeName kDataUnits[] = {{1, "EBU Teletext"},
                                   {2, "WSS (Wide Screen Signaling)"},
                                   {3, "VITC"},
                                   {4, "CC (Line 21)"},
                                   {5, "Monochrome Caption"},
                                   {6, "Captions + Related"},
                                   {7, "TV Guide"},
                                   {8, "Gemstar Guide"},
                                   {9, "Ghost Cancel"},
                                   {10, "Video Index Signal"}};

// Both views refer to string literals, so a message can be returned and kept without owning any
// text.
struct VbiMessage {
  std::string_view Title;
  std::string_view Meaning;
};

// Types 3 and 10 are known by the type alone, whereas type 2 also needs the id "CBS". Type 2 with
// another id ends up as unknown, like the remaining types.
VbiMessage IdentifyVbiMessage(std::uint8_t type, std::string_view id) {
  if (type == 3) return {"EIA-708 Caption Packet", "Carries closed captioning data (708)."};
  if (type == 10) return {"CBS ID Block", "CBS-proprietary ID information."};
  if (type == 2 && id == "CBS") {
    return {"CBS Splice Control", "Likely contains CBS splice markers or metadata."};
  }
  return {"Unknown VBI Data", "Unrecognized SMPTE 2010 VBI message."};
}

// Gives 1 for an odd number of set bits and 0 for an even one.
int Parity(unsigned bits) { return std::popcount(bits) & 1; }

char TeletextCharacter(unsigned byte) {
  if (Parity(byte) != 0) return '?';
  return static_cast<char>('@' + (byte >> 1 & 7) + 8 * Parity(byte >> 4));
}

}  // namespace

bool DecodeWst(const AncPacket& packet, Description& out) {
  // Rounds the count down to whole two-byte words. A count of 7 gives an end of 9: words at 3, 5
  // and 7, with the odd last byte ignored.
  const std::size_t end = 3 + packet.Count() / 2 * 2;
  if (packet.IsShort(2, end)) {
    return out.Reject("WST (Invalid)", "Closed Caption packet too short (len={})", packet.Count());
  }

  // The text is gathered before anything goes into the details, because their opening sentence
  // depends on whether a character was found.
  FixedText<AncPacket::kMaxSize> text;
  for (std::size_t i = 3; i < end; i += 2) {
    // The test looks at the whole word, but the second byte alone is kept as the character. Words
    // that fail it still appear in the hex dump below.
    if (IsPrintable(packet.Word(i))) text.Append(static_cast<char>(packet[i + 1]));
  }
  out.Title.Append("WST CC");
  if (text.IsEmpty()) {
    out.Details.Append("Closed Caption packet contained no printable characters.\n");
  } else {
    out.Details.Print("Closed Caption Text:\n{}\n\n", text.Text());
  }
  out.Details.Append("Hex dump of all words:\n");
  for (std::size_t i = 3; i < end; i += 2) out.Details.Print("0x{:04X}\n", packet.Word(i));
  return true;
}

bool DecodeSubtitlingDataEssence(const AncPacket& packet, Description& out) {
  // Title and introduction are written ahead of the length test, so they stay in place even when
  // the result is false.
  out.Title.Append("SMPTE-334 Subtitling Data Essence");
  out.Details.Append(
      "SMPTE ST 334-1/2 Subtitling Data Essence packet.\n"
      "Carries OP-47/OP-42 teletext subtitle lines mapped into VANC.");
  // Whole lines are decoded and a partial one at the end is dropped: a count of 100 gives two
  // lines and an end of 87.
  const std::size_t end = 3 + packet.Count() / kTeletextLineSize * kTeletextLineSize;
  if (packet.IsShort(kTeletextLineSize, end)) {
    out.Details.Append("\nNo valid OP-47 lines.");
    return packet.ClaimsFewerThan(kTeletextLineSize);  // Empty is no fault; cut off is.
  }
  for (std::size_t i = 3; i < end; i += kTeletextLineSize) {
    const ByteView line = packet.Sub(i, kTeletextLineSize);
    out.Details.Print("\n[Mag {} Row {}] ", line[1] & 7, line[1] >> 3);
    for (const std::uint8_t byte : line.Sub(2)) out.Details.Append(TeletextCharacter(byte));
  }
  return true;
}

bool DecodeRp208Vbi(const AncPacket& packet, Description& out) {
  const std::size_t length = packet[4];
  // A unit that does not fit shows no data, and one that does shows at most 16 bytes. Length 20
  // shows 16 bytes with a count of 30, but none with a count of 25, where 27 would be needed.
  const std::size_t shown = 7 + length <= packet.Count() ? std::min(length, kMostUnitBytes) : 0;
  // The bound follows what will be shown, so a packet whose unit does not fit can still have its
  // header described, with the length it states.
  if (packet.IsShort(4, 7 + shown)) {
    return out.Reject("RP208 VBI (Invalid)", "Too short for RP208 VBI packet (len={})",
                      packet.Count());
  }
  const std::string_view unit = NameOf(kDataUnits, packet[3]);
  out.Title.Print("RP208 VBI: {}", unit);
  out.Details.Print(
      "RP208 VBI Data Packet:\nData Unit ID:     0x{:02X} ({}), Unit Length:      {}, Field "
      "Number:     {}, Line Number:      {}",
      packet[3], unit, length, packet[5], packet[6]);
  if (shown != 0) {
    out.Details.Append("Data:            ");
    out.Details.AppendHex(packet.Sub(7, shown));
  }
  return true;
}

bool DecodeSt2031Vbi(const AncPacket& packet, Description& out) {
  // Unlike the other decoders here, this one reports a short packet to the log alone and writes
  // nothing into the description.
  if (packet.IsShort(6, 9)) {
    ErrFmtOut(DiagnosticLevel::Error, "ERROR(mivoSCTEVBI): %s\n", "Packet too short to decode.\n");
    return false;
  }
  const std::string_view id = TextField(packet.Sub(6, 3));
  const VbiMessage message = IdentifyVbiMessage(packet[4], id);
  out.Title.Append(message.Title);
  out.Details.Print("{} Type=0x{:02X} Ver={} ID={}", message.Meaning, packet[4], packet[5], id);
  return true;
}

}  // namespace mivo::DidSdidInfo
