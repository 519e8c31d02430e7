/*
 * Lays out caption files byte by byte, with strings that `resize` fills up with zeros.
 */
#include "support/cap_files.h"

#include <algorithm>

namespace mivo::test {

std::string MakeCapMakerFile(const std::vector<CapMakerRecord>& records,
                             std::string_view programmeStart) {
  std::string file = "+";
  file.resize(1354);
  file += programmeStart;
  for (const auto& [start, text, italic] : records) {
    // The text starts at byte 25, after the marker, the start time and the italic flag at 22.
    std::string record = '\x0B' + start;
    record.resize(25);
    record[22] = italic ? '\3' : '\0';
    file += record + text + '\0';
  }
  return file;
}

std::string MakeCheetahFile(const std::vector<CheetahRecord>& records) {
  std::string file = "\xEA\x22\x01";
  file.resize(128);
  for (const auto& [start, end, text, controlBytes] : records) {
    std::string record(2, '\0');
    record.append(start.begin(), start.end()).append(end.begin(), end.end()).resize(15);
    record += std::string(controlBytes, '\x10') + text + '\0';
    // Set last, because it counts the whole record: "Hi" with four control bytes gives 15 + 4 + 2
    // + 1 = 22.
    record[0] = static_cast<char>(record.size());
    file += record;
  }
  file.resize(std::max<std::size_t>(file.size() + 20, 200));
  return file;
}

}  // namespace mivo::test
