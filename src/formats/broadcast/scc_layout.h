#pragma once

#include "formats/broadcast/scc_codes.h"
#include "platform/wide_text.h"

namespace mivo::Scc {

/// The cue text without the markup that a caption cannot show. Italic tags stay, as "<i>" and
/// "</i>", and so do braces that hold no override tag.
WideString KeepOnlyItalics(TextView text);

/// What a row of cue text takes on screen. Each italic tag is a mid-row code, which shows as a
/// blank cell, and so is the colour code that each row begins with.
struct RowMeasure {
  std::size_t Cells;
  std::size_t Characters;    ///< that the row shows, its tags not counted
  std::size_t FittingUnits;  ///< of the text at its start that the row's cells hold
};

/// A closing tag while no italics are open is written as its characters. The count of open
/// italics goes on from row to row.
RowMeasure MeasureRow(TextView line, int& openItalics, std::size_t rowCells = kColumns);

/// The rows of the text, each within 32 cells, the cells of the codes counted. Each line of the
/// text begins a row; a line too long for one is broken near its middle where both halves fit,
/// else wrapped row after row. Rows are broken only at blanks or by hyphenating a word too long for
/// a row, and no row holds tags alone, but for italics around nothing. Every character is kept,
/// however many rows it takes.
WideString FitText(TextView text);

}  // namespace mivo::Scc
