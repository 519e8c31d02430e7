#include "formats/broadcast/scc_reader.h"

#include <algorithm>

#include "core/frame_time.h"
#include "util/text.h"

namespace mivo::Scc {
namespace {

using namespace Utility;

constexpr TextView kInvertedQuestionMark = u"91b3";

// What is left of a command when the bytes of a stream are paired wrongly.
constexpr Word kStrayWords[] = {0x2C52, 0x2C94};

constexpr unsigned kFirstControl = 0x10;
constexpr unsigned kChannel2 = 0x08;

constexpr unsigned FirstByte(Word word) { return word >> 8 & 0x7F; }

// A control word, which also sends a special or an extended character, has a first byte of 0x10
// to 0x1F, whatever its parity bit.
constexpr bool IsControlWord(TextView word, Word value) {
  return word.size() == 4 && (FirstByte(value) & ~0x0FU) == kFirstControl;
}

// The codes are told apart without their parity bits, which many files get wrong.
constexpr Word WithoutParity(Word word) { return word & 0x7F7F; }

// The columns that a tab offset moves the cursor by; 0 for any other word.
int TabOffsetColumns(Word word) {
  constexpr int kLongestTab = 3;
  for (int columns = 1; columns <= kLongestTab; ++columns) {
    if (word == WithoutParity(TabOffsetCode(columns))) return columns;
  }
  return 0;
}

// Prose has no letter directly after a comma: that byte is the tail of an erase command.
bool BeginsWithStrayComma(Word word) {
  return (word >= 0x2C61 && word <= 0x2C6F) || word == 0x2C75 || word == 0x2CF2;
}

// CEA-608 sends each control code twice, in successive frames, and a decoder acts on it once.
bool IsDoubled(TextView word, TextView next) {
  return IsControlWord(word, static_cast<Word>(wideHexToUInt(word))) && EqualsNoCase(word, next);
}

bool IsExtendedCharacter(Word word) {
  constexpr unsigned kFirstExtendedSet = 0x12;
  return (FirstByte(word) & ~kChannel2) - kFirstExtendedSet <= 1;
}

bool IsItalic(TextStyle style) {
  return style == TextStyle::Italic || style == TextStyle::ItalicUnderlined;
}

void SplitWords(TextView text, std::vector<TextView>& words) {
  words.clear();
  for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    for (end = start; end < text.size() && text[end] != u' ' && text[end] != u'\t';) ++end;
    if (end != start) words.push_back(text.substr(start, end - start));
  }
}

}  // namespace

// An encoder plays a file's lines in order, one word a frame. Where frames that carry past a
// second, or lines timed closer than their words take, put a time code among or before the words
// of the line above, this line is sent once those are.
void Reader::ReadLine(TimeCode time, TextView words) {
  const std::int64_t lineFrame = std::max(NearestFrame(time, frameRate_), firstFreeFrame_);
  SplitWords(words, words_);
  const auto next = [this](std::size_t i) {
    return i + 1 < words_.size() ? words_[i + 1] : TextView();
  };
  for (std::size_t i = 0; i < words_.size(); ++i) {
    const TextView word = words_[i];
    frame_ = lineFrame + static_cast<std::int64_t>(i);
    if (IsDoubled(word, next(i))) {
      ++i;
      // This one character counts once even when it is sent three times.
      if (IsDoubled(word, next(i)) && EqualsNoCase(word, kInvertedQuestionMark)) ++i;
    }
    ReadWord(word);
    if (screen_.TakeChange() && !changedAt_) changedAt_ = frame_;
  }
  firstFreeFrame_ = lineFrame + static_cast<std::int64_t>(words_.size());
  ShowChanges();
}

std::vector<Paragraph> Reader::Finish() {
  constexpr double kLastCaptionMs = 1000;
  ShowChanges();
  if (cueOnScreen_) {
    cues_.back().EndTime = {TimeOfFrame(firstFreeFrame_).Milliseconds + kLastCaptionMs};
  }
  return std::move(cues_);
}

TimeCode Reader::TimeOfFrame(std::int64_t frame) const {
  return {static_cast<double>(FramesToNearestMs(frame, frameRate_))};
}

void Reader::ReadWord(TextView word) {
  const auto value = static_cast<Word>(wideHexToUInt(word));
  // Longer text may begin like a command, but is none.
  const Word exact = word.size() == 4 ? value : Word{0};
  if (std::ranges::find(kStrayWords, exact) != std::end(kStrayWords)) return;
  if (IsControlWord(word, value)) return ReadControlWord(word, value);
  // Characters belong to the channel of the control code before them.
  if (otherChannel_) return;
  ReadCharacters(BeginsWithStrayComma(exact) ? word.substr(2) : word);
}

void Reader::ReadControlWord(TextView word, Word value) {
  otherChannel_ = (FirstByte(value) & kChannel2) != 0;
  if (otherChannel_ || RunCommand(WithoutParity(value))) return;
  if (const int columns = TabOffsetColumns(WithoutParity(value))) return screen_.Tab(columns);
  if (const auto info = DecodeControlCode(value, screen_.Mode())) return ApplyControlCode(*info);
  if (const char16_t character = CodeToText(word)) {
    if (IsExtendedCharacter(value)) return screen_.ReplaceLast(character);
    screen_.Write(character);
  }
}

bool Reader::RunCommand(Word command) {
  switch (command) {
    case WithoutParity(kResumeCaptionLoading):
      screen_.SetMode(CaptionMode::PopOn);
      return true;
    case WithoutParity(kResumeDirectCaptioning):
      screen_.SetMode(CaptionMode::PaintOn);
      return true;
    case WithoutParity(kRollUp2):
      ReplaceDisplay([this] { screen_.SetMode(CaptionMode::RollUp2); });
      return true;
    case WithoutParity(kRollUp3):
      ReplaceDisplay([this] { screen_.SetMode(CaptionMode::RollUp3); });
      return true;
    case WithoutParity(kRollUp4):
      ReplaceDisplay([this] { screen_.SetMode(CaptionMode::RollUp4); });
      return true;
    case WithoutParity(kEndOfCaption):
      ReplaceDisplay([this] { screen_.SwapMemories(); });
      return true;
    case WithoutParity(kEraseDisplayedMemory):
      ReplaceDisplay([this] { screen_.EraseDisplayed(); });
      return true;
    case WithoutParity(kEraseNonDisplayedMemory):
      screen_.EraseNonDisplayed();
      return true;
    case WithoutParity(kCarriageReturn):
      screen_.CarriageReturn();
      return true;
    case WithoutParity(kBackspace):
      screen_.Backspace();
      return true;
    case WithoutParity(kDeleteToEndOfRow):
      screen_.DeleteToEndOfRow();
      return true;
    case WithoutParity(kTransparentSpace):
      screen_.Write(0);
      return true;
    default:
      return false;
  }
}

// A colour's mid-row code ends italics; the italics code keeps the colour.
void Reader::ApplyControlCode(const ControlCodeInfo& info) {
  const bool italic = IsItalic(info.Style);
  if (info.Row > 0) return screen_.Address(info.Row, info.Column, {italic, info.ForegroundColor});
  if (info.TakesCell) {
    const Color color = info.ForegroundColor == Color::Empty ? screen_.CurrentPen().Foreground
                                                             : info.ForegroundColor;
    return screen_.ChangeStyle({italic, color});
  }
  // The other codes that set the text's colour take no cell.
  if (info.ForegroundColor != Color::Empty) screen_.SetForeground(info.ForegroundColor);
}

// Each byte is a standard character, or nothing.
void Reader::ReadCharacters(TextView word) {
  for (std::size_t at = 0; at + 2 <= word.size(); at += 2) {
    if (const char16_t character = CodeToText(word.substr(at, 2))) screen_.Write(character);
  }
}

template <typename Action>
void Reader::ReplaceDisplay(Action action) {
  if (screen_.TakeChange() && !changedAt_) changedAt_ = frame_;
  ShowChanges();
  action();
  if (screen_.TakeChange()) {
    changedAt_ = frame_;
    ShowChanges();
  }
}

void Reader::ShowChanges() {
  if (!changedAt_) return;
  const TimeCode at = TimeOfFrame(*std::exchange(changedAt_, std::nullopt));
  WideString text = screen_.DisplayedText();
  if (cueOnScreen_ && cues_.back().Text == text) return;
  if (cueOnScreen_) cues_.back().EndTime = at;
  cueOnScreen_ = !text.empty();
  if (!cueOnScreen_) return;
  Paragraph& cue = cues_.emplace_back(at, at, std::move(text));
  cue.FontColor = screen_.DisplayedColor();
  cue.BackgroundColor = Color::Black;
}

}  // namespace mivo::Scc
