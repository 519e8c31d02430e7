/*
 * Binds each frame call to an input prepared beforehand, so that running an entry costs little
 * more than the call itself. FrameCalls builds the table, and RepeatFrameCall looks up one entry
 * by name and runs it.
 */
#include "frame_calls.h"

#include <mivo/mivo.h>

#include <algorithm>

#include "support/frame_fixtures.h"

namespace mivo::bench {
namespace {

using namespace test;

// The rates of film have the largest packets.
constexpr int kCcCount = 25;

template <typename Call>
std::function<bool()> OnFrame(Call call) {
  // The closure owns its frame and is mutable: each run works on the frame that the run before it
  // left behind.
  return [call, frame = VFRAME()]() mutable { return call(&frame) == kFrameOk; };
}

template <typename Call>
std::function<bool()> OnBlock(Call call) {
  return [call, block = CaptionBlock(1, kCcCount)]() mutable {
    return call(block.data(), static_cast<std::uint32_t>(block.size()));
  };
}

std::function<bool()> Extracting(const ElementPacket& packet) {
  return OnFrame([element = Smpte436Element({packet})](VFRAME* frame) {
    return ExtractSMPTE436(element.data(), static_cast<std::uint32_t>(element.size()), frame);
  });
}

}  // namespace

std::vector<FrameCall> FrameCalls() {
  const auto blankExact = [](VFRAME* frame) { return mivoGet608708BlankExact(frame, 24000, 1001); };
  const auto check = [](std::uint8_t* block, std::uint32_t size) {
    return mivoCheck608708(block, size) == kFrameOk;
  };
  const auto restripe = [](std::uint8_t* block, std::uint32_t size) {
    // A fresh counter each time makes every run write the number 2. The parameter size is this
    // lambda's own copy, so receiving the block's length in it does not touch the vector.
    std::uint32_t counter = 2;
    return mivoRestripe708(block, size, &counter, &size) == kFrameOk;
  };
  const auto update = [](std::uint8_t* block, std::uint32_t size) {
    // A refusal returns the size passed in, here 0, which can't equal the block's real size. Only
    // a finished block of unchanged length counts as success.
    return mivoUpdateCC(block, kCaption708, 0, 2) == size;
  };
  return {
      {"mivoGet608708Blank", 2'000, OnFrame(&mivoGet608708Blank)},
      {"mivoGet608708BlankExact", 2'000, OnFrame(blankExact)},
      {"mivoCheck608708", 2'000, OnBlock(check)},
      {"mivoRestripe708", 2'000, OnBlock(restripe)},
      {"mivoUpdateCC", 2'000, OnBlock(update)},
      {"ExtractSMPTE436/CEA-708", 5'000, Extracting({9, Cea708Packet(1, kCcCount)})},
      {"ExtractSMPTE436/line-21", 50'000, Extracting({21, Line21Waveform(0x94, 0x2C)})},
  };
}

bool RepeatFrameCall(const std::string& name, int times) {
  const std::vector<FrameCall> calls = FrameCalls();
  const auto call = std::ranges::find(calls, name, &FrameCall::Name);
  if (call == calls.end()) return false;
  while (times > 0 && call->Run()) --times;
  // A failed run leaves times above 0. A count of 0 succeeds for a known name, while a negative
  // count never enters the loop and gives false.
  return times == 0;
}

}  // namespace mivo::bench
