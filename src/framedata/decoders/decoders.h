#pragma once

#include "framedata/anc_packet.h"
#include "framedata/description.h"

/// The decoders behind DID_SDID_GetInfo. Offsets in them count from the packet's DID.
namespace mivo::DidSdidInfo {

/// Describes a packet of one type; false when it is too short or invalid. Each decoder first makes
/// sure that the bytes it will show exist, so that a cut packet is never described as if whole.
using Decoder = bool(const AncPacket& packet, Description& out);

// arib_b37.cpp
Decoder DecodeAribB37AnalogCaptions, DecodeAribB37MobileCaptions, DecodeAribTrB23,
    DecodeAribB37MobileBlock, DecodeAribB37ProgramInfo, DecodeAribB37ContentDescription,
    DecodeAribB37Schedule, DecodeAribB37ContentControl;

// audio.cpp
Decoder DecodeSt2020AudioMetadata, DecodeSt2064LipSync;

// camera.cpp
Decoder DecodeRdd18, DecodeRdd18Parameters, DecodeBlackmagicCameraControl, DecodeTally;

// captions.cpp
Decoder DecodeCea708Cdp, DecodeCea608, DecodeBt1619CaptionPacket, DecodeS334AribHdCaptions,
    DecodeS334AribSdCaptions, DecodeS334AribAnalogCaptions;

// color.cpp
Decoder DecodeSt2108HdrMetadata, DecodeSt2108HdrSettings, DecodeCineLink2, DecodeAribTrB29Hdr,
    DecodeAribTrB18Color;

// control.cpp
Decoder DecodeScte104, DecodeBt1685Control, DecodeRecordControl, DecodeAribB39Control,
    DecodeAribB35Trigger;

// identifiers.cpp
Decoder DecodeRp223Umid, DecodeRp207ProgramDescription, DecodeAribB15ResourceId;

// payload_id.cpp
Decoder DecodeSt352PayloadId, DecodeSt352PayloadStruct2;

// picture.cpp
Decoder DecodeSt2016ActiveFormat, DecodeSt2016PanAndScan, Decode3dPacking, DecodeWideScreenSignal;

// time.cpp
Decoder DecodeAncTimeCode, DecodeSt2109TimeLabel, DecodeFrameCounter, DecodeTwoFrameMarker;

// transport.cpp
Decoder DecodeRp165ErrorIndication, DecodeRp165OrOpenGear, DecodeRp305SdtiHeader,
    DecodeRp348SdtiHeader, DecodeRp215FileTransfer, DecodeS334GenericData;

// vbi.cpp
Decoder DecodeWst, DecodeSubtitlingDataEssence, DecodeRp208Vbi, DecodeSt2031Vbi;

}  // namespace mivo::DidSdidInfo
