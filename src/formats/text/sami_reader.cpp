#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "formats/text/sami.h"
#include "formats/text/sami_caption.h"
#include "util/letter_set.h"
#include "util/reading_time.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

using ClassColorTable = std::map<TextView, Sami::ClassColors>;

constexpr std::string_view kSyncMarker = "<sync";
constexpr TextView kSyncKeys[] = {u"<sync start", u"<sync encrypted=\"true\" start"};

// A line break parts words as a blank does.
WideString JoinLines(const InputFile& input) {
  WideString text;
  text.reserve(input.Text().size());
  for (const TextView line : input.Lines()) {
    if (line.empty()) continue;
    if (!text.empty() && !IsBlank(text.back()) && !IsBlank(line.front())) text += u' ';
    text += line;
  }
  if (input.Contains("<SYNC  ")) ReplaceAllInPlace(text, u"<SYNC  Start=\"", u"<SYNC Start=\"");
  return text;
}

// `declaration` runs from the end of a property's name to the end of its rule.
Color ReadColorValue(TextView declaration, Color unreadable) {
  if (!declaration.empty()) declaration.remove_prefix(1);  // the colon
  const Color color = Color::FromCssText(declaration.substr(0, Find(declaration, u';')));
  return color == Color::Empty ? unreadable : color;
}

Sami::ClassColors ReadRule(TextView rule) {
  constexpr TextView kBackground = u"background-color";
  constexpr TextView kForeground = u"color";
  Sami::ClassColors colors;
  std::size_t foreground = Find(rule, kForeground);
  if (const std::size_t background = Find(rule, kBackground); background != kNotFound) {
    const std::size_t nameEnd = background + kBackground.size();
    if (foreground + kForeground.size() == nameEnd) foreground = Find(rule, kForeground, nameEnd);
    colors.Background = ReadColorValue(rule.substr(nameEnd), Color::White);
  }
  if (foreground != kNotFound) {
    colors.Foreground = ReadColorValue(rule.substr(foreground + kForeground.size()), Color::Black);
  }
  return colors;
}

struct StyleSheet {
  ClassColorTable Colors;
  std::vector<TextView> Languages;  // the ".name {...}" rules that give a "lang"
};

// The rules of the style element, in a document in lower case: "#name {...}" gives colours, and
// ".name {...}" with a "lang" property a language class. The rule for P, like any rule for an
// element, gives neither. The rules begin after the start tag, whose attributes are no selector.
StyleSheet ReadStyleSheet(TextView document) {
  const std::size_t start = Find(document, u"<style");
  const std::size_t end = Find(document, u"</style>");
  if (start == 0 || end == kNotFound || end < start) return {};
  const TextView style = document.substr(start, end - start);
  StyleSheet sheet;
  std::size_t close = Find(style, u'>');
  for (std::size_t open = 0;
       close != kNotFound && (open = Find(style, u'{', close)) != kNotFound;) {
    const TextView selector = style.substr(close, open - close);
    close = Find(style, u'}', open);
    const TextView rule = style.substr(open, close - open);
    if (const std::size_t hash = selector.rfind(u'#'); hash != kNotFound) {
      sheet.Colors[TrimBothCopy(selector.substr(hash + 1))] = ReadRule(rule);
    } else if (const std::size_t dot = selector.rfind(u'.');
               dot != kNotFound && ContainsText(rule, u"lang")) {
      sheet.Languages.push_back(TrimBothCopy(selector.substr(dot + 1)));
    }
  }
  return sheet;
}

// What stands between the first "=" and the first ">", without blanks and quotes around it.
TextView AttributeValue(TextView text) {
  const std::size_t close = Find(text, u'>');
  const std::size_t equals = close == kNotFound ? kNotFound : Find(text.substr(0, close), u'=');
  if (equals == kNotFound) return {};
  const TextView value = TrimBothCopy(text.substr(equals + 1, close - equals - 1));
  return TrimBothCopy(TrimBothCopy(value, u'"'), u'\'');
}

bool IsClassNameUnit(char16_t unit) {
  return IsLetter(unit) || unit == u'"' || unit == u'\'' ||
         ContainsChar(LowerLetterDigitSet(), unit);
}

class SamiReader {
 public:
  SamiReader(const InputFile& input, std::vector<Paragraph>& cues)
      : text_(JoinLines(input)),
        lower_(wStrToLower(text_)),
        style_(ReadStyleSheet(lower_)),
        cues_(cues) {}

  void Read() {
    const std::size_t afterLastTag = text_.rfind(u'>') + 1;
    for (std::size_t sync = FindSync(0); sync < text_.size();) {
      const std::size_t key = Find(lower_, u"start", sync) + TextView(u"start").size();
      const std::size_t block = key < afterLastTag ? Find(text_, u'>', key) + 1 : key;
      sync = FindSync(block);
      const TextView content = TextView(text_).substr(block, sync - block);
      const TextView className = ClassOf(content, TextView(lower_).substr(block, sync - block));
      if (IsOtherLanguage(className)) continue;
      HandleStart(AttributeValue(TextView(text_).substr(key, block - key)));
      HandleBlock(content, TextView(lower_).substr(block, sync - block), className);
    }
    Finish();
  }

 private:
  // The end of the text when there is no further element.
  std::size_t FindSync(std::size_t at) const {
    for (; (at = Find(lower_, u'<', at)) != kNotFound; ++at) {
      const TextView rest = TextView(lower_).substr(at);
      const auto opens = [rest](TextView key) { return rest.starts_with(key); };
      if (HasAt(rest, 1, u's') && std::ranges::any_of(kSyncKeys, opens)) return at;
    }
    return lower_.size();
  }

  void HandleStart(TextView start) {
    if (start.empty()) return;
    const TimeCode time = {static_cast<double>(wideToLongLong(start))};
    if (!pending_.Text.empty()) Close(time);
    if (time.Milliseconds != 0 || start.starts_with(u'0')) pending_.StartTime = time;
  }

  // The class of the first P element; empty when it names none.
  static TextView ClassOf(TextView block, TextView lowerBlock) {
    constexpr TextView kClass = u" class=";
    const std::size_t at = Find(lowerBlock, kClass);
    if (at == kNotFound) return {};
    const TextView rest = block.substr(at + kClass.size());
    const TextView name(rest.begin(), std::ranges::find_if_not(rest, IsClassNameUnit));
    return TrimBothCopy(TrimBothCopy(name, u'\''), u'"');
  }

  // A file of several languages gives each a class, which its style rules declare. The first
  // that a caption names is the one read; the SYNC elements of the others neither start nor end
  // a caption.
  bool IsOtherLanguage(TextView className) {
    const auto isClass = [className](TextView name) { return EqualsNoCase(name, className); };
    if (className.empty() || std::ranges::none_of(style_.Languages, isClass)) return false;
    if (language_.empty()) language_ = className;
    return !EqualsNoCase(className, language_);
  }

  void HandleBlock(TextView block, TextView lowerBlock, TextView className) {
    pending_.Text = SamiCaptionText(block);
    if (!className.empty()) pending_.StyleName = className;
    if (const std::size_t at = Find(block, u"ID"); at != kNotFound) {
      ApplyColors(AttributeValue(lowerBlock.substr(at)));
    }
  }

  void ApplyColors(TextView id) {
    if (id.empty()) return;
    const Sami::ClassColors& colors = style_.Colors[id];
    pending_.FontColor = colors.Foreground;
    pending_.BackgroundColor = colors.Background;
  }

  void Close(TimeCode end) {
    pending_.EndTime = end;
    cues_.push_back(std::exchange(pending_, {}));
  }

  void Finish() {
    if (!pending_.Text.empty()) {
      Close({pending_.StartTime.Milliseconds + ReadingTimeMs(pending_.Text)});
    }
    const TextView last = cues_.empty() ? TextView() : cues_.back().Text;
    if (EqualsNoCase(last, u"</BODY>") || EqualsNoCase(last, u"<BODY>")) cues_.pop_back();
  }

  const WideString text_;
  const WideString lower_;
  StyleSheet style_;
  std::vector<Paragraph>& cues_;
  TextView language_;  // the class of the first caption that names one
  Paragraph pending_;  // an element without text hands its start, class and colours to the next
};

}  // namespace

bool Sami::Detect(const InputFile& input) {
  return input.ContainsNoCase(kSyncMarker) && !input.Contains("</SYNC>") &&
         DetectByTrialParse(input);
}

bool SamiModern::Detect(const InputFile& input) {
  return input.ContainsNoCase(kSyncMarker) && DetectByTrialParse(input);
}

void Sami::Parse(Subtitle& subtitle, const InputFile& input) {
  SamiReader(input, subtitle.Paragraphs).Read();
  subtitle.NumberFrom(1);
}

}  // namespace mivo
