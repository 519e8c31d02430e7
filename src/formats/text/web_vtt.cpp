#include "formats/text/web_vtt.h"

#include <algorithm>
#include <array>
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

// The digits that the text begins with, which it then goes without.
TextView TakeDigits(TextView& text) {
  const TextView digits = text.substr(0, std::ranges::find_if_not(text, IsDigit) - text.begin());
  text.remove_prefix(digits.size());
  return digits;
}

// Minutes and seconds are two digits each, and below 60.
bool IsMinutesOrSeconds(TextView field) {
  constexpr std::size_t kDigits = 2;
  constexpr std::int32_t kSixty = 60;
  return field.size() == kDigits && wideToInt(field) < kSixty;
}

// A timestamp as the W3C WebVTT parser collects it from the start of the text, which then goes
// without it: "MM:SS.mmm", or "H:MM:SS.mmm" with as many digits of hours as are given, and exactly
// three digits after the point. Nothing when the text does not begin with one.
std::optional<TimeCode> TakeTimestamp(TextView& text) {
  constexpr std::size_t kFractionDigits = 3;
  std::array<TextView, 3> fields;  // hours, minutes and seconds
  fields[0] = TakeDigits(text);
  if (fields[0].empty() || !RemovePrefix(text, u":")) return std::nullopt;
  fields[1] = TakeDigits(text);
  if (RemovePrefix(text, u":")) {
    fields[2] = TakeDigits(text);
  } else {
    fields = {TextView(), fields[0], fields[1]};
  }
  if (!IsMinutesOrSeconds(fields[1]) || !IsMinutesOrSeconds(fields[2]) ||
      !RemovePrefix(text, u".")) {
    return std::nullopt;
  }
  const TextView fraction = TakeDigits(text);
  if (fraction.size() != kFractionDigits) return std::nullopt;
  return ClockTime{wideToLongLong(fields[0]), wideToLongLong(fields[1]), wideToLongLong(fields[2]),
                   wideToLongLong(fraction)}
      .ToTimeCode();
}

struct Timing {
  TimeCode Start;
  TimeCode End;
  TextView Settings;
};

// The W3C WebVTT parser's white space: space, tab, line feed, form feed and carriage return, but
// not the vertical tab that other blanks include.
TextView SkipWhitespace(TextView text) {
  const auto isWhitespace = [](char16_t unit) { return IsBlank(unit) && unit != u'\v'; };
  return {std::ranges::find_if_not(text, isWhitespace), text.end()};
}

// A start, "-->" and an end, white space or none before and between them, and the cue settings.
std::optional<Timing> ReadTimingLine(TextView line) {
  line = SkipWhitespace(line);
  const std::optional<TimeCode> start = TakeTimestamp(line);
  if (!start) return std::nullopt;
  line = SkipWhitespace(line);
  if (!RemovePrefix(line, kArrow)) return std::nullopt;
  line = SkipWhitespace(line);
  const std::optional<TimeCode> end = TakeTimestamp(line);
  if (!end) return std::nullopt;
  return Timing{*start, *end, line};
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
        if (std::optional<Timing> timing = ReadTimingLine(rawLine)) {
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

bool WebVTT::HasOwnMark(const InputFile& input) const { return input.StartsWith(kSignature); }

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
