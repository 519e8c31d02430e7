#include "formats/text/sub_rip_time_line.h"

#include <optional>

#include "core/clock_time.h"
#include "util/regex.h"
#include "util/text.h"
#include "util/text_shape.h"

namespace mivo::SubRipTimeLine {
namespace {

using namespace Utility;

constexpr TextView kArrow = u"-->";
constexpr TextView kSpacedArrow = u" --> ";
constexpr TextView kUsualShape = u"00:00:00,000 --> 00:00:00,000";
constexpr std::size_t kUsualStartComma = kUsualShape.find(u',');
constexpr std::size_t kUsualEndComma = kUsualShape.rfind(u',');
constexpr std::size_t kUsualEnd = kUsualShape.rfind(u' ') + 1;

bool MayBeTimeLine(TextView line) {
  constexpr TextView kShortest = u"0:0:0-->0:0:0";
  return line.size() >= kShortest.size() && IsDigit(line.back()) && ContainsText(line, kArrow);
}

// A time without its fraction is whole seconds.
constinit const LinePattern TimeLineRegex(
    R"(^-?\d+:-?\d+:-?\d+([:,]-?\d+)?[ \t\n\r]*-->[ \t\n\r]*-?\d+:-?\d+:-?\d+([:,]-?\d+)?$)",
    MayBeTimeLine);
constinit const LinePattern StrictTimeLineRegex(
    R"(^\d+:\d+:\d+(,\d+)?\s*-->\s*\d+:\d+:\d+(,\d+)?$)", MayBeTimeLine);

constexpr Replacement kSlips[] = {
    // Other scripts' commas, read in the wrong code page.
    {u"\u00D8\u0152", u","},   {u"\u00EF\u0178\u02C6", u","}, {u"\u00C2\u00A1", u","},
    {u" -> ", kSpacedArrow},   {u" - > ", kSpacedArrow},      {u" ->> ", kSpacedArrow},
    {u" -- > ", kSpacedArrow}, {u" - -> ", kSpacedArrow},     {u" -->> ", kSpacedArrow},
    {u" ---> ", kSpacedArrow}};
constexpr Replacement kSpacing[] = {{u" ", u""}, {kArrow, kSpacedArrow}, {u".", u":"}};

// Nearly every time line is of this shape, and needs neither mending nor the pattern.
bool IsUsual(TextView line) {
  return line.size() == kUsualShape.size() && StartsWithShape(line, kUsualShape);
}

// The end time stops at a blank after a digit, unless a separator follows the blank. What comes
// after it, such as "X1:100 X2:600 Y1:50 Y2:80", is a place on the screen, which is not read.
std::size_t EndOfTimes(TextView line) {
  const std::size_t arrow = Find(line, kArrow);
  if (arrow == kNotFound) return line.size();
  for (std::size_t at = arrow + kArrow.size(); at + 1 < line.size(); ++at) {
    if (line[at] != u' ' || !IsDigit(line[at - 1])) continue;
    const std::size_t next = line.find_first_not_of(u' ', at);
    if (next == kNotFound || !IsOneOf(line[next], u":;,.")) return at;
  }
  return line.size();
}

WideString Mended(TextView text) {
  constexpr std::size_t kLength = kUsualShape.size();
  WideString line(text);
  ReplaceEach(line, kSlips);
  line.resize(EndOfTimes(line));
  ReplaceEach(line, kSpacing);
  TrimBoth(line);
  const auto makeComma = [&line](std::size_t at) {
    if (IsOneOf(line[at], u":;")) line[at] = u',';
  };
  if (line.size() >= kLength) makeComma(kUsualStartComma);
  if (line.size() == kLength || line.size() == kLength + 1) makeComma(kUsualEndComma);
  return line;
}

// A mended time line begins with a digit, perhaps after a minus sign and blanks, and has an arrow.
bool MayBeMended(TextView line) {
  const auto first =
      std::ranges::find_if(line, [](char16_t unit) { return !IsBlank(unit) && unit != u'-'; });
  return first != line.end() && IsDigit(*first) && ContainsChar(line, u'>');
}

// A minus before the hours belongs to the whole time, unless other fields carry their own.
TimeCode ReadTime(TextView text) {
  text.remove_prefix(text.find_first_of(u"-0123456789"));
  if (text.rfind(u'-') != 0) return ClockTime::Read(text).ToTimeCode();
  return {-ClockTime::Read(text.substr(1)).ToTimeCode().Milliseconds};
}

struct Times {
  TimeCode Start;
  TimeCode End;
};

std::optional<Times> ReadTimes(TextView line) {
  if (IsUsual(line)) {
    return Times{ClockTime::Read(line).ToTimeCode(),
                 ClockTime::Read(line.substr(kUsualEnd)).ToTimeCode()};
  }
  if (!MayBeMended(line)) return std::nullopt;
  const WideString mended = Mended(line);
  if (!TimeLineRegex.Matches(mended) && !StrictTimeLineRegex.Matches(mended)) return std::nullopt;
  const std::size_t arrow = Find(mended, kArrow);
  return Times{ReadTime(TextView(mended).substr(0, arrow)),
               ReadTime(TextView(mended).substr(arrow + kArrow.size()))};
}

}  // namespace

bool IsTimeLine(TextView line) { return ReadTimes(line).has_value(); }

bool ParseTimeLine(TextView line, Paragraph& cue) {
  const std::optional<Times> times = ReadTimes(line);
  if (!times) return false;
  cue.StartTime = times->Start;
  cue.EndTime = times->End;
  return true;
}

}  // namespace mivo::SubRipTimeLine
