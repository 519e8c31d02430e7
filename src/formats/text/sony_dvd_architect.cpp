/*
 * Reads and writes four Sony DVD Architect layouts with two readers. The three single-line layouts
 * share SonySingleLineFormat and differ only in the SonyLayout they pass to it; the numbered
 * layout has its own class, with frame time codes and a header. Both readers feed a CueList, which
 * takes each record as a new cue and puts the lines after it into that cue until it is full. A
 * line that finds no place is an error, except near the top of a numbered file. Stated durations
 * are written but not used in reading, where the end time counts.
 */
#include "formats/text/sony_dvd_architect.h"

#include <array>
#include <optional>
#include <utility>

#include "core/current_settings.h"
#include "core/frame_time.h"
#include "platform/local_time.h"
#include "util/markup.h"
#include "util/misread_text.h"
#include "util/text.h"
#include "util/text_shape.h"

namespace mivo {

// SonySingleLineFormat keeps a reference to its layout, not a copy, so a layout has to outlive the
// formats built on it. The constants below do, as they last as long as the program.
struct SonyLayout {
  struct Notation {
    TextView Shape;
    char16_t FractionMark;
    int FractionDigits;
    int FractionMs;  ///< what one step of the fraction is worth
  };

  Notation Time;
  std::size_t TimeCount;  ///< start, end and perhaps the duration
  bool Dashed;            ///< a dash parts the times, not a tab
};

namespace {

using namespace Utility;

constexpr SonyLayout::Notation kHundredths = {u"00:00:00:00", u':', 2, 10};
constexpr SonyLayout::Notation kMilliseconds = {u"00:00:00.000", u'.', 3, 1};
// The index just after the eight characters of hours, minutes and seconds, the same in both
// notations.
constexpr std::size_t kFractionMarkAt = 8;

constexpr SonyLayout kDashLayout = {.Time = kHundredths, .TimeCount = 2, .Dashed = true};
constexpr SonyLayout kTabLayout = {.Time = kHundredths, .TimeCount = 2, .Dashed = false};
constexpr SonyLayout kDurationLayout = {.Time = kMilliseconds, .TimeCount = 3, .Dashed = false};

// The cues of a file, and whether the last one takes more text.
class CueList {
 public:
  explicit CueList(std::vector<Paragraph>& cues) : cues_(cues) {}

  void Add(TimeCode start, TimeCode end, WideString text) {
    cues_.emplace_back(start, end, std::move(text));
    CountLines();
  }

  // False when there is no cue yet, or the last one is full.
  bool AddTextLine(TextView line) {
    // Room starts as false, so this also keeps back() from being called before Add has put in a
    // cue.
    if (!hasRoom_) return false;
    Append(cues_.back().Text, CrLf, line);
    // A cue added without text would otherwise begin with the break just appended.
    TrimBoth(cues_.back().Text);
    CountLines();
    return true;
  }

 private:
  static constexpr std::size_t kMaxLines = 5;

  // Four breaks make five lines, and 5 < 5 is false, so the cue is full. A record that already
  // holds five lines or more, parted by "|", is kept whole but takes no more.
  void CountLines() { hasRoom_ = CountSubstring(cues_.back().Text, CrLf) + 1 < kMaxLines; }

  std::vector<Paragraph>& cues_;
  bool hasRoom_ = false;
};

void EndFile(WideString& file) {
  TrimRight(file);
  Append(file, CrLf, CrLf, CrLf);
}

// The single-line layouts

struct Record {
  std::array<TextView, 3> Times;
  TextView Text;
  bool WellParted = true;  // false when two times have no tab between them, or several
};

// Takes what parts two times off the front of `rest`. Gives nothing when it is not there.
TextView TakeGap(TextView& rest, const SonyLayout& layout) {
  // When nothing but gap characters is left, the search gives npos and the gap is all of the rest.
  const TextView gap = rest.substr(0, rest.find_first_not_of(layout.Dashed ? u" -" : u" \t"));
  rest.remove_prefix(gap.size());
  // Blanks may surround the dash, but at least one must stand on each side and there may be only
  // one dash: " -  " passes, "-" and " -- " do not.
  const bool isDash = ContainsText(gap, u" - ") && TrimBothCopy(gap) == u"-";
  return !layout.Dashed || isDash ? gap : TextView();
}

std::optional<Record> MatchRecord(TextView line, const SonyLayout& layout) {
  const TextView shape = layout.Time.Shape;
  Record record;
  for (std::size_t i = 0; i < layout.TimeCount; ++i) {
    if (i > 0) {
      const TextView gap = TakeGap(line, layout);
      if (gap.empty()) return std::nullopt;
      // The match goes on, so that Parse can tell a badly parted record from a line of text.
      if (!layout.Dashed && std::ranges::count(gap, u'\t') != 1) record.WellParted = false;
    }
    if (!StartsWithShape(line, shape)) return std::nullopt;
    record.Times[i] = line.substr(0, shape.size());
    line.remove_prefix(shape.size());
  }
  // A last record without text has lost its closing tab to EndFile.
  const bool closed = line.empty() ? record.WellParted : IsOneOf(line.front(), u" \t");
  // With tabs, a blank must follow the last time, so a time with an extra digit is no record. The
  // dashed layout lets the text follow directly.
  if (!closed && !layout.Dashed) return std::nullopt;
  record.Text = TrimLeftCopy(line);
  return record;
}

TimeCode ReadTime(TextView text, const SonyLayout::Notation& notation) {
  ClockTime clock = ClockTime::Read(text);
  // Read gives the fraction as the file's number; the step turns it into milliseconds. In
  // hundredths, 50 becomes 500, and AppendTime divides 500 by 10 to get 50 again.
  clock.Fraction *= notation.FractionMs;
  return clock.ToTimeCode();
}

// A time before zero is written as zero: a record of negative fields would not be read back.
void AppendTime(WideString& file, TimeCode time, const SonyLayout::Notation& notation) {
  ClockTime clock = ClockTime::Of(time);
  clock.Fraction /= notation.FractionMs;
  clock.AppendTo(file, notation.FractionMark, notation.FractionDigits);
}

// The dashed layout forgives a byte-order mark that was decoded as text.
TextView AsFirstLine(TextView line, const SonyLayout& layout) {
  return layout.Dashed ? StripByteOrderMark(line) : line;
}

bool HasRecord(const InputFile& input, const SonyLayout& layout) {
  const auto isRecord = [&layout](TextView line) {
    // Detection asks for the layout's own fraction mark in the first time; Parse matches records
    // without this test.
    return HasAt(line, kFractionMarkAt, layout.Time.FractionMark) && MatchRecord(line, layout);
  };
  return input.Contains(layout.Dashed ? " - " : "\t") &&
         (isRecord(AsFirstLine(TrimLeftCopy(input.Text(), u'\n'), layout)) ||
          std::ranges::any_of(input.Lines(), isRecord));
}

// The numbered layout

constexpr TextView kNumberedTimesShape = u"\t00:00:00:00\t00:00:00:00\t00:00:00:00";
// NumberedHeader writes seven lines that are not empty when the title takes one line, which stays
// within this limit.
constexpr std::size_t kMaxHeaderLines = 10;  // not counting the empty ones

bool IsNumberedRecord(TextView line) {
  line = TrimRightCopy(line);
  // The shape test must come first: it ensures the line is long enough for the subtraction.
  return EndsWithShape(line, kNumberedTimesShape) &&
         IsAllDigits(TrimLeftCopy(line.substr(0, line.size() - kNumberedTimesShape.size())));
}

TimeCode TimeCodeFromParts(TextView text) {
  return ReadFrameTimeCode(text, CurrentSettings().FrameRate);
}

WideString NumberedHeader(const std::vector<Paragraph>& cues, TextView title, double rate) {
  const LocalTime now = LocalTime::Now();
  const TimeCode duration = cues.empty() ? TimeCode() : cues.back().EndTime;
  WideString header = Concat(u"Title: ", title, u"\nTranslator: No Author\n");
  Append(header, u"Date: ", intToWStr(now.Day, 2), u'.', intToWStr(now.Month, 2), u'.',
         intToWStr(now.Year, 4), u'\n');
  Append(header, u"Duration: ", FormatFrameTimeCode(duration, rate), u'\n');
  Append(header, u"Program start: 00:00:00:00\n");
  Append(header, u"Title count: ", intToWStr(std::ssize(cues)), u"\n\n");
  // Scenarist::Detect looks for this very line to turn down Sony lists, so a change here must be
  // made there too.
  Append(header, u"#\tIn\tOut\tDuration\n\n");
  return header;
}

}  // namespace

SonyDVDArchitect::SonyDVDArchitect() : SonySingleLineFormat(kDashLayout) {}

SonyDVDArchitectTabs::SonyDVDArchitectTabs() : SonySingleLineFormat(kTabLayout) {}

SonyDVDArchitectExplicitDuration::SonyDVDArchitectExplicitDuration()
    : SonySingleLineFormat(kDurationLayout) {}

bool SonySingleLineFormat::Detect(const InputFile& input) {
  return HasRecord(input, layout_) && DetectByTrialParse(input);
}

void SonySingleLineFormat::Parse(Subtitle& subtitle, const InputFile& input) {
  CueList cues(subtitle.Paragraphs);
  ParseErrorCount = 0;
  bool first = true;
  for (TextView line : input.Lines()) {
    // An empty line does not reach the exchange, so the flag lasts until the first line with
    // content.
    if (!line.empty() && std::exchange(first, false)) line = AsFirstLine(line, layout_);
    if (IsAllBlank(line)) continue;
    const std::optional<Record> record = MatchRecord(line, layout_);
    if (record && record->WellParted) {
      cues.Add(ReadTime(record->Times[0], layout_.Time), ReadTime(record->Times[1], layout_.Time),
               ReplaceAllCopy(record->Text, u"|", CrLf));
    } else if (record || !cues.AddTextLine(line)) {
      // A badly parted record is counted here without going to AddTextLine, so its times do not
      // end up in the text of the cue before it.
      ++ParseErrorCount;
    }
  }
  subtitle.NumberFrom(1);
}

WideString SonySingleLineFormat::Write(const Subtitle& subtitle, TextView /*title*/) {
  const TextView betweenTimes = layout_.Dashed ? u" - " : u"\t";
  const TextView beforeText = layout_.Dashed ? u"  \t" : u"\t";
  WideString file;
  for (const Paragraph& cue : subtitle.Paragraphs) {
    // The length is taken from the clamped times, so it agrees with the two written beside it:
    // from -500 to 1500 ms the record shows 0, 1500 and a duration of 1500.
    const Paragraph shown(cue.StartTime.Clamped(), cue.EndTime.Clamped(), {});
    const std::array times = {shown.StartTime, shown.EndTime, shown.DisplayLength()};
    for (std::size_t i = 0; i < layout_.TimeCount; ++i) {
      if (i > 0) file += betweenTimes;
      AppendTime(file, times[i], layout_.Time);
    }
    file += beforeText;
    // A lone carriage return parts the lines of a cue, and the line feed ends its record.
    AppendReplaced(file, StripFormattingTags(cue.Text), CrLf, u"\r");
    file += u'\n';
  }
  EndFile(file);
  return file;
}

bool SonyDVDArchitectLineAndDuration::Detect(const InputFile& input) {
  return input.Contains("\t") && std::ranges::any_of(input.Lines(), IsNumberedRecord) &&
         DetectByTrialParse(input);
}

void SonyDVDArchitectLineAndDuration::Parse(Subtitle& subtitle, const InputFile& input) {
  CueList cues(subtitle.Paragraphs);
  ParseErrorCount = 0;
  std::size_t lineCount = 0;
  for (const TextView rawLine : input.Lines()) {
    if (!rawLine.empty()) ++lineCount;
    const TextView line = TrimBothCopy(rawLine);
    if (IsNumberedRecord(line)) {
      // IsNumberedRecord has ensured three tabs, so fields 1 and 2 exist. Field 0 is the number
      // and is not kept, as NumberFrom counts anew.
      const std::vector<TextView> fields = SplitAt(line, u'\t');
      cues.Add(TimeCodeFromParts(fields[1]), TimeCodeFromParts(fields[2]), WideString());
    } else if (!line.empty() && !cues.AddTextLine(line) && lineCount > kMaxHeaderLines) {
      ++ParseErrorCount;
    }
  }
  subtitle.NumberFrom(1);
}

WideString SonyDVDArchitectLineAndDuration::Write(const Subtitle& subtitle, TextView title) {
  const double rate = CurrentSettings().FrameRate;
  WideString file = NumberedHeader(subtitle.Paragraphs, title, rate);
  std::int64_t number = 0;
  for (const Paragraph& cue : subtitle.Paragraphs) {
    AppendInt(file, ++number);
    for (const TimeCode time : {cue.StartTime, cue.EndTime, cue.DisplayLength()}) {
      Append(file, u'\t', FormatFrameTimeCode(time, rate));
    }
    Append(file, CrLf, StripFormattingTags(cue.Text), CrLf, u'\n');
  }
  EndFile(file);
  return file;
}

}  // namespace mivo
