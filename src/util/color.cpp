/*
 * Reads colours from TTML, SSA, CSS, hexadecimal and named text, and writes them back as text. One
 * constant table links names, hex forms and CSS functions to colours and serves lookups in both
 * directions; a second one holds the names for TTML alone. Table lookups that find nothing give
 * Color::Empty, on which the hex and CSS readers fall back to a search by name. The SSA reader
 * instead takes a fallback from its caller.
 */
#include "util/color.h"

#include <optional>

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

// Stands for "no match", so FindNamed can return a reference in every case. Its Empty value and
// empty name are what callers test for.
constexpr NamedColor kUnnamed = {Color::Empty, {}, {}, {}, {}};

// The first matching row wins, so the order of the table matters. The result refers to constant
// data and stays valid.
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

struct TtmlColorName {
  TextView Name;
  std::uint32_t Argb;
};

// The named colours of TTML 1.0.
constexpr TtmlColorName kTtmlColorNames[] = {
    {u"transparent", 0x0FFFFFFF}, {u"black", 0xFF000000},  {u"silver", 0xFFC0C0C0},
    {u"gray", 0xFF808080},        {u"white", 0xFFFFFFFF},  {u"maroon", 0xFF800000},
    {u"red", 0xFFFF0000},         {u"purple", 0xFF800080}, {u"fuchsia", 0xFFFF00FF},
    {u"magenta", 0xFFFF00FF},     {u"green", 0xFF008000},  {u"lime", 0xFF00FF00},
    {u"olive", 0xFF808000},       {u"yellow", 0xFFFFFF00}, {u"navy", 0xFF000080},
    {u"blue", 0xFF0000FF},        {u"teal", 0xFF008080},   {u"aqua", 0xFF00FFFF},
    {u"cyan", 0xFF00FFFF}};

// The channels of "(r,g,b)" or "(r,g,b,a)", each 0 to 255.
std::optional<Color> ReadChannels(TextView list, std::size_t count) {
  if (!list.starts_with(u'(') || !list.ends_with(u')')) return std::nullopt;
  // Text that passes both tests has at least two units, so the subtraction cannot wrap.
  const auto pieces = Utility::SplitAt(list.substr(1, list.size() - 2), u',');
  if (pieces.size() != count) return std::nullopt;
  std::uint8_t channels[4] = {0, 0, 0, 0xFF};
  for (std::size_t i = 0; i < count; ++i) {
    const TextView piece = Utility::TrimBothCopy(pieces[i]);
    // The digit test also refuses signs, which wideToLongLong would accept. Blanks around a number
    // are already trimmed.
    if (piece.empty() || piece.size() > 3 || !std::ranges::all_of(piece, IsDigit)) {
      return std::nullopt;
    }
    const std::int64_t value = wideToLongLong(piece);
    if (value > 0xFF) return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(value);
  }
  // The list has alpha last, while Color takes it first. With three channels, alpha keeps its
  // initial 0xFF.
  return Color{channels[3], channels[0], channels[1], channels[2]};
}

}  // namespace

Color Color::FromTtmlText(TextView text) {
  text = Utility::TrimBothCopy(text);
  if (text.starts_with(u'#')) {
    const TextView digits = text.substr(1);
    if ((digits.size() != 6 && digits.size() != 8) || !std::ranges::all_of(digits, IsHexDigit)) {
      return Empty;
    }
    const auto rgba = static_cast<std::uint32_t>(wideHexToUInt(digits));
    // Eight digits are in the order RRGGBBAA, so alpha is rotated to the top: "#11223380" becomes
    // 0x80112233.
    return digits.size() == 6 ? FromArgb(0xFF000000 | rgba) : FromArgb(rgba >> 8 | rgba << 24);
  }
  // Must come before the "rgb" test, which this text would pass too, leaving "a(" for ReadChannels
  // to refuse.
  if (Utility::StartsWithText(text, u"rgba", Utility::Case::Ignored)) {
    return ReadChannels(text.substr(4), 4).value_or(Empty);
  }
  if (Utility::StartsWithText(text, u"rgb", Utility::Case::Ignored)) {
    return ReadChannels(text.substr(3), 3).value_or(Empty);
  }
  const auto* row = std::ranges::find_if(
      kTtmlColorNames, [text](const TtmlColorName& name) { return EqualsNoCase(text, name.Name); });
  return row == std::end(kTtmlColorNames) ? Empty : FromArgb(row->Argb);
}

Color Color::FromHexText(TextView text) {
  if (text.size() < 2) return Empty;
  // The first unit is skipped whatever it is, and the number must start right after it. Six digits
  // leave the top byte of the ARGB value at 0.
  if (HexDigitValue(text[1]) < 0) return {.Valid = false};
  return FromArgb(wideHexToUInt(text.substr(1)));
}

Color Color::FromSsaText(TextView text, Color fallback) {
  constexpr std::size_t kDigits = 6;
  const TextView field = Utility::TrimBothCopy(Utility::TrimBothCopy(text), u'&');
  // Accepts up to six digits, or exactly eight, of which the first two are dropped below.
  if (field.starts_with(u'h') && (field.size() <= 1 + kDigits || field.size() == 3 + kDigits)) {
    // Six zeros in front allow for short values: "h80ff" is padded to "00000080ff", its last six
    // digits "0080ff" are blue, green and red, and the result is "#ff8000".
    const WideString padded = WideString(kDigits, u'0').append(field.substr(1));
    const TextView bgr = TextView(padded).substr(padded.size() - kDigits);
    return FromHexText(Utility::Concat(u'#', bgr.substr(4), bgr.substr(2, 2), bgr.substr(0, 2)));
  }
  // Tests the untrimmed text, so a blank or a sign leads to the fallback.
  if (!std::ranges::all_of(text, IsDigit)) return fallback;
  return FromPacked(static_cast<std::uint32_t>(wideToLongLong(text)) << 8 | 0xFF);
}

Color Color::FromName(TextView text) {
  return FindNamed([text](const NamedColor& row) { return EqualsNoCase(text, row.Name); }).Value;
}

Color Color::FromHexName(TextView text) {
  if (text.starts_with(u'#')) text.remove_prefix(1);
  text = Utility::TrimBothCopy(text);
  // Compares with the table and does not parse: "#123456" matches no row and gives Empty. Without
  // its alpha digits, "FFFFFF" finds White.
  const NamedColor& named = FindNamed([text](const NamedColor& row) {
    return EqualsNoCase(text, row.Hex) || EqualsNoCase(text, row.Hex.substr(2));
  });
  return named.Value == Empty ? FromName(text) : named.Value;
}

Color Color::FromCssText(TextView text) {
  text = Utility::TrimBothCopy(text);
  if (text.starts_with(u'#')) return FromHexName(text);
  // The function forms must match whole, so "rgb(0, 0, 255)" with its blanks is not found.
  const NamedColor& named = FindNamed([text](const NamedColor& row) {
    return EqualsNoCase(text, row.Rgba) || EqualsNoCase(text, row.Rgb);
  });
  return named.Value == Empty ? FromName(text) : named.Value;
}

// SSA puts blue first, so red is "&H000000FF". The colour's own alpha is not written.
WideString Color::ToSsaText() const { return HexText(u"&H00", {B, G, R}); }

WideString Color::ToHashRgb() const { return HexText(u"#", {R, G, B}); }

WideString Color::ToHashArgb() const {
  // A colour outside the table gives empty text, not its digits.
  return ToName().empty() ? WideString() : HexText(u"#", {A, R, G, B});
}

TextView Color::ToName() const { return RowOf(*this).Name; }

}  // namespace mivo
