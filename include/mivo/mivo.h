#pragma once

// mivo: caption and subtitle conversion, and caption data in video frames.
// This header gives a host everything. The library keeps process-wide state, so calls into it
// must not overlap.

#include <mivo/conversion.h>
#include <mivo/memory.h>
#include <mivo/settings.h>
#include <mivo/wide_string.h>
