/*
 * Turns the rate texts of a reel header into whole frames over whole seconds, and settles which
 * rate the time codes count in. ReadEditRate keeps two whole terms as they stand and hands other
 * usable rates to RatioOf. SmpteEditUnitRate then weighs the result against the time-code rate.
 */
#include "formats/cinema/dcinema_smpte_rate.h"

#include <cmath>
#include <numeric>

#include "core/current_settings.h"
#include "core/frame_time.h"
#include "platform/numbers.h"
#include "util/text.h"

namespace mivo {
namespace {

// Far beyond any rate of film or video, and exact in a double.
constexpr double kLargestTerm = 1e15;

bool IsWholeTerm(double number) {
  return number > 0 && number <= kLargestTerm && number == std::trunc(number);
}

// Tries the NTSC ratio first, then a whole rate, then thousandths in lowest terms. 25 gives 25
// over 1, and 12.5 gives 12500 over 1000, which the divisor 500 reduces to 25 over 2.
std::optional<EditRate> RatioOf(double rate) {
  const double exact = ExactFrameRate(rate);
  const double nominal = std::round(exact * 1001 / 1000);
  if (exact != rate || exact == nominal * 1000 / 1001) {
    return EditRate{static_cast<std::int64_t>(nominal) * 1000, 1001};
  }
  if (IsWholeTerm(rate)) return EditRate{static_cast<std::int64_t>(rate), 1};
  const double thousandths = std::round(rate * 1000);
  if (!IsWholeTerm(thousandths)) return std::nullopt;
  const auto frames = static_cast<std::int64_t>(thousandths);
  const std::int64_t common = std::gcd(frames, std::int64_t{1000});
  return EditRate{frames / common, 1000 / common};
}

}  // namespace

WideString EditRate::ToText() const {
  return Utility::Concat(intToWStr(Frames), u" ", intToWStr(Seconds));
}

std::optional<EditRate> ReadEditRate(TextView text) {
  const auto terms = Utility::SplitAtAny(text, u" \t\r\n/", Utility::EmptyPieces::Drop);
  if (terms.empty() || terms.size() > 2) return std::nullopt;
  const double frames = wideToDouble(terms[0]);
  const double seconds = terms.size() == 2 ? wideToDouble(terms[1]) : 1;
  if (IsWholeTerm(frames) && IsWholeTerm(seconds)) {
    return EditRate{static_cast<std::int64_t>(frames), static_cast<std::int64_t>(seconds)};
  }
  // Reached when a term is not a positive whole number. "24/0" divides to infinity, which the
  // upper bound rejects at the latest.
  const double rate = frames / seconds;
  if (!IsUsableFrameRate(rate) || rate > kLargestTerm) return std::nullopt;
  return RatioOf(rate);
}

double SmpteEditUnitRate(const MIVOSettings& header) {
  constexpr double kFilmRate = 24;
  const std::optional<EditRate> editRate = ReadEditRate(header.DCinemaEditRate);
  const double timeCodeRate = wideToDouble(header.DCinemaTimeCodeRate);
  const bool hasTimeCodeRate = IsUsableFrameRate(timeCodeRate);
  // With "24000 1001" and "24", 23.976 rounds to 24, so the exact ratio holds. With "25 1" and
  // "24", the time-code rate does.
  if (editRate && (!hasTimeCodeRate || std::round(editRate->PerSecond()) == timeCodeRate)) {
    return editRate->PerSecond();
  }
  return hasTimeCodeRate ? timeCodeRate : kFilmRate;
}

}  // namespace mivo
