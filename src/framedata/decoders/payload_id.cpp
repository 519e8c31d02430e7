// SMPTE ST 352 payload identifiers: the kind of link and the video on it.

#include "framedata/code_names.h"
#include "framedata/decoders/decoders.h"
#include "platform/diagnostics.h"

namespace mivo::DidSdidInfo {
namespace {

// The whole byte is the key, top bit included. Codes in the gaps, such as 0x86, are titled
// "Unknown Payload ID".
constexpr CodeName kInterfaces[] = {
    {0x81, "ST259 SD-SDI"},
    {0x84, "ST292-1 (720p)"},
    {0x85, "ST292-1 (1080)"},
    {0x87, "ST372 (Dual Link)"},
    {0x88, "ST425-1 (2x720) 3G Lvl B"},
    {0x89, "ST425-1 3G Lvl A"},
    {0x8A, "ST425-1 3G Lvl B"},
    {0x8B, "ST425-1 (2x720) 3G Lvl B"},
    {0x8C, "ST425-1 (2x1080) 3G Lvl B"},
    {0x8D, "ST425-1 (2x483/576) 3G Lvl B"},
    {0x8E, "ST425-2 3D (720)"},
    {0x8F, "ST425-2 3D (1080)"},
    {0x90, "ST435-1 10Gb"},
    {0x91, "ST425-4 3D (720) 3G Lvl A"},
    {0x92, "ST425-4 3D (1080) 3G Lvl A"},
    {0x93, "ST425-4 3D (1080) 3G Lvl B Dual Link"},
    {0x94, "ST425-3 (1080) 3G Lvl A"},
    {0x95, "ST425-3 (1080) 3G Lvl B Dual Link"},
    {0x96, "ST425-3 (1080) 3G Lvl B Dual Stream"},
    {0x97, "ST425-5 (2160) Quad 3G Lvl A"},
    {0x98, "ST425-5 (2160) Quad 3G Lvl B Dual Link"},
    {0x99, "ST425-6 3D (1080) 3G Lvl A"},
    {0x9A, "ST425-6 3D (1080) 3G Lvl B Dual Link"},
    {0x9B, "ST425-6 3D (1080) 3G Lvl B Dual Stream"},
    {0xA0, "ST435-1 Octa-link 2160 10G"},
    {0xA1, "ST2036-3 UHDTV1 single/multi 10G"},
    {0xA2, "ST2036-3 UHDTV2 multi 10G"},
    {0xA5, "ST2036-4 UHDTV1 (4k) multi 10G"},
    {0xA6, "ST2036-4 UHDTV2 (8k) multi 10G"},
    {0xB0, "ST2047-2 VC-2 1.5G SDI"},
    {0xB1, "ST292-2 3D (1080/720) 1.5G Dual Link"},
    {0xB2, "ST2047-4 VC-2 Lvl65 SD-SDI"},
    {0xB3, "ST2048-3 4096x2160 Multi 10G"},
    {0xB4, "RDD 22 (2048x1556) 1.5G Dual Link"},
    {0xB5, "RDD 22 (2048x1556) 3G"},
    {0xC0, "ST2081-10 (2160) 6G Mode 1"},
    {0xC1, "ST2081-10 (1080) 6G Mode 2"},
    {0xCE, "ST2082-10 (2160) 12G Mode 1"},
    {0xCF, "ST2082-10 (1080) 12G Mode 2"},
};

// Indexed directly by the four-bit rate code, so the order is the meaning and all 16 entries must
// stay: code 6 is "30/1.001" and code 11 is "60".
constexpr std::string_view kVpidFrameRates[16] = {
    "NoDefFPS", "96/1.001", "24/1.001", "24", "48/1.001", "25",    "30/1.001",    "30",
    "48",       "50",       "60/1.001", "60", "R-96",     "R-100", "R-120/1.001", "R-120"};
constexpr std::string_view kVpidBitDepths[4] = {"8-Bit", "10-Bit", "12-Bit", "Reserved BitDepth"};

// The same rate codes as in kVpidFrameRates, worded differently for 0 and for 12 to 15.
// DecodeSt352PayloadStruct2 uses this table and kBitDepths.
constexpr std::string_view kFrameRates[16] = {
    "Unknown", "96/1.001", "24/1.001", "24", "48/1.001", "25",  "30/1.001",  "30",
    "48",      "50",       "60/1.001", "60", "96",       "100", "120/1.001", "120"};
constexpr std::string_view kBitDepths[4] = {"8-bit", "10-bit", "12-bit", "Reserved"};
// The field has three bits, so codes 5 to 7 can occur and are shown as "Reserved".
constexpr CodeName kColorimetries[] = {
    {0, "Unknown"}, {1, "BT.601"}, {2, "BT.709"}, {3, "BT.2020"}, {4, "XYZ"}};
constexpr CodeName kTransfers[] = {{0, "Unknown"}, {1, "SDR (Gamma)"}, {2, "PQ (ST2084)"},
                                   {3, "HLG"},     {4, "Log-C"},       {5, "S-Log3"}};
constexpr CodeName kSamplings[] = {{0, "RGB"}, {1, "4:4:4"}, {2, "4:2:2"}, {3, "4:2:0"}};
constexpr CodeName kPackings[] = {{0, "Interleaved"}, {1, "Planar"}, {2, "V210"}, {3, "Packed"}};

}  // namespace

bool DecodeSt352PayloadId(const AncPacket& packet, Description& out) {
  if (packet.IsShort(3, 6)) {
    ErrFmtOut(DiagnosticLevel::Error, "ERROR(mivoXDS): %s\n",
              "Not enough payload bytes for SMPTE 352 VPID.\n");
    return out.Reject("Invalid VPID", "");
  }
  // The masks keep both indexes within their tables whatever the packet holds. Bytes 89 06 01 from
  // offset 3 give the title "ST425-1 3G Lvl A 30/1.001 10-Bit".
  const int frameRate = packet[4] & 15;
  const int bitDepth = packet[5] & 3;
  out.Title.Print("{} {} {}", NameOf(kInterfaces, packet[3], "Unknown Payload ID"),
                  kVpidFrameRates[frameRate], kVpidBitDepths[bitDepth]);
  // Repeats the finished title, so the title has to be printed first.
  out.Details.Print("VPID Payload ID: {} [0x{:02X}, FrameRateCode: 0x{:X}, BitDepthCode: 0x{:X}]",
                    out.Title.Text(), packet[3], frameRate, bitDepth);
  return true;
}

bool DecodeSt352PayloadStruct2(const AncPacket& packet, Description& out) {
  // Bytes 3 to 6 are shown, so the packet must reach 7.
  if (!packet.Reaches(7)) return out.Reject();
  out.Title.Append("ST352 Payload Struct #2");
  // Here the bit depth is in the top two bits of byte 5, not the lowest two as in
  // DecodeSt352PayloadId. A byte 5 of 0x5A splits into 1, 3 and 2: 10-bit, BT.2020, PQ. A byte 6
  // of 0x48 splits into 2 and 2: 4:2:2 and V210; its lowest two bits are not shown. The shifts
  // bind tighter than the masks, so no brackets are needed.
  out.Details.Print(
      "SMPTE ST 352 Payload Structure #2:\nPayload ID: 0x{:02X}, Frame Rate: {}, Bit Depth: {}, "
      "Colorimetry: {}, Transfer Char.: {}, Sampling Format: {}, Packing Format: {}",
      packet[3], kFrameRates[packet[4] & 15], kBitDepths[packet[5] >> 6],
      NameOf(kColorimetries, packet[5] >> 3 & 7, "Reserved"),
      NameOf(kTransfers, packet[5] & 7, "Reserved"), NameOf(kSamplings, packet[6] >> 5),
      NameOf(kPackings, packet[6] >> 2 & 7, "Other"));
  return true;
}

}  // namespace mivo::DidSdidInfo
