#pragma once

#include "platform/wide_text.h"

namespace mivo::Utility {

/// Makes every lone CR and lone LF a CR LF.
void NormalizeLineBreaks(WideString& text);

/// One pass that makes each two CR LF in a row one.
void HalveBlankLines(WideString& text);

/// Makes every run of CR LF one.
void RemoveBlankLines(WideString& text);

}  // namespace mivo::Utility
