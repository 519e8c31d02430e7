#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/wide_text.h"

// The markup that cue texts carry between formats: <i>, <b>, <u> and <font> tags, and brace
// blocks such as the position tags {\an1} to {\an9}.

namespace mivo::Utility {

inline constexpr TextView TagNameI = u"i";
inline constexpr TextView TagNameB = u"b";
inline constexpr TextView TagNameU = u"u";
inline constexpr TextView TagNameP = u"p";
inline constexpr TextView TagNameFont = u"font";

struct Tag {
  std::size_t Start;  ///< of its "<"
  std::size_t End;    ///< just past its ">"
  TextView Name;
  bool Closing;
};

/// The first tag at or after `from`. Prose between angle brackets, as in "a < b and c > d", is
/// no tag.
std::optional<Tag> FindTag(TextView text, std::size_t from = 0);

/// The value, without its quotes, that a tag of the text gives the attribute; empty when it gives
/// none. The name may be in any letter case.
TextView TagAttribute(TextView text, const Tag& tag, TextView name);

/// Appends the tag as the common markup writes it: "<i>", "<b>", "<u>" and their closers in small
/// letters and without attributes, and a font tag with its attributes. Appends nothing for any
/// other tag, and tells whether it appended.
bool AppendCommonTag(WideString& result, TextView text, const Tag& tag);

/// The text without the opening and closing tags of these names, in any letter case.
WideString EraseNamedTags(TextView text, std::initializer_list<TextView> names);

/// The text without its i, b, u, p and font tags.
WideString StripFormattingTags(TextView text);

/// The text without each run from `opening` to the next "}", wherever the braces stand: "a}b{c}"
/// gives "a}b", and "{x{y}z}" gives "z}". An `opening` with no "}" after it stays, and so does all
/// that follows it.
WideString EraseRunsToNextBrace(WideString text, TextView opening = u"{");

/// The text without its brace blocks, as long as the braces pair up: from the first "}" that
/// closes no block on, all is text, and so is an unclosed "{". The blocks' contents are appended to
/// `contents` if that is given.
WideString LiftBlocksUntilStrayBrace(TextView text, std::vector<TextView>* contents = nullptr);

WideString StripFormattingAndBraces(TextView text);

/// Whether the text shows nothing: it holds only blanks, i, b, u, p and font tags, and override
/// blocks such as the position tag {\an8}. A brace block without a backslash, as in "{sighs}", is
/// text.
bool ShowsNoText(TextView text);

}  // namespace mivo::Utility
