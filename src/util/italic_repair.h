#pragma once

#include "platform/wide_text.h"

namespace mivo::Utility {

inline constexpr TextView kItalicOn = u"<i>";
inline constexpr TextView kItalicOff = u"</i>";

/// The cue text with its italic tags spelt right, balanced and tidied. It knows the slips that
/// people make with up to two tags of each kind, and leaves other texts unbalanced.
WideString RepairItalicTags(WideString text);

/// Whether the tags enclose the line, but for a dialogue dash before and punctuation after them.
bool IsWhollyTaggedLine(TextView line, TextView openTag, TextView closeTag);

}  // namespace mivo::Utility
