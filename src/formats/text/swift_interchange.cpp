#include "formats/text/swift_interchange.h"

#include "core/current_settings.h"
#include "core/frame_time.h"
#include "platform/local_time.h"
#include "util/markup.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

// It ends with an example block, which has no text.
constexpr TextView kHeaderTemplate =
    u"# SWIFT INTERCHANGE FILE V2\n"
    u"# DO NOT EDIT LINES BEGINNING WITH '#' SIGN\n"
    u"# Originating Swift: Line21 30 DROP English (USA)\n"
    u"# VIDEO CLIP : [VIDEO_FILE]\n"
    u"# BROADCAST DATE : [DATE]\n"
    u"# REVISION DATE : [DATE]\n"
    u"# CREATION DATE : [DATE]\n"
    u"# COUNTRY OF ORIGIN : ENG\n"
    u"# EPISODE NUMBER : 0\n"
    u"# DEADLINE DATE : [DATE]\n"
    u"# AUTO TX : false\n"
    u"# CURRENT STYLE : None\n"
    u"# STYLE DATE : None\n"
    u"# STYLE Time : None\n"
    u"# SUBTITLE [1] RU3\n"
    u"# TIMEIN 01:00:00:06\n"
    u"# DURATION 03:21 AUTO\n";

// The keyword lines that are the same in every block.
constexpr TextView kBlockTail =
    u"# TIMEOUT --:--:--:--\n"
    u"# START ROW BOTTOM\n"
    u"# ALIGN CENTRE JUSTIFY LEFT\n"
    u"# ROW 0\n";

constexpr TextView kUnsetTime = u"--:--:--:--";

bool BeginsWithNumber(TextView text) {
  text = TrimLeftCopy(text);
  if (text.starts_with(u'-') || text.starts_with(u'+')) text.remove_prefix(1);
  return !text.empty() && IsDigit(text.front());
}

// When a field is no number, the answer is false and only the fields before it are set.
bool ReadTimeCode(TimeCode& time, TextView text, double rate) {
  const std::vector<TextView> fields = SplitAtAny(text, u":.");
  if (fields.size() < 4) return false;
  const auto readable = std::ranges::find_if_not(fields, BeginsWithNumber) - fields.begin();
  ClockTime clock = ClockTime::Of(time);
  if (readable > 0) clock.Hours = wideToInt(fields[0]) % 24;
  if (readable > 1) clock.Minutes = wideToInt(fields[1]);
  if (readable > 2) clock.Seconds = wideToInt(fields[2]);
  if (readable > 3) clock.Fraction = wideToInt(fields[3]);
  time = readable > 3 ? FromFrameLabel(clock, rate) : clock.ToTimeCode();
  return readable > 3;
}

class SwiftReader {
 public:
  explicit SwiftReader(std::vector<Paragraph>& cues) : cues_(cues) {}

  // Adds a cue for every block, with text or without, and gives the number of errors.
  std::int64_t Read(const LineList& lines) {
    for (const TextView line : lines) {
      if (line.starts_with(u"# SUBTITLE")) {
        cues_.emplace_back();
        overflowed_ = false;
      } else if (!line.empty() && !cues_.empty()) {
        ReadBlockLine(line, cues_.back());
      }
    }
    return errors_;
  }

 private:
  static constexpr std::size_t kMaxTextLength = 500;  // beyond it, no further line is taken
  static constexpr int kOverflowErrors = 10;

  void ReadBlockLine(TextView line, Paragraph& cue) {
    if (!line.starts_with(u'#')) {
      AddTextLine(cue.Text, line);
    } else if (RemovePrefix(line, u"# TIMEIN")) {
      SetTime(cue.StartTime, TrimBothCopy(line));
    } else if (RemovePrefix(line, u"# TIMEOUT")) {
      SetTime(cue.EndTime, TrimBothCopy(line));
    } else if (RemovePrefix(line, u"# DURATION")) {
      SetDuration(cue, ReplaceAllCopy(line, u"AUTO", u""));
    }
  }

  void SetTime(TimeCode& time, TextView value) {
    if (value != kUnsetTime && !ReadTimeCode(time, value, rate_)) ++errors_;
  }

  // Anything but seconds and frames, such as "--:--", leaves the end as it is.
  void SetDuration(Paragraph& cue, TextView value) const {
    const std::vector<TextView> fields = SplitAtAny(TrimBothCopy(value), u": ");
    if (fields.size() < 2 || !IsAllDigits(fields[0]) || !IsAllDigits(fields[1])) return;
    const ClockTime length = {.Seconds = wideToInt(fields[0]), .Fraction = wideToInt(fields[1])};
    cue.EndTime = cue.StartTime.Shifted(FromFrameLabel(length, rate_).WholeMs());
  }

  void AddTextLine(WideString& text, TextView line) {
    if (text.size() <= kMaxTextLength) {
      Append(text, CrLf, line);
      TrimBoth(text);
    } else if (!overflowed_) {
      errors_ += kOverflowErrors;
      overflowed_ = true;
    }
  }

  std::vector<Paragraph>& cues_;
  const double rate_ = CurrentSettings().FrameRate;
  bool overflowed_ = false;
  std::int64_t errors_ = 0;
};

// The title goes in last, so that nothing in it is taken for a placeholder.
WideString Header(TextView title) {
  const LocalTime now = LocalTime::Now();
  WideString header = Concat(kHeaderTemplate, kBlockTail, u"\n\n");
  ReplaceAllInPlace(
      header, u"[DATE]",
      Concat(intToWStr(now.Day, 2), u'/', intToWStr(now.Month, 2), u'/', intToWStr(now.Year)));
  ReplaceAllInPlace(header, u"[VIDEO_FILE]", Concat(title, u".mpg"));
  return header;
}

// Seconds and frames; there is no field for minutes.
WideString FormatDuration(TimeCode length, double rate) {
  const ClockTime clock = ToFrameLabel(length, rate);
  const std::int64_t seconds = (clock.Hours * 60 + clock.Minutes) * 60 + clock.Seconds;
  return Concat(intToWStr(seconds, 2), u':', intToWStr(clock.Fraction, 2));
}

}  // namespace

bool SwiftInterchange2::Detect(const InputFile& input) {
  return !input.StartsWith(u"{\\rtf1") && input.Contains("# SUBTITLE") && DetectByTrialParse(input);
}

void SwiftInterchange2::Parse(Subtitle& subtitle, const InputFile& input) {
  std::vector<Paragraph>& cues = subtitle.Paragraphs;
  ParseErrorCount = SwiftReader(cues).Read(input.Lines());
  subtitle.DropBlankParagraphs();
  // The example block goes after the numbering, so that the cues keep their block numbers.
  if (!cues.empty() && cues.front().Text.empty()) cues.erase(cues.begin());
}

WideString SwiftInterchange2::Write(const Subtitle& subtitle, TextView title) {
  const double rate = CurrentSettings().FrameRate;
  WideString file = Header(title);
  std::int64_t number = 1;  // of the example block
  for (const Paragraph& cue : subtitle.Paragraphs) {
    Append(file, u"# SUBTITLE [", intToWStr(++number), u"] RU3\n# TIMEIN ");
    ToFrameLabel(cue.StartTime, rate).AppendTo(file, u'.', 2);
    Append(file, u"\n# DURATION ", FormatDuration(cue.DisplayLength(), rate), u" AUTO\n");
    Append(file, kBlockTail, StripFormattingTags(ReplaceAllCopy(cue.Text, CrLf, u" ")), u"\n\n\n");
  }
  TrimRight(file);
  return file;
}

}  // namespace mivo
