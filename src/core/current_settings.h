#pragma once

#include <mivo/settings.h>

namespace mivo {

/// The process-wide record that the formats read, and in which readers leave what a file states.
/// It is made on first use. The reference stays good until ReleaseCurrentSettings.
MIVOSettings& CurrentSettings();

/// Makes a copy of the host's record current, with the default for a frame rate that is unusable.
void AssignGlobalSettings(const MIVOSettings& settings);

void ReleaseCurrentSettings() noexcept;

/// Whether the rate is a positive finite number.
bool IsUsableFrameRate(double rate);

/// Makes the rate that a file states the current one, unless it is unusable.
void AdoptFrameRate(double rate);

enum class DCinemaFlavor { Interop, Smpte };

/// Resets every member of the current record, then gives it a new D-Cinema identity.
void InitializeDCinameSettings(DCinemaFlavor flavor);

/// The local time as InitializeDCinameSettings states an issue date:
/// "2026-03-05T14:07:09.000-00:00".
WideString DCinemaIssueDateNow();

}  // namespace mivo
