#include "formats/broadcast/scc_writer.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/frame_time.h"
#include "formats/broadcast/scc_codes.h"
#include "formats/broadcast/scc_layout.h"
#include "util/italic_repair.h"
#include "util/text.h"

namespace mivo::Scc {
namespace {

using namespace Utility;

constexpr TextView kLineEnd = u"\r\n\r\n";

// Packs bytes and words into the file, each word with a blank behind it.
class WordPacker {
 public:
  explicit WordPacker(WideString& file) : file_(file) {}

  void PutWord(Word word) {
    CompletePair();
    Print(word);
  }

  // CEA-608 sends every control code twice.
  void PutControl(Word word) {
    PutWord(word);
    Print(word);
  }

  void PutCharacter(char16_t character) {
    const auto [byte, pair] = TextToCode(character);
    if (pair == 0) return PutByte(byte);
    // A fallback has to come directly before the word that replaces it.
    if (byte != 0 && pending_ == 0) PutByte(kFiller);
    if (byte != 0) PutByte(byte);
    // A decoder takes a word that follows itself for the redundant copy, and shows "♪♪" as "♪".
    if (pending_ == 0 && pair == previous_) Print(kFiller << 8 | kFiller);
    PutWord(pair);
  }

  /// Fills the word that a lone byte has begun; gives whether there was one.
  bool CompletePair() {
    if (pending_ == 0) return false;
    PutByte(kFiller);
    return true;
  }

 private:
  void PutByte(std::uint8_t byte) {
    if (pending_ == 0) {
      pending_ = byte;
    } else {
      Print(static_cast<Word>(std::exchange(pending_, 0) << 8 | byte));
    }
  }

  void Print(Word word) {
    const auto digit = [word](int shift) { return u"0123456789abcdef"[word >> shift & 0xF]; };
    const std::array units = {digit(12), digit(8), digit(4), digit(0), u' '};
    file_.append(units.data(), units.size());
    previous_ = word;
  }

  WideString& file_;
  std::uint8_t pending_ = 0;  // with its parity bit, no byte is 0
  Word previous_ = 0;
};

void BuildPreamble(WordPacker& words, TextView line, int row) {
  const auto column = static_cast<int>((kColumns - line.size()) / 2);
  const int offset = column % 4;
  words.PutControl(PreambleCode(row, column - offset));
  if (offset != 0) words.PutControl(TabOffsetCode(offset));
}

// A mid-row code of a colour ends italics, so that of the cue's own colour does.
void EncodeLine(WordPacker& words, TextView line, Word color, int& openItalics) {
  if (openItalics > 0) words.PutControl(kMidRowItalics);
  while (!line.empty()) {
    const bool tag = line.front() == u'<';
    if (tag && line.starts_with(kItalicOn)) {
      words.PutControl(kMidRowItalics);
      ++openItalics;
      line.remove_prefix(kItalicOn.size());
    } else if (tag && openItalics > 0 && line.starts_with(kItalicOff)) {
      words.PutControl(color);
      --openItalics;
      line.remove_prefix(kItalicOff.size());
    } else {
      words.PutCharacter(line.front());
      line.remove_prefix(1);
    }
  }
}

void EncodeText(WideString& file, const Paragraph& cue) {
  const WideString text = FitText(KeepOnlyItalics(cue.Text));
  const auto lines = SplitLines(TrimBothCopy(text));
  WordPacker words(file);
  int row = kBottomRow - static_cast<int>(lines.size());
  int openItalics = 0;
  const Word color = ColorToMidRowCode(cue.FontColor);
  for (const TextView untrimmed : lines) {
    const TextView line = TrimBothCopy(untrimmed);
    BuildPreamble(words, line, ++row);
    words.PutWord(color);
    EncodeLine(words, line, color, openItalics);
    // Two blanks part the rows, unless a filler ends the upper one.
    if (!words.CompletePair()) file += u' ';
  }
  if (!lines.empty()) TrimRight(file);
}

// The four words that open a caption line take a frame each.
TimeCode CaptionLineTime(const Paragraph& cue, double frameRate) {
  const double leadMs = 4000 / frameRate;
  const double startMs = cue.StartTime.Milliseconds;
  return {startMs > leadMs ? startMs - std::trunc(leadMs) : 0};
}

// An erase line after the next caption's line would run the time backwards and wipe that caption.
bool IsErasedBy(const Paragraph& cue, const Paragraph& next, double frameRate) {
  constexpr double kUnnoticedGapMs = 100;
  const double endMs = cue.EndTime.Milliseconds;
  return std::abs(next.StartTime.Milliseconds - endMs) <= kUnnoticedGapMs ||
         CaptionLineTime(next, frameRate).Milliseconds <= endMs;
}

void FormatTimeCode(WideString& file, TimeCode time, double frameRate, bool dropFrame) {
  ClockTime label =
      ToFrameLabel(time, frameRate, dropFrame ? FrameLabels::DropFrame : FrameLabels::NonDrop);
  label.Hours %= 24;
  label.AppendTo(file, dropFrame ? u';' : u':', 2);
}

}  // namespace

void AppendCaptionLines(WideString& file, std::span<const Paragraph> cues, double frameRate,
                        bool dropFrame) {
  WordPacker words(file);
  const auto beginErasingLine = [&](TimeCode time) {
    FormatTimeCode(file, time, frameRate, dropFrame);
    file += u'\t';
    words.PutControl(kEraseDisplayedMemory);
  };
  for (std::size_t i = 0; i < cues.size(); ++i) {
    beginErasingLine(CaptionLineTime(cues[i], frameRate));
    words.PutControl(kResumeDirectCaptioning);
    EncodeText(file, cues[i]);
    file += kLineEnd;
    if (i + 1 < cues.size() && IsErasedBy(cues[i], cues[i + 1], frameRate)) continue;
    beginErasingLine(cues[i].EndTime);
    TrimRight(file);
    file += kLineEnd;
  }
}

}  // namespace mivo::Scc
