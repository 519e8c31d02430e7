// How the picture lies in the frame: aspect ratio, pan and scan, stereoscopic packing.

#include "framedata/code_names.h"
#include "framedata/decoders/decoders.h"
#include "platform/diagnostics.h"

namespace mivo::DidSdidInfo {
namespace {

// The keys are the four bits that DecodeSt2016ActiveFormat cuts from packet[3], so a row above 15
// could not be reached. Codes 1, 5, 6, 7 and 12 have no row and are left to NameOf's own default.
constexpr CodeName kActiveFormats[] = {{0, "Undefined"},
                                       {2, "Box 16x9 Top"},
                                       {3, "Box 14x9 Top"},
                                       {4, "Box 16x9 Center"},
                                       {8, "Full Frame"},
                                       {9, "Full Frame Alt"},
                                       {10, "16x9 Center"},
                                       {11, "14x9 Center"},
                                       {13, "4x3 Alt 14x9 Center"},
                                       {14, "16x9 Alt 14x9 Center"},
                                       {15, "16x9 Alt 4x3 Center"}};

constexpr std::uint8_t kPanAndScanBlockSize = 7;

// Code 0 and codes above 10 have no row, so Decode3dPacking names them "Unknown Packing" and still
// succeeds.
constexpr CodeName k3dArrangements[] = {{1, "Side-by-Side (Left-Right)"},
                                        {2, "Top-and-Bottom (Left-Top)"},
                                        {3, "Frame Packing"},
                                        {4, "Line Interleaved"},
                                        {5, "Column Interleaved"},
                                        {6, "Checkerboard"},
                                        {7, "Monoscopic (2D)"},
                                        {8, "Dual Stream (Independent L/R)"},
                                        {9, "Side-by-Side (Right-Left)"},
                                        {10, "Top-and-Bottom (Right-Top)"}};

// The key is three bits wide; 3, 6 and 7 have no row and come out as "Reserved".
constexpr CodeName kWssAspects[] = {{0, "4:3 (center cut)"},
                                    {1, "14:9 letterbox (center)"},
                                    {2, "16:9 letterbox"},
                                    {4, "16:9 full format (anamorphic)"},
                                    {5, "14:9 full format"}};

}  // namespace

bool DecodeSt2016ActiveFormat(const AncPacket& packet, Description& out) {
  if (!packet.Reaches(4)) return out.Reject();
  // The shift binds tighter than the mask, so this takes bits 3 to 6. A byte of 0x44 gives 8,
  // "Full Frame", and its bit 2 makes the aspect 16x9.
  out.Title.Append(NameOf(kActiveFormats, packet[3] >> 3 & 15));
  // The details reuse the title's text, so the title has to be written first.
  out.Details.Print("Aspect {} {}", packet.Bit(3, 2) ? "16x9" : "4x3", out.Title.Text());
  return true;
}

bool DecodeSt2016PanAndScan(const AncPacket& packet, Description& out) {
  // The block size is read ahead of the length test because it sets the test's second bound: 13
  // when the four words up to packet[12] will be printed, 5 when the message needs no more than
  // packet[4].
  const bool isKnownBlock = packet[4] == kPanAndScanBlockSize;
  if (packet.IsShort(9, isKnownBlock ? 13 : 5)) {
    return out.Reject("SMPTE 2016 (Invalid)",
                      "Packet too short for SMPTE ST 2016 Pan & Scan (len={})", packet.Count());
  }
  if (!isKnownBlock) {
    return out.Reject("SMPTE 2016 P&S", "SMPTE 2016 Pan & Scan: Unexpected block size: {}",
                      packet[4]);
  }
  out.Title.Append("SMPTE 2016 P&S");
  out.Details.Print(
      "SMPTE ST 2016 Pan & Scan Metadata:\n  Data ID: 0x{:02X},   Horizontal Offset: {} pixels,   "
      "Vertical Offset: {} lines,   Horizontal Width: {} pixels,   Vertical Height: {} lines",
      packet[3], packet.Word(5), packet.Word(7), packet.Word(9), packet.Word(11));
  return true;
}

bool Decode3dPacking(const AncPacket& packet, Description& out) {
  if (packet.IsShort(2, 5)) {
    // This failure also goes to the diagnostic log, besides the title given to the host.
    ErrFmtOut(DiagnosticLevel::Error, "ERROR(mivo3DSP): %s\n",
              "Packet too short for 3D Packing Signal.\n");
    return out.Reject("Invalid 3D Packing", "");
  }
  const std::string_view arrangement = NameOf(k3dArrangements, packet[3], "Unknown Packing");
  out.Title.Print("S425 3D: {}", arrangement);
  out.Details.Print(
      "SMPTE 425-3 3D Packing Signal: Arrangement Type: 0x{:02X} ({}), Repetition Period: {} "
      "frame(s)",
      packet[3], arrangement, packet[4]);
  return true;
}

bool DecodeWideScreenSignal(const AncPacket& packet, Description& out) {
  if (packet.IsShort(2, 5)) {
    return out.Reject("Invalid WSS", "Expected at least 2 bytes, got {}", packet.Count());
  }
  // Dropping the two lowest bits of the word leaves 14, with the aspect code in the top three. A
  // word of 0x4200 becomes 0x1080: the code is 2, "16:9 letterbox", and bit 7, the subtitles flag,
  // is set.
  const std::uint32_t bits = packet.Word(3) >> 2;
  const std::string_view aspect = NameOf(kWssAspects, bits >> 11, "Reserved");
  // Bit numbers count from after the shift by two, so flag(7) is bit 9 of the word as it stands in
  // the packet.
  const auto flag = [&](int bit) { return YesNo((bits >> bit & 1) != 0); };
  out.Title.Print("WSS: {}", aspect);
  out.Details.Print(
      "RDD 8 / ITU-R BT.1119 Wide Screen Signaling:\nWSS Bits: 0x{:04X}, Aspect Ratio Code: {} "
      "({}), Subtitles Flag: {}, Surround Sound Flag: {}, Film Mode Flag: {}",
      bits, bits >> 11, aspect, flag(7), flag(5), flag(4));
  return true;
}

}  // namespace mivo::DidSdidInfo
