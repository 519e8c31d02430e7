/*
 * Applies caption codes to two memories of 15 rows and turns the one on display into cue text and
 * a colour. Characters, blanks and deletions go through SetCell, which writes to the memory that
 * the mode selects, marks the row as used and sets changed_ when the display looks different. One
 * cursor and one pen serve both memories and stay put when the memories swap. A row whose bit in
 * UsedRows is clear holds only default cells, so erasing and reading can skip it; code that writes
 * cells directly has to keep that true.
 */
#include "formats/broadcast/scc_screen.h"

#include <algorithm>

#include "util/italic_repair.h"
#include "util/text.h"

namespace mivo::Scc {
namespace {

using namespace Utility;

constexpr int kLastColumn = static_cast<int>(kColumns) - 1;

// Rows are counted from 0 here.
constexpr std::uint16_t RowBit(int row) {
  // A row outside the screen gives no bit, so the shift stays in range and a test against it
  // fails.
  return static_cast<std::uint16_t>(row >= 0 && row < kRows ? 1U << row : 0U);
}

constexpr bool ShowsNothing(char16_t character) { return character == 0 || character == u' '; }

// Colour is not compared. An empty cell and a blank look alike, whatever their styles.
constexpr bool LooksTheSame(Cell a, Cell b) {
  if (ShowsNothing(a.Character) || ShowsNothing(b.Character)) {
    return ShowsNothing(a.Character) == ShowsNothing(b.Character);
  }
  return a.Character == b.Character && a.Style.Italic == b.Style.Italic;
}

bool IsRollUp(CaptionMode mode) { return mode >= CaptionMode::RollUp2; }

}  // namespace

void CaptionScreen::SetMode(CaptionMode mode) {
  if (IsRollUp(mode) && !IsRollUp(mode_)) {
    EraseDisplayed();
    EraseNonDisplayed();
    row_ = kBottomRow - 1;
    column_ = 0;
  } else if (IsRollUp(mode) && mode < mode_) {
    // The rows that a smaller window leaves are erased.
    for (int row = row_ - static_cast<int>(mode_) + 1; row <= row_ - static_cast<int>(mode);
         ++row) {
      // From depth 4 to depth 2 with the bottom row at 14, rows 11 and 12 are cleared. Near the
      // top of the screen the window can reach above row 0, hence the test.
      if (row >= 0) ClearRow(memories_[displayed_], row);
    }
  }
  // Both branches above compare with the old mode, so the new one is stored last.
  mode_ = mode;
}

void CaptionScreen::Address(int row, int column, Pen pen) {
  const int target = row - 1;
  if (IsRollUp(mode_) && target != row_) {
    // The window keeps its rows and moves to its new bottom row.
    Memory& memory = memories_[displayed_];
    const int depth = WindowDepth();
    // A fresh array, because the old and new places can overlap. At depth 2, a move from bottom
    // row 14 to 10 takes 14 to 10 and 13 to 9; rows outside the window end up empty.
    std::array<Row, kRows> moved{};
    std::uint16_t used = 0;
    for (int i = 0; i < depth; ++i) {
      const int from = row_ - i;
      const int to = target - i;
      if (from < 0 || to < 0 || (memory.UsedRows & RowBit(from)) == 0) continue;
      moved[to] = memory.Rows[from];
      used |= RowBit(to);
    }
    memory.Rows = moved;
    memory.UsedRows = used;
  }
  row_ = target;
  column_ = std::min(column, kLastColumn);
  pen_ = pen;
}

void CaptionScreen::ChangeStyle(Pen pen) {
  pen_ = pen;
  Write(u' ');
}

void CaptionScreen::SetCell(int column, Cell cell) {
  Memory& memory = Target();
  Cell& old = memory.Rows[row_][column];
  // Compared before the cell is overwritten. A blank on an empty cell is no visible change, yet
  // its row still counts as used.
  if (WritesToDisplay() && !LooksTheSame(old, cell)) changed_ = true;
  old = cell;
  memory.UsedRows |= RowBit(row_);
}

void CaptionScreen::Write(char16_t character) {
  SetCell(column_, {character, pen_});
  column_ = std::min(column_ + 1, kLastColumn);
}

void CaptionScreen::ReplaceLast(char16_t character) {
  // At the last column the cursor stays, so the fallback stands under it.
  const Cell& under = Target().Rows[row_][column_];
  // A fallback written at column 5 left the cursor at 6, so it steps back. One written at 30 left
  // it at 31 over an empty cell and steps back too; one written at 31 is replaced in place.
  if (column_ > 0 && !(column_ == kLastColumn && under.Character != 0)) --column_;
  Write(character);
}

void CaptionScreen::Tab(int columns) { column_ = std::min(column_ + columns, kLastColumn); }

void CaptionScreen::Backspace() {
  if (column_ == 0) return;
  --column_;
  SetCell(column_, {});
}

void CaptionScreen::DeleteToEndOfRow() {
  for (int column = column_; column <= kLastColumn; ++column) SetCell(column, {});
}

void CaptionScreen::CarriageReturn() {
  if (!IsRollUp(mode_)) return;
  Memory& memory = memories_[displayed_];
  const int top = std::max(row_ - WindowDepth() + 1, 0);
  // Only the top row's text is lost. The other rows keep their order, and DisplayedText gives no
  // row numbers, so moving them alone is no change.
  if ((memory.UsedRows & RowBit(top)) != 0) changed_ = true;
  for (int row = top; row < row_; ++row) {
    memory.Rows[row] = memory.Rows[row + 1];
    // The used bit moves with the cells: for row 13, bit 14 shifted right by one is bit 13.
    memory.UsedRows = static_cast<std::uint16_t>((memory.UsedRows & ~RowBit(row)) |
                                                 ((memory.UsedRows & RowBit(row + 1)) >> 1));
  }
  ClearRow(memory, row_);
  column_ = 0;
}

void CaptionScreen::ClearRow(Memory& memory, int row) {
  memory.Rows[row] = Row{};
  memory.UsedRows = static_cast<std::uint16_t>(memory.UsedRows & ~RowBit(row));
}

void CaptionScreen::SwapMemories() {
  // The contents are not compared, so swapping two equal texts still counts as a change; swapping
  // two unused memories does not.
  if (memories_[0].UsedRows != 0 || memories_[1].UsedRows != 0) changed_ = true;
  displayed_ ^= 1;
}

void CaptionScreen::Clear(Memory& memory) {
  for (int row = 0; row < kRows; ++row) {
    if ((memory.UsedRows & RowBit(row)) != 0) memory.Rows[row] = Row{};
  }
  memory.UsedRows = 0;
}

void CaptionScreen::EraseDisplayed() {
  if (!IsDisplayEmpty()) changed_ = true;
  Clear(memories_[displayed_]);
}

void CaptionScreen::EraseNonDisplayed() { Clear(memories_[displayed_ ^ 1]); }

// A tag that ends italics stands before the blank or the line break at which it ends, and one that
// begins them after it.
WideString CaptionScreen::DisplayedText() const {
  const Memory& memory = memories_[displayed_];
  WideString text;
  bool italic = false;
  for (int row = 0; row < kRows; ++row) {
    if ((memory.UsedRows & RowBit(row)) == 0) continue;
    bool rowBegun = false;
    bool blank = false;
    for (const Cell& cell : memory.Rows[row]) {
      if (ShowsNothing(cell.Character)) {
        // Blanks before a row's first character are dropped, a run between characters becomes one,
        // and trailing ones are never added because no character follows. A row of blanks alone
        // adds no line break either.
        blank = rowBegun;
        continue;
      }
      if (cell.Style.Italic != italic && italic) text += kItalicOff;
      if (!rowBegun && !text.empty()) text += CrLf;
      if (blank) text += u' ';
      if (cell.Style.Italic != italic && !italic) text += kItalicOn;
      italic = cell.Style.Italic;
      text += cell.Character;
      rowBegun = true;
      blank = false;
    }
  }
  // Italics run on from row to row without being closed, so at most one tag is open here.
  if (italic) text += kItalicOff;
  return text;
}

Color CaptionScreen::DisplayedColor() const {
  const Memory& memory = memories_[displayed_];
  for (int row = 0; row < kRows; ++row) {
    if ((memory.UsedRows & RowBit(row)) == 0) continue;
    for (const Cell& cell : memory.Rows[row]) {
      if (!ShowsNothing(cell.Character)) return cell.Style.Foreground;
    }
  }
  return Color::White;
}

}  // namespace mivo::Scc
