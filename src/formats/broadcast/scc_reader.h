#pragma once

#include <vector>

#include "core/paragraph.h"
#include "formats/broadcast/scc_codes.h"

namespace mivo::Scc {

/// One of a decoder's two screens, as the cue text that it shows, and where its cursor stands.
class CaptionMemory {
 public:
  bool IsEmpty() const { return text_.empty(); }

  /// Puts a character, or a blank cell, at the cursor, which moves on by one column.
  void Append(char16_t character);

  /// Tags take no column.
  void AppendMarkup(TextView markup) { text_ += markup; }

  /// Begins a new line at its first column.
  void CarriageReturn();

  /// Moves the cursor to a row and a column. Another row begins a new line; another column on the
  /// same row parts the text before it from what follows.
  void MoveTo(int row, int column);

  /// Moves the cursor along the row by some columns.
  void Tab(int columns);

  /// Removes the last character, if the text ends in one and not in markup.
  void Backspace();

  /// The text without the blanks and the empty italics that the control codes have left.
  WideString CleanText() const;

  void Erase();

 private:
  void BreakLine();
  void PartWords();

  WideString text_;
  std::size_t leadingBlanks_ = 0;  // as many as have been seen so far
  int row_ = 0;                    // of the last preamble address code; kept when erased
  int column_ = 0;
};

/// A small CEA-608 decoder. It opens a cue when a caption is shown, and closes it when the caption
/// is erased or replaced.
class Reader {
 public:
  explicit Reader(double frameRate) : frameRate_(frameRate) {}

  /// Takes the words of one caption line, which follow each other by one frame.
  void ReadLine(TimeCode time, TextView words);

  /// Ends the caption that is still on screen, and gives the cues that have text.
  std::vector<Paragraph> Finish();

 private:
  /// Where the last cue has its text from, while it is open.
  enum class OpenCue { None, Live, PopOn };

  TimeCode WordTime() const;
  CaptionMemory& Target() { return mode_ == CaptionMode::PopOn ? loaded_ : displayed_; }
  bool IsCaptionOnScreen() const;

  void ReadWord(TextView word);
  bool RunCommand(Word word);
  void ApplyControlCode(const ControlCodeInfo& info);
  void ReadCharacters(TextView word);
  void Paint(char16_t character);

  bool IsPaintingOn() const;
  void OpenLiveCue(CaptionMode mode);
  void RollUp(CaptionMode mode);
  void ShowLoadedCaption();
  void CloseCue(TimeCode end);

  double frameRate_;
  std::vector<Paragraph> cues_;
  OpenCue openCue_ = OpenCue::None;
  CaptionMode mode_ = CaptionMode::PaintOn;
  CaptionMemory displayed_;  // what paint-on and roll-up captions have put on screen
  CaptionMemory loaded_;     // the next pop-on caption
  Color color_ = Color::White;
  bool italic_ = false;

  TimeCode lineTime_;
  std::vector<TextView> words_;
  std::size_t index_ = 0;  // of the word that is being read
};

}  // namespace mivo::Scc
