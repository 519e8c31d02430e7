#include "formats/text/sub_station_alpha.h"

#include <array>
#include <set>

#include "core/clock_time.h"
#include "formats/text/ssa_columns.h"
#include "formats/text/ssa_style.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

constexpr TextView kEventsSection = u"[events]";

// Events that show no text: a picture, a sound, a film or a command of the player.
constexpr TextView kEventsWithoutText[] = {u"picture:", u"sound:", u"movie:", u"command:"};
constexpr TextView kTtmlNamespace = u"http://www.w3.org/ns/ttml";
constexpr int kMsPerHundredth = 10;

// The milliseconds of the digits after the point, which may have a sign of their own, as the
// writer gives each field of a time before zero. Scripts count hundredths, so one or two digits
// are hundredths, as renderers read them ("1.5" is 1.05 s); a third digit makes milliseconds of
// them, and further digits are finer than a millisecond.
std::int64_t FractionMs(TextView text) {
  constexpr std::size_t kHundredthsDigits = 2;
  constexpr std::size_t kMsDigits = 3;
  text = TrimLeftCopy(text);
  const bool negative = RemovePrefix(text, u"-");
  const std::size_t digits = std::ranges::find_if_not(text, IsDigit) - text.begin();
  std::int64_t ms = 0;
  for (std::size_t i = 0; i < std::min(digits, kMsDigits); ++i) ms = ms * 10 + (text[i] - u'0');
  if (digits <= kHundredthsDigits) ms *= kMsPerHundredth;
  return negative ? -ms : ms;
}

// Reads the lines of the events section.
class EventReader {
 public:
  explicit EventReader(std::vector<Paragraph>& cues) : cues_(cues) {}

  // Gives false for a line that makes no sense.
  bool Read(TextView line) {
    const TextView trimmed = TrimBothCopy(line);
    if (trimmed.empty() || trimmed.starts_with(u';') || EqualsNoCase(trimmed, kEventsSection) ||
        std::ranges::any_of(kEventsWithoutText, [trimmed](TextView kind) {
          return StartsWithText(trimmed, kind, Case::Ignored);
        })) {
      return true;
    }
    // The speaker's column never moves.
    if (!ReadSsaFormatLine(line, std::span(columns_).first(Speaker))) return ReadEvent(line);
    textIsLast_ = EqualsNoCase(TrimLeftCopy(trimmed.substr(trimmed.rfind(u',') + 1)), u"text");
    return true;
  }

 private:
  // Where two columns have one position, the earlier gets the field.
  enum Field { Start, End, Layer, Effect, Text, Style, Speaker, FieldCount };

  struct Column {
    TextView Name;
    std::size_t Position;
  };

  struct Event {
    std::array<TextView, FieldCount> Fields;
    WideString MoreText;  // the further fields of a text that has commas
  };

  static TextView WithoutDialoguePrefix(TextView line) {
    constexpr TextView kPrefix = u"dialogue:";
    const TextView trimmed = TrimLeftCopy(line);
    if (!StartsWithText(trimmed, kPrefix, Case::Ignored)) return line;
    return trimmed.substr(kPrefix.size() + (HasAt(trimmed, kPrefix.size(), u' ') ? 1 : 0));
  }

  Event Split(TextView rest) const {
    Event event;
    for (std::size_t position = 0;; ++position) {
      if (textIsLast_ && position == columns_[Text].Position) {
        event.Fields[Text] = rest;
        return event;
      }
      const TextView field = rest.substr(0, Find(rest, u','));
      const auto* column = std::ranges::find(columns_, position, &Column::Position);
      if (column != columns_.end()) {
        event.Fields[column - columns_.begin()] = field;
      } else if (position > columns_[Text].Position) {
        Append(event.MoreText, u',', field);
      }
      if (field.size() == rest.size()) return event;
      rest.remove_prefix(field.size() + 1);
    }
  }

  bool ReadEvent(TextView line) {
    const auto [fields, moreText] = Split(WithoutDialoguePrefix(line));
    const auto start = SubStationAlpha::ReadTimeCode(fields[Start]);
    const auto end = SubStationAlpha::ReadTimeCode(fields[End]);
    if (!start || !end) return false;
    Paragraph& cue = cues_.emplace_back(
        *start, *end, SubStationAlpha::OverrideTagsToMarkup(Concat(fields[Text], moreText)));
    cue.StyleName = fields[Style];
    cue.SpeakerName = fields[Speaker];
    cue.Effect = fields[Effect];
    cue.Layer = wideToInt(fields[Layer]);
    cue.Commented = StartsWithText(TrimLeftCopy(line), u"comment:", Case::Ignored);
    return true;
  }

  std::vector<Paragraph>& cues_;
  std::array<Column, FieldCount> columns_ = {{{u"start", 1},
                                              {u"end", 2},
                                              {u"layer", 0},
                                              {u"effect", 8},
                                              {u"text", 9},
                                              {u"style", 3},
                                              {u"name", 4}}};
  bool textIsLast_ = true;  // then no other column can lie among the commas of the text
};

bool IsSectionLine(TextView trimmed) {
  return trimmed.starts_with(u'[') && trimmed.ends_with(u']');
}

// An XML document that is kept as a header may mention the section in a cue.
bool IsVersion4Header(TextView header) {
  return EndsWithText(TrimRightCopy(header), kEventsSection, Case::Ignored) &&
         ContainsText(header, u"[V4 Styles]");
}

WideString KeptHeader(TextView header) {
  WideString kept(TrimBothCopy(header));
  constexpr TextView kFormatLine = SubStationAlpha::kEventsFormatLine;
  if (!ContainsText(header, kFormatLine)) Append(kept, u'\n', kFormatLine);
  return kept;
}

WideString ConvertedHeader(TextView header, TextView title) {
  if (ContainsText(header, u"[V4+ Styles]")) {
    return SubStationAlpha::StylesFromV4PlusHeader(header, title);
  }
  return ContainsText(header, kTtmlNamespace) ? SubStationAlpha::StylesFromTtmlHeader(header, title)
                                              : SubStationAlpha::DefaultHeader(title);
}

void AppendTime(WideString& file, TimeCode time) {
  ClockTime clock = ClockTime::OfSigned(time);
  clock.Fraction /= kMsPerHundredth;
  clock.AppendTo(file, u'.', 2, /*hoursWidth=*/1);
}

void AppendEvent(WideString& file, const Paragraph& cue, TextView style) {
  const auto valueOr = [](TextView value, TextView none) { return value.empty() ? none : value; };
  file += cue.Commented ? TextView(u"\nComment: Marked=") : TextView(u"\nDialogue: Marked=");
  AppendInt(file, cue.Layer);
  file += u',';
  AppendTime(file, cue.StartTime);
  file += u',';
  AppendTime(file, cue.EndTime);
  Append(file, u',', style, u',', valueOr(cue.SpeakerName, u"NTP"), u",0000,0000,0000,",
         valueOr(cue.Effect, u"!Effect"), u',', SubStationAlpha::MarkupToOverrideTags(cue.Text));
}

}  // namespace

bool SubStationAlpha::Detect(const InputFile& input) {
  return input.ContainsNoCase("[events]") && DetectByTrialParse(input);
}

bool SubStationAlpha::HasOwnMark(const InputFile& input) const {
  if (!input.ContainsNoCase("[events]")) return false;
  bool inEvents = false;
  for (const TextView line : input.Lines()) {
    const TextView trimmed = TrimBothCopy(line);
    if (IsSectionLine(trimmed)) {
      inEvents = EqualsNoCase(trimmed, kEventsSection);
    } else if (inEvents && StartsWithText(trimmed, u"format:", Case::Ignored)) {
      return true;
    }
  }
  return false;
}

void SubStationAlpha::Parse(Subtitle& subtitle, const InputFile& input) {
  ParseErrorCount = 0;
  EventReader events(subtitle.Paragraphs);
  bool inHeader = true;
  bool inEvents = false;
  for (const TextView line : input.Lines()) {
    const TextView trimmed = TrimBothCopy(line);
    // Fonts and pictures may follow the events, each in a section of its own.
    if (IsSectionLine(trimmed)) inEvents = EqualsNoCase(trimmed, kEventsSection);
    if (inHeader && !line.empty()) Append(subtitle.HeaderText, line, u'\n');
    if (inEvents) {
      inHeader = false;
      if (!events.Read(line)) ++ParseErrorCount;
    }
  }
  subtitle.NumberFrom(1);
}

std::optional<TimeCode> SubStationAlpha::ReadTimeCode(TextView text) {
  std::array<std::int64_t, 3> fields = {};
  const auto isSeparator = [](char16_t unit) { return unit == u':' || unit == u'.'; };
  for (std::size_t i = 0; i <= fields.size(); ++i) {
    if (i > 0) {
      const auto* separator = std::ranges::find_if(text, isSeparator);
      if (separator == text.end()) return std::nullopt;
      text = {separator + 1, text.end()};
    }
    if (i < fields.size()) fields[i] = wideToInt(text);
  }
  return ClockTime{fields[0], fields[1], fields[2], FractionMs(text)}.ToTimeCode();
}

WideString SubStationAlpha::Write(const Subtitle& subtitle, TextView title) {
  const TextView header = subtitle.HeaderText;
  const bool keepsHeader = IsVersion4Header(header);
  WideString file = keepsHeader ? KeptHeader(header) : ConvertedHeader(header, title);
  std::set<WideString> styles;
  if (keepsHeader) {
    for (WideString& name : SsaStyle::StyleNamesInHeader(header)) styles.insert(std::move(name));
  }
  for (const Paragraph& cue : subtitle.Paragraphs) {
    AppendEvent(file, cue, styles.contains(cue.StyleName) ? TextView(cue.StyleName) : u"Default");
  }
  TrimRight(file);
  return file;
}

}  // namespace mivo
