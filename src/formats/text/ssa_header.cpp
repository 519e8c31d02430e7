/*
 * Builds the header of a Sub Station Alpha v4 file, from its opening section to the column line of
 * the events. The styles come from a stock style, from a V4+ header or from the head of a TTML
 * document. Each source is turned into Style lines by StyleLine, and HeaderWith sets them between
 * the fixed parts. When a source yields no style, the default header is used, so there is always
 * at least one Style line.
 */
#include "formats/text/ssa_override_tags.h"
#include "formats/text/ssa_style.h"
#include "formats/text/sub_station_alpha.h"
#include "platform/unicode.h"
#include "util/text.h"
#include "util/xml_search.h"

namespace mivo {
namespace {

using namespace Utility;

// The fields from SecondaryColour to BorderStyle of a style that does not state its own.
constexpr TextView kStockColorsAndBorder = u"65535,65535,-2147483640,-1,0,1";

// The Format line names 18 columns, and every Style line must give its values in this order. A
// column added or moved here needs the same change in StyleLine and both of its callers.
WideString HeaderWith(TextView title, TextView styleLines) {
  return Concat(u"[Script Info]\r\n; This is a Sub Station Alpha v4 script.\r\nTitle: ", title,
                u"\r\nScriptType: v4.00\r\nCollisions: Normal\r\nPlayDepth: 0\r\n\r\n"
                u"[V4 Styles]\r\n"
                u"Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
                u"TertiaryColour, BackColour, Bold, Italic, BorderStyle, Outline, Shadow, "
                u"Alignment, MarginL, MarginR, MarginV, AlphaLevel, Encoding\r\n",
                styleLines, u"\r\n\r\n[Events]\r\n", SubStationAlpha::kEventsFormatLine);
}

void AppendField(WideString& line, TextView text) { Append(line, u',', text); }

void AppendField(WideString& line, std::int32_t number) { AppendInt(line += u',', number); }

void AppendField(WideString& line, Color color) {
  // Blue is the high byte and red the low one: red 255, green 128, blue 0 gives 128 * 256 + 255 =
  // 33023.
  AppendField(line, color.B << 16 | color.G << 8 | color.R);
}

// AlphaLevel and Encoding end every line.
WideString StyleLine(TextView name, const auto&... fields) {
  // The AppendField overloads must stay above this template, as those for plain numbers are found
  // only if declared before it. The fold adds the fields from left to right, which keeps them in
  // column order.
  WideString line = Concat(u"Style: ", name);
  (AppendField(line, fields), ...);
  line += u",0,1";
  return line;
}

WideString StockStyleLine(const SsaStyle& style) {
  // Four fields from the style, six stock ones, outline and shadow, then alignment and three
  // margins make 16; StyleLine adds the last two.
  return StyleLine(style.Name, style.FontName, style.FontSize, style.PrimaryColor,
                   kStockColorsAndBorder, style.Outline, style.Shadow, u"2,10,10,10");
}

TextView Version4Alignment(TextView numberPad) {
  // All else is bottom centre.
  const auto* row = std::ranges::find(kSsaAlignments, numberPad, &SsaAlignment::NumberPad);
  // The table pairs number pad positions with version 4 values; a position it does not list ends
  // here as 2.
  return row == std::end(kSsaAlignments) ? u"2" : row->Version4;
}

WideString Attribute(const XmlElement& element, const char* name, const char* absent = "") {
  // The substitute is for a missing attribute only; one that is present but empty gives empty
  // text.
  const char* value = element.Attribute(name);
  return FromUtf8(value == nullptr ? absent : value);
}

// A comma or a line break would end the field. Of a list of fonts, this leaves the first.
WideString AsOneField(const WideString& text) {
  // "Arial, Helvetica" becomes "Arial". Without a separator the search gives npos, and the whole
  // text stays.
  return text.substr(0, text.find_first_of(u",\r\n"));
}

Color ReadTtmlColor(TextView text) {
  const Color color = Color::FromTtmlText(text);
  return color == Color::Empty ? Color::White : color;
}

std::int32_t ReadTtmlFontSize(WideString text) {
  constexpr std::int32_t kUsualSize = 20;
  ReplaceAllInPlace(text, u"px", u"");
  ReplaceAllInPlace(text, u"em", u"");
  // Only whole numbers pass: "24px" gives 24, while "80%" and "1.5em" keep a sign or a point and
  // give 20.
  return std::ranges::all_of(text, IsDigit) ? wideToInt(text) : kUsualSize;
}

SsaStyle ReadTtmlStyle(const XmlElement& element) {
  SsaStyle style;
  style.Name = AsOneField(Attribute(element, "xml:id"));
  // With neither kind of id the name stays empty, and StylesFromTtmlHeader leaves the style out.
  if (style.Name.empty()) style.Name = AsOneField(Attribute(element, "id"));
  style.FontName = AsOneField(Attribute(element, "tts:fontFamily", "Arial"));
  style.FontSize = ReadTtmlFontSize(Attribute(element, "tts:fontSize", "20"));
  style.PrimaryColor = ReadTtmlColor(Attribute(element, "tts:color"));
  // StockStyleLine prints the six fields set in this method and no others, so setting another one
  // here would not show in the header.
  style.Outline = 3;
  style.Shadow = 0;
  return style;
}

}  // namespace

WideString SubStationAlpha::DefaultHeader(TextView title) {
  SsaStyle style;
  style.Name = u"Default";
  return HeaderWith(title, StockStyleLine(style));
}

WideString SubStationAlpha::StylesFromV4PlusHeader(TextView header, TextView title) {
  WideString lines;
  for (const SsaStyle& style : SsaStyle::AllInHeader(header)) {
    // The outline color goes into the TertiaryColour column, and the alignment is translated, as
    // version 4 numbers it differently.
    lines +=
        StyleLine(style.Name, style.FontName, style.FontSize, style.PrimaryColor,
                  style.SecondaryColor, style.OutlineColor, style.BackColor, style.Bold ? 1 : 0,
                  style.Italic ? 1 : 0, style.BorderStyle, style.Outline, style.Shadow,
                  Version4Alignment(style.Alignment), style.MarginL, style.MarginR, style.MarginV);
    lines += u'\n';
  }
  return lines.empty() ? DefaultHeader(title) : HeaderWith(title, lines);
}

WideString SubStationAlpha::StylesFromTtmlHeader(TextView header, TextView title) {
  const auto document = XmlUtil::ParseDocument(krStr_wchar_to_UTF8(header));
  // A header that cannot be parsed gives a null root, which passes through both searches and ends
  // in the default header. The document must live until the loop is done, as the elements belong
  // to it.
  const XmlElement* root = document == nullptr ? nullptr : document->RootElement();
  const XmlElement* head = XmlUtil::FindFirstElement(root, "head");
  WideString lines;
  for (const XmlElement* element : XmlUtil::FindDescendantElements(head, "style")) {
    const SsaStyle style = ReadTtmlStyle(*element);
    if (!style.Name.empty()) Append(lines, StockStyleLine(style), u'\n');
  }
  return lines.empty() ? DefaultHeader(title) : HeaderWith(title, lines);
}

}  // namespace mivo
