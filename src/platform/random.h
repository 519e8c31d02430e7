#pragma once

#include <cstdint>

namespace mivo {

/// 64 bits from the system's generator. The host's `rand` sequence is left alone, and no state is
/// kept that two forked processes could share.
std::uint64_t RandomBits();

}  // namespace mivo
