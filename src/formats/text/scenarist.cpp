/*
 * Reads and writes Scenarist lists, where a cue and all its text lines share one line of the file.
 * IsCueLine picks out the cue lines, and ReadCue relies on it, as it cuts the fields at fixed
 * offsets without checking them. The reader looks for no frame rate in the file, so Parse and
 * Write both take it from the current settings.
 */
#include "formats/text/scenarist.h"

#include "core/current_settings.h"
#include "core/frame_time.h"
#include "util/markup.h"
#include "util/text.h"
#include "util/text_shape.h"

namespace mivo {
namespace {

using namespace Utility;

constexpr TextView kNumberShape = u"0000";  // at the least
constexpr TextView kTimesShape = u"\t00:00:00:00\t00:00:00:00\t";
constexpr std::size_t kStartTimeAt = 1;
// The search starts past the leading tab and finds the next at 12, so the end time begins at 13.
// The text follows the whole shape, at 25.
constexpr std::size_t kEndTimeAt = kTimesShape.find(u'\t', kStartTimeAt) + 1;

// From its thousandth record on, a Sony list with these column heads looks like ours, with the
// durations for texts.
constexpr const char* kSonyColumnHeads = "\n#\tIn\tOut\tDuration\n";

TextView AfterNumber(TextView line) {
  return {std::ranges::find_if_not(line, IsDigit), line.end()};
}

// AfterNumber skips all leading digits, so 10000 passes like 0001, but 12 is too short.
bool IsCueLine(TextView line) {
  return StartsWithShape(line, kNumberShape) && StartsWithShape(AfterNumber(line), kTimesShape);
}

Paragraph ReadCue(TextView line, double rate) {
  const TextView fields = AfterNumber(line);
  return {ReadFrameTimeCode(fields.substr(kStartTimeAt), rate),
          ReadFrameTimeCode(fields.substr(kEndTimeAt), rate),
          ReplaceAllCopy(TrimBothCopy(fields.substr(kTimesShape.size())), u"\t", CrLf)};
}

}  // namespace

bool Scenarist::Detect(const InputFile& input) {
  return input.Contains("\t") && std::ranges::any_of(input.Lines(), IsCueLine) &&
         !input.Contains(kSonyColumnHeads) && DetectByTrialParse(input);
}

void Scenarist::Parse(Subtitle& subtitle, const InputFile& input) {
  const double rate = CurrentSettings().FrameRate;
  ParseErrorCount = 0;
  for (const TextView line : input.Lines()) {
    if (IsCueLine(line)) {
      subtitle.Paragraphs.push_back(ReadCue(line, rate));
    } else if (!subtitle.Paragraphs.empty() && !IsAllBlank(line)) {
      // Lines above the first cue cost nothing; below it, a line that is neither blank nor a cue
      // is an error.
      ++ParseErrorCount;
    }
  }
  subtitle.NumberFrom(1);
}

WideString Scenarist::Write(const Subtitle& subtitle, TextView /*title*/) {
  const double rate = CurrentSettings().FrameRate;
  WideString file;
  std::int64_t number = 0;
  for (const Paragraph& cue : subtitle.Paragraphs) {
    AppendInt(file, ++number, kNumberShape.size());
    Append(file, u'\t', FormatFrameTimeCode(cue.StartTime, rate));
    Append(file, u'\t', FormatFrameTimeCode(cue.EndTime, rate), u'\t');
    AppendReplaced(file, StripFormattingTags(cue.Text), CrLf, u"\t");
    file += u'\n';
  }
  return file;
}

}  // namespace mivo
