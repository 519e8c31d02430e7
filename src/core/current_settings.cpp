/*
 * Keeps one process-wide settings record, made on demand and overwritten in place. The host's
 * record replaces it whole, while a D-Cinema reset starts again from the defaults. A rate from the
 * host or a file stays only if usable, since frame arithmetic divides by it.
 */
#include "core/current_settings.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "platform/diagnostics.h"
#include "platform/local_time.h"
#include "platform/unicode.h"
#include "util/color.h"
#include "util/random_id.h"

namespace mivo {
namespace {

constinit std::optional<MIVOSettings> current;

}  // namespace

WideString DCinemaIssueDateNow() {
  const LocalTime now = LocalTime::Now();
  return stringToWide(fmt::format("{}-{:02}-{:02}T{:02}:{:02}:{:02}.000-00:00", now.Year, now.Month,
                                  now.Day, now.Hour, now.Minute, now.Second));
}

MIVOSettings& CurrentSettings() { return current ? *current : current.emplace(); }

void AssignGlobalSettings(const MIVOSettings& settings) {
  // Assigning to a filled optional reuses its object, so references from CurrentSettings stay
  // valid.
  current = settings;
  if (IsUsableFrameRate(settings.FrameRate)) return;
  ErrFmtOut(DiagnosticLevel::Warning, "WARNING(mivo): %s\n",
            "FrameRate is not a positive number; the default is used");
  current->FrameRate = MIVOSettings().FrameRate;
}

void ReleaseCurrentSettings() noexcept { current.reset(); }

// Infinity would pass the comparison alone; NaN fails both tests.
bool IsUsableFrameRate(double rate) { return std::isfinite(rate) && rate > 0; }

void AdoptFrameRate(double rate) {
  if (IsUsableFrameRate(rate)) CurrentSettings().FrameRate = rate;
}

void InitializeDCinameSettings(DCinemaFlavor flavor) {
  const bool smpte = flavor == DCinemaFlavor::Smpte;
  // This also discards the host's values and an adopted frame rate, so AdoptFrameRate must come
  // after this call to have effect.
  MIVOSettings& settings = CurrentSettings() = MIVOSettings();
  settings.DCinemaSubtitleId = (smpte ? u"urn:uuid:" : u"") + Utility::RandomId();
  settings.DCinemaLanguage = smpte ? u"en" : u"English";
  // Both sources hold the defaults just restored, not the host's fonts.
  settings.DCinemaLoadFontUri = smpte ? settings.DCinemaFontUrn : settings.DCinemaFontFile;
  settings.DCinemaFontId = smpte ? u"theFontId" : u"Arial";
  settings.DCinemaIssueDate = DCinemaIssueDateNow();
  settings.DCinemaContentTitle = u"title";
  settings.DCinemaReelNumber = u"1";
  settings.DCinemaFontColor = Color::White.CopyChannels();
  settings.DCinemaEffect = u"border";
  settings.DCinemaEffectColor = Color::Black.CopyChannels();
  settings.Reserved2 = settings.Reserved3 = -1;
}

}  // namespace mivo
