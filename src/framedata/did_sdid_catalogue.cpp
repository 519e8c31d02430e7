/*
 * Names ancillary packet types by their DID and SDID, and lets a host walk through the known keys
 * by index. A lookup joins the pair into one key and looks for an exact match in the catalogue; a
 * key with a block number gets a second chance under its DID alone, where the control markers go
 * before the catalogue. The tables are constant, so calls share no changing state and may come in
 * any order. The names handed out are string literals that outlive the call, and the caller must
 * not free them. The packet decoding code uses the same lookup to tell whether a type is known.
 */
#include <mivo/did_sdid.h>

#include <algorithm>
#include <iterator>
#include <span>

#include "framedata/anc_packet.h"

namespace mivo {
namespace {

// One row of either table. Rows are constants and lookups return pointers to them, so nothing is
// copied or owned.
struct PacketType {
  // The DID is in the high byte and the second word in the low byte: 0x4105 is DID 0x41 with SDID
  // 0x05. Rows for types named by the DID alone have 0 in the low byte, which is the form that
  // DidOnly keys are matched against.
  std::uint16_t Key;
  // Handed to the host as a plain pointer without a length, so it must be a zero-terminated string
  // that lives as long as the program, as the literals do.
  const char* LongName;
  // Handed out under the same terms as LongName. It is a separate wording and not always a
  // shortened copy, so a change to one does not carry over to the other.
  const char* ShortName;
};

// Hosts list the types by index, so the order is fixed.
constexpr PacketType kCatalogue[] = {
    {0x0000, "SMPTE-291 Control Packet", "S291 Control Packet"},
    {0x01F4, "SMPTE RP-165 error detection indication", "RP165EDH Error"},
    {0x1001, "Encoding status", "Encoding status"},
    {0x1006, "Decoding status", "Decoding status"},
    {0x1234, "Decoding status", "Decoding status"},
    {0x0808, "SMPTE-353 MPEG recoding data, VANC space", "S353 MPEG Rec Data V"},
    {0x080C, "SMPTE-353 MPEG recoding data, HANC space", "S353 MPEG Rec Data H"},
    {0x8800, "Start packet (Deleted)", "Start Packet"},
    {0x8000, "Packet marked for deletion", "Mark Deleted"},
    {0x8400, "End packet (Deleted)", "End Packet"},
    {0x4001, "RP-305 SDTI Header Data", "RP-305 SD-SDTI"},
    {0x4002, "RP-348 HD-SDTI Header Data", "S348 HD-SDTI"},
    {0x4004, "SMPTE-427 Link Encryp Key Msg 1", "S427 Link Encryption 1"},
    {0x4005, "SMPTE-427 Link Encryp Key Msg 2", "S427 Link Encryption 2"},
    {0x4006, "SMPTE-427 Link Encryp MetaData", "S427 Link Encryption"},
    {0x40FE, "UINT64_T little endian frame counter", "KLABS frame counter"},
    {0x4101, "SMPTE-352M Payload ID", "S352 Payload ID"},
    {0x4105, "SMPTE-2016-3 ADF/Bar Data", "S2016-3 AFD"},
    {0x4106, "SMPTE-2016-4 Pan & Scan Data", "S2016-4 Pan"},
    {0x4107, "SMPTE-2010 ANSI/SCTE 104 Msgs", "S2010 ANSI/SCTE"},
    {0x4108, "SMPTE-2031 DVB/SCTE VBI Data", "S2031 DVB/SCTE"},
    {0x4109, "SMPTE-2056 MPEG TS packets in VANC", "S2056 MPEG TS Packets"},
    {0x410A, "Stereoscopic 3D Frame Compatible Packing and Signaling", "S2068 3D Signaling"},
    {0x410B, "SMPTE-2064-1 Lip Sync data", "S2064 Lip Sync Data"},
    {0x410C, "SMPTE-2108-1 Extended HDR/WCG for SDI", "S2108 HDR/WCG Settings"},
    {0x410D, "SMPTE-2108 HDR/WCG Settings", "S2108-1 HDR/WCG"},
    {0x4301, "BT.1685 Inter-Station Ctrl Data", "ITU-R BT.1685"},
    {0x4302, "RDD08/OP-47 Teletext Subtitling", "OP47 Caption SDP"},
    {0x4303, "RDD08/OP-47 VANC Multipacket", "OP47 VBI/WST MP"},
    {0x4304, "ARIB TR-B29 AV Sig Error Mon MetaD", "ARIB-TR-B29 AV Mon"},
    {0x4305, "RDD18 Camera Params", "RDD18 Camera Params"},
    {0x4313, "Time Division Multiplexing Video Signals and Generic Data over HD-SDI", "SMPTE 346M"},
    {0x4404, "KLV Metadata transport in VANC space", "RP214V KLV Metadata"},
    {0x4414, "KLV Metadata transport in HANC space", "RP214H KLV Metadata"},
    {0x4444, "Packing UMID and Program ID Label Data into Ancillary Data", "RP223 UMID/ID"},
    {0x4501, "Comp/Dolby Audio Metadata Data", "S2020 Audio"},
    {0x4502, "Comp/Dolby Audio Metadata Data", "S2020 Audio-1"},
    {0x4503, "Comp/Dolby Audio Metadata Data", "S2020 Audio-2"},
    {0x4504, "Comp/Dolby Audio Metadata Data", "S2020 Audio-3"},
    {0x4505, "Comp/Dolby Audio Metadata Data", "S2020 Audio-4"},
    {0x4506, "Comp/Dolby Audio Metadata Data", "S2020 Audio-5"},
    {0x4507, "Comp/Dolby Audio Metadata Data", "S2020 Audio-6"},
    {0x4508, "Compressed Audio Metadata Data", "S2020 Audio-7"},
    {0x4509, "Comp/Dolby Audio and Metadata Data", "S2020 Audio-8"},
    {0x4601, "Two Frame Marker in HANC", "S2051 Two Frame"},
    {0x5001, "WSS data per RDD 8", "RDD8 WSS"},
    {0x5051, "CineLink-2 Link Encryp MetaData", "CineLink-2 MetaD"},
    {0x5101, "RP-215 Film Transfer Info", "RP215 Film Codes"},
    {0x5102, "RDD-18 Acquisition Metadata Sets for Video Camera Parameters", "RDD18 Metadata"},
    {0x5152, "Tally Control Packet", "Tally Control"},
    {0x5153, "Blackmagic Video Device Embedded Control", "BMD Dev Control"},
    {0x524D, "SMPTE-291 Record Start/Stop", "Rec start/stop"},
    {0x5701, "CBS ID Info Strings", "CBS ID Info"},
    {0x5FCF, "ARIB TR-B18 Color Info", "TR-B18 Color"},
    {0x5FDC, "ARIB STD-B37 Mob Captions", "B37 Mob Captions"},
    {0x5FDD, "ARIB STD-B37 Ana Captions", "B37 Ana Captions"},
    {0x5FDE, "ARIB STD-B37 SD Captions", "B37 SD Captions"},
    {0x5FDF, "ARIB STD-B37 HD Captions", "B37 HD Captions"},
    {0x5FE0, "ARIB ARIB TR-B.22 ANC Data", "ARIB TR-B.22 ANC"},
    {0x5FFA, "ARIB TRB23(1)", "ARIB TRB23(1)"},
    {0x5FFB, "ARIB TRB23(2)", "ARIB TRB23(2)"},
    {0x5FFC, "ARIB TRB23(1)", "ARIB TRB23(1)"},
    {0x5FFD, "ARIBB.35ProgEx", "ARIBB.35ProgEx"},
    {0x5FFE, "ARIB B.39", "ARIB B.39"},
    {0x5FFF, "ARIB B.15", "ARIB B.15"},
    {0x6060, "SMPTE-12M ANC TC Timecode", "S12M-2 Anc TCode"},
    {0x6061, "SMPTE-12M Time Code for High Frame Rate Signals", "S12M-3 HFR-TCode"},
    {0x6062, "Generic Time Label", "Generic Time Label"},
    {0x6101, "SMPTE-334 HD CEA-708 CC", "EIA-708 Caption"},
    {0x6102, "SMPTE-334 SD CEA-608 CC", "EIA-608 Caption"},
    {0x6103, "SMPTE-334 World System Teletext Description Packet", "SMPTE334 WST Packet"},
    {0x6104, "SMPTE-334 Subtitling Data Essence", "SMPTE334 SDE"},
    {0x6105, "SMPTE-334 ARIB Captioning - HD", "SMPTE334 ARIB Caption HD"},
    {0x6106, "SMPTE-334 ARIB Captioning - SD", "SMPTE334 ARIB Caption SD"},
    {0x6107, "SMPTE-334 ARIB Captioning - Analog", "SMPTE334 ARIB Caption ANA"},
    {0x6201, "RP207 Program Description in VANC space", "RP207 Program"},
    {0x6202, "SMPTE-334 Data broadcast (DTV) in VANC space", "S334-1 Data BCast"},
    {0x6203, "RP-208 VBI Data in VANC space", "RP208 VBI Data"},
    {0x6464, "RP-196 LTC in HANC (Obs)", "RP196 LTC Timecode"},
    {0x647F, "P-196 VITC in HANC (Obs)", "RP196 VITC Timecode"},
    // From here on the DID alone names the type.
    {0xA000, "SMPTE-299M 3G HD Aud Ctrl 8", "HD Aud Ctrl 8"},
    {0xA100, "SMPTE-299M 3G HD Aud Ctrl 7", "HD Aud Ctrl 7"},
    {0xA200, "SMPTE-299M 3G HD Aud Ctrl 6", "HD Aud Ctrl 6"},
    {0xA300, "SMPTE-299M 3G HD Aud Ctrl 5", "HD Aud Ctrl 5"},
    {0xA400, "SMPTE-299M 3G HD Aud Data 8", "HD Aud Data 8"},
    {0xA500, "SMPTE-299M 3G HD Aud Data 7", "HD Aud Data 7"},
    {0xA600, "SMPTE-299M 3G HD Aud Data 6", "HD Aud Data 6"},
    {0xA700, "SMPTE-299M 3G HD Aud Data 5", "HD Aud Data 5"},
    {0xD200, "AJA QA F1 Test Packet", "QA F1 Test"},
    {0xD300, "AJA QA F2 Test Packet", "QA F2 Test"},
    {0xE000, "SMPTE-299M HD Aud Ctrl 4", "HD Aud Ctrl 4"},
    {0xE100, "SMPTE-299M HD Aud Ctrl 3", "HD Aud Ctrl 3"},
    {0xE200, "SMPTE-299M HD Aud Ctrl 2", "HD Aud Ctrl 2"},
    {0xE300, "SMPTE-299M HD Aud Ctrl 1", "HD Aud Ctrl 1"},
    {0xE400, "SMPTE-299M HD Aud Data 4", "HD Aud Data 4"},
    {0xE500, "SMPTE-299M HD Aud Data 3", "HD Aud Data 3"},
    {0xE600, "SMPTE-299M HD Aud Data 2", "HD Aud Data 2"},
    {0xE700, "SMPTE-299M HD Aud Data 1", "HD Aud Data 1"},
    {0xEC00, "SMPTE-272M SD Aud Ctrl 4", "SD Aud Ctrl 4"},
    {0xED00, "SMPTE-272M SD Aud Ctrl 3", "SD Aud Ctrl 3"},
    {0xEE00, "SMPTE-272M SD Aud Ctrl 2", "SD Aud Ctrl 2"},
    {0xEF00, "SMPTE-272M SD Aud Ctrl 1", "Aud Ctrl 1"},
    {0xF000, "SMPTE-315 Camera Position", "Camera Position"},
    {0xF400, "RP-165 Error Detect/Checkwords", "Error Detect"},
    {0xF800, "SMPTE-272M SD Aud Ext Data 4", "SD Aud Ext Data 4"},
    {0xF900, "SMPTE-272M SD Aud Data 4", "SD Aud Data 4"},
    {0xFA00, "SMPTE-272M SD Aud Ext Data 3", "SD Aud Ext Data 3"},
    {0xFB00, "SMPTE-272M SD Aud Data 3", "SD Aud Data 3"},
    {0xFC00, "SMPTE-272M SD Aud Ext Data 2", "SD Aud Ext Data 2"},
    {0xFD00, "SMPTE-272M SD Aud Data 2", "SD Aud Data 2"},
    {0xFE00, "SMPTE-272M SD Aud Ext Data 1", "SD Aud Ext Data 1"},
    {0xFF00, "SMPTE-272M SD Aud Data 1", "SD Aud Data 1"},
};

// What the DIDs of deleted packets mean with any second word but 0.
constexpr PacketType kControlMarkers[] = {
    {0x8000, "SMPTE-291 Ctrl Pkt 'Marked for Deletion'", "Ctrl Marked Delete"},
    {0x8400, "SMPTE-291 Ctrl Pkt 'End Marker'", "Ctrl Marker End"},
    {0x8800, "SMPTE-291 Ctrl Pkt 'Start Marker'", "Ctrl Marker Start"},
};

// Searches from the front and gives null when the key is absent. The catalogue is not sorted by
// key (0x1234 stands before 0x0808, and 0x8800 before 0x8000), so a binary search would miss rows.
// Should a key be entered twice, the later row would never be found.
const PacketType* Find(std::span<const PacketType> types, int key) {
  const auto type = std::ranges::find(types, key, &PacketType::Key);
  // The iterator refers to the table itself and not to the span, so the address stays good after
  // the span is gone.
  return type != types.end() ? &*type : nullptr;
}

// Gives the row that names a key, or null if there is none. The steps run from the most exact
// match to the least, and their order decides which of two possible names a deleted packet gets.
const PacketType* Identify(std::uint16_t key) {
  // An exact match wins at once. Key 0x8000 is therefore "Packet marked for deletion" and does not
  // get as far as the control markers.
  if (const PacketType* type = Find(kCatalogue, key)) return type;
  // For a key with a real SDID, the DID alone says nothing about the type. 0x4199 has no row and
  // stays unknown, instead of borrowing a name from another type under DID 0x41.
  if (!HasBlockNumber(key)) return nullptr;
  // The DIDs 0x80, 0x84 and 0x88 have rows in both tables, so the markers must be asked first.
  // 0x8003 becomes "Ctrl Marked Delete"; with the catalogue first it would be "Mark Deleted".
  const PacketType* marker = Find(kControlMarkers, DidOnly(key));
  // For other DIDs the block number is dropped and the catalogue is tried again: 0xE705 is looked
  // up as 0xE700 and named "HD Aud Data 1".
  return marker != nullptr ? marker : Find(kCatalogue, DidOnly(key));
}

}  // namespace
}  // namespace mivo

using namespace mivo;

// Sets both names on success and on failure, so a caller may print them without looking at the
// result. The status is what tells a known type from the placeholder texts.
std::uint32_t DID_SDID_ToString(std::uint16_t did, std::uint16_t sdid, const char*& longName,
                                const char*& shortName) noexcept {
  const PacketType* type = Identify(PacketKey(did, sdid));
  longName = type != nullptr ? type->LongName : "Unknown DID/SDID";
  shortName = type != nullptr ? type->ShortName : "Unknown";
  return type != nullptr ? kFrameOk : kFrameFailed;
}

// A host can count up from 0 until it gets kFrameFailed. Key 0 is a real entry, the first one, so
// it must not be taken for the end of the list. The control markers are not listed, although
// DID_SDID_ToString can return their names.
std::uint32_t DID_SDID_GetList(std::uint32_t index) noexcept {
  return index < std::size(kCatalogue) ? kCatalogue[index].Key : kFrameFailed;
}
