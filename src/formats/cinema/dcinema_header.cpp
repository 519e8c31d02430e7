#include "formats/cinema/dcinema_header.h"

#include "core/current_settings.h"
#include "util/color.h"
#include "util/xml_content.h"

namespace mivo {
namespace {

using namespace XmlUtil;

// AARRGGBB, always opaque.
WideString HeaderColorText(std::uint32_t packed) {
  return Color::FromPacked(packed).ToHashRgb().replace(0, 1, u"FF");
}

void ReadColor(const XmlElement* font, const char* name, std::uint32_t& packed) {
  const WideString value = AttributeText(font, name);
  if (!value.empty()) packed = Color::FromHexText(u'#' + value).CopyChannels();
}

}  // namespace

MIVOSettings& DCinemaSettingsForWriting(TextView title) {
  MIVOSettings& settings = CurrentSettings();
  if (settings.DCinemaFontSize == 0 || settings.DCinemaEffect.empty()) {
    InitializeDCinameSettings(DCinemaFlavor::Smpte);
  }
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

void ReadDCinemaAttribute(const XmlElement* element, const char* name, WideString& setting) {
  if (!AttributeView(element, name).empty()) setting = AttributeText(element, name);
}

}  // namespace mivo
