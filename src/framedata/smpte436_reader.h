#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "framedata/anc_packet.h"
#include "platform/byte_view.h"

namespace mivo {

/// One line of VBI samples, or one ancillary packet, of a SMPTE 436 element.
struct Smpte436Packet {
  static constexpr std::size_t kHeaderSize = 14;
  static constexpr std::uint8_t kEightBitLuma = 4;

  std::uint32_t Line;
  std::uint8_t SampleCoding;
  std::size_t SampleCount;
  /// From the first sample to the end of the element, which may come too early.
  AncPacket Payload;

  /// Whether the payload begins with this DID and SDID.
  bool Carries(std::uint16_t key) const {
    return SampleCount >= 2 && Payload.Has(0, 2) && Payload.Key() == key;
  }
};

/// Steps through the packets of a SMPTE 436 element.
class Smpte436Reader {
 public:
  explicit Smpte436Reader(ByteView element);

  /// Whether all the packets that the element announces have been read.
  bool AtEnd() const { return packetsLeft_ == 0; }

  /// The next packet; nothing at the end, or when its header does not lie inside the element.
  std::optional<Smpte436Packet> Next();

 private:
  std::uint32_t packetsLeft_;
  ByteView rest_;
};

}  // namespace mivo
