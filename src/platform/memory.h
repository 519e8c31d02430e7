#pragma once

#include <cstddef>

namespace mivo {

/// Memory that an export hands to the host, who releases it with KRFree. Null when there is none.
[[nodiscard]] void* KRAlloc(std::size_t byteCount) noexcept;

/// Copies bytes. The two ranges may overlap, and may be null when the count is 0.
void krOSCopyMemory(void* destination, const void* source, std::size_t count) noexcept;

}  // namespace mivo
