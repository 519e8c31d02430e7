/*
 * Reads styles from a Sub Station Alpha header and builds the default style from the current
 * settings. FindInHeader and AllInHeader both hand their names to a StyleSearch, which goes
 * through the lines once, reads each style line into one working style by the column positions,
 * and copies that to the requests waiting for its name. The working style is not reset between
 * lines, which is how a style takes over what its line leaves out. A request that gets no answer
 * keeps the defaults under its own name, with FoundInHeader false.
 */
#include "formats/text/ssa_style.h"

#include <array>
#include <unordered_map>

#include "core/current_settings.h"
#include "formats/text/ssa_columns.h"
#include "platform/numbers.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

constexpr TextView kStylePrefix = u"style:";

template <WideString SsaStyle::*Member>
void SetLowerCase(SsaStyle& style, TextView field) {
  style.*Member = wStrToLower(field);
}

template <std::int32_t SsaStyle::*Member>
void SetNumber(SsaStyle& style, TextView field) {
  // A field with anything but digits, such as "-5" or "12.5", changes nothing, so the value of the
  // line before stays.
  if (std::ranges::all_of(field, IsDigit)) style.*Member = wideToInt(field);
}

template <Color SsaStyle::*Member, const Color& Fallback>
void SetColor(SsaStyle& style, TextView field) {
  style.*Member = Color::FromSsaText(wStrToLower(field), Fallback);
}

// The format's own "true" is -1, but many scripts say 1.
template <bool SsaStyle::*Member>
void SetFlag(SsaStyle& style, TextView field) {
  style.*Member = field == u"-1" || field == u"1";
}

struct StyleColumn {
  TextView Name;
  void (*Set)(SsaStyle& style, TextView field);
  // No field index equals kNotFound, so a column without a position never gets a field.
  std::size_t Position = kNotFound;
};

// Where two columns have one position, the earlier row gets the field.
constexpr auto kStyleColumns = std::to_array<StyleColumn>({
    {u"name", [](SsaStyle& style, TextView field) { style.Name = field; }},
    {u"fontname", SetLowerCase<&SsaStyle::FontName>},
    {u"fontsize", SetNumber<&SsaStyle::FontSize>},
    {u"primarycolour", SetColor<&SsaStyle::PrimaryColor, Color::White>},
    {u"secondarycolour", SetColor<&SsaStyle::SecondaryColor, Color::Yellow>},
    {u"tertiarycolour", SetColor<&SsaStyle::TertiaryColor, Color::Yellow>},
    {u"outlinecolour", SetColor<&SsaStyle::OutlineColor, Color::Black>},
    {u"backcolour", SetColor<&SsaStyle::BackColor, Color::Black>},
    {u"bold", SetFlag<&SsaStyle::Bold>},
    {u"italic", SetFlag<&SsaStyle::Italic>},
    {u"underline", SetFlag<&SsaStyle::Underline>},
    {u"outline", SetNumber<&SsaStyle::Outline>},
    {u"shadow", SetNumber<&SsaStyle::Shadow>},
    {u"alignment", SetLowerCase<&SsaStyle::Alignment>},
    {u"marginl", SetNumber<&SsaStyle::MarginL>},
    {u"marginr", SetNumber<&SsaStyle::MarginR>},
    {u"marginv", SetNumber<&SsaStyle::MarginV>},
    {u"borderstyle", SetLowerCase<&SsaStyle::BorderStyle>},
});

// Spaces may stand anywhere in the prefix.
bool IsStyleLine(TextView line) {
  line = TrimLeftCopy(line);
  for (const char16_t unit : kStylePrefix) {
    // Blanks go before each unit of the prefix, so "S tyle :" passes as well.
    line = TrimLeftCopy(line, u' ');
    if (line.empty() || ToLower(line.front()) != unit) return false;
    line.remove_prefix(1);
  }
  return true;
}

// Looks for any number of styles in one pass over a header.
class StyleSearch {
 public:
  // The keys of wanted_ are views of the names, so the caller's strings must outlive Run. A
  // repeated name has one entry with several places, and an empty name has none and keeps the
  // defaults. For a header of 1000 units the allowance is 65536 + 16000 = 81536.
  StyleSearch(std::span<const WideString> names, TextView header)
      : header_(header), found_(names.size()), allowance_(kBaseAllowance + 16 * header.size()) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      found_[i].Name = names[i];
      if (!names[i].empty()) wanted_[names[i]].push_back(i);
    }
  }

  std::vector<SsaStyle> Run() && {
    for (const TextView line : SplitLines(header_)) {
      if (wanted_.empty()) break;
      if (!ReadSsaFormatLine<StyleColumn>(line, columns_) && IsStyleLine(line)) HandleStyle(line);
    }
    return std::move(found_);
  }

 private:
  static constexpr std::size_t kBaseAllowance = 1 << 16;

  void HandleStyle(TextView line) {
    if (ReadFields(line)) {
      anyNamed_ = true;
      // Taking the entry out makes the first style of a name win, and lets Run stop once no name
      // is left.
      if (const auto entry = wanted_.extract(working_.Name)) Answer(entry.mapped());
    } else if (!anyNamed_) {
      // A first style without a name serves for every name.
      for (const auto& [name, requests] : wanted_) Answer(requests);
      wanted_.clear();
    }
  }

  // Gives whether the line states a name.
  bool ReadFields(TextView line) {
    // A line this short leaves the working style as it was, its SourceLine included.
    if (line.size() < kShortestSsaLine) return false;
    working_.SourceLine = line;
    const std::vector<TextView> fields = SplitAt(line.substr(kStylePrefix.size()), u',');
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const auto* column = std::ranges::find(columns_, i, &StyleColumn::Position);
      if (column != columns_.end()) column->Set(working_, TrimBothCopy(fields[i]));
    }
    // The name must stay the first row of kStyleColumns, as front() stands for it here. With the
    // name at position 0 any split line states one, even an empty one; at kNotFound none does.
    return columns_.front().Position < fields.size();
  }

  // Thousands of short lines can each take over one huge field, which would fill gigabytes. Once
  // the copies far outgrow the header, further styles keep their defaults.
  void Answer(const std::vector<std::size_t>& requests) {
    const std::size_t size = working_.Name.size() + working_.FontName.size() +
                             working_.Alignment.size() + working_.BorderStyle.size() +
                             working_.SourceLine.size();
    for (const std::size_t request : requests) {
      // With 81536 units left and a size of 30000, two requests are served and the third is not,
      // as only 21536 remain. A smaller style may still fit later.
      if (size > allowance_) return;
      allowance_ -= size;
      SsaStyle& style = found_[request];
      // The request keeps its own name, since a first style without a name answers requests for
      // many different ones.
      WideString name = std::move(style.Name);
      style = working_;
      style.Name = std::move(name);
      style.FoundInHeader = true;
    }
  }

  TextView header_;
  std::vector<SsaStyle> found_;
  std::unordered_map<TextView, std::vector<std::size_t>> wanted_;  // places in found_, by name
  std::array<StyleColumn, kStyleColumns.size()> columns_ = kStyleColumns;
  SsaStyle working_;
  bool anyNamed_ = false;
  std::size_t allowance_;  // the units of text that may still be copied
};

}  // namespace

// These are the members without an initializer in the struct, so a new one of that kind has to be
// set here too. A font size outside 32 bits is clamped instead of wrapping.
SsaStyle::SsaStyle()
    : FontName(CurrentSettings().FontName),
      FontSize(SaturatingCast<std::int32_t>(CurrentSettings().FontSize)),
      PrimaryColor(Color::FromArgb(CurrentSettings().FontColor)),
      Shadow(CurrentSettings().Shadow),
      Outline(CurrentSettings().Outline),
      BorderStyle(CurrentSettings().OpaqueBox ? u"3" : u"1") {}

// The values stand in a fixed column order that no format line here states. After the border style
// come outline, shadow and alignment, so an outline of 2 and a shadow of 1 end the line as
// "2,1,2,10,10,10,1".
WideString SsaStyle::DefaultStyleLine() {
  const SsaStyle style;
  return Concat(u"Style: Default,", style.FontName, u',', intToWStr(style.FontSize), u',',
                style.PrimaryColor.ToSsaText(),
                u",&H0300FFFF,&H00000000,&H02000000,0,0,0,0,100,100,0,0,", style.BorderStyle, u',',
                intToWStr(style.Outline), u',', intToWStr(style.Shadow), u",2,10,10,10,1");
}

std::vector<WideString> SsaStyle::StyleNamesInHeader(TextView header) {
  // The default line is not empty, so this calls itself only once.
  if (header.empty()) return StyleNamesInHeader(DefaultStyleLine());
  std::vector<WideString> names;
  for (const TextView line : SplitLines(header)) {
    if (!StartsWithText(line, kStylePrefix, Case::Ignored)) continue;
    const TextView fields = line.substr(kStylePrefix.size());
    // The first field counts as the name, whatever the format line says, and a line without a
    // comma gives none.
    const std::size_t comma = Find(fields, u',');
    if (comma != kNotFound) names.emplace_back(TrimBothCopy(fields.substr(0, comma)));
  }
  return names;
}

SsaStyle SsaStyle::FindInHeader(TextView name, TextView header) {
  const WideString names[] = {WideString(name)};
  return StyleSearch(names, header).Run().front();
}

// The result has one style for each name, in the same order, and repeats all get the first style
// of that name. An empty header gives a single "Default" with the values of the settings.
std::vector<SsaStyle> SsaStyle::AllInHeader(TextView header) {
  const std::vector<WideString> names = StyleNamesInHeader(header);
  return StyleSearch(names, header).Run();
}

}  // namespace mivo
