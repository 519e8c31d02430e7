#pragma once

#include <mivo/export.h>

/// Releases a buffer or text that an export handed over with a note to release it here.
/// A null pointer is ignored.
MIVO_API void KRFree(void* memory);
