/*
 * Converts between cues and SoftNi text, in which a timing line closes the text above it instead
 * of opening a cue. Parse therefore gathers lines until a timing line comes, then turns what it
 * has into a cue through ToCueText; Write goes the other way through AppendMarkedText. The two
 * differ in how they see italics: the file marks them line by line, a cue holds one run over
 * several lines.
 */
#include "formats/text/soft_ni_sub.h"

#include "core/current_settings.h"
#include "core/frame_time.h"
#include "util/italic_repair.h"
#include "util/markup.h"
#include "util/text.h"
#include "util/text_shape.h"

namespace mivo {
namespace {

using namespace Utility;

constexpr TextView kHeader =
    u"*PART 1*\n"
    u"00:00:00.00\\00:00:00.00\n";

// Parse needs no special case for this block: the keyword lines are skipped, and the rest is
// gathered but dropped, as no timing line follows to make a cue of it.
constexpr TextView kTrailer =
    u"*END*\n"
    u"………..\\………..\n"
    u"*CODE*\n"
    u"0000000000000000\n"
    u"*CAST*\n"
    u"*GENERATOR*\n"
    u"*FONTS*\n"
    u"*READ*\n"
    u"0,300 15,000 130,000 100,000 25,000\n"
    u"*TIMING*\n"
    u"1 25 0\n"
    u"*TIMED BACKUP NAME*\n"
    u"C:\\\n"
    u"*FORMAT SAMPLE ÅåÉéÌìÕõÛûÿ*\n"
    u"*READ ADVANCED*\n"
    u"< > 1 1 0,300\n"
    u"*MARKERS*\n";

constexpr TextView kTimingShape = u"00:00:00.00\\00:00:00.00";
constexpr std::size_t kEndTimeAt = kTimingShape.find(u'\\') + 1;

constexpr TextView kTopTag = u"{\\an8}";
constexpr TextView kTopMark = u"}";
constexpr Replacement kTagsToMarks[] = {{kItalicOn, u"["}, {kItalicOff, u"]"}};
constexpr Replacement kMarksToTags[] = {{u"[", kItalicOn}, {u"]", kItalicOff}};

bool IsTimingLine(TextView line) { return HasShapeBetweenBlanks(line, kTimingShape); }

TimeCode TimeCodeFromParts(TextView text) {
  return ReadFrameTimeCode(text, CurrentSettings().FrameRate);
}

bool LeavesItalicsOpen(TextView line) {
  return CountSubstring(line, kItalicOn) > CountSubstring(line, kItalicOff);
}

// In the file italics end with their line; in a cue, italic lines in a row are one run.
WideString ToCueText(TextView marked) {
  const bool top = RemovePrefix(marked, kTopMark);
  WideString text;
  WideString line;
  for (const TextView markedLine : SplitLines(marked)) {
    ReplaceEach(line = markedLine, kMarksToTags);
    // Without this, a line such as "[One" would leave its italics open, and the join below would
    // find no closing tag.
    if (LeavesItalicsOpen(line)) line += kItalicOff;
    AppendLine(text, line);
  }
  // The lines "[One" and "[Two" have become two enclosed lines here; dropping the tags around the
  // break leaves one run from One to Two.
  ReplaceAllInPlace(text, u"</i>\r\n<i>", CrLf);
  if (top) text.insert(0, kTopTag);
  return text;
}

// Makes each line of an italic run open the italics itself, and leaves closing them to its end.
WideString ItalicsByLine(const std::vector<TextView>& lines) {
  WideString text;
  WideString line;
  bool italicsOpen = false;
  for (const TextView cueLine : lines) {
    // For an italic run over One and Two, the first line opens the run and the second gets an
    // opening tag here. Its closing tag then goes, as the end of the line closes italics, and the
    // file shows "[One" and "[Two".
    line = italicsOpen ? kItalicOn : TextView();
    line += cueLine;
    const bool opens = line.starts_with(kItalicOn);
    const bool enclosed = opens && line.ends_with(kItalicOff);
    if (enclosed) line.erase(line.size() - kItalicOff.size());
    italicsOpen = opens && !enclosed && LeavesItalicsOpen(line);
    AppendLine(text, line);
  }
  return text;
}

void AppendMarkedText(WideString& file, TextView cueText) {
  if (RemovePrefix(cueText, kTopTag)) file += kTopMark;
  const std::vector<TextView> lines = SplitLines(cueText);
  WideString text = lines.empty() ? WideString(cueText) : ItalicsByLine(lines);
  // The italic tags must become brackets before the stripping, which would remove them with the
  // other tags.
  ReplaceEach(text, kTagsToMarks);
  file += StripFormattingTags(text);
}

}  // namespace

bool SoftNiSub::Detect(const InputFile& input) {
  return input.Contains("\\") && std::ranges::any_of(input.Lines(), IsTimingLine) &&
         DetectByTrialParse(input);
}

void SoftNiSub::Parse(Subtitle& subtitle, const InputFile& input) {
  bool pastHeader = false;  // which ends with a timing line of its own
  WideString gathered;
  for (const TextView rawLine : input.Lines()) {
    const TextView line = TrimBothCopy(rawLine);
    if (IsTimingLine(line)) {
      // The header's timing line finds nothing gathered and so makes no cue.
      if (WideString text = ToCueText(TrimBothCopy(gathered)); !text.empty()) {
        // The line is trimmed, so kEndTimeAt counts from the first digit of the start time: 11
        // characters and the backslash put the end time at 12.
        subtitle.Paragraphs.emplace_back(
            TimeCodeFromParts(line), TimeCodeFromParts(line.substr(kEndTimeAt)), std::move(text));
      }
      gathered.clear();
      pastHeader = true;
    } else if (pastHeader && !line.empty() && !rawLine.starts_with(u'*')) {
      // The star is looked for in the untrimmed line, so an indented one counts as text.
      Append(gathered, rawLine, u'\n');
    }
  }
  subtitle.NumberFrom(1);
}

WideString SoftNiSub::Write(const Subtitle& subtitle, TextView /*title*/) {
  WideString file(kHeader);
  for (const Paragraph& cue : subtitle.Paragraphs) {
    AppendMarkedText(file, cue.Text);
    Append(file, CrLf, cue.StartTime.FormatHmsFramesDot(), u'\\', cue.EndTime.FormatHmsFramesDot(),
           u'\n');
  }
  file += kTrailer;
  return file;
}

}  // namespace mivo
