/*
 * Reads and writes one 128-byte TTI block at fixed offsets that both directions share. Times are
 * stored as frame numbers, so a block must be read at the rate it was written with.
 */
#include "formats/broadcast/ebu_tti_block.h"

#include <array>

#include "core/frame_time.h"

namespace mivo {
namespace {

// The offsets of the fields.
constexpr std::size_t kSn = 1;
constexpr std::size_t kEbn = 3;
constexpr std::size_t kTci = 5;
constexpr std::size_t kTco = 9;
constexpr std::size_t kVp = 13;
constexpr std::size_t kJc = 14;
constexpr std::size_t kCf = 15;
// The text runs to the block's end: 16 + 112 = 128.
constexpr std::size_t kText = 16;

constexpr std::uint8_t kFiller = 0x8F;

// The frames count within the second, to the nearest millisecond; a frame number past the last of
// a second counts on into the next.
TimeCode ReadTime(ByteView bytes, int frameRate) {
  // At 25 frames a second, frame 12 becomes 480 ms.
  return ClockTime{bytes[0], bytes[1], bytes[2], FramesToNearestMs(bytes[3], frameRate)}
      .ToTimeCode();
}

}  // namespace

EbuTtiBlock ReadTtiBlock(ByteView bytes, int frameRate) {
  // A text that fills its field has no filler; the search then finds nothing and all 112 bytes are
  // kept.
  const std::string_view text = bytes.Sub(kText, EbuTtiBlock::kTextSize).Chars();
  return {.SN = static_cast<std::uint16_t>(bytes.LittleEndian(kSn, 2)),
          .EBN = bytes[kEbn],
          .TCI = ReadTime(bytes.Sub(kTci), frameRate),
          .TCO = ReadTime(bytes.Sub(kTco), frameRate),
          .VP = bytes[kVp],
          .JC = EbuTtiBlock::Justification{bytes[kJc]},
          .CF = bytes[kCf],
          .Text = text.substr(0, text.find(static_cast<char>(kFiller)))};
}

void EncodeTtiBlock(WideString& file, const EbuTtiBlock& block, int frameRate) {
  // Zeroed because bytes 0 and 4 are never put.
  std::array<char16_t, EbuTtiBlock::kSize> units{};
  // The cast keeps the low byte, so an SN of 300 is stored as 0x2C, then 0x01.
  const auto put = [&units](std::size_t offset, auto... values) {
    ((units[offset++] = static_cast<std::uint8_t>(values)), ...);
  };
  const auto putTime = [&](std::size_t offset, TimeCode time) {
    // Fraction holds a frame number here, not milliseconds.
    const ClockTime clock = ToFrameLabel(time, frameRate);
    put(offset, clock.Hours, clock.Minutes, clock.Seconds, clock.Fraction);
  };
  put(kSn, block.SN, block.SN >> 8);
  put(kEbn, block.EBN);
  putTime(kTci, block.TCI);
  putTime(kTco, block.TCO);
  put(kVp, block.VP);
  put(kJc, block.JC);
  put(kCf, block.CF);
  // Bytes past 112 are dropped, so callers must split longer texts first.
  const ByteView text = ByteView(block.Text).Sub(0, EbuTtiBlock::kTextSize);
  std::fill(std::ranges::copy(text, units.begin() + kText).out, units.end(), kFiller);
  file.append(units.data(), units.size());
}

}  // namespace mivo
