#pragma once

#include "platform/wide_text.h"

namespace mivo::Utility {

/// Decodes &amp; &quot; &apos; &lt; &gt; and &nbsp;. The first goes first, so text that was
/// escaped twice ("&amp;lt;") comes out plain.
WideString DecodeBasicEntities(WideString text);

/// The field without the quote at either end, and with doubled quotes made single.
WideString UnquoteCsvField(TextView field);

}  // namespace mivo::Utility
