/*
 * Prints two random numbers in hexadecimal and groups the digits.
 */
#include "util/random_id.h"

#include <fmt/format.h>

#include "platform/random.h"
#include "platform/unicode.h"

namespace mivo::Utility {

WideString RandomId() {
  WideString id = stringToWide(fmt::format("{:016x}{:016x}", RandomBits(), RandomBits()));
  // Positions count the dashes inserted before them: 13 is 8 + 4 + 1.
  for (const std::size_t dash : {8, 13, 18, 23}) id.insert(dash, 1, u'-');
  return id;
}

}  // namespace mivo::Utility
