/*
 * Turns a raw packet into a title and a details text, both written into buffers that the host
 * owns. The word form narrows its input to bytes and calls the byte form, which checks the
 * pointers, wraps packet and buffers, and lets Describe choose a decoder by key. Keys without a
 * decoder fall back to fixed titles. The result says whether the type counts as decoded, so a
 * failure can still come with a title. The tables are constant and nothing is kept here between
 * calls.
 */
#include <mivo/did_sdid.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "framedata/code_names.h"
#include "framedata/decoders/decoders.h"

namespace mivo::DidSdidInfo {
namespace {

// Ties a key to the function that decodes it. One function may serve several keys, as with the
// time codes and the audio metadata.
struct DecodedType {
  std::uint16_t Key;
  Decoder* Decode;
};

// Searched from the front for an exact key, so a second row with the same key would have no
// effect. A row here also takes precedence over the title tables below.
constexpr DecodedType kDecodedTypes[] = {
    {0x01F4, DecodeRp165ErrorIndication},
    {0x1001, DecodeRp165OrOpenGear},
    {0x4001, DecodeRp305SdtiHeader},
    {0x4002, DecodeRp348SdtiHeader},
    {0x40FE, DecodeFrameCounter},
    {0x4101, DecodeSt352PayloadId},
    {0x4105, DecodeSt2016ActiveFormat},
    {0x4106, DecodeSt2016PanAndScan},
    {0x4107, DecodeScte104},
    {0x4108, DecodeSt2031Vbi},
    {0x410A, Decode3dPacking},
    {0x410B, DecodeSt2064LipSync},
    {0x410C, DecodeSt2108HdrMetadata},
    {0x410D, DecodeSt2108HdrSettings},
    {0x4301, DecodeBt1685Control},
    {0x4304, DecodeAribTrB29Hdr},
    {0x4305, DecodeRdd18Parameters},
    {0x4444, DecodeRp223Umid},
    {0x4501, DecodeSt2020AudioMetadata},
    {0x4502, DecodeSt2020AudioMetadata},
    {0x4503, DecodeSt2020AudioMetadata},
    {0x4504, DecodeSt2020AudioMetadata},
    {0x4505, DecodeSt2020AudioMetadata},
    {0x4506, DecodeSt2020AudioMetadata},
    {0x4507, DecodeSt2020AudioMetadata},
    {0x4508, DecodeSt2020AudioMetadata},
    {0x4509, DecodeSt2020AudioMetadata},
    {0x4601, DecodeTwoFrameMarker},
    {0x5001, DecodeWideScreenSignal},
    {0x5051, DecodeCineLink2},
    {0x5101, DecodeRp215FileTransfer},
    {0x5102, DecodeRdd18},
    {0x5152, DecodeTally},
    {0x5153, DecodeBlackmagicCameraControl},
    {0x524D, DecodeRecordControl},
    {0x5701, DecodeSt352PayloadId},
    {0x5702, DecodeSt352PayloadStruct2},
    {0x5FCF, DecodeAribTrB18Color},
    {0x5FDC, DecodeAribB37MobileBlock},
    {0x5FDD, DecodeAribB37ProgramInfo},
    {0x5FDE, DecodeAribB37ContentDescription},
    {0x5FDF, DecodeAribB37Schedule},
    {0x5FE0, DecodeAribB37ContentControl},
    {0x5FFA, DecodeAribB37AnalogCaptions},
    {0x5FFB, DecodeAribB37MobileCaptions},
    {0x5FFC, DecodeAribTrB23},
    {0x5FFD, DecodeAribB35Trigger},
    {0x5FFE, DecodeAribB39Control},
    {0x5FFF, DecodeAribB15ResourceId},
    {0x6060, DecodeAncTimeCode},
    {0x6061, DecodeAncTimeCode},
    {0x6062, DecodeSt2109TimeLabel},
    {0x6101, DecodeCea708Cdp},
    {0x6102, DecodeCea608},
    {0x6103, DecodeWst},
    {0x6104, DecodeSubtitlingDataEssence},
    {0x6105, DecodeS334AribHdCaptions},
    {0x6106, DecodeS334AribSdCaptions},
    {0x6107, DecodeS334AribAnalogCaptions},
    {0x6108, DecodeS334GenericData},
    {0x6201, DecodeRp207ProgramDescription},
    {0x6202, DecodeBt1619CaptionPacket},
    {0x6203, DecodeRp208Vbi},
    {0x6464, DecodeAncTimeCode},
    {0x647F, DecodeAncTimeCode},
};

// Types that get a title but count as not decoded.
constexpr CodeName kUndecodedTitles[] = {
    {0x0000, "SMPTE-291 Control Packet"},
    {0x0808, "SMPTE-353 MPEG rec data, VANC"},
    {0x080C, "SMPTE-353 MPEG rec data, HANC"},
    {0x1006, "Decoding status"},
    {0x1234, "Decoding status"},
    {0x4004, "SMPTE-427 Link Encryp Key Msg1"},
    {0x4005, "SMPTE-427 Link Encryp Key Msg2"},
    {0x4006, "SMPTE-427 Link Encryp MetaData"},
    {0x4109, "S2056 MPEG TS packet VANC"},
    {0x4302, "RDD08/OP-47 Teletext Subtitle"},
    {0x4303, "RDD08/OP-47 VANC Multipacket"},
    {0x4313, "Time Div Multiplex Video"},
    {0x4404, "KLV Metadata in VANC space"},
    {0x4414, "KLV Metadata in HANC space"},
    {0x8000, "Packet marked for deletion"},
    {0x8400, "End packet (Deleted)"},
    {0x8800, "Start packet (Deleted)"},
};

// Of the types that the DID alone names, only these get a title.
constexpr CodeName kDidTitles[] = {
    {0xF000, "SMPTE-315 Camera Position"},
    {0xF400, "RP-165 Error Detect/Checkwords"},
};

// Reports whether the key had a title; Describe uses this to decide whether to go on searching.
bool WriteTitle(std::span<const CodeName> titles, std::uint16_t key, Description& out) {
  const std::string_view title = NameOf(titles, key, "");
  if (!title.empty()) out.Title.Append(title);
  return !title.empty();
}

// Also true for a key that the catalogue knows by its DID alone, since DID_SDID_ToString retries
// that way.
bool IsCatalogued(std::uint16_t key) {
  // One variable takes both names, because the status is all that matters here.
  const char* name = nullptr;
  return DID_SDID_ToString(key >> 8, key, name, name) == kFrameOk;
}

bool Describe(const AncPacket& packet, Description& out) {
  const std::uint16_t key = packet.Key();
  const auto* type = std::ranges::find(kDecodedTypes, key, &DecodedType::Key);
  // The decoder's answer is final: a packet it rejects does not go on to the fixed titles.
  if (type != std::end(kDecodedTypes)) return type->Decode(packet, out);
  if (WriteTitle(kUndecodedTitles, key, out)) return false;
  // The result is ignored because a title does not settle the status; the next line does.
  WriteTitle(kDidTitles, DidOnly(key), out);
  // A known type with a block number succeeds even without a title. 0xE701 gives success and no
  // title, while 0xF401 gets both.
  return HasBlockNumber(key) && IsCatalogued(key);
}

}  // namespace
}  // namespace mivo::DidSdidInfo

using namespace mivo;

std::uint32_t DID_SDID_GetInfo(std::uint16_t did, std::uint16_t sdid, const std::uint8_t* packet,
                               std::uint32_t size, char* title, char* details,
                               std::uint32_t detailsSize) noexcept {
  // The pointers are tested before the writers are built around them. On this path neither text is
  // touched.
  if (packet == nullptr || title == nullptr || details == nullptr) return kFrameFailed;
  // The title comes without a size, so the host's buffer must hold kPacketTitleSize characters.
  Description out = {{title, kPacketTitleSize}, {details, detailsSize}};
  const bool decoded = DidSdidInfo::Describe({{packet, size}, PacketKey(did, sdid)}, out);
  return decoded ? kFrameOk : kFrameFailed;
}

std::uint32_t DID_SDID_GetInfoW(std::uint16_t did, std::uint16_t sdid, const std::uint16_t* words,
                                std::uint32_t count, char* title, char* details,
                                std::uint32_t detailsSize) noexcept {
  // The other two pointers are left to DID_SDID_GetInfo, which tests them.
  if (words == nullptr) return kFrameFailed;
  std::array<std::uint8_t, AncPacket::kMaxSize> bytes{};
  // Words beyond the array are dropped, which keeps the copy below inside it.
  const std::uint32_t size = std::min<std::uint32_t>(count, bytes.size());
  // Keeps the low eight bits of each word and drops the parity bits above them, so 0x241 becomes
  // 0x41.
  std::transform(words, words + size, bytes.begin(),
                 [](std::uint16_t word) { return static_cast<std::uint8_t>(word); });
  return DID_SDID_GetInfo(did, sdid, bytes.data(), size, title, details, detailsSize);
}
