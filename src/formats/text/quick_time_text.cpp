#include "formats/text/quick_time_text.h"

#include <optional>

#include "core/current_settings.h"
#include "core/frame_time.h"
#include "util/markup.h"
#include "util/text.h"
#include "util/text_shape.h"

namespace mivo {
namespace {

using namespace Utility;

constexpr TextView kHeader =
    u"{QTtext} {font:Tahoma}\r\n"
    u"{plain} {size:20}\r\n"
    u"{timeScale:30}\r\n"
    u"{width:160} {height:32}\r\n"
    u"{timestamps:absolute} {language:0}\r\n"
    u"\n";

// The ticks of a second that the stamps count, as the header above states.
constexpr double kWrittenTimeScale = 30;

constexpr TextView kTimeScaleCommand = u"{timeScale:";

// A stamp is these two shapes with any one unit, the frame mark, between them.
constexpr TextView kClockShape = u"[00:00:00";
constexpr TextView kFramesShape = u"00]";
constexpr std::size_t kFrameMarkAt = kClockShape.size();

bool StartsWithStamp(TextView line) {
  return line.size() > kFrameMarkAt && StartsWithShape(line, kClockShape) &&
         StartsWithShape(line.substr(kFrameMarkAt + 1), kFramesShape);
}

// Clock time, and ticks of the time scale after the point. Nothing for a stamp such as
// "[00:00:01,50]", whose last field may count something else.
std::optional<TimeCode> ReadStamp(TextView line, double timeScale) {
  if (!IsOneOf(line[kFrameMarkAt], u".:[]")) return std::nullopt;
  return ReadFrameTimeCode(line.substr(1), timeScale, FrameLabels::MediaClock);
}

WideString FormatTimeCode(TimeCode time) {
  const ClockTime stamp = ToFrameLabel(time, kWrittenTimeScale, FrameLabels::MediaClock);
  return Concat(u'[', stamp.Format(u'.', 2), u']');
}

bool IsHeaderLine(TextView line) { return line.starts_with(u'{') && line.ends_with(u'}'); }

// The ticks of a second that a header line states, if it states a usable number of them.
std::optional<double> StatedTimeScale(TextView line) {
  const std::size_t at = Find(line, kTimeScaleCommand);
  if (at == kNotFound) return std::nullopt;
  const auto scale =
      static_cast<double>(wideToLongLong(line.substr(at + kTimeScaleCommand.size())));
  return scale > 0 ? std::optional(scale) : std::nullopt;
}

class QuickTimeReader {
 public:
  // Without a time scale in the header, the stamps count frames after the point.
  explicit QuickTimeReader(std::vector<Paragraph>& cues)
      : cues_(cues), timeScale_(CurrentSettings().FrameRate) {}

  // Gives the number of stray lines before the first stamp. Text after the last stamp has no end,
  // and so is no cue.
  std::int64_t Read(const LineList& lines) {
    for (const TextView line : lines) {
      if (!StartsWithStamp(line)) {
        AddText(TrimBothCopy(line));
      } else if (const auto time = ReadStamp(line, timeScale_)) {
        BeginCue(*time, line.substr(Find(line, u']') + 1));
      }
    }
    return errors_;
  }

 private:
  void BeginCue(TimeCode time, TextView openingText) {
    if (!text_.empty()) cues_.emplace_back(*start_, time, text_);
    start_ = time;
    text_ = openingText;
  }

  void AddText(TextView line) {
    if (line.empty()) return;
    if (start_) {
      AppendLine(text_, line);
    } else if (!IsHeaderLine(line)) {
      ++errors_;
    } else if (const auto scale = StatedTimeScale(line)) {
      timeScale_ = *scale;
    }
  }

  std::vector<Paragraph>& cues_;
  double timeScale_;
  std::optional<TimeCode> start_;
  WideString text_;
  std::int64_t errors_ = 0;
};

}  // namespace

bool QuickTimeText::Detect(const InputFile& input) {
  return !input.StartsWith(u"{\\rtf") && input.Contains("[") &&
         std::ranges::any_of(input.Lines(), StartsWithStamp) && DetectByTrialParse(input);
}

void QuickTimeText::Parse(Subtitle& subtitle, const InputFile& input) {
  ParseErrorCount = QuickTimeReader(subtitle.Paragraphs).Read(input.Lines());
  subtitle.NumberFrom(1);
}

WideString QuickTimeText::Write(const Subtitle& subtitle, TextView /*title*/) {
  WideString file(kHeader);
  for (const Paragraph& cue : subtitle.Paragraphs) {
    Append(file, FormatTimeCode(cue.StartTime), CrLf, StripFormattingTags(cue.Text), CrLf);
    Append(file, FormatTimeCode(cue.EndTime), CrLf, u'\n');
  }
  return file;
}

}  // namespace mivo
