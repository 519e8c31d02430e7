#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Builders of the binary .cap files, which the library reads but does not write.

namespace mivo::test {

struct CapMakerRecord {
  std::string Start;  ///< "HH:MM:SS:FF"
  std::string Text;
  bool Italic = false;
};

/// A CapMaker Plus file, whose times count from `programmeStart`.
std::string MakeCapMakerFile(const std::vector<CapMakerRecord>& records,
                             std::string_view programmeStart = "00:00:00:00");

struct CheetahRecord {
  using Time = std::array<char, 4>;  ///< hours, minutes, seconds and frames

  Time Start;
  Time End;
  std::string Text;
  std::size_t ControlBytes = 4;  ///< 0 to 4, before the text
};

/// A Cheetah caption file, padded to the least size that is detected.
std::string MakeCheetahFile(const std::vector<CheetahRecord>& records);

}  // namespace mivo::test
