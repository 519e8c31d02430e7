#include "formats/text/web_vtt.h"

#include <optional>

#include "core/clock_time.h"
#include "formats/text/web_vtt_cue_settings.h"
#include "formats/text/web_vtt_cue_text.h"
#include "util/escapes.h"
#include "util/line_breaks.h"
#include "util/position_tag.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

constexpr TextView kSignature = u"WEBVTT";
constexpr TextView kArrow = u"-->";

struct TimeScan {
  std::size_t Length = 0;
  bool HasHours = false;
};

// Digits, perhaps after a minus sign; 0 when there are none.
std::size_t SignedNumberLength(TextView text) {
  const std::size_t sign = text.starts_with(u'-') ? 1 : 0;
  const TextView digits = text.substr(sign);
  const std::size_t count = std::ranges::find_if_not(digits, IsDigit) - digits.begin();
  return count == 0 ? 0 : sign + count;
}

// The time that the text begins with, written with or without hours; a length of 0 when it begins
// with none. Each field may carry a minus sign.
TimeScan ScanTime(TextView text) {
  std::size_t at = 0;
  int colons = 0;
  for (;; ++colons) {
    const std::size_t number = SignedNumberLength(text.substr(at));
    if (number == 0) return {};
    at += number;
    if (!HasAt(text, at, u':') || colons == 2) break;
    ++at;
  }
  const std::size_t fraction = HasAt(text, at, u'.') ? SignedNumberLength(text.substr(at + 1)) : 0;
  if (colons == 0 || fraction == 0) return {};
  return {at + 1 + fraction, colons == 2};
}

TimeCode ReadTime(TextView text, bool hasHours) {
  const ClockTime clock = ClockTime::Read(text);
  return (hasHours ? clock : ClockTime{0, clock.Hours, clock.Minutes, clock.Seconds}).ToTimeCode();
}

struct Timing {
  TimeCode Start;
  TimeCode End;
  TextView Settings;
};

// A start, "-->" and an end, each time with or without hours, blanks or none around the arrow,
// and the cue settings.
std::optional<Timing> ReadTimingLine(TextView line) {
  const TimeScan start = ScanTime(line);
  if (start.Length == 0) return std::nullopt;
  TextView rest = TrimLeftCopy(line.substr(start.Length));
  if (!RemovePrefix(rest, kArrow)) return std::nullopt;
  rest = TrimLeftCopy(rest);
  const TimeScan end = ScanTime(rest);
  if (end.Length == 0) return std::nullopt;
  return Timing{ReadTime(line.substr(0, start.Length), start.HasHours),
                ReadTime(rest.substr(0, end.Length), end.HasHours), rest.substr(end.Length)};
}

class WebVttReader {
 public:
  explicit WebVttReader(Subtitle& subtitle) : subtitle_(subtitle) {}

  void Read(const LineList& lines) {
    for (const TextView rawLine : lines) {
      const TextView line = TrimBothCopy(rawLine);
      if (rawLine.empty()) {
        takingText_ = false;
      } else if (ContainsText(line, kArrow)) {
        // As in the W3C WebVTT rules, a line with an arrow ends the cue text. When it is no
        // timing line, it and the lines up to the next cue are dropped.
        if (std::optional<Timing> timing = ReadTimingLine(line)) {
          StartCue(*timing);
        } else {
          takingText_ = false;
        }
      } else if (takingText_ && !line.empty()) {
        AppendLine(text_, line);
      } else if (subtitle_.Paragraphs.size() <= 1 && line == kSignature) {
        subtitle_.HeaderText = kSignature;
      }
    }
    FinishCue();
    subtitle_.NumberFrom(1);
  }

 private:
  void StartCue(const Timing& timing) {
    FinishCue();
    subtitle_.Paragraphs.emplace_back(timing.Start, timing.End, WideString());
    place_ = ReadWebVttCueSettings(timing.Settings);
    open_ = takingText_ = true;
  }

  void FinishCue() {
    if (!open_) return;
    subtitle_.Paragraphs.back().Text = Concat(place_.ToText(), ReadWebVttCueText(text_));
    text_.clear();
    open_ = false;
  }

  Subtitle& subtitle_;
  WideString text_;  // of the open cue, as the file has it
  PositionTag place_;
  bool open_ = false;
  bool takingText_ = false;  // false from the empty line that ends a cue's text
};

// A time before zero is written as zero, as WebVTT has no signed times.
void AppendTime(WideString& file, TimeCode time) { ClockTime::Of(time).AppendTo(file, u'.', 3); }

}  // namespace

bool WebVTT::Detect(const InputFile& input) {
  return input.Contains("-->") && DetectByTrialParse(input);
}

// The W3C WebVTT rules end a line at CR LF, CR or LF.
void WebVTT::Parse(Subtitle& subtitle, const InputFile& input) {
  WebVttReader(subtitle).Read(input.Lines(LineEnds::CrLfPair));
}

WideString WebVTT::Write(const Subtitle& subtitle, TextView /*title*/) {
  WideString file = Concat(kSignature, CrLf, CrLf);
  WideString text;
  for (const Paragraph& cue : subtitle.Paragraphs) {
    TextView words = cue.Text;
    if (PositionTag::Begins(words)) words.remove_prefix(PositionTag::kLength);
    AppendTime(file, cue.StartTime);
    file += u" --> ";
    AppendTime(file, cue.EndTime);
    file += WebVttCueSettings(PositionTag::Of(cue.Text));
    text.clear();
    AppendEscapedMarkup(text, words);
    RemoveBlankLines(text);
    Append(file, CrLf, text, CrLf, CrLf);
    if (!ContainsChar(text, u'\n')) file += CrLf;
  }
  TrimRight(file);
  return file;
}

}  // namespace mivo
