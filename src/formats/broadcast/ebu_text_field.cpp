#include "formats/broadcast/ebu_text_field.h"

#include <optional>

#include "platform/numbers.h"
#include "util/italic_repair.h"
#include "util/line_breaks.h"
#include "util/markup.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

constexpr std::uint8_t kFirstMosaicColor = 0x10;
constexpr char16_t kStartBox = 0x0B;
constexpr char16_t kDoubleHeight = 0x0D;
constexpr TextView kEndBoxTwice = u"\x0A\x0A";
constexpr TextView kNewRow = u"\x8A";
constexpr TextView kFontTagStart = u"<font ";

// In the order of their codes.
constexpr Color kTeletextColors[] = {Color::Black, Color::Red,     Color::Green, Color::Yellow,
                                     Color::Blue,  Color::Magenta, Color::Cyan,  Color::White};

// Reading takes the first row that has a code.
constexpr Replacement kStyleCodes[] = {{u"<i>", u"\x80"},  {u"</i>", u"\x81"}, {u"<u>", u"\x82"},
                                       {u"</u>", u"\x83"}, {u"<I>", u"\x80"},  {u"</I>", u"\x81"},
                                       {u"<U>", u"\x82"},  {u"</U>", u"\x83"}};

constexpr bool IsControlCode(char16_t unit) {
  return unit < 0x20 || (unit >= 0x80 && unit < EbuCharacterTable::kFirstCode);
}

// A colour's number has a bit each for red, green and blue. What is no colour gives black.
char16_t TeletextColorCode(TextView text) {
  constexpr int kBright = 130;
  if (text.size() == 6 && std::ranges::all_of(text, IsHexDigit)) {
    const Color color = Color::FromArgb(wideHexToUInt(text));
    return (color.R >= kBright ? 1 : 0) | (color.G >= kBright ? 2 : 0) |
           (color.B >= kBright ? 4 : 0);
  }
  const auto* named = std::ranges::find(kTeletextColors, Color::FromName(text));
  return named == std::end(kTeletextColors) ? u'\0'
                                            : static_cast<char16_t>(named - kTeletextColors);
}

// Takes the row's first font tag out of it, and gives the colour that the tag states.
std::optional<char16_t> TakeFontColor(WideString& row) {
  constexpr TextView kAttribute = u" color=";
  const std::size_t open = Find(row, kFontTagStart);
  const std::size_t close = Find(row, u'>', open);
  if (close == kNotFound) return std::nullopt;
  std::optional<char16_t> color;
  const TextView tag = TextView(row).substr(open, close - open);
  if (const std::size_t at = Find(tag, kAttribute); at != kNotFound) {
    constexpr TextView kAroundValue = u"'\"#";
    TextView value = tag.substr(at + kAttribute.size());
    value = value.substr(0, Find(value, u'"', 1));
    value = value.substr(0, value.find_last_not_of(kAroundValue) + 1);
    value.remove_prefix(std::min(value.find_first_not_of(kAroundValue), value.size()));
    color = TeletextColorCode(value);
  }
  row.erase(open, close + 1 - open);
  return color;
}

// The colour of a cue's rows when no font tag colours them; none for white, which they have anyway.
std::optional<char16_t> RowColorOf(Color cueColor) {
  constexpr char16_t kWhite = 7;
  if (cueColor == Color::Empty) return std::nullopt;
  const auto* named = std::ranges::find(kTeletextColors, cueColor);
  const char16_t code = named != std::end(kTeletextColors)
                            ? static_cast<char16_t>(named - kTeletextColors)
                            : TeletextColorCode(TextView(cueColor.ToHashRgb()).substr(1));
  return code == kWhite ? std::nullopt : std::optional(code);
}

// A teletext row is twice as high as a line, so two new rows part the lines.
WideString BoxTeletextRows(TextView text, Color cueColor) {
  WideString rows;
  std::optional<char16_t> firstColor;
  if (!ContainsText(text, kFontTagStart)) firstColor = RowColorOf(cueColor);
  for (const TextView line : SplitLines(text)) {
    WideString row(line);
    const std::optional<char16_t> color = TakeFontColor(row);
    if (!firstColor) firstColor = color;
    if (firstColor) Append(rows, kDoubleHeight, color.value_or(*firstColor), kStartBox, kStartBox);
    Append(rows, row, CrLf);
  }
  rows = StripFormattingTags(rows);
  TrimRight(rows);
  ReplaceAllInPlace(rows, CrLf, Concat(kEndBoxTwice, kNewRow, kNewRow));
  Append(rows, kEndBoxTwice, kNewRow);
  return rows;
}

// Nothing in a cue may pass for a control code.
void DefuseControlUnits(WideString& text) {
  for (char16_t& unit : text) {
    if (IsControlCode(unit) && !IsLineBreak(unit)) unit = IsBlank(unit) ? u' ' : u'?';
  }
}

struct StyleCodes {
  char16_t On;
  char16_t Off;
};

constexpr StyleCodes kRowStyles[] = {{0x80, 0x81}, {0x82, 0x83}};  // italics, underlining

const StyleCodes* StyleSwitchedBy(char16_t code) {
  const auto* style = std::ranges::find_if(kRowStyles, [code](const StyleCodes& codes) {
    return code == codes.On || code == codes.Off;
  });
  return style == std::end(kRowStyles) ? nullptr : style;
}

// A style ends with its row, so a row closes what is still open and the next one opens it again.
void KeepStylesInRows(WideString& text) {
  if (!std::ranges::any_of(text, StyleSwitchedBy)) return;
  WideString rows;
  rows.reserve(text.size() + 2 * std::size(kRowStyles));
  WideString open;  // the On codes, in the order of opening
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char16_t unit = text[at];
    if (IsLineBreak(unit) && (at == 0 || !IsLineBreak(text[at - 1]))) {
      for (std::size_t i = open.size(); i-- > 0;) rows += StyleSwitchedBy(open[i])->Off;
    }
    rows += unit;
    if (IsLineBreak(unit) && (at + 1 == text.size() || !IsLineBreak(text[at + 1]))) rows += open;
    if (const StyleCodes* style = StyleSwitchedBy(unit)) {
      const std::size_t opened = open.find(style->On);
      if (unit == style->Off && opened != kNotFound) open.erase(opened, 1);
      if (unit == style->On && opened == kNotFound) open += unit;
    }
  }
  text = std::move(rows);
}

// Teletext shows each of its spacing attributes in a cell of its own, as a blank.
constexpr bool IsSpacingAttribute(char16_t unit) { return unit < 0x20; }

// Where the attributes stand between two characters of a row, they part them by a blank; a run of
// them at either end of a row, or beside a blank, adds nothing.
class BlankCells {
 public:
  void Hold(const WideString& text) {
    if (rowHasText_ && at_ == kNotFound) at_ = text.size();
  }

  // The characters from `start` on have just been added.
  void Follow(WideString& text, std::size_t start) {
    if (start == text.size()) return;
    if (at_ != kNotFound && text[start] != u' ' && text[at_ - 1] != u' ') text.insert(at_, 1, u' ');
    at_ = kNotFound;
    rowHasText_ = true;
  }

  void EndRow() {
    at_ = kNotFound;
    rowHasText_ = false;
  }

 private:
  bool rowHasText_ = false;
  std::size_t at_ = kNotFound;  // where the blank goes: after the last character of the row
};

TextView MarkupOf(char16_t controlCode) {
  const TextView code(&controlCode, 1);
  const auto* style = std::ranges::find(kStyleCodes, code, &Replacement::To);
  return style == std::end(kStyleCodes) ? TextView() : style->From;
}

// The styles that a row of a file has open, which its end closes. A code that changes nothing
// leaves no mark.
class OpenStyles {
 public:
  void Switch(char16_t code, WideString& text) {
    const StyleCodes* style = StyleSwitchedBy(code);
    const std::size_t opened = open_.find(style->On);
    if (code == style->On && opened == kNotFound) {
      open_ += code;
      text += MarkupOf(code);
    } else if (code == style->Off && opened != kNotFound) {
      open_.erase(opened, 1);
      text += MarkupOf(code);
    }
  }

  // A style that was opened on nothing is taken back.
  void EndRow(WideString& text) {
    for (std::size_t i = open_.size(); i-- > 0;) {
      const TextView opening = MarkupOf(open_[i]);
      if (text.ends_with(opening)) {
        text.resize(text.size() - opening.size());
      } else {
        text += MarkupOf(StyleSwitchedBy(open_[i])->Off);
      }
    }
    open_.clear();
  }

 private:
  WideString open_;  // the On codes, in the order of opening
};

}  // namespace

std::string EncodeTextField(WideString text, const EbuCharacterTable& table, bool teletext,
                            Color color) {
  DefuseControlUnits(text);
  if (ContainsChar(text, u'<')) {  // the only source of style codes, once the text is defused
    ReplaceEach(text, kStyleCodes);
    KeepStylesInRows(text);
  }
  if (teletext) {
    text = BoxTeletextRows(text, color);
  } else {
    text = StripFormattingAndBraces(text);
    ReplaceAllInPlace(text, CrLf, kNewRow);
  }
  std::string bytes;
  bytes.reserve(text.size());
  table.Encode(text, bytes);
  return bytes;
}

WideString DecodeTextField(std::string_view bytes, const EbuCharacterTable& table) {
  WideString text;
  text.reserve(bytes.size() + kItalicOn.size());
  BlankCells blanks;
  OpenStyles styles;
  const ByteView field(bytes);
  for (std::size_t at = 0; at < field.size();) {
    const char16_t byte = field[at];
    const std::size_t end = text.size();
    if (byte >= EbuCharacterTable::kFirstCode) {
      at += table.Decode(field.Sub(at), text);
      blanks.Follow(text, end);
      continue;
    }
    if (!IsControlCode(byte)) {
      text += byte;
      blanks.Follow(text, end);
    } else if (IsSpacingAttribute(byte)) {
      blanks.Hold(text);
    } else if (byte == kNewRow[0]) {
      blanks.EndRow();
      styles.EndRow(text);
      text += CrLf;
    } else if (StyleSwitchedBy(byte)) {
      styles.Switch(byte, text);
    }
    ++at;
  }
  styles.EndRow(text);
  HalveBlankLines(text);
  TrimRight(text);
  return text;
}

Color TextFieldColor(std::string_view bytes) {
  const ByteView field(bytes);
  for (std::size_t at = field.size(); at-- > 0;) {
    const std::uint8_t byte = field[at];
    if ((byte & ~kFirstMosaicColor) >= std::ssize(kTeletextColors)) continue;
    // Around its colour, a row's opening holds the codes for its height and its box.
    const bool opensRow = byte < kFirstMosaicColor && (at == 0 || at == 2 || at == 3);
    if (!opensRow) return kTeletextColors[byte & ~kFirstMosaicColor];
  }
  return Color::White;
}

}  // namespace mivo
