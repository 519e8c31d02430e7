#pragma once

#include <optional>

#include "platform/wide_text.h"
#include "util/color.h"
#include "util/text.h"

// The override tags of Sub Station Alpha event texts. A block in braces holds tags that each begin
// with a backslash, "{\an8\i1}"; text in braces before the first tag is a note that no renderer
// shows. Version 4+ (ASS) added most tags; version 4 renderers skip the ones they do not know.

namespace mivo {

enum class SsaTagKind {
  kItalic,
  kBold,
  kUnderline,
  kColor,      ///< the primary colour, "\c" or "\1c"
  kAlignment,  ///< "\an" on the number pad, or the "\a" of version 4
  kDrawing,    ///< "\p": from a scale above 0 on, the text is vector drawing commands
  kReset,      ///< "\r", back to the style of the line or to a named one
  kOther,      ///< all the rest, and what only looks like a tag, such as "\i2" or a note
};

struct SsaTag {
  SsaTagKind Kind = SsaTagKind::kOther;
  TextView Text;  ///< the whole tag with its backslash, or the note
  /// 1 or 0 for a switch (a switch without a value goes back to the style, which reads as 0); 1 to
  /// 9 for an alignment, on the number pad; the scale of a drawing.
  int Setting = 0;
  std::optional<Color> Colour;  ///< none for "\c" without a value, which goes back to the style
};

/// The switches that the common markup has tags for.
struct SsaEmphasis {
  SsaTagKind Kind;
  TextView TagName;  ///< of the markup
  TextView Open;
  TextView Close;
  TextView On;
  TextView Off;
};

inline constexpr SsaEmphasis kSsaEmphases[] = {
    {SsaTagKind::kItalic, u"i", u"<i>", u"</i>", u"\\i1", u"\\i0"},
    {SsaTagKind::kBold, u"b", u"<b>", u"</b>", u"\\b1", u"\\b0"},
    {SsaTagKind::kUnderline, u"u", u"<u>", u"</u>", u"\\u1", u"\\u0"},
};

/// Takes the first tag off the contents of a block and gives it; none when the contents are used
/// up. Parentheses hold arguments, which may hold tags of their own, as "\t(0,500,\fs40)" does.
std::optional<SsaTag> TakeSsaTag(TextView& contents);

/// The places of version 4 alignments on the number pad: 1 to 3 at the bottom, then 5 to 7 at
/// the top and 9 to 11 in the middle, each from left to right.
struct SsaAlignment {
  TextView NumberPad;
  TextView Version4;
};

inline constexpr SsaAlignment kSsaAlignments[] = {
    {u"1", u"1"},  {u"2", u"2"}, {u"3", u"3"}, {u"4", u"9"}, {u"5", u"10"},
    {u"6", u"11"}, {u"7", u"5"}, {u"8", u"6"}, {u"9", u"7"},
};

/// Gives each run of words to `onWords` and the contents of each block, without its braces, to
/// `onBlock`, in order. A block ends at the first "}" after its "{"; a "{" without one is a word.
void ForEachSsaBlock(TextView text, auto&& onWords, auto&& onBlock) {
  for (std::size_t open = 0; (open = Utility::Find(text, u'{')) != kNotFound;) {
    const std::size_t close = Utility::Find(text, u'}', open);
    if (close == kNotFound) break;
    if (open > 0) onWords(text.substr(0, open));
    onBlock(text.substr(open + 1, close - open - 1));
    text.remove_prefix(close + 1);
  }
  if (!text.empty()) onWords(text);
}

}  // namespace mivo
