#pragma once

#include "platform/wide_text.h"

// Both "/" and "\" part the folders of a path; an extension begins at the file name's last dot.

namespace mivo::Utility {

/// The file's name without folder and extension.
TextView BaseNameNoExtension(TextView path);

/// The path with `extension`, which carries its own dot, in place of the one it has, if any.
WideString SwapExtension(TextView path, TextView extension);

}  // namespace mivo::Utility
