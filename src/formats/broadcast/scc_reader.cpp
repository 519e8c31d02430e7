#include "formats/broadcast/scc_reader.h"

#include "core/frame_time.h"
#include "util/italic_repair.h"
#include "util/text.h"

namespace mivo::Scc {
namespace {

using namespace Utility;

constexpr TextView kInvertedQuestionMark = u"91b3";

// Text mode, editing and the like, which do not end italics as other control codes do, and what is
// left of a command when the bytes of a stream are paired wrongly.
constexpr Word kIgnoredWords[] = {0x2C52, 0x2C94, 0x9423, 0x942A, 0x94A1, 0x94A2, 0x94A4, 0x94AB,
                                  0x9725, 0x9726, 0x9729, 0x972A, 0x97A4, 0x97A7, 0x97A8};
static_assert(std::ranges::is_sorted(kIgnoredWords));

// The columns that a tab offset moves the cursor by; 0 for any other word.
int TabOffsetColumns(Word word) {
  constexpr int kLongestTab = 3;
  for (int columns = 1; columns <= kLongestTab; ++columns) {
    if (word == TabOffsetCode(columns)) return columns;
  }
  return 0;
}

// Prose has no letter directly after a comma: that byte is the tail of an erase command.
bool BeginsWithStrayComma(Word word) {
  return (word >= 0x2C61 && word <= 0x2C6F) || word == 0x2C75 || word == 0x2CF2;
}

bool IsDoubled(TextView word, TextView next) {
  return (word.front() == u'9' || word.front() == u'8') && EqualsNoCase(word, next);
}

void SplitWords(TextView text, std::vector<TextView>& words) {
  words.clear();
  for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    for (end = start; end < text.size() && text[end] != u' ' && text[end] != u'\t';) ++end;
    if (end != start) words.push_back(text.substr(start, end - start));
  }
}

}  // namespace

void CaptionMemory::Append(char16_t character) {
  text_ += character;
  ++column_;
}

void CaptionMemory::CarriageReturn() {
  text_ += CrLf;
  column_ = 0;
}

void CaptionMemory::MoveTo(int row, int column) {
  if (row != row_) {
    BreakLine();
  } else if (column != column_) {
    PartWords();
  }
  row_ = row;
  column_ = column;
}

void CaptionMemory::Tab(int columns) {
  PartWords();
  column_ += columns;
}

// Begins a new line, unless nothing stands on the last.
void CaptionMemory::BreakLine() {
  while (leadingBlanks_ < text_.size() && IsBlank(text_[leadingBlanks_])) ++leadingBlanks_;
  if (leadingBlanks_ < text_.size() && !text_.ends_with(CrLf)) text_ += CrLf;
}

// The columns that the cursor skips show as a blank between the words.
void CaptionMemory::PartWords() {
  if (!text_.empty() && text_.back() != u' ' && text_.back() != u'\n') text_ += u' ';
}

void CaptionMemory::Backspace() {
  if (text_.empty() || text_.ends_with(CrLf) || text_.ends_with(kItalicOn)) return;
  text_.pop_back();
  leadingBlanks_ = std::min(leadingBlanks_, text_.size());
  column_ = std::max(column_ - 1, 0);
}

WideString CaptionMemory::CleanText() const {
  constexpr Replacement kCloseGaps[] = {{u"  ", u" "}, {u"  ", u" "}, {u"\r\n ", CrLf}};
  // Two italic runs become one. The gap between them stays unless there is another beside it.
  constexpr Replacement kJoinItalics[] = {
      {u"<i> </i>", u""},     {u" </i> <i>", u" "},   {u"\n</i> <i>", u"\n"},
      {u"</i> <i> ", u" "},   {u"</i> <i>\r", u"\r"}, {u"</i> <i>", u" "},
      {u"</i>\r\n<i>", CrLf}, {u"<i></i>", u""},      {u"</i><i>", u""}};
  WideString text = text_;
  ReplaceEach(text, kCloseGaps);
  TrimBoth(text);
  if (!ContainsChar(text, u'<')) return text;
  ReplaceEach(text, kJoinItalics);
  if (ContainsText(text, kItalicOn) && !ContainsText(text, kItalicOff)) text += kItalicOff;
  return text;
}

void CaptionMemory::Erase() {
  text_.clear();
  leadingBlanks_ = 0;
}

void Reader::ReadLine(TimeCode time, TextView words) {
  lineTime_ = time;
  SplitWords(words, words_);
  const auto next = [this] { return index_ + 1 < words_.size() ? words_[index_ + 1] : TextView(); };
  for (index_ = 0; index_ < words_.size(); ++index_) {
    const TextView word = words_[index_];
    if (IsDoubled(word, next())) {
      ++index_;
      // This one character counts once even when it is sent three times.
      if (IsDoubled(word, next()) && EqualsNoCase(word, kInvertedQuestionMark)) ++index_;
    }
    ReadWord(word);
  }
}

std::vector<Paragraph> Reader::Finish() {
  constexpr double kLastCaptionMs = 1000;
  if (IsCaptionOnScreen()) CloseCue({WordTime().Milliseconds + kLastCaptionMs});
  for (std::size_t i = 1; i < cues_.size(); ++i) {
    Paragraph& cue = cues_[i - 1];
    if (cue.EndTime.Milliseconds == cue.StartTime.Milliseconds) cue.EndTime = cues_[i].StartTime;
  }
  std::erase_if(cues_, [](const Paragraph& cue) { return cue.Text.empty(); });
  return std::move(cues_);
}

TimeCode Reader::WordTime() const {
  return {lineTime_.Milliseconds +
          static_cast<double>(FramesToNearestMs(static_cast<std::int64_t>(index_), frameRate_))};
}

bool Reader::IsCaptionOnScreen() const {
  return openCue_ == OpenCue::PopOn || (openCue_ == OpenCue::Live && !displayed_.IsEmpty());
}

void Reader::ReadWord(TextView word) {
  const auto value = static_cast<Word>(wideHexToUInt(word));
  // Longer text may begin like a command, but is none.
  const Word exact = word.size() == 4 ? value : Word{0};
  if (RunCommand(exact) || std::ranges::binary_search(kIgnoredWords, exact)) return;
  if (const int columns = TabOffsetColumns(exact)) return Target().Tab(columns);
  if (const auto info = DecodeControlCode(value, mode_)) return ApplyControlCode(*info);
  ReadCharacters(BeginsWithStrayComma(exact) ? word.substr(2) : word);
}

bool Reader::RunCommand(Word word) {
  switch (word) {
    case kResumeCaptionLoading:
      mode_ = CaptionMode::PopOn;
      italic_ = false;
      return true;
    case kResumeDirectCaptioning:
      // Painting on goes on: the cue on screen began with its first character.
      if (!IsPaintingOn()) OpenLiveCue(CaptionMode::PaintOn);
      return true;
    case kRollUp2:
      RollUp(CaptionMode::RollUp2);
      return true;
    case kRollUp3:
      RollUp(CaptionMode::RollUp3);
      return true;
    case kRollUp4:
      RollUp(CaptionMode::RollUp4);
      return true;
    case kEndOfCaption:
      ShowLoadedCaption();
      return true;
    case kEraseNonDisplayedMemory:
      loaded_.Erase();
      return true;
    case kEraseDisplayedMemory:
      if (IsCaptionOnScreen()) CloseCue(WordTime());
      displayed_.Erase();
      return true;
    case kCarriageReturn:
      Target().CarriageReturn();
      return true;
    case kTransparentSpace:
      Target().Append(u' ');
      return true;
    default:
      return false;
  }
}

// Italics end before the cursor moves or a mid-row code's blank cell, and begin after them.
void Reader::ApplyControlCode(const ControlCodeInfo& info) {
  CaptionMemory& target = Target();
  const bool italic = info.Style == TextStyle::Italic || info.Style == TextStyle::ItalicUnderlined;
  const bool restyles = italic != italic_ && info.Style != TextStyle::Underlined;
  if (restyles && !italic) target.AppendMarkup(kItalicOff);
  if (info.Row > 0) target.MoveTo(info.Row, info.Column);
  if (info.TakesCell) target.Append(u' ');
  if (restyles && italic) target.AppendMarkup(kItalicOn);
  if (restyles) italic_ = italic;
  if (info.ForegroundColor != Color::Empty) color_ = info.ForegroundColor;
}

void Reader::ReadCharacters(TextView word) {
  if (const char16_t character = CodeToText(word)) {
    const bool extended = word.starts_with(u"92") || word.starts_with(u"13");
    if (extended) Target().Backspace();
    Paint(character);
  } else if (word.size() > 2) {
    Paint(CodeToText(word.substr(0, 2)));
    Paint(CodeToText(word.substr(2, 2)));
  }
}

// A live cue has the colour of its last character: the white code that ends its italics, or the
// codes of a pop-on caption that is loaded behind it, say nothing about it.
void Reader::Paint(char16_t character) {
  if (character == 0) return;
  Target().Append(character);
  if (openCue_ == OpenCue::Live && mode_ != CaptionMode::PopOn) cues_.back().FontColor = color_;
}

bool Reader::IsPaintingOn() const {
  return mode_ == CaptionMode::PaintOn && openCue_ == OpenCue::Live && !displayed_.IsEmpty();
}

void Reader::OpenLiveCue(CaptionMode mode) {
  mode_ = mode;
  italic_ = false;
  color_ = Color::White;
  lineTime_ = WordTime();
  cues_.emplace_back(lineTime_, lineTime_, WideString());
  openCue_ = OpenCue::Live;
}

void Reader::RollUp(CaptionMode mode) {
  CloseCue(WordTime());
  displayed_.Erase();
  loaded_.Erase();
  OpenLiveCue(mode);
}

void Reader::ShowLoadedCaption() {
  const TimeCode time = WordTime();
  CloseCue(time);
  if (italic_) loaded_.AppendMarkup(kItalicOff);
  italic_ = false;
  if (loaded_.IsEmpty()) return;
  cues_.emplace_back(time, time, loaded_.CleanText()).FontColor = color_;
  openCue_ = OpenCue::PopOn;
  loaded_.Erase();
}

void Reader::CloseCue(TimeCode end) {
  if (openCue_ == OpenCue::None) return;
  if (openCue_ == OpenCue::Live) {
    cues_.back().Text = displayed_.CleanText();
    displayed_.Erase();
  }
  cues_.back().EndTime = end;
  openCue_ = OpenCue::None;
}

}  // namespace mivo::Scc
