/*
 * Creates and deletes default records for a host, and resets the library's own current record.
 */
#include <mivo/settings.h>

#include "core/current_settings.h"

// The record's longer default texts allocate as well, so its constructor can throw too.
MIVOSettings* getDefaultSettings() try { return new MIVOSettings; } catch (...) {
  return nullptr;
}

void releaseDefaultSettings(MIVOSettings* settings) { delete settings; }

void InitializeDCinameSettings(bool smpte) try {
  mivo::InitializeDCinameSettings(smpte ? mivo::DCinemaFlavor::Smpte
                                        : mivo::DCinemaFlavor::Interop);
} catch (...) {
  mivo::ReleaseCurrentSettings();
}
