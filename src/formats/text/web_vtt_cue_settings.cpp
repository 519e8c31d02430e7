#include "formats/text/web_vtt_cue_settings.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "platform/numbers.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

// What is written for each row and each column, in the order of their enums.
constexpr TextView kRowSettings[] = {u"", u" line:50%,center", u" line:0"};
constexpr TextView kColumnSettings[] = {u" position:0% align:left", u"",
                                        u" position:100% align:right"};

struct Alignment {
  TextView Name;
  PositionTag::Column Column;
};

// "middle" is the name of earlier drafts for "center". Text is taken to run from left to right.
constexpr Alignment kAlignments[] = {
    {u"start", PositionTag::kLeft},    {u"left", PositionTag::kLeft},
    {u"center", PositionTag::kCenter}, {u"middle", PositionTag::kCenter},
    {u"end", PositionTag::kRight},     {u"right", PositionTag::kRight}};

constexpr double kFirstThird = 100.0 / 3;
constexpr double kLastThird = 200.0 / 3;

// "Parse a percentage string": digits, perhaps a fraction, and "%", from 0 to 100.
std::optional<double> ReadPercentage(TextView text) {
  if (!text.ends_with(u'%')) return std::nullopt;
  text.remove_suffix(1);
  if (text.empty() || !IsDigit(text.front()) || !IsDigit(text.back())) return std::nullopt;
  const TextView whole = text.substr(0, Find(text, u'.'));
  const TextView fraction = text.substr(std::min(whole.size() + 1, text.size()));
  if (!std::ranges::all_of(whole, IsDigit) || !std::ranges::all_of(fraction, IsDigit)) {
    return std::nullopt;
  }
  const double value = wideToDouble(text);
  return value <= 100 ? std::optional(value) : std::nullopt;
}

// A "-" and digits, counting lines from the top, or from the bottom when negative.
std::optional<bool> ReadLineNumberIsNegative(TextView text) {
  const bool negative = RemovePrefix(text, u"-");
  if (!IsAllDigits(text)) return std::nullopt;
  return negative;
}

template <typename Place>
Place ThirdOf(double percent, Place first, Place middle, Place last) {
  return percent < kFirstThird ? first : percent > kLastThird ? last : middle;
}

class SettingsReader {
 public:
  PositionTag Read(TextView settings) {
    for (const TextView setting : SplitAtAny(settings, u" \t", EmptyPieces::Drop)) {
      const std::size_t colon = Find(setting, u':');
      if (colon == 0 || colon == kNotFound || colon + 1 == setting.size()) continue;
      const TextView name = setting.substr(0, colon);
      const TextView value = setting.substr(colon + 1);
      if (name == u"line") ReadLine(BeforeComma(value));
      if (name == u"position") ReadPosition(BeforeComma(value));
      if (name == u"align") ReadAlign(value);
    }
    if (position_) place_.Horizontal = *position_;
    return place_;
  }

 private:
  // What follows a comma aligns the cue box, which does not move it by a third.
  static TextView BeforeComma(TextView value) { return value.substr(0, Find(value, u',')); }

  void ReadLine(TextView value) {
    if (const std::optional<double> percent = ReadPercentage(value)) {
      place_.Vertical =
          ThirdOf(*percent, PositionTag::kTop, PositionTag::kMiddle, PositionTag::kBottom);
    } else if (const std::optional<bool> fromBottom = ReadLineNumberIsNegative(value)) {
      place_.Vertical = *fromBottom ? PositionTag::kBottom : PositionTag::kTop;
    } else if (value == u"auto") {
      place_.Vertical = PositionTag::kBottom;
    }
  }

  void ReadPosition(TextView value) {
    if (const std::optional<double> percent = ReadPercentage(value)) {
      position_ = ThirdOf(*percent, PositionTag::kLeft, PositionTag::kCenter, PositionTag::kRight);
    } else if (value == u"auto") {
      position_.reset();
    }
  }

  void ReadAlign(TextView value) {
    const auto* alignment = std::ranges::find(kAlignments, value, &Alignment::Name);
    if (alignment != std::end(kAlignments)) place_.Horizontal = alignment->Column;
  }

  PositionTag place_;
  std::optional<PositionTag::Column> position_;  // a position outweighs the alignment
};

}  // namespace

WideString WebVttCueSettings(PositionTag place) {
  return Concat(kRowSettings[place.Vertical], kColumnSettings[place.Horizontal]);
}

PositionTag ReadWebVttCueSettings(TextView settings) { return SettingsReader().Read(settings); }

}  // namespace mivo
