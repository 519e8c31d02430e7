#include "formats/broadcast/scc_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/frame_time.h"
#include "formats/broadcast/scc_codes.h"
#include "formats/broadcast/scc_layout.h"
#include "util/italic_repair.h"
#include "util/plain_equivalents.h"
#include "util/text.h"

namespace mivo::Scc {
namespace {

using namespace Utility;

constexpr TextView kLineEnd = u"\r\n\r\n";

// Packs bytes and words into the text of a caption line, each word with a blank behind it.
class WordPacker {
 public:
  WideString& Text() { return file_; }
  const WideString& Text() const { return file_; }

  void PutWord(Word word) {
    CompletePair();
    Print(word);
  }

  // CEA-608 sends every control code twice.
  void PutControl(Word word) {
    PutWord(word);
    Print(word);
  }

  /// How many words have gone into the file.
  std::int64_t Count() const { return count_; }

  /// How many words go before the one that sends the first character.
  std::int64_t WordsBeforeText() const { return firstCharacterWord_.value_or(count_); }

  void PutCharacter(char16_t character) {
    if (!firstCharacterWord_) firstCharacterWord_ = count_;
    const auto [byte, pair] = TextToCode(character);
    if (pair == 0) return PutByte(byte);
    // A fallback has to come directly before the word that replaces it: in a pair with the letter
    // before it, or first in a pair of its own. Many decoders skip a pair that a null begins.
    if (byte != 0) {
      PutByte(byte);
      CompletePair();
    }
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
    ++count_;
  }

  WideString file_;
  std::uint8_t pending_ = 0;  // with its parity bit, no byte is 0
  Word previous_ = 0;
  std::int64_t count_ = 0;
  std::optional<std::int64_t> firstCharacterWord_;
};

// The frames that the time codes name, counted from 00:00:00:00.
class FrameCount {
 public:
  FrameCount(double rate, FrameLabels labels) : rate_(rate), labels_(labels) {}

  // The frame of the time code nearest to the time.
  std::int64_t Of(TimeCode time) const {
    return NearestFrame(FromFrameLabel(ToFrameLabel(time, rate_, labels_), rate_, labels_), rate_);
  }

  TimeCode TimeOf(std::int64_t frame) const {
    return {static_cast<double>(FramesToNearestMs(frame, rate_))};
  }

  double Rate() const { return rate_; }
  FrameLabels Labels() const { return labels_; }

 private:
  double rate_;
  FrameLabels labels_;
};

void BuildPreamble(WordPacker& words, TextView line, int row, int openItalics) {
  // The characters are centred, as far as the cells of the row's codes leave room.
  const auto [cells, characters, fitting] = MeasureRow(line, openItalics);
  const std::size_t free = kColumns - std::min(cells, kColumns);
  const auto column =
      static_cast<int>(std::min((kColumns - std::min(characters, kColumns)) / 2, free));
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

// The rows of a caption stand at the bottom of the screen.
void EncodeRows(WordPacker& words, std::span<const TextView> rows, Word color, int& openItalics) {
  int row = kBottomRow - static_cast<int>(rows.size());
  for (const TextView untrimmed : rows) {
    const TextView line = TrimBothCopy(untrimmed);
    BuildPreamble(words, line, ++row, openItalics);
    words.PutWord(color);
    EncodeLine(words, line, color, openItalics);
    // Two blanks part the rows, unless a filler ends the upper one.
    if (!words.CompletePair()) words.Text() += u' ';
  }
  if (!rows.empty()) TrimRight(words.Text());
}

// What one caption line shows, from its start to its end.
struct Caption {
  TimeCode Start;
  TimeCode End;
  WordPacker Words;
};

// Each caption erases the screen and paints its rows on. A cue of more rows than the screen holds
// is shown in pages of them, one after another, each for its share of the cue's time.
std::vector<Caption> CaptionsOf(const Paragraph& cue) {
  const WideString text = FitText(SpellMissingPlainly(KeepOnlyItalics(cue.Text), HasCode));
  const std::vector<TextView> rows = SplitLines(TrimBothCopy(text));
  const std::size_t pages = std::max<std::size_t>((rows.size() + kBottomRow - 1) / kBottomRow, 1);
  const std::size_t rowsAPage = (rows.size() + pages - 1) / pages;
  const auto timeAtRow = [&cue, &rows](std::size_t row) {
    if (row == 0 || row == rows.size()) return row == 0 ? cue.StartTime : cue.EndTime;
    const double share = static_cast<double>(row) / static_cast<double>(rows.size());
    return TimeCode{cue.StartTime.Milliseconds +
                    (cue.EndTime.Milliseconds - cue.StartTime.Milliseconds) * share};
  };
  const Word color = ColorToMidRowCode(cue.FontColor);
  int openItalics = 0;
  std::vector<Caption> captions;
  for (std::size_t first = 0; captions.empty() || first < rows.size(); first += rowsAPage) {
    const std::size_t last = std::min(first + rowsAPage, rows.size());
    Caption& caption = captions.emplace_back(Caption{timeAtRow(first), timeAtRow(last), {}});
    caption.Words.PutControl(kEraseDisplayedMemory);
    caption.Words.PutControl(kResumeDirectCaptioning);
    EncodeRows(caption.Words, std::span(rows).subspan(first, last - first), color, openItalics);
  }
  return captions;
}

void FormatTimeCode(WideString& file, TimeCode time, double frameRate, FrameLabels labels) {
  ClockTime label = ToFrameLabel(time, frameRate, labels);
  label.Hours %= 24;
  label.AppendTo(file, labels == FrameLabels::DropFrame ? u';' : u':', 2);
}

// Puts each line at the first frame that it may have. A decoder takes one word a frame, so a line
// begins only after the last word of the line before.
class LineWriter {
 public:
  LineWriter(WideString& file, double frameRate, FrameLabels labels)
      : file_(file), frames_(frameRate, labels) {}

  /// The frame of the time, or a later one when the words of the last line take longer.
  std::int64_t FrameFor(TimeCode time) const { return std::max(frames_.Of(time), firstFreeFrame_); }

  /// The frame of a caption line, whose first character a decoder shows at the caption's start.
  std::int64_t FrameFor(const Caption& caption) const {
    const std::int64_t frame = frames_.Of(caption.Start) - caption.Words.WordsBeforeText();
    return std::max({frame, firstFreeFrame_, std::int64_t{0}});
  }

  void Put(std::int64_t frame, const WordPacker& words) {
    FormatTimeCode(file_, frames_.TimeOf(frame), frames_.Rate(), frames_.Labels());
    file_ += u'\t';
    Append(file_, words.Text(), kLineEnd);
    firstFreeFrame_ = frame + words.Count();
  }

 private:
  WideString& file_;
  FrameCount frames_;
  std::int64_t firstFreeFrame_ = 0;
};

// The erase line is left out where the screen would stay blank for no time worth noticing, or where
// it could not be sent before the next caption line begins: that line erases the screen itself.
bool IsErasedBy(const Caption& caption, const Caption& next, std::int64_t eraseFrame,
                std::int64_t nextFrame) {
  constexpr double kUnnoticedGapMs = 100;
  constexpr std::int64_t kEraseLineWords = 2;
  return std::abs(next.Start.Milliseconds - caption.End.Milliseconds) <= kUnnoticedGapMs ||
         nextFrame < eraseFrame + kEraseLineWords;
}

}  // namespace

void AppendCaptionLines(WideString& file, std::span<const Paragraph> cues, double frameRate,
                        bool dropFrame) {
  LineWriter lines(file, frameRate, dropFrame ? FrameLabels::DropFrame : FrameLabels::NonDrop);
  WordPacker erase;
  erase.PutControl(kEraseDisplayedMemory);
  TrimRight(erase.Text());
  std::vector<Caption> next = cues.empty() ? std::vector<Caption>() : CaptionsOf(cues[0]);
  for (std::size_t cue = 0; cue < cues.size(); ++cue) {
    const std::vector<Caption> captions = std::exchange(
        next, cue + 1 < cues.size() ? CaptionsOf(cues[cue + 1]) : std::vector<Caption>());
    for (std::size_t page = 0; page < captions.size(); ++page) {
      const Caption& caption = captions[page];
      lines.Put(lines.FrameFor(caption), caption.Words);
      const std::int64_t eraseFrame = lines.FrameFor(caption.End);
      const Caption* following = page + 1 < captions.size() ? &captions[page + 1] : nullptr;
      if (!following && !next.empty()) following = &next.front();
      if (following && IsErasedBy(caption, *following, eraseFrame, lines.FrameFor(*following))) {
        continue;
      }
      lines.Put(eraseFrame, erase);
    }
  }
}

}  // namespace mivo::Scc
