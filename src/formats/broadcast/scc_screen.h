#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "formats/broadcast/scc_codes.h"

namespace mivo::Scc {

inline constexpr int kRows = 15;

/// The style that a character is shown in. CEA-608 underlining has no cue markup, so it is not
/// kept.
struct Pen {
  bool Italic = false;
  Color Foreground = Color::White;
};

/// What a decoder shows in one cell of a row.
struct Cell {
  char16_t Character = 0;  ///< 0 for a cell that shows nothing
  Pen Style;
};

/// The caption screen of a CEA-608 decoder: 15 rows of 32 cells in each of two memories, the one
/// on display and the one that pop-on captions are loaded into, with one cursor and, in roll-up
/// mode, the window of rows that scroll. Codes act on it as CEA-608 defines them; it notes
/// whether what is on display may have changed since it was last asked. Until a code chooses a
/// mode, characters are loaded into the memory off display, as the common decoders take them.
class CaptionScreen {
 public:
  CaptionMode Mode() const { return mode_; }

  /// Pop-on loads the memory off display; paint-on and roll-up write to the one on display.
  /// Entering roll-up from another mode erases both memories and puts the cursor on the bottom row;
  /// another depth of roll-up only resizes the window.
  void SetMode(CaptionMode mode);

  /// A preamble address code: the cursor goes to a row, 1 to 15, and a column, and the pen takes
  /// its style. In roll-up mode the window moves with its bottom row to the row.
  void Address(int row, int column, Pen pen);

  /// A mid-row code shows as a blank cell in its new style.
  void ChangeStyle(Pen pen);
  void SetForeground(Color color) { pen_.Foreground = color; }
  const Pen& CurrentPen() const { return pen_; }

  /// Puts a character, 0 for a transparent cell, at the cursor. The cursor then moves one column
  /// to the right, but never past the last, which the next character replaces.
  void Write(char16_t character);

  /// An extended character takes the place of the standard one sent before it as its fallback.
  void ReplaceLast(char16_t character);

  void Tab(int columns);
  void Backspace();
  void DeleteToEndOfRow();

  /// In roll-up mode, scrolls the window up by a row and puts the cursor at the start of its
  /// bottom row. Other modes have no use for it.
  void CarriageReturn();

  void EraseDisplayed();
  void EraseNonDisplayed();

  /// End of caption: the two memories change places.
  void SwapMemories();

  bool IsDisplayEmpty() const { return memories_[displayed_].UsedRows == 0; }

  /// Whether a code since the last call may have changed what is on display.
  bool TakeChange() { return std::exchange(changed_, false); }

  /// What is on display, row by row from the top, as cue text: the cells that a row skips or
  /// leaves blank part its words by one blank, and italic cells are tagged.
  WideString DisplayedText() const;

  /// The colour of the first character on display; white when there is none.
  Color DisplayedColor() const;

 private:
  using Row = std::array<Cell, kColumns>;
  struct Memory {
    std::array<Row, kRows> Rows{};
    std::uint16_t UsedRows = 0;  // a bit for each row that may hold a character
  };

  Memory& Target() { return memories_[mode_ == CaptionMode::PopOn ? displayed_ ^ 1 : displayed_]; }
  bool WritesToDisplay() const { return mode_ != CaptionMode::PopOn; }
  static void Clear(Memory& memory);
  static void ClearRow(Memory& memory, int row);
  void SetCell(int column, Cell cell);
  int WindowDepth() const { return static_cast<int>(mode_); }

  std::array<Memory, 2> memories_{};
  int displayed_ = 0;
  CaptionMode mode_ = CaptionMode::PopOn;
  int row_ = kBottomRow - 1;  // from 0
  int column_ = 0;
  Pen pen_;
  bool changed_ = false;
};

}  // namespace mivo::Scc
