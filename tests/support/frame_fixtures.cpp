#include "support/frame_fixtures.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <numeric>
#include <random>
#include <sstream>
#include <string>

namespace mivo::test {
namespace {

std::uint8_t Byte(std::size_t value) { return static_cast<std::uint8_t>(value); }

Bytes Word(std::size_t value) { return {Byte(value >> 8), Byte(value)}; }

/// The level, from 0 to 1, at `time` bits after the run-in first rises through half its height.
double Line21Level(double time, unsigned data, double runInLead) {
  // The quarter cycle puts time 0 at half height on a rising edge: cycles is 0.25 and the level (1
  // - cos(pi / 2)) / 2 = 0.5. Seven cycles follow from the trough at cycles = 0.
  if (const double cycles = time + runInLead + 0.25; cycles >= 0 && cycles < 7) {
    return (1 - std::cos(2 * std::numbers::pi * cycles)) / 2;
  }
  // Sent from the lowest bit up: the start bits 0, 0, 1, then the 16 data bits, 19 in all.
  const unsigned bits = data << 3 | 0b100;
  const auto bitAt = [&](double at) {
    // Bit 0 begins at time 6.5, so the start bit that is 1 spans 8.5 to 9.5 and the data follows
    // it.
    const int index = static_cast<int>(std::floor(at - 6.5));
    return index >= 0 && index < 19 ? bits >> index & 1 : 0;
  };
  return (bitAt(time - 0.06) + bitAt(time) + bitAt(time + 0.06)) / 3.0;  // soft edges
}

}  // namespace

Bytes Hex(std::string_view text) {
  Bytes bytes;
  std::istringstream input{std::string(text)};
  for (std::string item; input >> std::ws, !input.eof();) {
    const bool isText = input.peek() == '\'';
    // std::quoted reads a plain word when no quote comes first, so one call serves both kinds. It
    // strips the quotes, which is why the kind is found by peeking before.
    input >> std::quoted(item, '\'');
    if (isText) {
      bytes.insert(bytes.end(), item.begin(), item.end());
    } else {
      // "80*4" has its count from the fourth character on, so a repeated byte needs exactly two
      // hex digits. The base 16 conversion below stops at the asterisk and yields 0x80.
      const std::size_t repeats = item.size() > 2 ? std::stoul(item.substr(3)) : 1;
      bytes.insert(bytes.end(), repeats, Byte(std::stoul(item, nullptr, 16)));
    }
  }
  return bytes;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes bytes;
  for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

Bytes AncillaryPacket(std::uint16_t key, const Bytes& words) {
  // The count is a single byte, so more than 255 words would wrap it.
  return Join({Word(key), {Byte(words.size())}, words});
}

Bytes Cea708Packet(std::uint16_t sequence, int ccCount) {
  // "H" is 0x48 and "i" is 0x69; both have an even number of set bits, so odd parity sets the top
  // bit and gives C8 and E9.
  Bytes triplets = Hex("FC C8 E9");
  // Starts at 1 because the first triplet is already there; a count of 0 would still hold one.
  for (int i = 1; i < ccCount; ++i) triplets.insert(triplets.end(), {0xFA, 0, 0});
  // The 13 bytes beside the triplets are 7 of header, 2 that introduce the triplets and 4 of
  // footer with the checksum. Twenty triplets give 13 + 60 = 73. The count shares its byte with
  // the bits of 0xE0, so it must stay below 32.
  Bytes cdp = Join({{0x96, 0x69, Byte(13 + triplets.size()), 0x4F, 0x43},
                    Word(sequence),
                    {0x72, Byte(0xE0 | ccCount)},
                    triplets,
                    {0x74},
                    Word(sequence)});
  // Makes the sum of the whole CDP 0 modulo 256, so it has to be added last.
  cdp.push_back(Byte(-std::accumulate(cdp.begin(), cdp.end(), std::size_t{0})));
  return AncillaryPacket(0x6101, cdp);
}

Bytes CaptionBlock(std::uint16_t sequence, int ccCount) {
  return Join({Hex("80*4"), Cea708Packet(sequence, ccCount)});
}

Bytes Smpte436Element(const std::vector<ElementPacket>& packets) {
  Bytes element = Word(packets.size());
  for (const auto& [line, payload, coding] : packets) {
    // Unsigned negation gives the zeros needed to reach a multiple of 4: 5 bytes get 3, and 8 get
    // none.
    const Bytes padding(-payload.size() % 4);
    // Both lengths are written, without and with the padding. The zero words are the high halves
    // of 32-bit numbers.
    element = Join({element,
                    Word(line),
                    {1, coding},
                    Word(payload.size()),
                    Word(0),
                    Word(payload.size() + padding.size()),
                    Word(0),
                    Word(1),
                    payload,
                    padding});
  }
  return element;
}

Bytes Line21Waveform(std::uint8_t first, std::uint8_t second, const Line21Signal& signal) {
  // About 26.81 samples, as a bit lasts 1/32 of a scan line.
  constexpr double kSamplesPerBit = 13.5e6 / (32 * 15734.264);
  // Sample 0 lies 122 samples after the sync, which puts the run-in at 141.75 - 122 = 19.75.
  constexpr double kRunInStart = 10.5 * 13.5 - 122;  // 10.5 microseconds after the line's sync
  const unsigned data = second << 8 | first;
  // The added 1 keeps data 0 and data 1 apart, because this generator turns a seed of 0 into 1.
  std::minstd_rand random(data + 1);
  Bytes luma;
  for (int sample = 0; sample < 720; ++sample) {
    const double time = (sample - kRunInStart - signal.Shift) / kSamplesPerBit;
    // Spread over -Noise to +Noise; with Noise 0 the remainder of 1 is always 0. Noise must not be
    // negative.
    const int noise = static_cast<int>(random() % (2 * signal.Noise + 1)) - signal.Noise;
    const double level = signal.Black + signal.Swing * Line21Level(time, data, signal.RunInLead);
    // 0 and 255 are reserved for sync codes in 8-bit digital video, so no sample may take them.
    luma.push_back(Byte(std::clamp(std::lround(level) + noise, 1L, 254L)));
  }
  return luma;
}

}  // namespace mivo::test
