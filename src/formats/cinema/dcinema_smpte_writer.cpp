#include <cmath>

#include "core/frame_time.h"
#include "formats/cinema/dcinema_header.h"
#include "formats/cinema/dcinema_layout.h"
#include "formats/cinema/dcinema_smpte.h"
#include "formats/cinema/dcinema_smpte_rate.h"
#include "platform/unicode.h"
#include "util/printed_element.h"
#include "util/xml_content.h"
#include "util/xml_printer.h"

namespace mivo {
namespace {

using namespace Utility;
using namespace XmlUtil;

constexpr TextView kZeroTime = u"00:00:00:00";

bool IsEditRateSet(TextView text, const DCinemaEdition& edition) {
  const auto isWhole = [](char16_t unit) { return IsDigit(unit) || IsBlank(unit); };
  if (edition.WholeNumberEditRate && !std::ranges::all_of(text, isWhole)) return false;
  return IsUsableFrameRate(ReadEditRate(text));
}

// An edit rate is a ratio of whole numbers.
WideString EditRateText(double rate) {
  return rate == std::trunc(rate) ? doubleToWStr(rate, 0) + u" 1"
                                  : doubleToWStr(rate * 1000, 0) + u" 1000";
}

// A rate that is not set follows from the other.
void CompleteRates(MIVOSettings& settings, const DCinemaEdition& edition) {
  const bool hasEditRate = IsEditRateSet(settings.DCinemaEditRate, edition);
  if (!IsUsableFrameRate(wideToDouble(settings.DCinemaTimeCodeRate))) {
    const double rate = hasEditRate                ? ReadEditRate(settings.DCinemaEditRate)
                        : settings.FrameRate == 24 ? 24
                                                   : 25;
    // ST 428-7 has the time-code rate as the whole number nearest to the edit rate.
    settings.DCinemaTimeCodeRate = doubleToWStr(std::max(std::round(rate), 1.0), 0);
  }
  if (!hasEditRate) {
    settings.DCinemaEditRate = EditRateText(wideToDouble(settings.DCinemaTimeCodeRate));
  }
}

void CompleteHeader(MIVOSettings& settings, const DCinemaEdition& edition) {
  CompleteDCinemaHeader(settings, DCinemaFlavor::Smpte);
  if (settings.DCinemaStartTime.empty()) settings.DCinemaStartTime = kZeroTime;
  CompleteRates(settings, edition);
}

// Gives the Font element that the cues go into.
XmlElement* AppendHeader(XmlElement* reel, const MIVOSettings& settings) {
  const std::pair<const char*, TextView> fields[] = {
      {"dcst:Id", settings.DCinemaSubtitleId},
      {"dcst:ContentTitleText", settings.DCinemaContentTitle},
      {"dcst:AnnotationText", u"This is a subtitle file"},
      {"dcst:IssueDate", settings.DCinemaIssueDate},
      {"dcst:ReelNumber", settings.DCinemaReelNumber},
      {"dcst:Language", settings.DCinemaLanguage},
      {"dcst:EditRate", settings.DCinemaEditRate},
      {"dcst:TimeCodeRate", settings.DCinemaTimeCodeRate},
      {"dcst:StartTime", settings.DCinemaStartTime},
      {"dcst:LoadFont", settings.DCinemaLoadFontUri}};
  for (const auto& [name, text] : fields) SetText(AppendElement(reel, name), text);
  SetAttribute(reel->LastChildElement("dcst:LoadFont"), "ID", DCinemaFontId(settings));

  XmlElement* font = AppendElement(AppendElement(reel, "dcst:SubtitleList"), "dcst:Font");
  SetAttribute(font, "ID", DCinemaFontId(settings));
  font->SetAttribute("Size", settings.DCinemaFontSize);
  font->SetAttribute("Weight", "normal");
  WriteDCinemaFontStyle(font, settings);
  return font;
}

// Only the named colours are written. For any other, the header's holds.
std::string SpanColorText(Color color) {
  const WideString text = color.ToHashArgb();
  return text.empty() ? std::string() : wideToString(TextView(text).substr(1));
}

struct SpanColors {
  std::string Font;
  std::string Effect;
};

void AppendSpan(PrintedElement& line, const DCinemaSpan& span, const SpanColors& colors) {
  if (span.EndsAtItalicTag && !span.Italic) return line.AddText(span.Text);
  line.Open("dcst:Font");
  if (span.EndsAtItalicTag) line.AddAttribute("Italic", "yes");
  if (!colors.Font.empty()) line.AddAttribute("Color", colors.Font);
  if (!colors.Effect.empty()) line.AddAttribute("EffectColor", colors.Effect);
  if (span.Italic && !span.EndsAtItalicTag) line.AddAttribute("Italic", "yes");
  line.AddText(span.Text);
  line.Close();
}

PrintedElement BeginLine(std::int64_t vPosition, const char* vAlign) {
  PrintedElement line("dcst:Text");
  line.AddAttribute("Vposition", std::to_string(vPosition));
  line.AddAttribute("Valign", vAlign);
  return line;
}

void AppendLines(XmlElement* spot, const Paragraph& cue, const MIVOSettings& settings) {
  const DCinemaLayout layout(cue.Text, settings, DCinemaLayout::FontTags::Ignored);
  // The schema allows no Subtitle element without content.
  if (layout.Lines.empty()) {
    PrintedElement line = BeginLine(layout.FirstVPosition, "bottom");
    line.AddText(u" ");
    std::move(line).AppendTo(spot);
  }
  const SpanColors colors = {SpanColorText(cue.FontColor), SpanColorText(cue.BackgroundColor)};
  for (const auto& [vPosition, spans] : layout.Lines) {
    PrintedElement line = BeginLine(vPosition, layout.VAlign);
    line.AddAttribute("Halign", layout.HAlign);
    line.AddAttribute("Direction", "ltr");
    for (const DCinemaSpan& span : spans) AppendSpan(line, span, colors);
    std::move(line).AppendTo(spot);
  }
}

}  // namespace

WideString DCinemaSmpte::Write(const Subtitle& subtitle, TextView title) {
  MIVOSettings& settings = DCinemaSettingsForWriting(title);
  CompleteHeader(settings, edition_);
  const double rate = SmpteEditUnitRate(settings);
  const WideString fadeUp = FormatFrameTimeCode(DCinemaFadeTime(settings.DCinemaFadeUpTime), rate);
  const WideString fadeDown =
      FormatFrameTimeCode(DCinemaFadeTime(settings.DCinemaFadeDownTime), rate);

  XmlDocument document;
  XmlElement* reel = AppendElement(&document, "dcst:SubtitleReel");
  reel->SetAttribute("xmlns:dcst", edition_.Namespace);
  reel->SetAttribute("xmlns:xs", "http://www.w3.org/2001/XMLSchema");
  XmlElement* list = AppendHeader(reel, settings);

  std::int64_t spotNumber = 0;
  for (const Paragraph& cue : subtitle.Paragraphs) {
    if (cue.Text.empty()) continue;
    XmlElement* spot = AppendElement(list, "dcst:Subtitle");
    SetAttribute(spot, "SpotNumber", intToWStr(++spotNumber));
    SetAttribute(spot, "FadeUpTime", fadeUp);
    SetAttribute(spot, "FadeDownTime", fadeDown);
    SetAttribute(spot, "TimeIn", FormatFrameTimeCode(cue.StartTime, rate));
    SetAttribute(spot, "TimeOut", FormatFrameTimeCode(cue.EndTime, rate));
    AppendLines(spot, cue, settings);
  }
  return DocumentToUtf8Text(document);
}

}  // namespace mivo
