/*
 * Recognises and reads a SMPTE subtitle reel for both editions, whose differences come in through
 * `edition_`. Parse resets the settings, fills them from the header elements and the header's
 * font, derives the frame rate from them, and then reads the cues with that rate and the font's
 * colours. The rate has to wait for the header fields, and the cues for the rate.
 */
#include "core/frame_time.h"
#include "formats/cinema/dcinema_cues.h"
#include "formats/cinema/dcinema_header.h"
#include "formats/cinema/dcinema_smpte.h"
#include "formats/cinema/dcinema_smpte_rate.h"
#include "platform/unicode.h"
#include "util/xml_content.h"
#include "util/xml_search.h"

namespace mivo {
namespace {

using namespace Utility;
using namespace XmlUtil;

constexpr DCinemaField kFields[] = {
    {"Id", &MIVOSettings::DCinemaSubtitleId},
    {"ReelNumber", &MIVOSettings::DCinemaReelNumber},
    {"EditRate", &MIVOSettings::DCinemaEditRate},
    {"TimeCodeRate", &MIVOSettings::DCinemaTimeCodeRate},
    {"StartTime", &MIVOSettings::DCinemaStartTime},
    {"Language", &MIVOSettings::DCinemaLanguage},
    {"ContentTitleText", &MIVOSettings::DCinemaContentTitle},
    {"IssueDate", &MIVOSettings::DCinemaIssueDate},
    {"LoadFont", &MIVOSettings::DCinemaLoadFontUri},
};

// The root, with the names of its elements freed of their namespace. Null when the text is not XML.
const XmlElement* ParseReel(const InputFile& input, const DCinemaEdition& edition) {
  const WideString declaration = Concat(u"xmlns=\"", stringToWide(edition.Namespace), u'"');
  const Replacement repairs[] = {{u"<dcst:", u"<"}, {u"</dcst:", u"</"}, {declaration, u""}};
  return input.XmlRoot(repairs);
}

// An element that is present overwrites its setting, even with an empty text; a missing one leaves
// the value from the reset. `reel` must not be null.
void ReadFields(const XmlElement* reel, const DCinemaEdition& edition, MIVOSettings& settings) {
  const auto find = [&](const char* name) {
    return edition.SearchesAnywhere ? FindFirstElement(reel, name) : reel->FirstChildElement(name);
  };
  for (const auto& [name, setting] : kFields) {
    if (const XmlElement* element = find(name)) settings.*setting = CollectText(element);
  }
  // Only the bare texts "24" and "25" change the frame rate here, and only beside a TimeCodeRate
  // element; "24 1" does not. ReadEditRate gives a value for both, so the dereference below holds.
  const bool bareRate = settings.DCinemaEditRate == u"24" || settings.DCinemaEditRate == u"25";
  if (bareRate && find("TimeCodeRate") != nullptr) {
    AdoptFrameRate(ReadEditRate(settings.DCinemaEditRate)->PerSecond());
  }
}

// An edition that searches anywhere prefers SubtitleList/Font to any other Font, while the other
// edition prefers a Font directly below the root.
const XmlElement* FindHeaderFont(const XmlElement* reel, const DCinemaEdition& edition) {
  const XmlElement* listed = FindByPath(reel, "SubtitleList/Font");
  if (edition.SearchesAnywhere) return listed != nullptr ? listed : FindFirstElement(reel, "Font");
  const XmlElement* child = reel->FirstChildElement("Font");
  return child != nullptr ? child : listed;
}

void ReadHeaderFont(const XmlElement* font, MIVOSettings& settings) {
  ReadDCinemaAttribute(font, "ID", settings.DCinemaFontId);
  const WideString size = AttributeText(font, "Size");
  // A missing or empty Size keeps the size that the reset gave.
  if (!size.empty()) settings.DCinemaFontSize = wideToInt(size);
  ReadDCinemaFontStyle(font, settings);
}

}  // namespace

bool DCinemaSmpte::Detect(const InputFile& input) {
  if (!input.LooksLikeXml() || !input.Contains("SubtitleReel")) return false;
  // A file that names both namespaces is therefore refused by either edition.
  if (input.Contains(edition_.OtherNamespace)) return false;
  if (!input.Contains("<dcst:SubtitleReel") && !input.Contains("<SubtitleReel")) return false;
  // The text tests above run first, so only a text with a matching root tag gets as far as
  // parsing.
  const XmlElement* reel = ParseReel(input, edition_);
  return edition_.SearchesAnywhere ? FindChildOrDescendant(reel, "Subtitle") != nullptr
                                   : FindFirstElement(reel, "Subtitle") != nullptr;
}

void DCinemaSmpte::Parse(Subtitle& subtitle, const InputFile& input) {
  ParseErrorCount = 0;
  InitializeDCinameSettings(DCinemaFlavor::Smpte);
  const XmlElement* reel = ParseReel(input, edition_);
  // The settings are already reset at this point, and no cue has been added.
  if (reel == nullptr) return;
  MIVOSettings& settings = CurrentSettings();
  ReadFields(reel, edition_, settings);
  const XmlElement* font = FindHeaderFont(reel, edition_);
  ReadHeaderFont(font, settings);

  // Needs the EditRate and TimeCodeRate that ReadFields stored. At "24000 1001" and "24", the time
  // code "00:00:10:12" is frame 252, which is 10.5105 s.
  const double rate = SmpteEditUnitRate(settings);
  const std::vector<const XmlElement*> spots = NestedCueElements(reel, "Subtitle");
  const auto readFade = [](TextView text, double fadeRate) {
    return ReadFrameTimeCode(text, fadeRate);
  };
  // The settings hold one pair of fade times, so those of the first cue stand for the whole reel.
  if (!spots.empty()) ReadDCinemaFades(spots[0], settings, readFade, rate);
  const DCinemaDialect dialect = {
      .VPosition = "Vposition",
      .VAlign = "Valign",
      .HAlign = "Halign",
      .LineBreak = CrLf,
      .ToTime = [rate](ClockTime fields, TextView) { return FromFrameLabel(fields, rate); },
      .ReadsColors = true,
      .FontColor = DCinemaNamedColor(font, "Color", Color::White),
      .EffectColor = DCinemaNamedColor(font, "EffectColor", Color::Black)};
  ParseErrorCount = ReadDCinemaCues(subtitle, spots, dialect);
}

}  // namespace mivo
