#include "formats/broadcast/cap_maker_plus.h"

#include "core/current_settings.h"
#include "core/frame_time.h"
#include "platform/charset.h"
#include "platform/unicode.h"
#include "util/italic_repair.h"
#include "util/reading_time.h"
#include "util/text.h"
#include "util/text_shape.h"

namespace mivo {
namespace {

using namespace Utility;

constexpr std::size_t kMinFileSize = 640;
constexpr std::size_t kProgrammeStartOffset = 1354;

// A record is a marker and a time code; further on, a style and a text that a zero ends.
constexpr std::uint8_t kRecordMarker = 0x0B;
constexpr TextView kNoTime = u"00:00:00:00";
constexpr std::size_t kStyleOffset = 22;
constexpr std::size_t kTextOffset = 25;
constexpr std::uint8_t kItalicStyle = 3;

WideString TimeCodeAt(ByteView file, std::size_t offset) {
  return stringToWide(file.Sub(offset, kNoTime.size()).Chars());
}

bool IsStartTime(TextView text) { return text != kNoTime && StartsWithShape(text, kNoTime); }

// Records have no length, so they are known only by how they begin.
std::vector<std::size_t> FindRecords(ByteView file) {
  std::vector<std::size_t> offsets;
  for (std::size_t at = kCapHeaderSize; at + kCapTailSize < file.size(); ++at) {
    if (file[at] == kRecordMarker && IsStartTime(TimeCodeAt(file, at + 1))) offsets.push_back(at);
  }
  return offsets;
}

WideString ReadText(ByteView record) {
  constexpr std::size_t kLastRtfStart = 9;
  WideString text;
  krStr_ANSI_to_wchar(TextField(record.Sub(kTextOffset)), text);
  if (const std::size_t rtf = Find(text, u"{\\rtf1"); rtf <= kLastRtfStart) return text.substr(rtf);
  if (text.empty() || record[kStyleOffset] != kItalicStyle) return text;
  return Concat(kItalicOn, text, kItalicOff);
}

// One cue for each record, with or without text, that lasts until the next.
std::vector<Paragraph> ReadRecords(ByteView file, double frameRate) {
  const std::vector<std::size_t> offsets = FindRecords(file);
  std::vector<Paragraph> cues;
  for (const std::size_t at : offsets) {
    // A text that lacks its zero must not swallow all the records after it.
    const auto next = std::ranges::lower_bound(offsets, at + kTextOffset);
    const ByteView record = file.Sub(at, next == offsets.end() ? SIZE_MAX : *next - at);
    const TimeCode start = ReadFrameTimeCode(TimeCodeAt(record, 1), frameRate);
    if (!cues.empty()) cues.back().EndTime = start;
    cues.emplace_back(start, start, ReadText(record));
  }
  if (!cues.empty()) cues.back().EndTime.Milliseconds += ReadingTimeMs(cues.back().Text);
  return cues;
}

// Records with one start are the lines of one cue. A cue ends just before the next one starts.
std::vector<Paragraph> JoinLines(std::vector<Paragraph> records) {
  std::vector<Paragraph> cues;
  for (Paragraph& record : records) {
    if (record.Text.empty()) continue;
    const double startMs = record.StartTime.Milliseconds;
    if (!cues.empty() && cues.back().StartTime.Milliseconds == startMs) {
      Append(cues.back().Text, CrLf, record.Text);
      cues.back().EndTime = record.EndTime;
      continue;
    }
    if (!cues.empty() && cues.back().EndTime.Milliseconds == startMs) {
      cues.back().EndTime.Milliseconds -= 1;
    }
    cues.push_back(std::move(record));
  }
  return cues;
}

// The time code from which the file's times count; 0 when it states none.
std::int64_t ProgrammeStartMs(ByteView file, double frameRate) {
  if (!file.Has(kProgrammeStartOffset, kNoTime.size())) return 0;
  const WideString text = TimeCodeAt(file, kProgrammeStartOffset);
  const auto fields = SplitAt(text, u':');
  if (!IsDigit(text[0]) || !IsDigit(text[1]) || !IsDigit(text[3]) || fields.size() != 4) return 0;
  const ClockTime clock{wideToInt(fields[0]), wideToInt(fields[1]), wideToInt(fields[2]),
                        wideToInt(fields[3])};
  return std::max<std::int64_t>(FromFrameLabel(clock, frameRate).WholeMs(), 0);
}

}  // namespace

bool CapMakerPlus::Detect(const InputFile& input) {
  return HasNameAndSize(input, kMinFileSize) && input.Bytes()[0] == '+';
}

void CapMakerPlus::Parse(Subtitle& subtitle, const InputFile& input) {
  const double frameRate = CurrentSettings().FrameRate;
  subtitle.Paragraphs = JoinLines(ReadRecords(input.Bytes(), frameRate));
  subtitle.NumberFrom(1);
  subtitle.ShiftAllTimes(-ProgrammeStartMs(input.Bytes(), frameRate));
}

}  // namespace mivo
