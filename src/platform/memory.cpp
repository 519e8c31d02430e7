/*
 * Wraps the C heap, so a KRAlloc block must go to KRFree, not to delete.
 */
#include "platform/memory.h"

#include <mivo/memory.h>

#include <cstdlib>
#include <cstring>

void KRFree(void* memory) { std::free(memory); }

namespace mivo {

void* KRAlloc(std::size_t byteCount) noexcept { return std::malloc(byteCount); }

void krOSCopyMemory(void* destination, const void* source, std::size_t count) noexcept {
  // memmove needs valid pointers even for zero bytes.
  if (count != 0) std::memmove(destination, source, count);
}

}  // namespace mivo
