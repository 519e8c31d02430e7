// The caption and programme packets of ARIB STD-B37 and TR-B23.

#include <algorithm>

#include "framedata/code_names.h"
#include "framedata/decoders/decoders.h"

namespace mivo::DidSdidInfo {
namespace {

// Caps how many words a dump shows, and so also how many must be present.
constexpr std::size_t kMostDumpedWords = 64;

constexpr CodeName kRatingSuffixes[] = {
    {0, " (All Ages)"}, {1, " (Parental Guidance)"}, {2, " (Restricted)"}};

/// A packet whose words are shown as they are, in hex and as characters.
struct RawDump {
  std::string_view Title;
  // The smallest count that Dump accepts; a lower one is rejected with the TooShort message.
  std::size_t LeastCount;
  std::string_view Heading;
  // The type ties the message to a single size argument, the packet's count, so a text with other
  // placeholders does not fit.
  fmt::format_string<const std::size_t&> TooShort;
};

bool Dump(const RawDump& dump, const AncPacket& packet, Description& out) {
  const std::size_t count = std::min(packet.Count(), kMostDumpedWords);
  // Only the words to be shown have to be there. A packet that claims 200 needs its header and the
  // first 64 words, since count has been cut to 64 by now.
  if (packet.IsShort(dump.LeastCount, AncPacket::kHeaderSize + count)) {
    return out.Reject(dump.Title, dump.TooShort, packet.Count());
  }
  const ByteView words = packet.UserData().Sub(0, count);
  out.Title.Append(dump.Title);
  out.Details.Print("{}:\n  Hex: ", dump.Heading);
  out.Details.AppendHex(words);
  out.Details.Append("\n  ASCII: ");
  out.Details.AppendPrintable(words);
  return true;
}

/// A packet of fixed fields and then extra bytes. Its count is taken to include the header.
struct Record {
  std::string_view Title;
  std::string_view Subject;
  // The least count, with the header included. It may be lower than FieldsEnd, so Begin checks the
  // two separately.
  std::size_t LeastCount;
  // Offset from the start of the packet, one past the last fixed field. It must cover every offset
  // that the decoder reads, so it has to grow along with the fields.
  std::size_t FieldsEnd;
  std::string_view ExtraLabel;

  /// Writes the title; false when the packet is too short.
  bool Begin(const AncPacket& packet, Description& out) const {
    // Takes the larger of the two ends, because the decoder reads all fixed fields even when the
    // count stops short of them. A mobile block with count 4 must still reach offset 6, as
    // packet[5] is printed; one with count 10 must reach 10 for its extra bytes.
    if (packet.IsShort(LeastCount, std::max(FieldsEnd, packet.Count()))) {
      return out.Reject(Title, "Packet too short for {}: len = {}", Subject, packet.Count());
    }
    out.Title.Append(Title);
    return true;
  }

  // With FieldsEnd 6 and a count of 10 these are the four bytes at offsets 6 to 9.
  ByteView Extra(const AncPacket& packet) const { return packet.Range(FieldsEnd, packet.Count()); }

  // Writes nothing, not even the label, when there are no extra bytes.
  void DumpExtra(const AncPacket& packet, Description& out) const {
    if (Extra(packet).empty()) return;
    out.Details.Append(ExtraLabel);
    out.Details.AppendHex(Extra(packet), kDumpMargin);
  }
};

constexpr Record kMobileBlock = {"ARIB B37 Mobile Captions", "mobile caption block", 4, 6,
                                 "  Caption Payload: "};
constexpr Record kProgramInfo = {"ARIB B37 Program Info", "program info", 9, 9,
                                 "  Extra Descriptor Bytes: "};
constexpr Record kContentDescription = {"ARIB B37 Content Desc", "content description", 5, 7,
                                        "  Extra Descriptor Bytes: "};
// The fields end at 11 because the duration takes the two bytes at offsets 9 and 10.
constexpr Record kSchedule = {"ARIB B37 Schedule Info", "scheduling info", 8, 11,
                              "  Extra Schedule Data: "};
constexpr Record kContentControl = {"ARIB B37 Content Control", "control data", 3, 6,
                                    "  Extra Control Bytes: "};

}  // namespace

// Like the other two callers of Dump, this differs only in its titles, its least count and its
// message.
bool DecodeAribB37AnalogCaptions(const AncPacket& packet, Description& out) {
  return Dump({"ARIB B37 Analog Captions", 3, "Analog Caption Bytes",
               "Packet too short to contain analog caption data. Length = {}"},
              packet, out);
}

bool DecodeAribB37MobileCaptions(const AncPacket& packet, Description& out) {
  return Dump({"ARIB B37 Mobile Captions 2", 3, "Mobile Caption Payload",
               "Too short for mobile captions (len={})"},
              packet, out);
}

bool DecodeAribTrB23(const AncPacket& packet, Description& out) {
  return Dump({"ARIB TR-B23 (1)", 1, "TR-B23 (1) Payload",
               "Too short for ARIB TR-B23(1) packet. Length = {}"},
              packet, out);
}

bool DecodeAribB37MobileBlock(const AncPacket& packet, Description& out) {
  // Begin has to come first: it writes the title and makes sure that the fields read below are
  // present. On failure it has already filled in the rejection.
  if (!kMobileBlock.Begin(packet, out)) return false;
  out.Details.Print(
      "ARIB B37 Mobile Caption:\n  Language Code: 0x{:02X} ({}),   Data Type: 0x{:02X} ({}),   "
      "Flags: 0x{:02X} ",
      packet[3], packet[3] == 1 ? "Japanese" : "Unknown", packet[4],
      packet[4] == 1 ? "Caption" : "Unknown", packet[5]);
  // Shows the extra bytes as quoted characters instead of the hex that DumpExtra writes for the
  // other records.
  if (const ByteView caption = kMobileBlock.Extra(packet); !caption.empty()) {
    out.Details.Print("{}\"", kMobileBlock.ExtraLabel);
    out.Details.AppendPrintable(caption, kDumpMargin);
    out.Details.Append('"');
  }
  return true;
}

bool DecodeAribB37ProgramInfo(const AncPacket& packet, Description& out) {
  if (!kProgramInfo.Begin(packet, out)) return false;
  // The numbered placeholders use each argument twice, in hex and in decimal, as in 0x7FE0
  // (32736).
  out.Details.Print(
      "ARIB B37 Program Information:\n  Transport Stream ID: 0x{0:04X} ({0}),   Original Network "
      "ID: 0x{1:04X} ({1}),   Service ID: 0x{2:04X} ({2}) ",
      packet.Word(3), packet.Word(5), packet.Word(7));
  kProgramInfo.DumpExtra(packet, out);
  return true;
}

bool DecodeAribB37ContentDescription(const AncPacket& packet, Description& out) {
  if (!kContentDescription.Begin(packet, out)) return false;
  out.Details.Print(
      "ARIB B37 Content Description:\n  Content Nature: 0x{:02X},   Subtype: 0x{:02X},   Event "
      "Type: 0x{:02X},  Parental Rating: 0x{:02X} ",
      packet[3], packet[4], packet[5], packet[6]);
  kContentDescription.DumpExtra(packet, out);
  return true;
}

bool DecodeAribB37Schedule(const AncPacket& packet, Description& out) {
  if (!kSchedule.Begin(packet, out)) return false;
  // A BCD byte printed in hex shows its decimal digits: 0x23 appears as 23. The duration is not
  // BCD but a plain 16-bit number.
  out.Details.Print(
      "ARIB B37 Program Schedule:\n  Start Time (BCD): {:02X}-{:02X}-{:02X} {:02X}:{:02X}:{:02X},  "
      " Duration: {} seconds ",
      packet[3], packet[4], packet[5], packet[6], packet[7], packet[8], packet.Word(9));
  kSchedule.DumpExtra(packet, out);
  return true;
}

bool DecodeAribB37ContentControl(const AncPacket& packet, Description& out) {
  if (!kContentControl.Begin(packet, out)) return false;
  // A rating code that is not in the table adds no suffix, so just its hex value shows.
  out.Details.Print(
      "ARIB B37 Control Data:\n  Rating Code: 0x{:02X}{},   Region Flags: 0x{:02X},   Control "
      "Flags: 0x{:02X}",
      packet[3], NameOf(kRatingSuffixes, packet[3], ""), packet[4], packet[5]);
  kContentControl.DumpExtra(packet, out);
  return true;
}

}  // namespace mivo::DidSdidInfo
