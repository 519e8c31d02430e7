#include <gtest/gtest.h>
#include <malloc.h>
#include <mivo/mivo.h>

#include <clocale>
#include <cstdlib>

#include "core/subtitle_format.h"
#include "support/comma_locale.h"
#include "support/scratch_folder.h"

namespace mivo {
namespace {

std::ptrdiff_t OpenDescriptors() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

// Always 0 under AddressSanitizer, which then looks for leaks itself.
std::size_t HeapInUse() { return mallinfo2().uordblks + mallinfo2().hblkhd; }

class LongRunningHost : public testing::Test {
 protected:
  // Converts to every writable format and back, and gives all that came back.
  std::string Round() {
    std::string results;
    for (const auto& format : SubtitleFormat::CreateAll()) {
      if (!format->CanWrite()) continue;
      const WideString there = folder.Path("there").append(format->Extension());
      EXPECT_EQ(mivoConvertCC(film, WideString(format->Name()), there, &settings), kConverted);
      EXPECT_EQ(mivoConvertCC(there, u"SubRip", folder.Path("back"), &settings), kConverted);
      conversions += 2;
      results += folder.Read("back.srt");
    }
    return results;
  }

  test::ScratchFolder folder;
  WideString film = folder.Write("film.srt", "1\n00:00:05,250 --> 00:00:06,750\n<i>Café</i>\n");
  MIVOSettings settings;
  int conversions = 0;
};

TEST_F(LongRunningHost, TenThousandConversionsLeaveTheProcessAsItWas) {
  Round();  // TTML is written in the time form that was last read
  const std::string inTheCLocale = Round();
  const test::CommaLocale locale;
  constexpr unsigned kSeed = 7;
  std::srand(kSeed);
  const int firstRandom = std::rand();
  std::srand(kSeed);
  Round();  // fills what the library and the C library cache
  const std::ptrdiff_t descriptors = OpenDescriptors();
  const std::size_t heap = HeapInUse();

  for (conversions = 0; conversions < 10'000;) ASSERT_EQ(Round(), inTheCLocale);

  // Freed blocks that malloc keeps at hand count as used. The smallest leak in every conversion
  // would come to 320,000 bytes.
  constexpr std::size_t kSlack = 32'000;
  EXPECT_LE(HeapInUse(), heap + kSlack);
  EXPECT_EQ(OpenDescriptors(), descriptors);
  EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), test::CommaLocale::kName);
  EXPECT_EQ(std::rand(), firstRandom);
}

}  // namespace
}  // namespace mivo
