/*
 * Reads and writes Avid caption text in a single pass over the lines. In Parse a time line opens a
 * cue, and the text lines after it join the latest cue until the end marker stops the loop. Both
 * directions convert times with the frame rate of the current settings, so the same file gives
 * other times under another rate.
 */
#include "formats/text/avid_caption.h"

#include "core/current_settings.h"
#include "core/frame_time.h"
#include "util/text.h"
#include "util/text_shape.h"

namespace mivo {
namespace {

using namespace Utility;

constexpr TextView kPluginLine = u"@ This file written with the Avid Caption plugin, version 1";
constexpr TextView kBeginMarker = u"<begin subtitles>";
constexpr TextView kEndMarker = u"<end subtitles>";
constexpr TextView kTimeLineShape = u"00:00:00:00 00:00:00:00";
// The first time code takes 11 characters and the blank is at index 11, so the end time starts at
// 12. The offset holds only for a trimmed line.
constexpr std::size_t kEndTimeAt = kTimeLineShape.find(u' ') + 1;

bool IsTimeLine(TextView line) { return HasShapeBetweenBlanks(line, kTimeLineShape); }

TimeCode TimeCodeFromParts(TextView text) {
  return ReadFrameTimeCode(text, CurrentSettings().FrameRate);
}

WideString FormatTimeCode(TimeCode time) {
  return FormatFrameTimeCode(time, CurrentSettings().FrameRate);
}

// Only the first line of a cue keeps its indentation.
void AddTextLine(WideString& text, TextView line) {
  if (text.empty()) {
    text = line;
  } else {
    TrimRight(text);
    Append(text, CrLf, TrimBothCopy(line));
  }
}

}  // namespace

bool AvidCaption::Detect(const InputFile& input) {
  // The scan for a time line comes first, so files without one are spared the trial parse.
  return std::ranges::any_of(input.Lines(), IsTimeLine) && DetectByTrialParse(input);
}

void AvidCaption::Parse(Subtitle& subtitle, const InputFile& input) {
  std::vector<Paragraph>& cues = subtitle.Paragraphs;
  bool begun = false;
  bool ended = false;
  for (const TextView rawLine : input.Lines()) {
    const TextView line = TrimBothCopy(rawLine);
    begun = begun || EqualsNoCase(line, kBeginMarker);
    ended = EqualsNoCase(line, kEndMarker);
    if (ended) break;
    if (IsTimeLine(line)) {
      cues.emplace_back(TimeCodeFromParts(line), TimeCodeFromParts(line.substr(kEndTimeAt)),
                        WideString());
    } else if (!line.empty() && !line.starts_with(u'@') && !cues.empty()) {
      // Text ahead of the first time line, such as the begin marker, has no cue to join and is
      // dropped. The raw line is passed on because AddTextLine needs its indentation.
      AddTextLine(cues.back().Text, rawLine);
    }
  }
  // A missing marker does not stop the reading; each adds one error, so a file with neither
  // reports 2.
  ParseErrorCount = (begun ? 0 : 1) + (ended ? 0 : 1);
  subtitle.NumberFrom(1);
}

WideString AvidCaption::Write(const Subtitle& subtitle, TextView /*title*/) {
  WideString file = Concat(kPluginLine, u"\n\n", kBeginMarker, u'\n');
  for (const Paragraph& cue : subtitle.Paragraphs) {
    Append(file, FormatTimeCode(cue.StartTime), u' ', FormatTimeCode(cue.EndTime), CrLf);
    Append(file, cue.Text, CrLf);
  }
  Append(file, kEndMarker, CrLf);
  return file;
}

}  // namespace mivo
