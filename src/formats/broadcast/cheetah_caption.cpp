/*
 * Reads caption records from a binary file. Detect looks for the signature anywhere before the
 * tail; Parse steps from record to record by their length bytes, cuts out each text and adds a cue
 * for it. An end time is provisional until the next cue is known, so AddCue shortens the cue
 * before it, and the last one is limited after the loop.
 */
#include "formats/broadcast/cheetah_caption.h"

#include <utility>

#include "core/current_settings.h"
#include "core/frame_time.h"
#include "platform/charset.h"
#include "util/italic_repair.h"
#include "util/line_breaks.h"
#include "util/reading_time.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

constexpr std::size_t kMinFileSize = 200;
constexpr std::uint32_t kSignature = 0xEA22;  // a version follows
constexpr std::uint8_t kLastVersion = 3;

// A record begins with its length.
constexpr std::size_t kStartOffset = 2;
constexpr std::size_t kEndOffset = 6;
constexpr std::size_t kEarliestTextOffset = 15;
constexpr std::size_t kLatestTextOffset = 19;
constexpr std::uint8_t kLastControlByte = 16;

constexpr std::uint8_t kNewLine = 0;
constexpr std::uint8_t kItalics = 0xD0;  // to the end of the line
constexpr std::uint8_t kFirstCharacter = 0x15;
constexpr std::uint8_t kLastCharacter = 0xBF;
constexpr std::size_t kFirstSpecialCharacter = 0x81;
constexpr TextView SpecialCharacters = u"♪áéíóúâêîôûàèÑñç¢£¿½®";

TimeCode TimeCodeFromBytes(ByteView bytes) {
  return FromFrameLabel({bytes[0], bytes[1], bytes[2], bytes[3]}, CurrentSettings().FrameRate);
}

// Up to four control bytes stand before the text, and one byte after it.
ByteView TextBytes(ByteView record, std::size_t length) {
  // Starts at the latest offset and moves back until a control byte stands just before: if
  // record[16] is the last one, the text starts at 17. This may read record[18] of a shorter
  // record, for which the tail that Parse leaves gives room.
  std::size_t start = kLatestTextOffset;
  while (start > kEarliestTextOffset && record[start - 1] > kLastControlByte) --start;
  // With a length of 30 and a start of 17, bytes 17 to 28 remain. The length must be at least 1,
  // or the subtraction wraps.
  return record.Sub(0, length - 1).Sub(start);
}

WideString DecodeText(ByteView bytes) {
  WideString text;
  bool italic = false;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const std::uint8_t byte = bytes[at];
    if (byte == kNewLine) {
      // The italics code holds for one line only, so the tag is closed before the break.
      if (std::exchange(italic, false)) text += kItalicOff;
      // A run of new-line bytes gives a single break.
      if (!text.ends_with(CrLf)) text += CrLf;
    } else if (byte == kItalics) {
      text += kItalicOn;
      italic = true;
    } else if (byte - kFirstSpecialCharacter < SpecialCharacters.size()) {
      // The subtraction is unsigned, so a byte below 0x81 wraps to a huge value and fails the test
      // above; 0x82 gives index 1, "á".
      text += SpecialCharacters[byte - kFirstSpecialCharacter];
    } else if (byte >= kFirstCharacter && byte <= kLastCharacter) {
      // The special characters lie inside this range and so must be tested first. Bytes that fit
      // no branch are skipped.
      krStr_ANSI_to_wchar(bytes.Sub(at, 1).Chars(), text);
    }
  }
  if (italic) text += kItalicOff;
  TrimBoth(text);
  // Italics that go on over a line break become one pair of tags.
  ReplaceAllInPlace(text, u"</i>\r\n<i>", CrLf);
  HalveBlankLines(text);
  return text;
}

void AddCue(std::vector<Paragraph>& cues, ByteView record, ByteView text) {
  constexpr double kGapMs = 24;
  const TimeCode start = TimeCodeFromBytes(record.Sub(kStartOffset));
  if (!cues.empty() && cues.back().EndTime.Milliseconds > start.Milliseconds) {
    // A previous end of 10,500 ms before a start at 10,000 becomes 9,976.
    cues.back().EndTime = {start.Milliseconds - kGapMs};
  }
  cues.emplace_back(start, TimeCodeFromBytes(record.Sub(kEndOffset)), DecodeText(text));
}

// No cue follows to cut short an end that was never set.
void LimitLastCue(Paragraph& cue) {
  constexpr double kLongestMs = 8000;
  // DisplayLength wraps, so an end of 0 after a start at 5,000 ms counts as 86,395,000 and is
  // replaced as well.
  if (cue.DisplayLength().Milliseconds <= kLongestMs) return;
  cue.EndTime = {cue.StartTime.Milliseconds + ReadingTimeMs(cue.Text)};
}

}  // namespace

bool CheetahCaption::Detect(const InputFile& input) {
  if (!HasNameAndSize(input, kMinFileSize)) return false;
  const ByteView file = input.Bytes();
  for (std::size_t at = 0; at + kCapTailSize < file.size(); ++at) {
    if (file.BigEndian(at, 2) == kSignature && file[at + 2] <= kLastVersion) return true;
  }
  return false;
}

void CheetahCaption::Parse(Subtitle& subtitle, const InputFile& input) {
  const ByteView file = input.Bytes();
  for (std::size_t at = kCapHeaderSize, length = 0; at + kCapTailSize < file.size(); at += length) {
    // A length of zero would stop the loop from advancing. As 1 it skips a single byte, and leaves
    // no text from which to make a cue.
    length = std::max<std::size_t>(file[at], 1);
    // A record that runs past the end of the file ends the reading; the cues before it are kept.
    if (!file.Has(at, length)) break;
    const ByteView record = file.Sub(at);
    if (const ByteView text = TextBytes(record, length); !text.empty()) {
      AddCue(subtitle.Paragraphs, record, text);
    }
  }
  if (!subtitle.Paragraphs.empty()) LimitLastCue(subtitle.Paragraphs.back());
  subtitle.NumberFrom(1);
}

}  // namespace mivo
