#include "formats/timedtext/ttml_reader.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "core/current_settings.h"
#include "core/paragraph.h"
#include "formats/timedtext/time_expression.h"
#include "formats/timedtext/ttml_names.h"
#include "formats/timedtext/ttml_paragraphs.h"
#include "formats/timedtext/ttml_styles.h"
#include "platform/unicode.h"
#include "util/text.h"
#include "util/xml_content.h"
#include "util/xml_search.h"

namespace mivo::Ttml {
namespace {

using namespace Utility;

const XmlElement* BodyOf(const XmlDocument* document, const TtmlNames& names) {
  const XmlElement* root = document == nullptr ? nullptr : document->RootElement();
  return names.Is(root, "tt") ? names.Child(root, "body") : nullptr;
}

// Every cue gets a copy of what it inherits, so an endless name would take quadratic memory.
WideString InheritedName(const char* value) {
  constexpr std::size_t kLongest = 256;
  return value == nullptr ? WideString() : FromUtf8({value, strnlen(value, kLongest)});
}

TextView OrDash(TextView name) { return name.empty() ? u"-" : name; }

// A run of text in one style, within one line of a cue.
struct Run {
  WideString Text;
  TextStyle Style;
};

// Builds a cue's lines the way TTML presents text under its xml:space rules: by default every
// run of white space, line feeds included, is one blank, and a line loses the blanks at its ends;
// only br breaks a line. Under xml:space="preserve" white space stays, and a line feed breaks.
class LineBuilder {
 public:
  void AddText(std::string_view utf8, const TextStyle& style, bool preserve) {
    const WideString text = FromUtf8(utf8);
    WideString* run = nullptr;  // of this style, at the end of the line
    for (const char16_t unit : text) {
      if (preserve && IsLineBreak(unit)) {
        if (unit != u'\n') continue;
        AddBreak();
        run = nullptr;
      } else if (preserve || !IsXmlSpace(unit)) {
        if (run == nullptr) run = &RunOf(style);
        *run += unit;
      } else if (!EndsWithBlank()) {
        if (run == nullptr) run = &RunOf(style);
        *run += u' ';
      }
    }
  }

  void AddBreak() { lines_.emplace_back(); }

  /// The text in cue markup, with the colours of the last styled text.
  Paragraph Finish() && {
    Paragraph cue;
    WideString& text = cue.Text;
    for (std::vector<Run>& line : lines_) {
      TrimLine(line);
      if (line.empty()) continue;
      if (!text.empty()) text += u'\n';
      AppendMarkup(text, line, cue);
    }
    return cue;
  }

 private:
  static bool IsXmlSpace(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n';
  }

  bool EndsWithBlank() const {
    const std::vector<Run>& line = lines_.back();
    return line.empty() || line.back().Text.back() == u' ';
  }

  // The text of the line's last run, which a new one of the style follows unless it has that.
  WideString& RunOf(const TextStyle& style) {
    std::vector<Run>& line = lines_.back();
    const auto same = [&style](const TextStyle& other) {
      return other.Italic == style.Italic && other.Bold == style.Bold &&
             other.FontColor == style.FontColor && other.BackgroundColor == style.BackgroundColor;
    };
    if (line.empty() || !same(line.back().Style)) line.push_back({{}, style});
    return line.back().Text;
  }

  static void TrimLine(std::vector<Run>& line) {
    while (!line.empty()) {
      WideString& last = line.back().Text;
      TrimRight(last);
      if (!last.empty()) break;
      line.pop_back();
    }
    auto first = line.begin();
    for (; first != line.end(); ++first) {
      TrimLeft(first->Text);
      if (!first->Text.empty()) break;
    }
    line.erase(line.begin(), first);
  }

  static void AppendMarkup(WideString& text, const std::vector<Run>& line, Paragraph& cue) {
    bool italic = false;
    bool bold = false;
    for (const auto& [words, style] : line) {
      const bool wantItalic = style.Italic.value_or(false);
      const bool wantBold = style.Bold.value_or(false);
      if (bold && (!wantBold || italic != wantItalic)) text += u"</b>";
      if (italic && !wantItalic) text += u"</i>";
      if (!italic && wantItalic) text += u"<i>";
      if ((!bold || italic != wantItalic) && wantBold) text += u"<b>";
      italic = wantItalic;
      bold = wantBold;
      text += words;
      if (IsAllBlank(words)) continue;
      if (style.FontColor) cue.FontColor = *style.FontColor;
      if (style.BackgroundColor) cue.BackgroundColor = *style.BackgroundColor;
    }
    if (bold) text += u"</b>";
    if (italic) text += u"</i>";
  }

  std::vector<std::vector<Run>> lines_ = std::vector<std::vector<Run>>(1);
};

// The times of an element on the document's timeline. Those of a child count from its parent's
// begin, and none lasts past its parent's end (section 10.4).
struct Interval {
  double Begin = 0;
  std::optional<double> End;
  bool Timed = false;  // whether this element or one around it states a time
};

class DocumentReader {
 public:
  DocumentReader(const XmlDocument& document, const TtmlNames& names)
      : root_(document.RootElement()),
        names_(names),
        styles_(root_, names),
        base_(TimeBase::Of(root_)) {}

  const TimeBase& Base() const { return base_; }

  TimeCode ReadTime(TextView text) const {
    return ParseTimeExpression(text, FourthField::Frames, base_);
  }

  /// The cue of one paragraph, with its times, without its attributes.
  Paragraph ReadParagraph(const XmlElement* paragraph, TimeCode previousEnd) {
    LineBuilder lines;
    const XmlElement* parent = paragraph->Parent()->ToElement();
    ReadContent(paragraph, StyleOf(parent).Under(OwnStyle(paragraph)),
                SpacePreserved(paragraph, IsPreserved(parent)), lines);
    Paragraph cue = std::move(lines).Finish();
    ReadTimes(cue, paragraph, previousEnd);
    return cue;
  }

  /// Whether the paragraph's region, its own or the nearest one around it, is at the top.
  bool IsAtTop(const XmlElement* paragraph) const {
    for (const XmlElement* element = paragraph; element != nullptr;
         element = element->Parent()->ToElement()) {
      const char* id = element->Attribute("region");
      if (id == nullptr) continue;
      if (std::strcmp(id, "top") == 0) return true;
      const char* align = names_.Style(styles_.Region(id), "displayAlign");
      return align != nullptr && std::strcmp(align, "before") == 0;
    }
    return false;
  }

 private:
  // Only spans and breaks of TTML are text; metadata, animation and foreign elements are not.
  void ReadContent(const XmlElement* parent, const TextStyle& style, bool preserve,
                   LineBuilder& lines) {
    for (const XmlNode* node = parent->FirstChild(); node != nullptr; node = node->NextSibling()) {
      if (node->ToText() != nullptr) {
        lines.AddText(node->Value(), style, preserve);
      } else if (const XmlElement* element = node->ToElement(); names_.Is(element, "br")) {
        lines.AddBreak();
      } else if (names_.Is(element, "span")) {
        ReadContent(element, style.Under(styles_.OwnStyle(element)),
                    SpacePreserved(element, preserve), lines);
      }
    }
  }

  static bool SpacePreserved(const XmlElement* element, bool inherited) {
    const char* space = element->Attribute("xml:space");
    return space == nullptr ? inherited : std::strcmp(space, "preserve") == 0;
  }

  bool IsPreserved(const XmlElement* element) {
    if (element == nullptr) return false;
    const auto known = preserved_.find(element);
    if (known != preserved_.end()) return known->second;
    const XmlElement* parent = element == root_ ? nullptr : element->Parent()->ToElement();
    return preserved_[element] = SpacePreserved(element, IsPreserved(parent));
  }

  // What the element inherits and sets. Content in a region inherits the region's style.
  TextStyle StyleOf(const XmlElement* element) {
    if (element == nullptr) return {};
    const auto known = computed_.find(element);
    if (known != computed_.end()) return known->second;
    const XmlElement* parent = element == root_ ? nullptr : element->Parent()->ToElement();
    return computed_[element] = StyleOf(parent).Under(OwnStyle(element));
  }

  // What the element sets, through its region and then itself.
  TextStyle OwnStyle(const XmlElement* element) {
    TextStyle style;
    if (const char* region = element->Attribute("region")) {
      if (const XmlElement* area = styles_.Region(region)) {
        const auto [known, isNew] = regionStyles_.try_emplace(area);
        if (isNew) known->second = styles_.OwnStyle(area);
        style = known->second;
      }
    }
    return style.Under(styles_.OwnStyle(element));
  }

  const Interval& IntervalOf(const XmlElement* element) {
    const auto known = intervals_.find(element);
    if (known != intervals_.end()) return known->second;
    Interval parent;
    if (element != root_ && element->Parent()->ToElement() != nullptr) {
      parent = IntervalOf(element->Parent()->ToElement());
    }
    Interval own = parent;
    const WideString begin = XmlUtil::AttributeText(element, "begin");
    const WideString end = XmlUtil::AttributeText(element, "end");
    const WideString duration = XmlUtil::AttributeText(element, "dur");
    if (!begin.empty()) own.Begin = parent.Begin + ReadTime(begin).Milliseconds;
    std::optional<double> ownEnd;
    if (!end.empty()) ownEnd = parent.Begin + ReadTime(end).Milliseconds;
    if (!duration.empty()) {
      const double byDuration = own.Begin + ReadTime(duration).Milliseconds;
      ownEnd = ownEnd ? std::min(*ownEnd, byDuration) : byDuration;
    }
    if (ownEnd) own.End = parent.End ? std::min(*parent.End, *ownEnd) : *ownEnd;
    own.Timed = parent.Timed || !begin.empty() || ownEnd.has_value();
    return intervals_[element] = own;
  }

  // A paragraph without times takes those around it; in an untimed document it follows the cue
  // before and lasts three seconds.
  void ReadTimes(Paragraph& cue, const XmlElement* paragraph, TimeCode previousEnd) {
    constexpr double kDefaultDurationMs = 3000;
    const Interval& around = IntervalOf(paragraph->Parent()->ToElement());
    const WideString begin = XmlUtil::AttributeText(paragraph, "begin");
    const WideString end = XmlUtil::AttributeText(paragraph, "end");
    const WideString duration = XmlUtil::AttributeText(paragraph, "dur");
    cue.StartTime = !begin.empty() ? TimeCode{around.Begin + ReadTime(begin).Milliseconds}
                    : around.Timed ? TimeCode{around.Begin}
                                   : previousEnd;
    if (!end.empty()) {
      cue.EndTime = {around.Begin + ReadTime(end).Milliseconds};
    } else if (!duration.empty()) {
      cue.EndTime = {cue.StartTime.Milliseconds + ReadTime(duration).Milliseconds};
    } else {
      cue.EndTime = {around.End.value_or(cue.StartTime.Milliseconds + kDefaultDurationMs)};
    }
    if (around.End && cue.EndTime.Milliseconds > *around.End) cue.EndTime = {*around.End};
  }

  const XmlElement* root_;
  const TtmlNames& names_;
  StyleSheet styles_;
  TimeBase base_;
  std::unordered_map<const XmlElement*, TextStyle> computed_;
  std::unordered_map<const XmlElement*, TextStyle> regionStyles_;
  std::unordered_map<const XmlElement*, bool> preserved_;
  std::unordered_map<const XmlElement*, Interval> intervals_;
};

void ReadAttributes(Paragraph& cue, const XmlElement* paragraph, const XmlElement* root,
                    const TtmlNames& names) {
  const char* style = paragraph->Attribute("style");
  cue.StyleId = style != nullptr ? FromUtf8(style) : InheritedName(root->Attribute("style"));
  const XmlElement* div = paragraph->Parent()->ToElement();
  if (names.Is(div, "div")) {
    const char* language = div->Attribute("xml:lang");
    cue.Language = InheritedName(language != nullptr ? language : div->Attribute("lang"));
  }
  cue.StyleName = Concat(OrDash(cue.StyleId), u" / ", OrDash(cue.Language));
}

}  // namespace

bool HasCues(const XmlDocument* document) {
  if (document == nullptr) return false;
  const TtmlNames names(*document);
  return !ParagraphsOf(BodyOf(document, names), names, 1).empty();
}

bool ReadDocument(const XmlDocument* document, Subtitle& subtitle) {
  if (document == nullptr) return false;
  const TtmlNames names(*document);
  const XmlElement* body = BodyOf(document, names);
  if (body == nullptr) return false;
  DocumentReader reader(*document, names);
  AdoptFrameRate(reader.Base().EffectiveFrameRate());
  TimeExpressionMode = TimeForm::Frames;

  std::vector<Paragraph>& cues = subtitle.Paragraphs;
  TimeCode previousEnd;
  DivNumbers<const XmlElement> divs(names);
  for (const XmlElement* paragraph : ParagraphsOf(body, names)) {
    Paragraph cue = reader.ReadParagraph(paragraph, previousEnd);
    previousEnd = cue.EndTime;
    if (!cues.empty() && cues.back().StartTime.WholeMs() == cue.StartTime.WholeMs()) {
      if (!cue.Text.empty()) AppendLine(cues.back().Text, cue.Text);
    } else {
      Paragraph& added = cues.emplace_back(std::move(cue));
      ReadAttributes(added, paragraph, document->RootElement(), names);
      added.SourceDiv = divs.Of(paragraph);
      if (reader.IsAtTop(paragraph)) added.Text.insert(0, u"{\\an8}");
    }
  }
  subtitle.NumberFrom(1);
  return true;
}

}  // namespace mivo::Ttml
