/*
 * Supplies the shared table of payloads with the exact title and details that the decoders must
 * produce for them. Each row gives a key, the payload in a compact text form, and the two expected
 * texts. In that form a pair of digits is one byte, "00*6" repeats a byte and quotes hold
 * characters, so "'Hi' 80" stands for 48 69 80. The tests turn a row into a packet and reuse it
 * for whole, cut and widened input, so one new row is checked in several ways.
 */
#include "framedata/sample_packets.h"

namespace mivo::test {

// Rows must decode with kFrameOk, since several tests demand it; keys may repeat to reach other
// branches. Titles are cut at 31 characters. Byte order depends on the type: for 0x410B, 12 D6 87
// is 1234567, high byte first, while for 0x40FE, 01 00*6 80 is 9223372036854775809, low byte
// first. Some texts are capped: a name length of C8, or 200, yields 127 letters. A \x escape takes
// in all hex digits that follow, so the next character must not be one, unless the literal is
// split there.
std::vector<SamplePacket> SamplePackets() {
  return {
      {0x01F4, "02 15 07", "RP-165 Error Indication",
       "SMPTE RP-165 Error Indication:\n  Flags: 0x02 (Data ID error)\n  Line Number: 21\n  "
       "Horizontal Offset: 7"},
      {0x1001, "01 15 07 00", "RP-165 Error Indication",
       "SMPTE RP-165 Error Indication:\n  Flags: 0x01 (CRC error)\n  Line: 21\n  H Offset: 7"},
      {0x1001, "0A 0B 0C 02 10 03", "Ross OpenGear Metadata",
       "Ross OpenGear Metadata:\n  System ID:      0x0A\n  Card ID:        0x0B\n  Module Type:    "
       "0x0C\n  Firmware:       v2.16\n  Status Flags:   0x03 [Alarm]"},
      {0x4001, "01 02 03 04 05 06", "RP-305 SDTI Header",
       "SMPTE RP 305 SDTI Header:\n  Transfer ID: 0x01,   Payload ID: 0x02,   Format Code: 0x03,   "
       "Continuity Count: 0x04,   Auxiliary Info: 0x05"},
      {0x4002, "01 02 03 04 05 AA*6", "RP-348 SDTI Header",
       "SMPTE RP 348 SDTI HD Header:\n  Transfer ID: 0x01,   Payload ID: 0x02,   Format Code: "
       "0x03,   Channel ID: 0x04,   Continuity Count: 0x05,   User Data: AA AA AA AA AA \n"},
      {0x40FE, "01 00*6 80", "9223372036854775809", "9223372036854775809"},
      {0x4101, "89 0B 01", "ST425-1 3G Lvl A 60 10-Bit",
       "VPID Payload ID: ST425-1 3G Lvl A 60 10-Bit [0x89, FrameRateCode: 0xB, BitDepthCode: 0x1]"},
      {0x5701, "01 FE FF", "Unknown Payload ID R-120/1.001 ",
       "VPID Payload ID: Unknown Payload ID R-120/1.001  [0x01, FrameRateCode: 0xE, BitDepthCode: "
       "0x3]"},
      {0x4105, "44", "Full Frame", "Aspect 16x9 Full Frame"},
      {0x4105, "E0", "Unknown", "Aspect 4x3 Unknown"},
      {0x4106, "01 07 00 10 00 20 07 80 04 38", "SMPTE 2016 P&S",
       "SMPTE ST 2016 Pan & Scan Metadata:\n  Data ID: 0x01,   Horizontal Offset: 16 pixels,   "
       "Vertical Offset: 32 lines,   Horizontal Width: 1920 pixels,   Vertical Height: 1080 lines"},
      {0x4107, "08 0A 0B 0C 0D 05", "Time Signal",
       "Carries a time signal without splice information. Proto=10, ASIndex=11, MsgNum=12, "
       "MsgClass=13, MsgType=5"},
      {0x4107, "00*5 03", "Unknown SCTE-104 command",
       "Unrecognized or reserved message_type. Proto=0, ASIndex=0, MsgNum=0, MsgClass=0, "
       "MsgType=3"},
      {0x4108, "00 02 01 'CBS'", "CBS Splice Control",
       "Likely contains CBS splice markers or metadata. Type=0x02 Ver=1 ID=CBS"},
      {0x4108, "00 02 01 'CBX'", "Unknown VBI Data",
       "Unrecognized SMPTE 2010 VBI message. Type=0x02 Ver=1 ID=CBX"},
      {0x410A, "06 02", "S425 3D: Checkerboard",
       "SMPTE 425-3 3D Packing Signal: Arrangement Type: 0x06 (Checkerboard), Repetition Period: 2 "
       "frame(s)"},
      {0x410B, "00*5 12 D6 87", "S2064 Lip-Sync: 1234567 ns offs",
       "S2064-1 Lip-Sync:\nOffset: 1234567 ns (1.235 ms)"},
      {0x410B, "80 FF*6 00", "S2064 Lip-Sync: -256 ns offset",
       "S2064-1 Lip-Sync:\nOffset: -256 ns (-0.000 ms)"},
      {0x410C, "00*4", "", ""},
      {0x410C, "01 04 03 E8 01 90  05 00  03 01 00  00*4", "T1-CLL",
       "T1-ContentLightLevel: MaxCLL=1000 cd/m\xB2, MaxFALL=400 cd/m\xB2 / T5-Unknown / T3-HDR10+ "
       "SEI: (invalid length)"},
      {0x410C,
       "00 19 89 18 00 01 00 02 00 03 00 04 00 05 00 06 00 07 00 08 00 01 00 00 00 00 00  32",
       "T0-Mstr", "T0-MasteringSEI: R(1,2) G(3,4) B(5,6) W(7,8) Luminance Max=65536 Min=50"},
      {0x410C, "03 02 01 0A  04 04 01 02 03 04  06 09 01 02 01 00 02 00 01 00 00", "T3-HDR10+",
       "T3-HDR10+ SEI: AppVersion=1, ToolsetID=0x0A / T4-DolbyVision SEI: DvVersion=1.2, "
       "Profile=0x03, Level=0x04 / T6-SL_HDR SEI: Ver=1, Mode=2, KneeX=256, KneeY=512, "
       "GainMap=Yes"},
      {0x410D, "10 09 0E 02 88", "HDR: PQ (ST2084) / DCI-P3 / BT.",
       "S2108 HDR/WCG Settings:\nTransfer: 0x10 (PQ (ST2084)), Color Primaries: 0x09 (DCI-P3), "
       "Matrix Coefficients: 0x0E (BT.2020 (const)), OETF (Opto Transfer): 0x02 (HLG)\nFlags (Byte "
       "4):          0x88\n  - Extended Settings:   Yes\n  - SDR Overlay Metadata:No\n  - "
       "Tone-Mapping Present:Yes"},
      {0x4301, "20 01 0A 0B 0C 0D", "BT.1685 Ctrl",
       "ITU-R BT.1685 Inter-Station Control Data Packet:\n  Command Code:   0x20\n  Command Param: "
       " 0x01\n    ? Interruption for emergency alert\n  Additional Payload Bytes:\n    0A 0B 0C "
       "0D \n"},
      {0x4304, "09 01 02", "ARIB HDR: BT.709 / DCI-P3 / Unk",
       "ARIB TR-B29 HDR Metadata:\nColor Primaries:          0x09 (DCI-P3)\nTransfer "
       "Characteristics: 0x01 (BT.709)\nMatrix Coefficients:      0x02 (Unknown)"},
      {0x4305, "01 03 20 3E 80 01 18 15 E0 00 32 00 FF", "RDD18 Ver:1 EI:800 T:2.8 WB:560",
       "RDD 18 Camera Metadata:\nVersion: 1, Exposure Index: 800 (ISO), Shutter Speed: 16000 \xB5s "
       "(1/62 sec), Aperture: T2.8, White Balance: 5600 K, Lens Focal Length: 50 mm, Focus "
       "Distance: 2.55 m"},
      {0x4444, "06 0A 2B 34 00*27 FF", "RP 223 UMID Data",
       "Contains Basic UMID (32 bytes). First bytes: 06 0A 2B 34 00 00 00 00 00 00 00 00 00 00 00 "
       "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF "},
      {0x4444, "06 0A 2B 35 00*28", "Unknown RP 223 Payload",
       "First bytes do not match known UMID key prefix. First four bytes: 06 0A 2B 35"},
      {0x4501, "00*5", "SMPTE-2020 Compressed Audio Met",
       "SMPTE ST 2020-1/2 Compressed Audio Metadata Data (DID=0x45, sDID=0x01)\nNo metadata "
       "present."},
      {0x4505, "0A 0B 11 22 33 44", "SMPTE-2020 Compressed Audio Met",
       "SMPTE ST 2020-1/2 Compressed Audio Metadata Data (DID=0x45, sDID=0x05)\nGroup ID=10, "
       "Flags=0x0B\nNon-Dolby metadata payload: 11 22 33 44"},
      // The packet ends three bits into the sample rate.
      {0x4509, "01 00 AC 40 18 41 5C 7D 9B A8 91", "SMPTE-2020 Compressed Audio Met",
       "SMPTE ST 2020-1/2 Compressed Audio Metadata Data (DID=0x45, sDID=0x09)\nGroup ID=1, "
       "Flags=0x00\nDolby E metadata detected.\nMetadata Ver: 2, Programs: 1\n  Program 1: 3/2+LFE "
       "(5.1), Lang=ENG, DialNorm=-27 dB, DRC=3, Lt/Rt=-1.5 dB, Lo/Ro=-7.5 dB\nFrame Rate: 29.97 "
       "fps, Sample Rate: 44.1 kHz"},
      {0x4601, "01", "2-Frame Marker: Second Frame (O",
       "SMPTE ST 2020 Two-Frame Marker:\nMarker Value: 0x01, Meaning: Second Frame (Odd)"},
      {0x5001, "42 43", "WSS: 16:9 letterbox",
       "RDD 8 / ITU-R BT.1119 Wide Screen Signaling:\nWSS Bits: 0x1090, Aspect Ratio Code: 2 (16:9 "
       "letterbox), Subtitles Flag: Yes, Surround Sound Flag: No, Film Mode Flag: Yes"},
      {0x5051, "01 02 04 02 00 03 E8 00 05 89 07 'DVM' 00 00 00", "CineLink-2: HLG / P3-D65",
       "CineLink-2 (RDD 52):\nVersion: 0x01, Transfer Characteristic: 0x04 (HLG), Color Primaries: "
       "0x02 (P3-D65), Matrix Coefficients: 0x00 (RGB), Tone Mapping: Disabled, Knee Function: "
       "Enabled, Max Luminance: 1000 cd/m\xB2, Min Luminance: 5 cd/m\xB2"},
      {0x5051, "00*9 89 18 C3 50 61 A8 00 05 00 0A 00 0F 00 14 'DVM' 19 00",
       "CineLink-2: Unknown / Unknown",
       "CineLink-2 (RDD 52):\nVersion: 0x00, Transfer Characteristic: 0x00 (Unknown), Color "
       "Primaries: 0x00 (Unknown), Matrix Coefficients: 0x00 (RGB), Tone Mapping: Disabled, Knee "
       "Function: Disabled, Max Luminance: 0 cd/m\xB2, Min Luminance: 0 cd/m\xB2\nMastering "
       "Display Color Volume (ST 2086):\nRed = (1.0000, 0.5000), Green = (0.0001, 0.0002), Blue = "
       "(0.0003, 0.0004), White = (0.3499, 0.3947), \nHDR10+ Dynamic Metadata detected (SEI 0x89)"},
      {0x5101, "01 02 03 04 06 05 'a.txt' 00*5", "RP 215 File Transfer",
       "SMPTE RP 215 File Transfer:\nVersion:          1\nFile ID:          2\nSegment Index:    "
       "3\nTotal Segments:   4\nTransfer State:   End Segment (flags 0x06)\nFilename:         "
       "a.txt\nPayload Bytes:    2"},
      {0x5102, "01 0F 03 'Cam' 03 20 15 E0 00 30 01 90 00 1C 00 23 00*3", "RDD-18 Camera Metadata",
       "RDD-18 Video Acquisition Metadata:\nVersion: 1, Flags: 0x0F, Camera Device: Cam, ISO: 800, "
       "White Balance (K): 5600, Shutter (1/x): 1/48, Exposure Index: 400, Iris T-Stop: T/2.80, "
       "Focal Length (mm): 35"},
      {0x5102, "01 00 C8 41*214", "RDD-18 Camera Metadata",
       "RDD-18 Video Acquisition Metadata:\nVersion: 1, Flags: 0x00, Camera Device: " +
           std::string(127, 'A') +
           ", ISO: 0, White Balance (K): 0, Shutter (1/x): 1/0, Exposure Index: 0, Iris T-Stop: "
           "T/0.00, Focal Length (mm): 0"},
      {0x5152, "21 12 30", "V=2-ProgT=1,PrevT=0",
       "V=2-ProgT=1,PrevT=0,S1(Prog=0,Prev1),S2(Prog=1,Prev0),S3(Prog=0,Prev0),S4(Prog=1,Prev1)"},
      {0x5153, "01 01 40  31 02 13 88  32 02 00 FE  02 00  40 01 02  80 01 00  7F 00  03",
       "BMCCP Commands",
       "Blackmagic Camera Control Commands (0x51/0x53):\n  Lens Focus: 64\n  White Balance "
       "(Kelvin): 5000\n  Tint: -2\n  Color Bars Enabled: Yes\n  Custom Metadata: Tag 0x80, Length "
       "1\n  Unknown Command: Tag=0x7F, Length=0\n"},
      {0x5153, "01 03 40 00", "BMCCP Commands",
       "Blackmagic Camera Control Commands (0x51/0x53):\n  [Truncated or invalid command]\n"},
      {0x524D, "02 01 00 AB CD EF", "Record Record Start",
       "Record Control Packet (0x52/0x4D):\nVersion: 2, Command: 0x01 (Record Start), Record ID: "
       "0x00ABCDEF"},
      {0x5702, "89 0C 5B 48", "ST352 Payload Struct #2",
       "SMPTE ST 352 Payload Structure #2:\nPayload ID: 0x89, Frame Rate: 96, Bit Depth: 10-bit, "
       "Colorimetry: BT.2020, Transfer Char.: HLG, Sampling Format: 4:2:2, Packing Format: V210"},
      {0x5FCF, "01 E9 B2 00 00", "TR-B18 CP:0x9 TF:0xE MC:0x2",
       "ARIB TR-B18 Color Info (0x5F/0xCF):\nVersion: 1, Color Primaries: 0x9 (BT.2020), Transfer "
       "Char.: 0xE (PQ (ST2084)), Matrix Coeff.: 0x2 (Reserved), Range: Full (PC), Reserved Bits: "
       "0x5"},
      {0x5FDC, "01 02 03 'Hi' 7F 'end'", "ARIB B37 Mobile Captions",
       "ARIB B37 Mobile Caption:\n  Language Code: 0x01 (Japanese),   Data Type: 0x02 (Unknown),   "
       "Flags: 0x03   Caption Payload: \"Hi.\""},
      {0x5FDD, "01 00 00 02 00 0A 09 0A 0B 0C 0D 0E", "ARIB B37 Program Info",
       "ARIB B37 Program Information:\n  Transport Stream ID: 0x0100 (256),   Original Network ID: "
       "0x0002 (2),   Service ID: 0x000A (10)   Extra Descriptor Bytes: 09 0A 0B "},
      {0x5FDE, "01 02 03 04 05 06 07", "ARIB B37 Content Desc",
       "ARIB B37 Content Description:\n  Content Nature: 0x01,   Subtype: 0x02,   Event Type: "
       "0x03,  Parental Rating: 0x04 "},
      {0x5FDF, "24 12 31 23 59 58 0E 10 AB 00*3", "ARIB B37 Schedule Info",
       "ARIB B37 Program Schedule:\n  Start Time (BCD): 24-12-31 23:59:58,   Duration: 3600 "
       "seconds   Extra Schedule Data: AB "},
      {0x5FE0, "01 02 03 AB 00*3", "ARIB B37 Content Control",
       "ARIB B37 Control Data:\n  Rating Code: 0x01 (Parental Guidance),   Region Flags: 0x02,   "
       "Control Flags: 0x03  Extra Control Bytes: AB "},
      {0x5FFA, "'Hi' 80", "ARIB B37 Analog Captions",
       "Analog Caption Bytes:\n  Hex: 48 69 80 \n  ASCII: Hi."},
      {0x5FFB, "1F 20 7E", "ARIB B37 Mobile Captions 2",
       "Mobile Caption Payload:\n  Hex: 1F 20 7E \n  ASCII: . ~"},
      {0x5FFC, "41", "ARIB TR-B23 (1)", "TR-B23 (1) Payload:\n  Hex: 41 \n  ASCII: A"},
      {0x5FFD, "01 02 03 04 0A 0B 0C 0D", "ARIB-B35 Trigger App Trigger",
       "ARIB STD-B35 Trigger Signal Packet (0x5F/0xFD):\nVersion: 1, Trigger Type: 0x02 (App "
       "Trigger), Event ID: 0x03, Event Value: 0x04, Payload Length: 4\nPayload: 0A 0B 0C 0D "},
      {0x5FFE, "01 01 00 00", "ARIB-B39 Start Command",
       "ARIB STD-B39 Control Packet (0x5F/0xFE):\nVersion:       1\nControl Type:  0x01 (Start "
       "Command)\nPayload Length: 0"},
      {0x5FFE, "01 04 04 0A 14 1E 05 00*3", "ARIB-B39 Timing Sync",
       "ARIB STD-B39 Control Packet (0x5F/0xFE):\nVersion:       1\nControl Type:  0x04 (Timing "
       "Sync)\nPayload Length: 4\nDecoded Timecode: 10:20:30:05\nControl Data: 0A 14 1E 05 "},
      {0x5FFE, "01 03 05 01 02 03 04 00*3", "ARIB-B39 Status Report",
       "ARIB STD-B39 Control Packet (0x5F/0xFE):\nVersion:       1\nControl Type:  0x03 (Status "
       "Report)\nPayload Length: 5\nDecoded Timecode: 01:02:03:04\nNote: Incomplete control "
       "payload."},
      {0x5FFF, "02 01 03 'St' 01 00*3", "ARIB-B15 ResID v2",
       "ARIB STD-B15 Resource ID (0x5F/0xFF):\nVersion:         2\nResource Type:   0x01\nResource "
       "Length: 3\nType Description: Studio Identifier\nResource Data: St."},
      {0x5FFF, "02 09 01 00*3", "ARIB-B15 ResID v2",
       "ARIB STD-B15 Resource ID (0x5F/0xFF):\nVersion:         2\nResource Type:   0x09\nResource "
       "Length: 1\nType Description: Unknown\nResource Data: <invalid or truncated>"},
      {0x6060, "51 00 12 00 03 00 34 00 05 00 26 00 07 00 1A", "10:20:30:15 NDF",
       "TC: 10:20:30:15 NDF UB: 0xA7654321"},
      {0x647F, "90 FF E0 FF 90 FF D0 FF 90 FF D0 FF 30 FF E0", "23:59:59:29 DF",
       "TC: 23:59:59:29 DF UB: 0x00000000"},
      {0x6062, "02 0A 0B FF*4 00 00 01 00 00*3", "TimeLabel UTC",
       "SMPTE ST 2109 Generic Time Label (0x60/0x62):\nTime Base: UTC (0x02), Flags: 0x0A, User "
       "Bits: 0x0B, Epoch Seconds: 4294967295, Fractional ns: 256, "},
      // CEA-708 CDPs: header, caption data section (72, cc_count, triplets), footer.
      {0x6101, "96 69 10 4F 43 00 01  72 E1 FC C8 49  74 00 01 89", "CC1:HI", "CC1:HI | All:HI"},
      // Field 2, DTVCC data, an invalid triplet, and one beyond cc_count.
      {0x6101, "96 69 1C 4F 43 00 01  72 E4 FD 80 C8 FE 'ab' FA 'xy' FF 'cd'  FC 'zz'  74 00 01 00",
       "CC1:H | S1:abcd", "CC1:H | Svc1:abcd | All:Habcd"},
      // A time code section comes first.
      {0x6101, "96 69 15 4F C3 00 01  71 C1 02 03 04  72 E1 FC C8 49  74 00 01 00", "CC1:HI",
       "CC1:HI | All:HI"},
      {0x6101, "96 69 0B 4F 03 00 01  74 00 01 00  FC C8 49", "CEA-708 CC",
       "CEA-708 CC (no printable data)"},
      {0x6101, "96 69", "CEA-708 CC", "CEA-708 CC (no printable data)"},
      {0x6102, "FF 88 41 FF FF 89 02 FF 88 81 FF 88 42", "CEA-608 CC",
       "Closed Caption Text:\n!\n\""},
      {0x6102, "8C 94 2C", "CEA-608 (no text)",
       "Closed Caption packet contained no printable characters."},
      {0x6103, "00 48 00 69 01 41 00", "WST CC",
       "Closed Caption Text:\nHi\n\nHex dump of all words:\n0x0048\n0x0069\n0x0141\n"},
      {0x6103, "00 7F", "WST CC",
       "Closed Caption packet contained no printable characters.\nHex dump of all "
       "words:\n0x007F\n"},
      {0x6104, "00*41", "SMPTE-334 Subtitling Data Essen",
       "SMPTE ST 334-1/2 Subtitling Data Essence packet.\nCarries OP-47/OP-42 teletext subtitle "
       "lines mapped into VANC.\nNo valid OP-47 lines."},
      {0x6104, "00 A3 00 03 1E 01*37  00 09 01*41", "SMPTE-334 Subtitling Data Essen",
       "SMPTE ST 334-1/2 Subtitling Data Essence packet.\nCarries OP-47/OP-42 teletext subtitle "
       "lines mapped into VANC.\n[Mag 3 Row 20] @AO" +
           std::string(37, '?') + "\n[Mag 1 Row 1] " + std::string(40, '?')},
      {0x6105, "12 34  00 04 'A' B1 C1 E0  00 00  00 02 'B'", "SMPTE-334 ARIB Captioning - HD",
       "SMPTE ST 334-1 ARIB STD-B37 (HD) Japanese closed caption packet per ITU-R BT.1619.\nData "
       "ID=0x12, Mgmt=0x34\n[Caption Unit] A\xEF\xBD\xB1\xEF\xBE\x81?\n[Caption Unit] "},
      {0x6106, "12", "S334 ARIB SD CC",
       "SMPTE334-1 ARIB STD-B37 (SD) Japanese CC ITU-R BT.1619: \nNo caption data present."},
      {0x6107, "12 34 94 2C 80 80 00 00 'a' 7E C1 7F 'z'", "SMPTE-334 ARIB Captioning - Ana",
       "SMPTE ST 334-1 ARIB STD-B37 (Analog) closed caption packet (CEA-608 mapped).\nData "
       "ID=0x12, Mgmt=0x34[CTRL 94 2C]a\xF1??"},
      {0x6108, "B5 FF 31 'GA94' 03 AB", "SMPTE 334-1 Generic Data",
       "SMPTE 334-1 SEI Generic Data\n  Country Code: 0xB5,   Provider Code: 0x0031,   User "
       "Identifier: 'GA94',   User Data Type Code: 0x03  User Data Payload:\n    Hex: AB "},
      {0x6108, "B5 FF 31 'GA' 00 00 03", "SMPTE 334-1 Generic Data",
       "SMPTE 334-1 SEI Generic Data\n  Country Code: 0xB5,   Provider Code: 0x0031,   User "
       "Identifier: 'GA',   User Data Type Code: 0x03"},
      {0x6201, "0A 03 'Hi' 0A", "RP207 Description",
       "SMPTE RP 207 Program Description (0x62/0x01):\nDescriptor ID: 0x0A, Description: Hi."},
      {0x6202, "C2 01 02 03 04 05 06 00*3", "DTV Captions (CEA-708)",
       "BT.1619 / S334-1 Caption Packet (0x62/0x02):\nCC Valid: Yes, CC Type: 2 (CEA-708 DTV), CC "
       "Count: 2, CC Data:     [01 02 03] [04 05 06] "},
      {0x6202, "82 01 02 03 04 05 06 00*2", "DTV Captions (Other)",
       "BT.1619 / S334-1 Caption Packet (0x62/0x02):\nCC Valid: Yes, CC Type: 0 (CEA-608 (Line "
       "21)), CC Count: 2, CC Data:     [01 02 03] "},
      {0x6202, "22 00*9", "DTV Captions (Other)",
       "BT.1619 / S334-1 Caption Packet (0x62/0x02):\nCC Valid: No, CC Type: 1 (WSS or PAL), CC "
       "Count: 2, "},
      {0x6203, "03 02 01 0E AB CD 00*3", "RP208 VBI: VITC",
       "RP208 VBI Data Packet:\nData Unit ID:     0x03 (VITC), Unit Length:      2, Field Number:  "
       "   1, Line Number:      14Data:            AB CD "},
  };
}

}  // namespace mivo::test
