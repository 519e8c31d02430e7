/*
 * Writes a subtitle as a SMPTE reel: the header elements, then one Subtitle element for each cue
 * with text, inside a single Font element. Write first completes the settings in place, because
 * the header, the fade times and the cue times all draw on them. The text of each cue goes through
 * DCinemaLayout, which splits it into placed lines and styled spans, and each line becomes a Text
 * element of its own. The edition matters here only for the namespace on the root.
 */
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

// The schemas want the edit rate as two whole numbers and the time-code rate as one, so a rate in
// another form is written in theirs. A rate that is not given follows from the other.
void CompleteRates(MIVOSettings& settings) {
  // An edit rate of "23.976" without a time-code rate becomes "24000 1001" and "24". When neither
  // is given, FrameRate decides: "24 1" if it is exactly 24, else "25 1".
  std::optional<EditRate> editRate = ReadEditRate(settings.DCinemaEditRate);
  if (!editRate) editRate = ReadEditRate(settings.DCinemaTimeCodeRate);
  const EditRate rate = editRate.value_or(EditRate{settings.FrameRate == 24 ? 24 : 25, 1});
  settings.DCinemaEditRate = rate.ToText();
  const double timeCodeRate = wideToDouble(settings.DCinemaTimeCodeRate);
  // ST 428-7 has the time-code rate as the whole number nearest to the edit rate.
  const double wholeRate =
      std::round(IsUsableFrameRate(timeCodeRate) ? timeCodeRate : rate.PerSecond());
  // The lower bound of 1 covers slow rates: "1 4" is 0.25 frames a second, which rounds to 0.
  settings.DCinemaTimeCodeRate = doubleToWStr(std::max(wholeRate, 1.0), 0);
}

void CompleteHeader(MIVOSettings& settings) {
  CompleteDCinemaHeader(settings, DCinemaFlavor::Smpte);
  CompleteRates(settings);
}

// Gives the Font element that the cues go into.
XmlElement* AppendHeader(XmlElement* reel, const MIVOSettings& settings) {
  // The elements reach the file in this order. The texts view strings in `settings`, which must
  // stay unchanged until the loop below is done.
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
  // LoadFont and the Font element below carry the same ID, which ties the cues to the font loaded
  // here.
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
  // The test for an empty text guards substr(1), which drops the leading hash sign and would start
  // past the end of an empty text.
  const WideString text = color.ToHashArgb();
  return text.empty() ? std::string() : wideToString(TextView(text).substr(1));
}

// The colours of a whole cue, shared by all its spans. An empty text leaves its attribute out.
struct SpanColors {
  std::string Font;
  std::string Effect;
};

// In "a<i>b</i>c", "a" ends at an italic tag without being italic, so it goes in bare, without
// colours. "b" gets a Font with Italic ahead of the colours. "c" runs to the end of the line and
// gets a Font with just the colours, if there are any.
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

// Leaves the element open, so that the caller can add more attributes before the text.
PrintedElement BeginLine(std::int64_t vPosition, const char* vAlign) {
  PrintedElement line("dcst:Text");
  line.AddAttribute("Vposition", std::to_string(vPosition));
  line.AddAttribute("Valign", vAlign);
  return line;
}

void AppendLines(XmlElement* spot, const Paragraph& cue, const MIVOSettings& settings) {
  // Font tags within the text are ignored, so the colours come from the cue as a whole.
  const DCinemaLayout layout(cue.Text, settings, DCinemaLayout::FontTags::Ignored);
  // The schema allows no Subtitle element without content.
  if (layout.Lines.empty()) {
    // A cue such as "{\an8}" has no lines and gets one Text with a single space; the loop below
    // then has nothing to do.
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
  CompleteHeader(settings);
  // Must follow CompleteHeader, so that the times count in the rate that the file itself states.
  const double rate = SmpteEditUnitRate(settings);
  const WideString fadeUp = FormatFrameTimeCode(DCinemaFadeTime(settings.DCinemaFadeUpTime), rate);
  const WideString fadeDown =
      FormatFrameTimeCode(DCinemaFadeTime(settings.DCinemaFadeDownTime), rate);

  XmlDocument document;
  XmlElement* reel = AppendElement(&document, "dcst:SubtitleReel");
  reel->SetAttribute("xmlns:dcst", edition_.Namespace);
  reel->SetAttribute("xmlns:xs", "http://www.w3.org/2001/XMLSchema");
  // `list` is the Font element within SubtitleList, not SubtitleList itself.
  XmlElement* list = AppendHeader(reel, settings);

  std::int64_t spotNumber = 0;
  for (const Paragraph& cue : subtitle.Paragraphs) {
    // A skipped cue takes no number: "A", an empty cue and "B" give the spots 1 and 2.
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
