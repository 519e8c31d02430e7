#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mivo::test {

/// The user data words of a packet that decodes, and what DID_SDID_GetInfo says about it.
struct SamplePacket {
  std::uint16_t Key;
  const char* Words;  ///< as test::Hex reads them
  std::string Title;
  std::string Details;
};

/// At least one for every decoder.
std::vector<SamplePacket> SamplePackets();

}  // namespace mivo::test
