#pragma once

// mivo: caption and subtitle conversion, and caption data in video frames.
// This header gives a host everything. The library keeps process-wide state, so calls into it
// must not overlap.

#include <mivo/caption_block.h>
#include <mivo/conversion.h>
#include <mivo/did_sdid.h>
#include <mivo/memory.h>
#include <mivo/settings.h>
#include <mivo/smpte436.h>
#include <mivo/wide_string.h>
#include <mivo/xds.h>
