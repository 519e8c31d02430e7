#include "formats/broadcast/scc.h"

#include <optional>

#include "core/clock_time.h"
#include "core/current_settings.h"
#include "formats/broadcast/scc_reader.h"
#include "formats/broadcast/scc_writer.h"
#include "platform/time_code_type.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

// What follows the hours of a time code: ":MM:SS:FF" and a tab.
constexpr std::size_t kLengthAfterHours = 10;

template <char16_t Separator>
bool HasBeforeFrames(TextView timeCode) {
  const char16_t unit = timeCode[timeCode.size() - 4];
  return unit == Separator || unit == u',';
}

constinit const LinePattern NonDropLinePattern("^\\d+:\\d\\d:\\d\\d[:,]\\d\\d\t",
                                               HasBeforeFrames<u':'>);
constinit const LinePattern DropLinePattern("^\\d+:\\d\\d:\\d\\d[;,]\\d\\d\t",
                                            HasBeforeFrames<u';'>);

struct CaptionLine {
  TimeCode Time;
  TextView Words;
};

std::optional<CaptionLine> ReadCaptionLine(TextView line, const LinePattern& pattern) {
  line = TrimLeftCopy(line);
  const std::size_t length =
      std::ranges::find_if_not(line, IsDigit) - line.begin() + kLengthAfterHours;
  if (!HasAt(line, length - 1, u'\t')) return std::nullopt;
  const TextView words = TrimRightCopy(line.substr(length));
  if (words.empty() || !pattern.Matches(line.substr(0, length))) return std::nullopt;
  ClockTime clock = ClockTime::Read(line);
  clock.Fraction = std::min(Scc::FramesToMs(clock.Fraction, CurrentSettings().FrameRate), 999);
  return CaptionLine{clock.ToTimeCode(), words};
}

// Loading aligns the first caption line, whatever it holds, with the host's start frame.
void NoteCaptionTime(TimeCode time) {
  std::int64_t& firstMs = CurrentSettings().FirstCaptionMs;
  if (firstMs == -1) firstMs = time.WholeMs();
}

// Every code that opens a cue begins with one of these.
bool MayHoldCues(const InputFile& input) {
  return input.Contains("942") || input.Contains("94a7") || input.Contains("94A7");
}

}  // namespace

const LinePattern& ScenaristClosedCaptions::LineRegex() const { return NonDropLinePattern; }
const LinePattern& ScenaristClosedCaptionsDropFrame::LineRegex() const { return DropLinePattern; }

bool ScenaristClosedCaptions::Detect(const InputFile& input) {
  if (!input.Contains("\t")) return false;
  if (MayHoldCues(input)) return DetectByTrialParse(input);
  // Other formats open their lines with a time code and a tab too. A parse would find no cue in
  // them, and leave only this behind.
  for (const TextView line : input.Lines()) {
    if (const auto caption = ReadCaptionLine(line, LineRegex())) {
      NoteCaptionTime(caption->Time);
      break;
    }
  }
  return false;
}

void ScenaristClosedCaptions::Parse(Subtitle& subtitle, const InputFile& input) {
  const LinePattern& pattern = LineRegex();
  Scc::Reader reader(CurrentSettings().FrameRate);
  for (const TextView line : input.Lines()) {
    if (const auto caption = ReadCaptionLine(line, pattern)) {
      NoteCaptionTime(caption->Time);
      reader.ReadLine(caption->Time, caption->Words);
    }
  }
  subtitle.Paragraphs = reader.Finish();
  subtitle.NumberFrom(1);
}

WideString ScenaristClosedCaptions::Write(const Subtitle& subtitle, TextView /*title*/) {
  const MIVOSettings& settings = CurrentSettings();
  WideString file = u"Scenarist_SCC V1.0";
  if (settings.SccHeaderTimecodeTag) Append(file, u'\t', vidGetTCType(settings.FrameRate));
  Append(file, CrLf, CrLf);
  Scc::AppendCaptionLines(file, subtitle.Paragraphs, settings.FrameRate, DropFrame() ? u';' : u':');
  return file;
}

}  // namespace mivo
