#pragma once

#include "platform/wide_text.h"

namespace mivo::Scc {

/// The cue text without the markup that a caption cannot show. Italic tags stay, as "<i>" and
/// "</i>", and so do braces that hold no override tag.
WideString KeepOnlyItalics(TextView text);

/// The characters of a line that a caption shows: italic tags take no column, but for a closing
/// one while none is open. The count of open italics goes on from line to line.
std::size_t VisibleLength(TextView line, int& openItalics);

/// The text within four rows of 32 characters that a caption shows. One that does not fit is
/// broken anew, then wrapped, and as a last resort cut; rows are broken only at blanks or by
/// hyphenating a word too long for a row, and no row holds tags alone.
WideString FitText(WideString text);

}  // namespace mivo::Scc
