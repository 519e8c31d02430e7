#pragma once

#include <mivo/settings.h>

#include "core/current_settings.h"
#include "core/time_code.h"
#include "platform/wide_text.h"
#include "util/xml_parser.h"

// The header of a D-Cinema file travels from a reader to a writer in the current settings.

namespace mivo {

/// An element of the header whose text is one setting.
struct DCinemaField {
  const char* Name;
  WideString MIVOSettings::*Setting;
};

/// The current settings, ready for a writer. Unless they name an effect and a font size, they are
/// first reset to the SMPTE defaults. `title` stands in for an empty content title.
MIVOSettings& DCinemaSettingsForWriting(TextView title);

WideString DCinemaFontId(const MIVOSettings& settings);

/// Gives every header field that the edition requires a value of the type that its schema asks
/// for: the field's own where it has one, else what InitializeDCinameSettings would give it. A
/// value from a file of the other edition is put in this one's form.
void CompleteDCinemaHeader(MIVOSettings& settings, DCinemaFlavor flavor);

/// Gives the header's Font element its Color, Effect and EffectColor, in that order.
void WriteDCinemaFontStyle(XmlElement* font, const MIVOSettings& settings);

/// Stores those three attributes, where `font` is not null and has them.
void ReadDCinemaFontStyle(const XmlElement* font, MIVOSettings& settings);

/// The settings count fades in ticks of 4 ms, as interop files do.
inline constexpr double kDCinemaTickMs = 4;

inline TimeCode DCinemaFadeTime(std::int32_t ticks) {
  return {std::max(ticks, 0) * kDCinemaTickMs};
}

/// Stores the fades of the first of a file's Subtitle elements, read by `toTime`.
void ReadDCinemaFades(const XmlElement* subtitle, MIVOSettings& settings,
                      TimeCode (*toTime)(TextView text, double rate), double rate);

/// Stores the attribute's value, unless it is missing or empty.
void ReadDCinemaAttribute(const XmlElement* element, const char* name, WideString& setting);

}  // namespace mivo
