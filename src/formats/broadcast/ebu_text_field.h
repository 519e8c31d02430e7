#pragma once

#include <string>
#include <string_view>

#include "formats/broadcast/ebu_character_table.h"
#include "util/color.h"

// The text of an EBU STL cue: characters of one or two bytes among teletext's control codes.

namespace mivo {

/// The bytes of a cue text, however many blocks they need. Italics and underlining are kept; for
/// teletext, also the first font colour of each row, or the cue's `color` when the text has no
/// font tag.
std::string EncodeTextField(WideString text, const EbuCharacterTable& table, bool teletext,
                            Color color);

/// The cue text of the bytes, which may be those of several blocks joined.
WideString DecodeTextField(std::string_view bytes, const EbuCharacterTable& table);

/// The last colour that the text of one block sets; white when it sets none.
Color TextFieldColor(std::string_view bytes);

}  // namespace mivo
