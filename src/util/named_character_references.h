#pragma once

#include "platform/wide_text.h"

// The names that HTML gives characters, as in "&eacute;" and "&rarr;".

namespace mivo::Utility {

struct NamedCharacterReference {
  TextView Name;  ///< without its "&" and ";"
  char32_t First;
  char32_t Second = 0;  ///< a few names stand for two code points
};

/// The reference of that name, or null when HTML has none. Names are case-sensitive.
const NamedCharacterReference* FindNamedCharacterReference(TextView name);

/// Whether HTML also reads the name without its ";", as pages written before HTML 4 had it.
bool IsLegacyCharacterReferenceName(TextView name);

}  // namespace mivo::Utility
