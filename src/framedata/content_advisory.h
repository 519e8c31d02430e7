#pragma once

#include <cstdint>
#include <string>

#include "framedata/text_writer.h"
#include "platform/byte_view.h"

namespace mivo {

/// The programme rating in the two bytes of an XDS content advisory (CEA-608).
class ContentAdvisory {
 public:
  /// Fewer than two bytes count as the reserved system.
  explicit ContentAdvisory(ByteView data) : data_(data) {}

  /// One of the kRating... systems of <mivo/xds.h>.
  std::uint32_t System() const;
  /// As in "US TV Guidelines: TV-PG ( Violence )".
  std::string LongText() const;
  /// As in "TV-PG(V)".
  void WriteShortText(TextWriter& text) const;

 private:
  ByteView data_;
};

}  // namespace mivo
