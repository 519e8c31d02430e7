/*
 * Turns XDS packets into readable text. XDSToString passes the packet to Describe, which picks a
 * function by type and checks the length before calling it, so that these functions can read fixed
 * positions. The result is built as a std::string and then copied into memory from KRAlloc for the
 * caller; exceptions on the way become a failure code. XDSContentAdvisoryTypeToShortString goes
 * past the table and writes a short rating straight into the caller's buffer.
 */
#include <fmt/core.h>
#include <mivo/xds.h>

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "framedata/content_advisory.h"
#include "framedata/text_writer.h"
#include "platform/byte_view.h"
#include "platform/memory.h"

namespace mivo {
namespace {

/// An informational character carries six bits; the seventh keeps it clear of the control codes.
int Six(std::uint8_t byte) { return byte & 63; }

/// Hours and minutes, of which the minutes are sent first.
std::string HoursAndMinutes(ByteView data) {
  // The bytes 0x5E 0x41 give 30 minutes and 1 hour, hence "1:30".
  return fmt::format("{}:{}", Six(data[1]), Six(data[0]));
}

std::string HexList(ByteView data) {
  std::string text = "0x";
  for (const std::uint8_t byte : data) text += fmt::format("{:02X} ", Six(byte));
  // Drops the blank after the last byte. The least lengths of the composite packets ensure at
  // least one byte here; without any, the "x" would go instead.
  text.pop_back();
  return text;
}

// Minute, hour, day and month arrive in this order, and the masks drop the bits above each number:
// 0x5E 0x54 0x4F 0x43 gives "3/15 20:30".
std::string ProgramId(ByteView data) {
  return fmt::format("XDS Program ID = {}/{} {}:{}", data[3] & 15, data[2] & 31, data[1] & 31,
                     Six(data[0]));
}

std::string LengthAndTimeInShow(ByteView data) {
  std::string text = "XDS Program Length = " + HoursAndMinutes(data);
  if (data.size() >= 4) text += "      Elapsed Time = " + HoursAndMinutes(data.Sub(2));
  if (data.size() >= 5) text += fmt::format(":{}", Six(data[4]));
  return text;
}

std::string ProgramName(ByteView data) {
  return fmt::format("XDS Program Name = {}", TextField(data));
}

std::string ProgramType(ByteView data) {
  std::string text;
  for (std::size_t i = 0; i < data.size(); ++i) {
    // Zero bytes are skipped but still counted, so 0x21 0x00 0x22 gives entries 0 and 2.
    if (data[i] != 0) text += fmt::format("XDS Program Type[{}] = 0x{:02X}", i, data[i]);
  }
  return text;
}

std::string Advisory(ByteView data) {
  return "XDS Content Advisory = " + ContentAdvisory(data).LongText();
}

std::string AudioServices(ByteView data) {
  return fmt::format("XDS Audio Services = 0x{:02X} 0x{:02X}", Six(data[0]), Six(data[1]));
}

std::string CaptioningServices(ByteView data) {
  std::string text;
  for (std::size_t i = 0; i < data.size(); ++i) {
    text += fmt::format("XDS Captioning Service[{}] = 0x{:02X}", i, Six(data[i]));
  }
  return text;
}

std::string CopyAndRedistribution(ByteView data) {
  return fmt::format("XDS Copy and Redistribution = 0x{:02X} 0x{:02X}", Six(data[0]), Six(data[1]));
}

// Bytes 0 to 4 hold the type, 5 the advisory, 6 and 7 the length, 8 and 9 the elapsed time. The
// least length of 10 covers these; the title behind them may be empty.
std::string Composite1(ByteView data) {
  return fmt::format(
      "XDS Composite Packet #1 =       Program Type:     {}      Content Advisory: {}"
      "      Length:  {}      Elapsed: {}      Title: {}",
      HexList(data.Sub(0, 5)), HexList(data.Sub(5, 1)), HoursAndMinutes(data.Sub(6)),
      HoursAndMinutes(data.Sub(8)), TextField(data.Sub(10)));
}

// The start comes first, as minute, hour, day and month. HoursAndMinutes reads only the first two
// bytes of its view, so it can take the whole packet.
std::string Composite2(ByteView data) {
  return fmt::format(
      "XDS Composite Packet #2 =       Program Start:    {}/{}  {}      Audio Services:   {}"
      "      Caption Services: {}      Call Letters:     {}      Native Channel:   {}"
      "      Network Name:     {}",
      Six(data[3]), Six(data[2]), HoursAndMinutes(data), HexList(data.Sub(4, 2)),
      HexList(data.Sub(6, 2)), TextField(data.Sub(8, 4)), HexList(data.Sub(12, 2)),
      TextField(data.Sub(14)));
}

struct XdsPacketType {
  KR_CC608_XDSType Type;
  std::string_view Name;
  std::size_t LeastLength;
  std::size_t MostLength;
  std::string (*Describe)(ByteView data);
};

constexpr std::size_t kAny = SIZE_MAX;
constexpr XdsPacketType kPacketTypes[] = {
    {KR_CC608_XDSProgramId, "Program ID", 4, 4, ProgramId},
    {KR_CC608_XDSLengthAndTimeInShow, "Length/Time-in-Show", 2, kAny, LengthAndTimeInShow},
    {KR_CC608_XDSProgramName, "Program Name", 0, kAny, ProgramName},
    {KR_CC608_XDSProgramType, "Program Type", 1, kAny, ProgramType},
    {KR_CC608_XDSContentAdvisory, "Content Advisory", 2, 2, Advisory},
    {KR_CC608_XDSAudioServices, "Audio Services", 2, 2, AudioServices},
    {KR_CC608_XDSCaptioningServices, "Captioning Services", 1, kAny, CaptioningServices},
    {KR_CC608_XDSCopyAndRedistribution, "Copy and Redistribution", 2, 2, CopyAndRedistribution},
    {KR_CC608_XDSComposite1, "Composite Packet #1", 10, kAny, Composite1},
    {KR_CC608_XDSComposite2, "Composite Packet #2", 14, kAny, Composite2},
};

std::optional<std::string> Describe(KR_CC608_XDSType type, ByteView data) {
  // The description rows are absent from the table. The row number is the distance from the first
  // type, plus 1, which needs the eight types to have consecutive values.
  if (type >= KR_CC608_XDSDescriptionRow1 && type <= KR_CC608_XDSDescriptionRow8) {
    return fmt::format("XDS Program Desription Row #{} = {}",
                       type - KR_CC608_XDSDescriptionRow1 + 1, TextField(data));
  }
  const auto* known = std::ranges::find(kPacketTypes, type, &XdsPacketType::Type);
  if (known == std::end(kPacketTypes)) return std::nullopt;
  // A wrong length still gives a text and thus success, unlike an unknown type, which gives
  // nothing and makes XDSToString fail.
  if (data.size() < known->LeastLength || data.size() > known->MostLength) {
    return fmt::format("XDS {} data is incomplete", known->Name);
  }
  return known->Describe(data);
}

// A negative length counts as empty instead of becoming a huge unsigned size.
ByteView PacketData(const std::uint8_t* data, std::int32_t length) {
  return {data, static_cast<std::size_t>(std::max(length, 0))};
}

}  // namespace
}  // namespace mivo

using namespace mivo;

std::uint32_t XDSToString(KR_CC608_XDSType type, const std::uint8_t* data, std::int32_t length,
                          char** text) noexcept try {
  if (data == nullptr || text == nullptr) return kFrameFailed;
  const std::optional<std::string> description = Describe(type, PacketData(data, length));
  if (!description) return kFrameFailed;

  void* copy = KRAlloc(description->size() + 1);
  if (copy == nullptr) return kFrameFailed;
  krOSCopyMemory(copy, description->c_str(), description->size() + 1);
  *text = static_cast<char*>(copy);
  return kFrameOk;
} catch (const std::exception&) {
  return kFrameFailed;
}

// The text buffer must have room for kShortRatingSize characters, as the writer is told no other
// size.
std::uint32_t XDSContentAdvisoryTypeToShortString(const std::uint8_t* data, std::int32_t length,
                                                  char* text) noexcept {
  if (data == nullptr || text == nullptr) return kRatingReserved;
  const ContentAdvisory advisory(PacketData(data, length));
  TextWriter writer(text, kShortRatingSize);
  advisory.WriteShortText(writer);
  return advisory.System();
}
