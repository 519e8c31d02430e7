/*
 * Draws eight fresh bytes from getentropy on each call and throws system_error on failure.
 */
#include "platform/random.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace mivo {

std::uint64_t RandomBits() {
  std::uint64_t bits = 0;
  if (getentropy(&bits, sizeof bits) != 0) throw std::system_error(errno, std::generic_category());
  return bits;
}

}  // namespace mivo
