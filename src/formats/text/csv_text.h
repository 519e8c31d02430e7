#pragma once

#include <optional>
#include <span>

#include "platform/wide_text.h"

// The text columns of a CSV row. We write a quote inside a field doubled, as RFC 4180 has it, but
// also read the files that do not.

namespace mivo::csv {

using Lines = std::span<const TextView>;

/// Appends the cue text as one quoted field with LF between its lines.
void AppendTextField(WideString& file, TextView text);

/// Appends the cue text as two quoted fields of one line each.
void AppendLineFields(WideString& file, TextView text);

/// The field without the separators of empty columns around it.
TextView DropEmptyColumns(TextView field, char16_t separator);

/// How many of the following lines belong to the field; nothing when it opens a quote that none
/// of them closes.
std::optional<std::size_t> CountFurtherLines(TextView field, Lines following);

enum class Indentation { Drop, Keep };

/// The cue text of a field and of the further lines that it runs over.
WideString ReadTextField(TextView field, Lines further, Indentation indentation);

/// The cue text of fields that hold one line each, and of the further lines that the last of
/// them runs over.
WideString CleanField(TextView fields, Lines further);

}  // namespace mivo::csv
