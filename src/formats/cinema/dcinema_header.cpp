/*
 * Moves D-Cinema header values between XML attributes and the current settings, and brings those
 * settings into the form of the edition about to be written. The reading functions leave a setting
 * alone when its attribute is missing or empty, so defaults set beforehand survive. For writing,
 * DCinemaSettingsForWriting has to run before CompleteDCinemaHeader: the first may reset
 * everything to SMPTE defaults, which the second then converts to the chosen edition. Both work on
 * shared settings, so whatever they fill in is still there after the write.
 */
#include "formats/cinema/dcinema_header.h"

#include <algorithm>
#include <cmath>

#include "util/color.h"
#include "util/random_id.h"
#include "util/text.h"
#include "util/xml_content.h"

namespace mivo {
namespace {

using namespace XmlUtil;

// AARRGGBB, always opaque.
WideString HeaderColorText(std::uint32_t packed) {
  // The "#" of "#RRGGBB" gives way to the alpha, so "#12AB34" becomes "FF12AB34".
  return Color::FromPacked(packed).ToHashRgb().replace(0, 1, u"FF");
}

void ReadColor(const XmlElement* font, const char* name, std::uint32_t& packed) {
  const WideString value = AttributeText(font, name);
  // The attribute holds bare digits, so the "#" is put in front before parsing. Without a value,
  // the colour already in the settings stays.
  if (!value.empty()) packed = Color::FromHexText(u'#' + value).CopyChannels();
}

constexpr TextView kUuidUrn = u"urn:uuid:";

// Whether the units at the positions are those of the pattern, where '9' stands for a digit and
// 'f' for a hexadecimal one.
bool Follows(TextView text, TextView pattern) {
  // The length test keeps text[i] in range. Only the start of the text is compared, so a longer
  // text passes, and a caller that cares about the rest has to check it.
  if (text.size() < pattern.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool fits = pattern[i] == u'9'   ? IsDigit(text[i])
                      : pattern[i] == u'f' ? IsHexDigit(text[i])
                                           : text[i] == pattern[i];
    if (!fits) return false;
  }
  return true;
}

bool IsUuid(TextView text) {
  // Follows accepts a longer text, so the exact length is what rules out trailing units.
  return text.size() == 36 && Follows(text, u"ffffffff-ffff-ffff-ffff-ffffffffffff");
}

// An xs:dateTime, such as "2026-03-05T14:07:09" with an optional fraction and zone.
bool IsDateTime(TextView text) { return Follows(text, u"9999-99-99T99:99:99"); }

// An xs:positiveInteger.
bool IsPositiveInteger(TextView text) {
  // all_of holds for an empty text, hence the first test. "007" passes, while "0" and "000" fail.
  return !text.empty() && std::ranges::all_of(text, IsDigit) &&
         !std::ranges::all_of(text, [](char16_t unit) { return unit == u'0'; });
}

void CompleteIdentifier(WideString& id, DCinemaFlavor flavor) {
  // `bare` is a view into `id`, so `uuid` must be a string of its own before `id` is overwritten.
  // A valid UUID keeps its digits and only gains or loses the prefix; anything else is replaced by
  // a new random one.
  const TextView bare = Utility::StartsWithText(id, kUuidUrn, Utility::Case::Ignored)
                            ? TextView(id).substr(kUuidUrn.size())
                            : TextView(id);
  const WideString uuid = IsUuid(bare) ? WideString(bare) : Utility::RandomId();
  id = flavor == DCinemaFlavor::Interop ? uuid : Utility::Concat(kUuidUrn, uuid);
}

// The schemas spell the effects in lower case. Any other, a reset's effect.
constexpr TextView kEffects[] = {u"border", u"shadow", u"none"};

void CompleteEffect(WideString& effect) {
  const TextView given = Utility::TrimBothCopy(effect);
  const auto* known = std::ranges::find_if(
      kEffects, [given](TextView name) { return Utility::EqualsNoCase(given, name); });
  // " Shadow " becomes "shadow", while an empty or unknown effect becomes "border".
  effect = known == std::end(kEffects) ? kEffects[0] : *known;
}

// ST 428-7's time code, whose hours are below 30.
bool IsSmpteTimeCode(TextView text) {
  // The first digit of each pair bounds it: hours to 29, minutes and seconds to 59. The fourth
  // field starts at index 9 and may have one digit or more, so "23:59:59:024" passes and
  // "23:59:59:2x" does not.
  return Follows(text, u"99:99:99:9") && text[0] <= u'2' && text[3] <= u'5' && text[6] <= u'5' &&
         std::ranges::all_of(text.substr(9), IsDigit);
}

// What the schemas allow of numbers: a font size is positive, positions lie within 100 percent of
// the screen, and interop states a fade in at most three digits of ticks.
void CompleteNumbers(MIVOSettings& settings) {
  constexpr std::int32_t kLongestFade = 999;
  constexpr double kEdge = 100;
  if (settings.DCinemaFontSize < 0) settings.DCinemaFontSize = MIVOSettings().DCinemaFontSize;
  settings.DCinemaFadeUpTime = std::clamp(settings.DCinemaFadeUpTime, 0, kLongestFade);
  settings.DCinemaFadeDownTime = std::clamp(settings.DCinemaFadeDownTime, 0, kLongestFade);
  double& z = settings.DCinemaZPosition;
  // clamp would hand a NaN straight through, so finiteness is tested first. An infinite position
  // therefore becomes 0, not the edge.
  z = std::isfinite(z) ? std::clamp(z, -kEdge, kEdge) : 0;
}

}  // namespace

void CompleteDCinemaHeader(MIVOSettings& settings, DCinemaFlavor flavor) {
  const bool smpte = flavor == DCinemaFlavor::Smpte;
  CompleteIdentifier(settings.DCinemaSubtitleId, flavor);
  CompleteEffect(settings.DCinemaEffect);
  CompleteNumbers(settings);
  // Start time and issue date are checked for SMPTE only; for interop they stay as they are.
  if (smpte && !IsSmpteTimeCode(settings.DCinemaStartTime)) {
    settings.DCinemaStartTime = u"00:00:00:00";
  }
  if (!IsPositiveInteger(settings.DCinemaReelNumber)) settings.DCinemaReelNumber = u"1";
  if (settings.DCinemaLanguage.empty()) settings.DCinemaLanguage = smpte ? u"en" : u"English";
  if (smpte && !IsDateTime(settings.DCinemaIssueDate)) {
    settings.DCinemaIssueDate = DCinemaIssueDateNow();
  }
  // SMPTE loads a font by its URN, interop by its file name.
  const MIVOSettings defaults;
  // "urn:" alone names no font, so SMPTE asks for more than those four units.
  const auto fits = [smpte](TextView font) {
    const bool isUrn = Utility::StartsWithText(font, u"urn:", Utility::Case::Ignored);
    return smpte ? isUrn && font.size() > 4 : !isUrn && !Utility::IsAllBlank(font);
  };
  if (fits(settings.DCinemaLoadFontUri)) return;
  // A URI in the other edition's form is replaced by this edition's own setting, or by the
  // built-in default if that does not fit either.
  const WideString& own = smpte ? settings.DCinemaFontUrn : settings.DCinemaFontFile;
  settings.DCinemaLoadFontUri = fits(own) ? own
                                : smpte   ? defaults.DCinemaFontUrn
                                          : defaults.DCinemaFontFile;
}

MIVOSettings& DCinemaSettingsForWriting(TextView title) {
  MIVOSettings& settings = CurrentSettings();
  if (settings.DCinemaFontSize == 0 || settings.DCinemaEffect.empty()) {
    InitializeDCinameSettings(DCinemaFlavor::Smpte);
  }
  // The title is stored in the shared settings, so a later write finds it there and does not use
  // its own.
  if (settings.DCinemaContentTitle.empty()) settings.DCinemaContentTitle = title;
  return settings;
}

WideString DCinemaFontId(const MIVOSettings& settings) {
  return settings.DCinemaFontId.empty() ? u"Font1" : settings.DCinemaFontId;
}

void WriteDCinemaFontStyle(XmlElement* font, const MIVOSettings& settings) {
  SetAttribute(font, "Color", HeaderColorText(settings.DCinemaFontColor));
  SetAttribute(font, "Effect", settings.DCinemaEffect);
  SetAttribute(font, "EffectColor", HeaderColorText(settings.DCinemaEffectColor));
}

void ReadDCinemaFontStyle(const XmlElement* font, MIVOSettings& settings) {
  ReadColor(font, "Color", settings.DCinemaFontColor);
  ReadDCinemaAttribute(font, "Effect", settings.DCinemaEffect);
  ReadColor(font, "EffectColor", settings.DCinemaEffectColor);
}

void ReadDCinemaFades(const XmlElement* subtitle, MIVOSettings& settings,
                      TimeCode (*toTime)(TextView text, double rate), double rate) {
  const std::pair<const char*, std::int32_t MIVOSettings::*> fades[] = {
      {"FadeUpTime", &MIVOSettings::DCinemaFadeUpTime},
      {"FadeDownTime", &MIVOSettings::DCinemaFadeDownTime}};
  for (const auto& [name, setting] : fades) {
    const WideString text = AttributeText(subtitle, name);
    if (text.empty()) continue;
    // Rounds to the nearest tick: 80 ms gives 20, and 83 ms gives 21.
    const double ticks = std::round(toTime(text, rate).Milliseconds / kDCinemaTickMs);
    // Clamped while still a double, since casting a value outside the range of int32 is undefined.
    // The limit of 999 ticks is applied later, by CompleteNumbers.
    settings.*setting = static_cast<std::int32_t>(std::clamp(ticks, 0.0, 1e9));
  }
}

void ReadDCinemaAttribute(const XmlElement* element, const char* name, WideString& setting) {
  if (!AttributeView(element, name).empty()) setting = AttributeText(element, name);
}

}  // namespace mivo
