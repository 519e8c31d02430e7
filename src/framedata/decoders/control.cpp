// Commands and triggers for equipment further down the chain.

#include <algorithm>
#include <iterator>

#include "framedata/code_names.h"
#include "framedata/decoders/decoders.h"
#include "platform/diagnostics.h"

namespace mivo::DidSdidInfo {
namespace {

// A row is found by its Type, which is compared with byte 8 of the packet.
struct Scte104Message {
  std::uint8_t Type;
  std::string_view Title;
  std::string_view Meaning;
};

constexpr Scte104Message kScte104Messages[] = {
    {1, "Splice Request", "Cue message indicating a splice (insert, break, etc)."},
    {2, "Insert Cancel", "Cancels a previously sent splice insert command."},
    {5, "Time Signal", "Carries a time signal without splice information."},
    {6, "Bandwidth Reservation", "Reserves bandwidth for a future insertion."},
    {7, "Private Command", "Carries private, user-defined data."},
    {8, "Private Response", "Carries private, user-defined data."},
};
// Stands in when no row matches. Its Type of 0 is not shown, since the details print the number
// from the packet itself.
constexpr Scte104Message kUnknownScte104Message = {0, "Unknown SCTE-104 command",
                                                   "Unrecognized or reserved message_type."};

constexpr CodeName kBt1685Commands[] = {{1, "Request for program switching"},
                                        {2, "Report of program switching"},
                                        {3, "Control of external system"},
                                        {16, "Start command for local ID program"},
                                        {32, "Interruption for emergency alert"}};

constexpr CodeName kRecordCommands[] = {
    {1, "Record Start"}, {2, "Record Stop"}, {3, "Record Pause"}, {4, "Record Resume"}};

// These two have names because DecodeAribB39Control also tests for them: only these types can
// carry a time code.
constexpr std::uint8_t kStatusReport = 3;
constexpr std::uint8_t kTimingSync = 4;
constexpr CodeName kB39Controls[] = {{1, "Start Command"},
                                     {2, "Stop Command"},
                                     {kStatusReport, "Status Report"},
                                     {kTimingSync, "Timing Sync"},
                                     {5, "Emergency Command"}};

constexpr CodeName kB35Triggers[] = {{1, "Program Trigger"},
                                     {2, "App Trigger"},
                                     {3, "Regional Trigger"},
                                     {4, "Interactive Trigger"},
                                     {5, "Emergency Info Trigger"}};
// With a smaller details buffer DecodeAribB35Trigger leaves out the payload dump but still
// describes the trigger.
constexpr std::size_t kLeastBufferForTriggerPayload = 201;

}  // namespace

bool DecodeScte104(const AncPacket& packet, Description& out) {
  // The message type at offset 8 is the last byte shown, so the packet must reach 9. A short one
  // is logged and returns false before anything is written to the title or details.
  if (packet.IsShort(5, 9)) {
    ErrFmtOut(DiagnosticLevel::Error, "ERROR(mivoSCTE104): %s\n", "Packet too short to decode.\n");
    return false;
  }
  const auto* known = std::ranges::find(kScte104Messages, packet[8], &Scte104Message::Type);
  // The end of the table must not be dereferenced, so the fallback is chosen first. Both choices
  // are constants, so the reference stays valid.
  const auto& message = known != std::end(kScte104Messages) ? *known : kUnknownScte104Message;
  out.Title.Append(message.Title);
  out.Details.Print("{} Proto={}, ASIndex={}, MsgNum={}, MsgClass={}, MsgType={}", message.Meaning,
                    packet[4], packet[5], packet[6], packet[7], packet[8]);
  return true;
}

bool DecodeBt1685Control(const AncPacket& packet, Description& out) {
  const bool hasPayload = packet.Count() >= 6;
  // Without a payload only the two command bytes at 3 and 4 are shown and 5 bytes are enough. With
  // one, the dump runs to the end of the packet, so all of it must be there.
  if (packet.IsShort(5, hasPayload ? packet.End() : 5)) {
    return out.Reject("BT.1685 Control (Invalid)",
                      "Inter-station control packet too short (len={})", packet.Count());
  }
  out.Title.Append("BT.1685 Ctrl");
  out.Details.Print(
      "ITU-R BT.1685 Inter-Station Control Data Packet:\n"
      "  Command Code:   0x{:02X}\n  Command Param:  0x{:02X}\n    ? {}\n",
      packet[3], packet[4],
      NameOf(kBt1685Commands, packet[3], "Unknown or vendor-defined command"));
  if (hasPayload) {
    out.Details.Append("  Additional Payload Bytes:\n    ");
    out.Details.AppendHex(packet.Range(5, packet.End()));
    out.Details.Append('\n');
  }
  return true;
}

bool DecodeRecordControl(const AncPacket& packet, Description& out) {
  // The record ID takes four bytes from offset 5, which gives the end of 9. It is read high byte
  // first: 00 00 01 02 prints as 0x00000102.
  if (packet.IsShort(6, 9)) {
    return out.Reject("RecordCtrl (Invalid)",
                      "Packet too short for Record Start/Stop decode. Length={}", packet.Count());
  }
  const std::string_view command = NameOf(kRecordCommands, packet[4]);
  out.Title.Print("Record {}", command);
  out.Details.Print(
      "Record Control Packet (0x52/0x4D):\nVersion: {}, Command: 0x{:02X} ({}), Record ID: "
      "0x{:08X}",
      packet[3], packet[4], command, packet.BigEndian(5, 4));
  return true;
}

bool DecodeAribB39Control(const AncPacket& packet, Description& out) {
  const std::uint8_t type = packet[4];
  const std::size_t length = packet[5];
  const bool isTimed = type == kStatusReport || type == kTimingSync;
  // A time code needs a timed type, a declared length of at least 4, and a count that covers
  // offsets 6 to 9.
  const bool hasTimeCode = isTimed && length >= 4 && packet.Count() >= 10;
  const bool isComplete = packet.Count() >= 6 + length;
  // An incomplete payload is not rejected; then only the 6 header bytes are required. The time
  // code needs the second test for that case: with length 8 and count 12 the payload is
  // incomplete, yet bytes 6 to 9 will be shown.
  if (packet.IsShort(4, isComplete ? 6 + length : 6) || (hasTimeCode && !packet.Reaches(10))) {
    return out.Reject("ARIB-B39 Control (Invalid)",
                      "Too short for ARIB B39 Control signal. Length={}", packet.Count());
  }

  const std::string_view name = NameOf(kB39Controls, type);
  out.Title.Print("ARIB-B39 {}", name);
  out.Details.Print(
      "ARIB STD-B39 Control Packet (0x5F/0xFE):\n"
      "Version:       {}\nControl Type:  0x{:02X} ({})\nPayload Length: {}",
      packet[3], type, name, length);
  // An untimed command without payload is done after its header. A timed one with length 0 goes
  // on, to an empty dump or to the note about an incomplete payload.
  if (!isTimed && length == 0) return true;
  if (hasTimeCode) {
    // The bytes are printed as plain decimal numbers with at least two digits, so a byte of 0x10
    // shows as 16.
    out.Details.Print("\nDecoded Timecode: {:02}:{:02}:{:02}:{:02}", packet[6], packet[7],
                      packet[8], packet[9]);
  }
  if (isComplete) {
    out.Details.Append("\nControl Data: ");
    // Reading all of the declared length is covered here, because isComplete made the size check
    // ask for 6 + length bytes.
    out.Details.AppendHex(packet.Sub(6, length), kWideDumpMargin);
  } else {
    out.Details.Append("\nNote: Incomplete control payload.");
  }
  return true;
}

bool DecodeAribB35Trigger(const AncPacket& packet, Description& out) {
  // This must be settled before the size check, which asks for the whole packet only if the dump
  // will be printed and otherwise for the 7 bytes up to the event value.
  const bool showsPayload =
      packet.Count() >= 8 && out.Details.BufferSize() >= kLeastBufferForTriggerPayload;
  if (packet.IsShort(5, showsPayload ? packet.End() : 7)) {
    return out.Reject("ARIB-B35 Trigger (Invalid)",
                      "Too short for ARIB B35 Trigger signal. Length={}", packet.Count());
  }
  const std::string_view trigger = NameOf(kB35Triggers, packet[4]);
  out.Title.Print("ARIB-B35 Trigger {}", trigger);
  // The least count of 5 checked above keeps the subtraction for the payload length from wrapping
  // below zero.
  out.Details.Print(
      "ARIB STD-B35 Trigger Signal Packet (0x5F/0xFD):\nVersion: {}, Trigger Type: 0x{:02X} ({}), "
      "Event ID: 0x{:02X}, Event Value: 0x{:02X}, Payload Length: {}",
      packet[3], packet[4], trigger, packet[5], packet[6], packet.Count() - 4);
  if (showsPayload) {
    out.Details.Append("\nPayload: ");
    out.Details.AppendHex(packet.Range(7, packet.End()), kWideDumpMargin);
  }
  return true;
}

}  // namespace mivo::DidSdidInfo
