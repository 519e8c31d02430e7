#include "formats/text/web_vtt.h"

#include "core/clock_time.h"
#include "util/line_breaks.h"
#include "util/regex.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

constexpr TextView kSignature = u"WEBVTT";
constexpr TextView kArrow = u"-->";

// Whether the time that the text begins with has two colons before its fraction.
bool HasHours(TextView time) { return CountSubstring(time.substr(0, Find(time, u'.')), u":") == 2; }
bool LacksHours(TextView time) { return !HasHours(time); }

// None is anchored at its end, where the cue settings stand.
constinit const LinePattern TimingRegex(
    R"(^-?\d+:-?\d+:-?\d+\.-?\d+\s*-->\s*-?\d+:-?\d+:-?\d+\.-?\d+)", HasHours);
constinit const LinePattern ShortStartTimingRegex(
    R"(^-?\d+:-?\d+\.-?\d+\s*-->\s*-?\d+:-?\d+:-?\d+\.-?\d+)", LacksHours);
constinit const LinePattern ShortTimingRegex(R"(^-?\d+:-?\d+\.-?\d+\s*-->\s+-?\d+:-?\d+\.-?\d+)",
                                             LacksHours);

bool IsTimingLine(TextView line) {
  constexpr TextView kShortest = u"0:0.0--> 0:0.0";
  return line.size() >= kShortest.size() && ContainsText(line, kArrow) &&
         (TimingRegex.Matches(line) || ShortTimingRegex.Matches(line) ||
          ShortStartTimingRegex.Matches(line));
}

TimeCode ReadTimeCode(TextView text) {
  const ClockTime clock = ClockTime::Read(text);
  return (HasHours(text) ? clock : ClockTime{0, clock.Hours, clock.Minutes, clock.Seconds})
      .ToTimeCode();
}

// Removes the first opening tag of that name that has an annotation, and then all its closers.
void RemoveTag(TextView name, WideString& text) {
  const std::size_t open = Find(text, Concat(u'<', name, u' '));
  const std::size_t close = Find(text, u'>', open);
  if (close == kNotFound) return;
  text.erase(open, close + 1 - open);
  ReplaceAllInPlace(text, Concat(u"</", name, u'>'), u"");
}

}  // namespace

bool WebVTT::Detect(const InputFile& input) {
  return input.Contains("-->") && DetectByTrialParse(input);
}

void WebVTT::Parse(Subtitle& subtitle, const InputFile& input) {
  std::vector<Paragraph>& cues = subtitle.Paragraphs;
  bool takingText = false;
  for (const TextView rawLine : input.Lines()) {
    const TextView line = TrimBothCopy(rawLine);
    if (rawLine.empty()) {
      takingText = false;
    } else if (IsTimingLine(line)) {
      const TextView end = TrimLeftCopy(line.substr(Find(line, kArrow) + kArrow.size()));
      cues.emplace_back(ReadTimeCode(line), ReadTimeCode(end), WideString());
      takingText = true;
    } else if (takingText && !line.empty()) {
      AppendLine(cues.back().Text, line);
    } else if (cues.size() <= 1 && line == kSignature) {
      subtitle.HeaderText = kSignature;
    }
  }
  subtitle.NumberFrom(1);
}

WideString WebVTT::Write(const Subtitle& subtitle, TextView /*title*/) {
  WideString file = Concat(kSignature, CrLf, CrLf);
  WideString text;
  for (const Paragraph& cue : subtitle.Paragraphs) {
    ClockTime::OfSigned(cue.StartTime).AppendTo(file, u'.', 3);
    file += u" --> ";
    ClockTime::OfSigned(cue.EndTime).AppendTo(file, u'.', 3);
    RemoveBlankLines(text = cue.Text);
    Append(file, CrLf, text, CrLf, CrLf);
    if (!ContainsChar(text, u'\n')) file += CrLf;
  }
  TrimRight(file);
  return file;
}

void WebVTT::StripNativeMarkup(Subtitle& subtitle) const {
  for (Paragraph& cue : subtitle.Paragraphs) {
    for (const TextView name : {u"v", u"rt", u"ruby", u"c", u"span"}) RemoveTag(name, cue.Text);
  }
}

}  // namespace mivo
