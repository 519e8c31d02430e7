/*
 * Turns the two rating bytes of an XDS content advisory into a long and a short text. Both writers
 * first pick a rating system from selector bits, then index its table of eight names with a
 * three-bit code, and add content flags when the system is the US TV one. The tables are
 * constants, so the references handed between the helpers stay valid. Data of fewer than two bytes
 * ends up in the reserved system, whose first name stands for any code.
 */
#include "framedata/content_advisory.h"

#include <fmt/core.h>
#include <mivo/xds.h>

#include <array>
#include <string_view>

namespace mivo {
namespace {

struct Name {
  std::string_view Long;
  // Long must be declared before Short, because members are initialised in that order and Short
  // copies Long when a row gives just one text.
  std::string_view Short = Long;
};

struct RatingSystem {
  std::uint32_t Id;
  std::string_view Title;
  // Eight entries, so that any code masked with 7 has a row. Rows left out of an initialiser have
  // empty names.
  std::array<Name, 8> Ratings;
};

constexpr RatingSystem kMpa = {
    kRatingMpa,
    "MPA",
    {{{"N/A"}, {"G"}, {"PG"}, {"PG-13"}, {"R"}, {"NC-17"}, {"X"}, {"Not Rated", "Not_Rated"}}}};
constexpr RatingSystem kUsTv = {
    kRatingUsTv,
    "US TV Guidelines",
    {{{"None"}, {"TV-Y"}, {"TV-Y7"}, {"TV-G"}, {"TV-PG"}, {"TV-14"}, {"TV-MA"}, {"None"}}}};
constexpr RatingSystem kCanadianEnglish = {kRatingCanadianEnglish,
                                           "Canadian English Language Rating",
                                           {{{"E - Exempt", "E"},
                                             {"C - Children", "C"},
                                             {"C8+ - Children 8 years and older", "C8+"},
                                             {"G - General", "G"},
                                             {"PG - Parental Guidance", "PG"},
                                             {"14+ - Viewers 14 years and older", "14+"},
                                             {"18+ - Adult Programming", "18+"},
                                             {"Undefined"}}}};
constexpr RatingSystem kCanadianFrench = {kRatingCanadianFrench,
                                          "Canadian French Language Rating",
                                          {{{"E"},
                                            {"G"},
                                            {"8 ans+", "8+"},
                                            {"13 ans+", "13+"},
                                            {"16 ans+", "16+"},
                                            {"18 ans+", "18+"},
                                            {"Undefined"},
                                            {"Undefined"}}}};
// Only the first row has a name, which is why RatingOf picks row 0 here whatever the data says.
constexpr RatingSystem kReserved = {
    kRatingReserved, "Reserved", {{{"Not defined", "Not_defined"}}}};

// Bits of the two bytes taken as one number. CEA-608 calls the four that choose the system a0 to
// a3; the US guidelines use a2 and a3 as content flags.
constexpr std::uint32_t kA0 = 0x0800;
// The first byte is the high half of the number: 0x1000 is its bit 4, while kA3 at 0x0008 is bit 3
// of the second byte.
constexpr std::uint32_t kA1 = 0x1000;
constexpr std::uint32_t kA2 = 0x2000;
constexpr std::uint32_t kA3 = 0x0008;
constexpr std::uint32_t kViolence = 0x0020;
constexpr std::uint32_t kSexualSituations = 0x0010;
constexpr std::size_t kTvY7 = 2;

const RatingSystem& SystemOf(ByteView data) {
  if (data.size() < 2) return kReserved;
  const std::uint32_t bits = data.BigEndian(0, 2);
  // The order of these tests matters. A clear a0 settles MPA whatever the others hold, and a2 and
  // a3 choose a system only once a0 and a1 are both set; before that they may be US content flags.
  if ((bits & kA0) == 0) return kMpa;
  if ((bits & kA1) == 0) return kUsTv;
  if ((bits & kA3) != 0) return kReserved;
  return (bits & kA2) != 0 ? kCanadianFrench : kCanadianEnglish;
}

const Name& RatingOf(ByteView data) {
  const RatingSystem& system = SystemOf(data);
  if (system.Id == kRatingReserved) return system.Ratings[0];
  // MPA keeps its code in the low three bits of the first byte, the other systems in those of the
  // second. With the bytes 0x48 0x44, a0 is set and a1 clear, so the system is US TV, and 0x44 & 7
  // = 4 gives TV-PG.
  return system.Ratings[data[system.Id == kRatingMpa ? 0 : 1] & 7];
}

/// Calls `visit` with the name of each content flag that a US TV rating has set.
template <typename Visit>
void ForEachFlag(ByteView data, Visit visit) {
  const std::uint32_t bits = data.BigEndian(0, 2);
  if ((bits & kViolence) != 0) {
    // The same bit reads as fantasy violence under TV-Y7 and as plain violence under the other
    // ratings.
    visit((bits & 7) == kTvY7 ? Name{"FantasyViolence ", "F"} : Name{"Violence ", "V"});
  }
  if ((bits & kSexualSituations) != 0) visit(Name{"SexualSituations ", "S"});
  if ((bits & kA3) != 0) visit(Name{"Language ", "L"});
  if ((bits & kA2) != 0) visit(Name{"SexuallySuggestiveDialog ", "D"});
}

}  // namespace

std::uint32_t ContentAdvisory::System() const { return SystemOf(data_).Id; }

std::string ContentAdvisory::LongText() const {
  std::string text = fmt::format("{}: {}", SystemOf(data_).Title, RatingOf(data_).Long);
  if (System() != kRatingUsTv) return text;
  text += " ( ";
  // Each long flag name ends in a space, which parts it from the next name or from the closing
  // bracket.
  ForEachFlag(data_, [&](const Name& flag) { text += flag.Long; });
  return text + ")";
}

void ContentAdvisory::WriteShortText(TextWriter& text) const {
  text.Append(RatingOf(data_).Short);
  if (System() != kRatingUsTv) return;
  // Four characters are enough: ForEachFlag visits at most four flags, each with a one-letter
  // short name.
  FixedText<4> flags;
  ForEachFlag(data_, [&](const Name& flag) { flags.Append(flag.Short); });
  if (!flags.IsEmpty()) text.Print("({})", flags.Text());
}

}  // namespace mivo
