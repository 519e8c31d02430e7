#pragma once

#include "platform/wide_text.h"

namespace mivo::Utility {

/// Decodes the character reference that the text begins with, as HTML reads one in text:
/// "&amp;", "&#169;", "&#xA9;", and the older names without their ";" such as "&copy". Appends
/// what it stands for and gives the number of units it took; gives 0 and appends nothing when the
/// text begins with no reference.
std::size_t AppendCharacterReference(WideString& result, TextView text);

/// The text with each character reference decoded. An "&" that begins none is text.
WideString DecodeCharacterReferences(TextView text);

/// Appends the cue text with "&", "<" and ">" written as "&amp;", "&lt;" and "&gt;", so that a
/// format of HTML's kind reads them as text, and with its <i>, <b>, <u> and <font> tags kept as
/// tags. The i, b and u tags are written in small letters and without attributes.
void AppendEscapedMarkup(WideString& result, TextView text);

/// The field without the quote at either end, and with doubled quotes made single.
WideString UnquoteCsvField(TextView field);

}  // namespace mivo::Utility
