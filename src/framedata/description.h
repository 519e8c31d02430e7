#pragma once

#include <cstddef>
#include <string_view>

#include "framedata/text_writer.h"

namespace mivo {

/// What a decoder says about a packet, written into the host's two buffers.
struct Description {
  TextWriter Title;
  TextWriter Details;

  /// Says why the packet cannot be decoded, and gives the decoder's result.
  template <typename... Args>
  bool Reject(std::string_view title, fmt::format_string<const Args&...> details,
              const Args&... args) {
    Title.Append(title);
    Details.Print(details, args...);
    return false;
  }

  /// Leaves both texts empty, and gives the result for a packet that cannot be decoded.
  bool Reject() {
    Title.Clear();
    Details.Clear();
    return false;
  }
};

/// How close to the end of the details a dump may come (see TextWriter::AppendHex).
inline constexpr std::size_t kDumpMargin = 4;
inline constexpr std::size_t kWideDumpMargin = 6;

}  // namespace mivo
