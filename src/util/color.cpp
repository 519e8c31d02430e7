#include "util/color.h"

#include "platform/numbers.h"
#include "util/text.h"

namespace mivo {
namespace {

using Utility::EqualsNoCase;

struct NamedColor {
  Color Value;
  TextView Name;
  TextView Hex;
  TextView Rgba;
  TextView Rgb;
};

constexpr NamedColor kNamedColors[] = {
    {Color::Black, u"Black", u"FF000000", u"rgba(0,0,0,255)", u"rgb(0,0,0)"},
    {Color::Blue, u"Blue", u"FF0000FF", u"rgba(0,0,255,255)", u"rgb(0,0,255)"},
    {Color::Cyan, u"Cyan", u"FF00FFFF", u"rgba(0,255,255,255)", u"rgb(0,255,255)"},
    {Color::Green, u"Green", u"FF008000", u"rgba(0,128,0,255)", u"rgb(0,128,0)"},
    {Color::Red, u"Red", u"FFFF0000", u"rgba(255,0,0,255)", u"rgb(255,0,0)"},
    {Color::Magenta, u"Magenta", u"FFFF00FF", u"rgba(255,0,255,255)", u"rgb(255,0,255)"},
    {Color::Yellow, u"Yellow", u"FFFFFF00", u"rgba(255,255,0,255)", u"rgb(255,255,0)"},
    {Color::White, u"White", u"FFFFFFFF", u"rgba(255,255,255,255)", u"rgb(255,255,255)"},
    // The forms without alpha mean White, which is found first.
    {Color::Transparent, u"Transparent", u"0FFFFFFF", u"rgba(255,255,255,15)", u"rgb(255,255,255)"},
};

constexpr NamedColor kUnnamed = {Color::Empty, {}, {}, {}, {}};

const NamedColor& FindNamed(auto matches) {
  const auto* found = std::ranges::find_if(kNamedColors, matches);
  return found == std::end(kNamedColors) ? kUnnamed : *found;
}

const NamedColor& RowOf(Color color) {
  return FindNamed([color](const NamedColor& row) { return row.Value == color; });
}

WideString HexText(TextView prefix, std::initializer_list<std::uint8_t> channels) {
  WideString text(prefix);
  for (const std::uint8_t channel : channels) AppendHex(text, channel, 2);
  return text;
}

}  // namespace

Color Color::FromHexText(TextView text) {
  if (text.size() < 2) return Empty;
  if (HexDigitValue(text[1]) < 0) return {.Valid = false};
  return FromArgb(wideHexToUInt(text.substr(1)));
}

Color Color::FromSsaText(TextView text, Color fallback) {
  constexpr std::size_t kDigits = 6;
  const TextView field = Utility::TrimBothCopy(Utility::TrimBothCopy(text), u'&');
  if (field.starts_with(u'h') && (field.size() <= 1 + kDigits || field.size() == 3 + kDigits)) {
    const WideString padded = WideString(kDigits, u'0').append(field.substr(1));
    const TextView bgr = TextView(padded).substr(padded.size() - kDigits);
    return FromHexText(Utility::Concat(u'#', bgr.substr(4), bgr.substr(2, 2), bgr.substr(0, 2)));
  }
  if (!std::ranges::all_of(text, IsDigit)) return fallback;
  return FromPacked(static_cast<std::uint32_t>(wideToLongLong(text)) << 8 | 0xFF);
}

Color Color::FromName(TextView text) {
  return FindNamed([text](const NamedColor& row) { return EqualsNoCase(text, row.Name); }).Value;
}

Color Color::FromHexName(TextView text) {
  if (text.starts_with(u'#')) text.remove_prefix(1);
  text = Utility::TrimBothCopy(text);
  const NamedColor& named = FindNamed([text](const NamedColor& row) {
    return EqualsNoCase(text, row.Hex) || EqualsNoCase(text, row.Hex.substr(2));
  });
  return named.Value == Empty ? FromName(text) : named.Value;
}

Color Color::FromCssText(TextView text) {
  text = Utility::TrimBothCopy(text);
  if (text.starts_with(u'#')) return FromHexName(text);
  const NamedColor& named = FindNamed([text](const NamedColor& row) {
    return EqualsNoCase(text, row.Rgba) || EqualsNoCase(text, row.Rgb);
  });
  return named.Value == Empty ? FromName(text) : named.Value;
}

WideString Color::ToSsaText() const { return HexText(u"&H00", {B, G, R}); }

WideString Color::ToHashRgb() const { return HexText(u"#", {R, G, B}); }

WideString Color::ToHashArgb() const {
  return ToName().empty() ? WideString() : HexText(u"#", {A, R, G, B});
}

TextView Color::ToName() const { return RowOf(*this).Name; }

}  // namespace mivo
