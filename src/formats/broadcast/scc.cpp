#include "formats/broadcast/scc.h"

#include <span>

#include "core/current_settings.h"
#include "core/frame_time.h"
#include "formats/broadcast/scc_reader.h"
#include "formats/broadcast/scc_writer.h"
#include "platform/time_code_type.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

// The time code and the tab that the line opens with, as far as their lengths tell; else nothing.
constexpr TextView OpeningOf(TextView line) {
  constexpr TextView kAfterHours = u":MM:SS:FF\t";
  line = TrimLeftCopy(line);
  std::size_t length = 0;
  while (length < line.size() && IsDigit(line[length])) ++length;
  length += kAfterHours.size();
  return HasAt(line, length - 1, u'\t') ? line.substr(0, length) : TextView();
}

template <char16_t Separator>
bool HasBeforeFrames(TextView opening) {
  const char16_t unit = opening[opening.size() - 4];
  return unit == Separator || unit == u',';
}

constinit const LinePattern NonDropLinePattern("^\\d+:\\d\\d:\\d\\d[:,]\\d\\d\t",
                                               HasBeforeFrames<u':'>);
constinit const LinePattern DropLinePattern("^\\d+:\\d\\d:\\d\\d[;,]\\d\\d\t",
                                            HasBeforeFrames<u';'>);
constinit const LinePattern CaptionLinePattern("^\\d+:\\d\\d:\\d\\d[:;,]\\d\\d\t",
                                               [](TextView opening) {
                                                 return HasBeforeFrames<u':'>(opening) ||
                                                        HasBeforeFrames<u';'>(opening);
                                               });

TextView WordsOf(TextView line) {
  return TrimRightCopy(TrimLeftCopy(line).substr(OpeningOf(line).size()));
}

// The lines from the first caption line on.
std::span<const TextView> SkipToCaptionLine(std::span<const TextView> lines,
                                            const LinePattern& pattern) {
  std::size_t skipped = 0;
  for (const TextView line : lines) {
    const TextView opening = OpeningOf(line);
    if (!opening.empty() && pattern.Matches(opening) && !WordsOf(line).empty()) break;
    ++skipped;
  }
  return lines.subspan(skipped);
}

// Each line is numbered as its own separator says; "," as the format's own. Some tools write
// frames past the last of a second, which count on into the next.
TimeCode TimeOf(TextView captionLine, bool dropFrame) {
  const TextView opening = OpeningOf(captionLine);
  const char16_t separator = opening[opening.size() - 4];
  const bool dropped = separator == u';' || (separator == u',' && dropFrame);
  const double rate = CurrentSettings().FrameRate;
  return FromFrameLabel(CarryFrames(ClockTime::Read(opening), rate), rate,
                        dropped ? FrameLabels::DropFrame : FrameLabels::NonDrop);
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
  if (SkipToCaptionLine(input.Lines(), LineRegex()).empty()) return false;
  // Other formats open their lines with a time code and a tab too.
  return MayHoldCues(input) && DetectByTrialParse(input);
}

void ScenaristClosedCaptions::Parse(Subtitle& subtitle, const InputFile& input) {
  // A file that is this format's may have lines of the other numbering too.
  Scc::Reader reader(CurrentSettings().FrameRate);
  for (auto lines = SkipToCaptionLine(input.Lines(), CaptionLinePattern); !lines.empty();
       lines = SkipToCaptionLine(lines.subspan(1), CaptionLinePattern)) {
    const TimeCode time = TimeOf(lines.front(), DropFrame());
    NoteCaptionTime(time);
    reader.ReadLine(time, WordsOf(lines.front()));
  }
  subtitle.Paragraphs = reader.Finish();
  subtitle.NumberFrom(1);
}

WideString ScenaristClosedCaptions::Write(const Subtitle& subtitle, TextView /*title*/) {
  const MIVOSettings& settings = CurrentSettings();
  WideString file = u"Scenarist_SCC V1.0";
  if (settings.SccHeaderTimecodeTag) Append(file, u'\t', vidGetTCType(settings.FrameRate));
  Append(file, CrLf, CrLf);
  Scc::AppendCaptionLines(file, subtitle.Paragraphs, settings.FrameRate, DropFrame());
  return file;
}

}  // namespace mivo
