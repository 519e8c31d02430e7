/*
 * Turns a text with a minutes-and-seconds line above each caption into cues, and cues back into
 * such a text. One test for time lines serves both detection and parsing, so a file in which no
 * line passes it is turned down before the trial parse. While parsing, a time line closes the cue
 * before it and opens the next, and the lines that follow go to the cue last opened.
 */
#include "formats/text/you_tube_transcript.h"

#include "core/clock_time.h"
#include "util/reading_time.h"
#include "util/regex.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

// A longer text counts as an error, so that prose with a stray time in it is no transcript.
constexpr std::size_t kMaxTextLength = 800;

// The length test keeps the index in range and leaves room for a minute digit: "1:05" has its
// colon at 4 - 3 = 1.
bool EndsLikeSeconds(TextView line) { return line.size() > 3 && line[line.size() - 3] == u':'; }

constinit const LinePattern TimeLineRegex(R"(^\d{1,3}:\d\d$)", EndsLikeSeconds);

// Looking at the end first spares walking the indentation of every line of an XML file.
bool IsTimeLine(TextView line) {
  return EndsLikeSeconds(TrimRightCopy(line)) && TimeLineRegex.Matches(TrimBothCopy(line));
}

// Minutes may exceed 59: "62:05" gives 62 minutes and 5 seconds, or 3,725,000 ms.
TimeCode ReadTimeCode(TextView line) {
  const TextView seconds = line.substr(Find(line, u':') + 1);
  return ClockTime{0, wideToInt(line), wideToInt(seconds)}.ToTimeCode();
}

}  // namespace

bool YouTubeTranscript::Detect(const InputFile& input) {
  return std::ranges::any_of(input.Lines(), IsTimeLine) && DetectByTrialParse(input);
}

void YouTubeTranscript::Parse(Subtitle& subtitle, const InputFile& input) {
  std::vector<Paragraph>& cues = subtitle.Paragraphs;
  for (const TextView line : input.Lines()) {
    if (IsTimeLine(line)) {
      const TimeCode start = ReadTimeCode(line);
      if (!cues.empty()) cues.back().EndTime = start;
      // Start and end are equal until the next time line, or the reading time added after the
      // loop, moves the end.
      cues.emplace_back(start, start, WideString());
    } else if (!cues.empty() && !IsAllBlank(line)) {
      AppendLine(cues.back().Text, line);
    }
  }
  if (!cues.empty()) cues.back().EndTime.Milliseconds += ReadingTimeMs(cues.back().Text);
  ParseErrorCount = std::ranges::count_if(
      cues, [](const Paragraph& cue) { return cue.Text.size() > kMaxTextLength; });
  subtitle.NumberFrom(1);
}

WideString YouTubeTranscript::Write(const Subtitle& subtitle, TextView /*title*/) {
  WideString file;
  for (const Paragraph& cue : subtitle.Paragraphs) {
    const ClockTime start = ClockTime::Of(cue.StartTime);
    // The format has no hours, so 1:02:05 is written as 62:05.
    AppendInt(file, start.Hours * 60 + start.Minutes);
    file += u':';
    AppendInt(file, start.Seconds, 2);
    file += CrLf;
    AppendReplaced(file, cue.Text, CrLf, u" ");
    file += CrLf;
  }
  return file;
}

}  // namespace mivo
