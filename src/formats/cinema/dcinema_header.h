#pragma once

#include <mivo/settings.h>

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

/// Gives the header's Font element its Color, Effect and EffectColor, in that order.
void WriteDCinemaFontStyle(XmlElement* font, const MIVOSettings& settings);

/// Stores those three attributes, where `font` is not null and has them.
void ReadDCinemaFontStyle(const XmlElement* font, MIVOSettings& settings);

/// Stores the attribute's value, unless it is missing or empty.
void ReadDCinemaAttribute(const XmlElement* element, const char* name, WideString& setting);

}  // namespace mivo
