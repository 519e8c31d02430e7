#pragma once

// Ancillary data made from scratch, for the tests and the benchmarks.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace mivo::test {

using Bytes = std::vector<std::uint8_t>;

/// The bytes of a text such as "61 01 'text' 00*22": hex bytes, quoted characters and repeats.
Bytes Hex(std::string_view text);

Bytes Join(std::initializer_list<Bytes> parts);

/// DID and SDID (the two bytes of `key`), the count of `words`, and the words.
Bytes AncillaryPacket(std::uint16_t key, const Bytes& words);

/// A valid ancillary packet with a CEA-708 CDP of `ccCount` triplets, of which the first says "Hi".
Bytes Cea708Packet(std::uint16_t sequence, int ccCount = 20);

/// That packet behind two empty CEA-608 pairs, as a frame holds it.
Bytes CaptionBlock(std::uint16_t sequence, int ccCount = 20);

struct ElementPacket {
  std::uint16_t Line;
  Bytes Payload;
  std::uint8_t SampleCoding = 4;
};

Bytes Smpte436Element(const std::vector<ElementPacket>& packets);

/// The levels are 8-bit luma; by default the line is as CEA-608 defines it.
struct Line21Signal {
  double Shift = 0;  ///< in samples
  double Black = 16;
  double Swing = 110;
  int Noise = 0;         ///< the most that a sample is off by
  double RunInLead = 0;  ///< how many bits early the run-in comes, relative to the start bits
};

/// The 720 luma samples of a line 21 that carries the two bytes.
Bytes Line21Waveform(std::uint8_t first, std::uint8_t second, const Line21Signal& signal = {});

}  // namespace mivo::test
