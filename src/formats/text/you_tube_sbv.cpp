#include "formats/text/you_tube_sbv.h"

#include <optional>

#include "core/clock_time.h"
#include "util/regex.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

// The last two are UTF-8 pairs that were read one byte a unit; the first is the Arabic comma.
constexpr Replacement kSeparatorRepairs[] = {
    {u".", u":"}, {u"\u00D8\u0152", u","}, {u"\u00C2\u00A1", u":"}};

// No repair touches what this looks at, so it can be asked before they are made.
bool MayBeTimeLine(TextView line) {
  constexpr TextView kShortest = u"0:0:0.0,0:0:0.0";
  return line.size() >= kShortest.size() && (IsDigit(line[0]) || line[0] == u'-') &&
         IsDigit(TrimRightCopy(line).back());
}

// The times are parted by a comma, or by the "." or ";" that some writers put there. The repairs
// have made a "." of ":".
constinit const LinePattern TimeLineRegex(
    R"(^-?\d+:-?\d+:-?\d+[:,.]-?\d+[,:;]\d+:-?\d+:-?\d+[:,.]-?\d+$)", MayBeTimeLine);

bool MayBeDamagedTimeLine(TextView line) {
  const TextView text = TrimLeftCopy(line);
  return !text.empty() && (IsDigit(text[0]) || text[0] == u'-');
}

// Two times with their fractions at the start of the line, however they are parted or spaced.
constinit const LinePattern TimeLineShape(
    R"(^[[:blank:]]*-?\d+:-?\d+:-?\d+[:,;]-?\d+[^0-9]+-?\d+:-?\d+:-?\d+[:,;]-?\d+)",
    MayBeDamagedTimeLine);

WideString Repaired(TextView line) {
  WideString times(TrimRightCopy(line));
  ReplaceEach(times, kSeparatorRepairs);
  return times;
}

// The cue that the line begins, if it is a time line.
std::optional<Paragraph> ParseTimeLine(TextView line) {
  if (!MayBeTimeLine(line)) return std::nullopt;
  const WideString times = Repaired(line);
  if (!TimeLineRegex.Matches(times)) return std::nullopt;
  const std::vector<TextView> fields = SplitAtAny(times, u":,;");
  const auto timeFrom = [&fields](std::size_t first) {
    const auto field = [&](std::size_t index) { return wideToLongLong(fields[first + index]); };
    return ClockTime{field(0), field(1), field(2), field(3)}.ToTimeCode();
  };
  return Paragraph(timeFrom(0), timeFrom(4), {});
}

// A line that is no time line but has the shape of one, such as "0:00:01.000, 0:00:02.000".
bool IsDamagedTimeLine(TextView line) {
  return MayBeDamagedTimeLine(line) && TimeLineShape.Matches(Repaired(line));
}

void AppendTimeCode(WideString& file, TimeCode time) {
  ClockTime::OfSigned(time).AppendTo(file, u'.', 3, /*hoursWidth=*/1);
}

}  // namespace

bool YouTubeSbv::Detect(const InputFile& input) {
  const auto isTimeLine = [](TextView line) {
    return MayBeTimeLine(line) && ParseTimeLine(line).has_value();
  };
  return std::ranges::any_of(input.Lines(), isTimeLine) && DetectByTrialParse(input);
}

void YouTubeSbv::Parse(Subtitle& subtitle, const InputFile& input) {
  ParseErrorCount = 0;
  std::vector<Paragraph>& cues = subtitle.Paragraphs;
  // A caption whose time line cannot be read is dropped whole, so that neither its times nor its
  // words are shown in the caption before it.
  bool dropping = false;
  for (const TextView rawLine : input.Lines()) {
    const TextView line = TrimRightCopy(rawLine);
    if (line.empty()) continue;
    if (std::optional<Paragraph> cue = ParseTimeLine(line)) {
      cues.push_back(std::move(*cue));
      dropping = false;
    } else if (IsDamagedTimeLine(line)) {
      ++ParseErrorCount;
      dropping = true;
    } else if (cues.empty()) {
      ++ParseErrorCount;
    } else if (!dropping) {
      AppendLine(cues.back().Text, line);
    }
  }
  if (!cues.empty() && cues.back().Text.empty()) cues.pop_back();
  subtitle.NumberFrom(1);
}

WideString YouTubeSbv::Write(const Subtitle& subtitle, TextView /*title*/) {
  WideString file;
  for (const Paragraph& cue : subtitle.Paragraphs) {
    AppendTimeCode(file, cue.StartTime);
    file += u',';
    AppendTimeCode(file, cue.EndTime);
    Append(file, CrLf, cue.Text, CrLf, CrLf);
  }
  TrimRight(file);
  return file;
}

}  // namespace mivo
