/*
 * Reads and writes interop D-Cinema files, whose times count ticks of 4 ms. Parse resets the
 * current settings, fills them from the header and the first cue's fades, and leaves the cues to
 * ReadDCinemaCues, with ReadTickTimeCode as the time reader. Write takes the header from those
 * same settings, so values from the last file read go into the next one written. Each cue then
 * becomes a Subtitle element with one Text element per line, placed and split into spans by
 * DCinemaLayout.
 */
#include "formats/cinema/dcinema_interop.h"

#include <cmath>

#include "core/current_settings.h"
#include "formats/cinema/dcinema_cues.h"
#include "formats/cinema/dcinema_header.h"
#include "formats/cinema/dcinema_layout.h"
#include "util/printed_element.h"
#include "util/xml_content.h"
#include "util/xml_printer.h"
#include "util/xml_search.h"

namespace mivo {
namespace {

using namespace Utility;
using namespace XmlUtil;

// An integer copy of the tick, so that dividing milliseconds by it drops the remainder.
constexpr auto kTickMs = static_cast<int>(kDCinemaTickMs);

// Serves both ReadHeader and AppendHeader, and its order is the order of the elements in a written
// file.
constexpr DCinemaField kFields[] = {
    {"SubtitleID", &MIVOSettings::DCinemaSubtitleId},
    {"MovieTitle", &MIVOSettings::DCinemaContentTitle},
    {"ReelNumber", &MIVOSettings::DCinemaReelNumber},
    {"Language", &MIVOSettings::DCinemaLanguage},
};

// Reading

// After a "." the last field holds decimal seconds, else ticks.
TimeCode ReadTickTimeCode(ClockTime fields, TextView lastField) {
  // `lastField` still has its separator, which is what tells the two forms apart. ":125" is 125
  // ticks, or 500 ms.
  const double ms = lastField.starts_with(u'.') ? wideToDouble(lastField, 3)
                                                : static_cast<double>(fields.Fraction) * kTickMs;
  // The cap keeps the fraction within its second: ":250" would be 1000 ms and is held at 999.
  fields.Fraction = std::min(SaturatingCast<std::int32_t>(ms), 999);
  return fields.ToTimeCode();
}

// A fade is a number of ticks, or a time code like the cue's.
TimeCode ReadFadeTime(TextView text, double /*rate*/) {
  // "20" gives 80 ms, the same as "00:00:00:20" does below. An empty text would pass this test
  // too, but ReadDCinemaFades skips those.
  if (std::ranges::all_of(text, IsDigit)) return {wideToDouble(text) * kTickMs};
  const std::vector<TextView> fields = SplitAtAny(text, u":.,");
  if (fields.size() < 4) return {};
  const ClockTime clock = {wideToLongLong(fields[0]), wideToLongLong(fields[1]),
                           wideToLongLong(fields[2]), wideToLongLong(fields[3])};
  // The fields are views into `text`, and a fourth one has a separator before it, so stepping back
  // one unit stays inside the text and brings that separator along.
  return ReadTickTimeCode(clock, TextView(fields[3].data() - 1, fields[3].size() + 1));
}

void ReadHeader(const XmlElement* root, MIVOSettings& settings) {
  for (const auto& [name, setting] : kFields) {
    if (const XmlElement* field = FindFirstElement(root, name)) {
      // An element that is present but empty clears its setting, unlike an empty attribute, which
      // leaves the setting as it was.
      settings.*setting = CollectText(field);
    }
  }
  ReadDCinemaAttribute(FindFirstElement(root, "LoadFont"), "URI", settings.DCinemaLoadFontUri);
  const XmlElement* font = FindFirstElement(root, "Font");
  ReadDCinemaAttribute(font, "Id", settings.DCinemaFontId);
  // A size of zero keeps the one that is already set.
  if (const int size = wideToInt(AttributeText(font, "Size"))) settings.DCinemaFontSize = size;
  ReadDCinemaFontStyle(font, settings);
}

// Writing

WideString FormatTickTimeCode(TimeCode time) {
  ClockTime clock = ClockTime::Of(time);
  // The fraction goes from milliseconds to whole ticks: 500 becomes 125, and 999 becomes 249, the
  // highest that can occur.
  clock.Fraction /= kTickMs;
  return clock.Format(u':', 3);
}

// Gives the Font element that the cues go into.
XmlElement* AppendHeader(XmlElement* root, const MIVOSettings& settings, TextView fontId) {
  root->SetAttribute("Version", "1.0");
  for (const auto& [name, setting] : kFields) SetText(AppendElement(root, name), settings.*setting);

  XmlElement* loadFont = AppendElement(root, "LoadFont");
  SetAttribute(loadFont, "URI", settings.DCinemaLoadFontUri);
  // The same id goes on LoadFont and on the Font element below, which ties the cues' font to the
  // loaded one.
  SetAttribute(loadFont, "Id", fontId);

  XmlElement* font = AppendElement(root, "Font");
  SetAttribute(font, "Id", fontId);
  WriteDCinemaFontStyle(font, settings);
  font->SetAttribute("Italic", "no");
  font->SetAttribute("Underlined", "no");
  font->SetAttribute("Script", "normal");
  font->SetAttribute("Size", settings.DCinemaFontSize);
  return font;
}

// The AARRGGBB that interop files state, of a font tag's "#RGB", "#RRGGBB", "#AARRGGBB" or
// colour name. Empty for a colour that has no such form, which then leaves the header's in force.
WideString ColorText(TextView color) {
  const TextView digits = TrimLeftCopy(TrimBothCopy(color), u'#');
  // Equal sizes mean that nothing was trimmed, so there was no "#" and the text is tried as a
  // colour name. Text with a unit that is no hexadecimal digit goes the same way.
  if (digits.size() == color.size() || !std::ranges::all_of(digits, IsHexDigit)) {
    const WideString named = Color::FromName(TrimBothCopy(color)).ToHashArgb();
    return named.empty() ? named : named.substr(1);
  }
  switch (digits.size()) {
    case 3:
      // Each digit is doubled, so "#1af" becomes "FF11AAFF".
      return wStrToUpper(Concat(u"FF", WideString(2, digits[0]), WideString(2, digits[1]),
                                WideString(2, digits[2])));
    case 6:
      return wStrToUpper(Concat(u"FF", digits));
    // Eight digits already begin with an alpha, which is kept.
    case 8:
      return wStrToUpper(digits);
    default:
      return {};
  }
}

bool IsStyled(const DCinemaSpan& span) { return span.Italic || !span.FontColor.empty(); }

void AppendFont(PrintedElement& line, const DCinemaSpan& span, TextView effect) {
  line.Open("Font");
  // ColorText may give nothing for a colour it cannot express. The Font element is still written
  // then, without a Color attribute.
  const WideString color = span.FontColor.empty() ? WideString() : ColorText(span.FontColor);
  const auto setColor = [&] {
    if (!color.empty()) line.AddAttribute("Color", color);
  };
  // The style that ends the span is named first.
  const bool italicFirst = span.Italic && span.EndsAtItalicTag;
  if (!italicFirst) setColor();
  if (span.Italic) line.AddAttribute("Italic", "yes");
  line.AddAttribute("Effect", effect);
  if (italicFirst) setColor();
  line.AddText(span.Text);
  line.Close();
}

// Where plain text meets a Font element, a run of blanks becomes one.
WideString TidyBlanks(TextView text, bool afterFont, bool beforeFont) {
  while (afterFont && text.starts_with(u"  ")) text.remove_prefix(1);
  // The blanks at the end are cut and one is put back, but only if there were some: "and   "
  // becomes "and ", while "and" stays as it is. Text of blanks alone still leaves one, so the
  // words in the Font elements around it stay apart.
  const TextView words = beforeFont ? TrimRightCopy(text) : text;
  return words.size() == text.size() ? WideString(text) : Concat(words, u' ');
}

// A projector shows every blank of a Text element, so none goes around the spans. None goes
// between two spans either, which may be halves of one word.
void AppendSpans(PrintedElement& line, const std::vector<DCinemaSpan>& spans, TextView effect) {
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (IsStyled(spans[i])) {
      AppendFont(line, spans[i], effect);
    } else {
      // Blanks are tidied only on a side that touches a styled span, so the outer ends of a line
      // keep theirs.
      line.AddText(TidyBlanks(spans[i].Text, i > 0 && IsStyled(spans[i - 1]),
                              i + 1 < spans.size() && IsStyled(spans[i + 1])));
    }
  }
}

void AppendLines(XmlElement* spot, TextView cueText, const MIVOSettings& settings) {
  const DCinemaLayout layout(cueText, settings, DCinemaLayout::FontTags::Kept);
  const double z = settings.DCinemaZPosition;
  for (const auto& [vPosition, spans] : layout.Lines) {
    PrintedElement line("Text");
    line.AddAttribute("VPosition", std::to_string(vPosition));
    // A position of zero is left out. A whole number is written without decimals, and any other
    // with two.
    if (z != 0) line.AddAttribute("ZPosition", doubleToWStr(z, z == std::trunc(z) ? 0 : 2));
    line.AddAttribute("VAlign", layout.VAlign);
    line.AddAttribute("HAlign", layout.HAlign);
    line.AddAttribute("Direction", "horizontal");
    AppendSpans(line, spans, settings.DCinemaEffect);
    std::move(line).AppendTo(spot);
  }
}

}  // namespace

bool DCSubtitle::Detect(const InputFile& input) {
  // The text search comes first, so input without the root's name is turned down before its XML is
  // asked for. A file with a header but no Subtitle element is not accepted.
  return input.LooksLikeXml() && input.Contains("<DCSubtitle") &&
         FindFirstElement(input.XmlRoot(), "Subtitle") != nullptr;
}

void DCSubtitle::Parse(Subtitle& subtitle, const InputFile& input) {
  // Must come before ReadHeader, so that whatever the file leaves out has an interop default and
  // not a value from an earlier file.
  InitializeDCinameSettings(DCinemaFlavor::Interop);
  const XmlElement* root = input.XmlRoot();
  ReadHeader(root, CurrentSettings());
  const std::vector<const XmlElement*> spots = NestedCueElements(root, "Subtitle");
  if (!spots.empty()) ReadDCinemaFades(spots[0], CurrentSettings(), ReadFadeTime, 0);
  // The dialect leaves ReadsColors at false, so the colours of Font elements inside cues are not
  // taken over.
  ParseErrorCount =
      ReadDCinemaCues(subtitle, spots, {"VPosition", "VAlign", "HAlign", u"\n", ReadTickTimeCode});
}

WideString DCSubtitle::Write(const Subtitle& subtitle, TextView title) {
  const WideString fontId = DCinemaFontId(CurrentSettings());  // outlasts a reset
  MIVOSettings& settings = DCinemaSettingsForWriting(title);
  CompleteDCinemaHeader(settings, DCinemaFlavor::Interop);
  XmlDocument document;
  XmlElement* list = AppendHeader(AppendElement(&document, "DCSubtitle"), settings, fontId);

  std::int64_t spotNumber = 0;
  for (const Paragraph& cue : subtitle.Paragraphs) {
    // Skipped before the counter goes up, so spot numbers run from 1 without gaps.
    if (cue.Text.empty()) continue;
    XmlElement* spot = AppendElement(list, "Subtitle");
    SetAttribute(spot, "SpotNumber", intToWStr(++spotNumber));
    // The settings hold a single pair of fades, so every cue gets the same ones.
    SetAttribute(spot, "FadeUpTime", intToWStr(settings.DCinemaFadeUpTime));
    SetAttribute(spot, "FadeDownTime", intToWStr(settings.DCinemaFadeDownTime));
    SetAttribute(spot, "TimeIn", FormatTickTimeCode(cue.StartTime));
    SetAttribute(spot, "TimeOut", FormatTickTimeCode(cue.EndTime));
    AppendLines(spot, cue.Text, settings);
  }
  return DocumentToUtf8Text(document);
}

}  // namespace mivo
