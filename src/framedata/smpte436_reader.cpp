#include "framedata/smpte436_reader.h"

namespace mivo {

Smpte436Reader::Smpte436Reader(ByteView element)
    : packetsLeft_(element.BigEndian(0, 2)), rest_(element.Sub(2)) {}

std::optional<Smpte436Packet> Smpte436Reader::Next() {
  // There is no line 0, so two zero bytes mean that a byte of padding comes first.
  const ByteView bytes = rest_.Sub(rest_.BigEndian(0, 2) == 0 ? 1 : 0);
  if (AtEnd() || !bytes.Has(0, Smpte436Packet::kHeaderSize)) return std::nullopt;

  const Smpte436Packet packet = {.Line = bytes.BigEndian(0, 2),
                                 .SampleCoding = bytes[3],
                                 .SampleCount = bytes.BigEndian(4, 2),
                                 .Payload = AncPacket(bytes.Sub(Smpte436Packet::kHeaderSize))};
  const std::size_t paddedSize = (packet.SampleCount + 3) / 4 * 4;
  rest_ = packet.Payload.Sub(paddedSize);
  --packetsLeft_;
  return packet;
}

}  // namespace mivo
