#include "formats/cinema/dcinema_cues.h"

#include <optional>

#include "platform/unicode.h"
#include "util/italic_repair.h"
#include "util/position_tag.h"
#include "util/text.h"
#include "util/xml_content.h"
#include "util/xml_printer.h"
#include "util/xml_search.h"

namespace mivo {
namespace {

using namespace Utility;
using namespace XmlUtil;

bool IsItalicFont(const XmlElement* element) {
  return IsNamed(element, "Font") &&
         std::ranges::equal(AttributeView(element, "Italic"), TextView(u"yes"), {}, ToLower);
}

// Blanks alone between a Text element's own tag and an element in it.
bool IsPadding(const XmlNode* node, TextView text) {
  return IsAllBlank(text) &&
         (node->PreviousSibling() == nullptr) != (node->NextSibling() == nullptr);
}

// The elements within a line whose text is shown as it stands.
constexpr const char* kTextElements[] = {"Font", "HGroup", "Rotate"};

bool IsTextElement(const XmlElement* element) {
  return std::ranges::any_of(kTextElements,
                             [element](const char* name) { return IsNamed(element, name); });
}

// The words that a node within a line shows: ruby as its base with the annotation after it in
// parentheses, and nothing of an element that shows none, such as a depth.
void AppendShownText(const XmlNode* node, WideString& text) {
  const XmlElement* element = node->ToElement();
  if (element == nullptr) {
    if (node->ToText() != nullptr) krStr_UTF8_to_wchar(node->Value(), text);
  } else if (IsNamed(element, "Ruby")) {
    text += CollectText(element->FirstChildElement("Rb"));
    const WideString annotation = CollectText(element->FirstChildElement("Rt"));
    if (!annotation.empty()) text += Concat(u"(", annotation, u")");
  } else if (IsTextElement(element)) {
    for (const XmlNode* child = element->FirstChild(); child != nullptr;
         child = child->NextSibling()) {
      AppendShownText(child, text);
    }
  }
}

WideString ShownText(const XmlElement* element) {
  WideString text;
  AppendShownText(element, text);
  return text;
}

// Appends the pieces of one line to a cue text. White space that holds a line break is the file's
// layout: it goes at the ends of the line, and counts as one blank between words.
class LineJoiner {
 public:
  explicit LineJoiner(WideString& text) : text_(text) {}

  void Add(TextView piece, bool italic) {
    bool opened = false;
    const std::vector<TextView> rows = SplitAtAny(piece, CrLf);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      TextView words = i == 0 ? rows[i] : TrimLeftCopy(rows[i]);
      if (i + 1 < rows.size()) words = TrimRightCopy(words);
      if (i > 0) broken_ = true;
      if (words.empty()) continue;
      if (broken_ && afterWord_ && !IsBlank(words.front())) text_ += u' ';
      if (italic && !std::exchange(opened, true)) text_ += kItalicOn;
      text_ += words;
      broken_ = false;
      afterWord_ = !IsBlank(words.back());
    }
    if (opened) text_ += kItalicOff;
  }

 private:
  WideString& text_;
  bool broken_ = false;
  bool afterWord_ = false;
};

// Reads the text and colours of one Subtitle element.
class CueReader {
 public:
  CueReader(Paragraph& cue, const DCinemaDialect& dialect) : cue_(cue), dialect_(dialect) {
    cue.FontColor = dialect.FontColor;
    cue.BackgroundColor = dialect.EffectColor;
  }

  /// Whether the element is a cue: it shows words, or at least no image.
  bool Read(const XmlElement* subtitle) {
    ReadLines(subtitle, false);
    WideString& text = cue_.Text;
    if (text.empty() && showsImage_) return false;
    if (IsItalicFont(subtitle->Parent()->ToElement()) && !ContainsText(text, kItalicOn)) {
      const bool tagged = PositionTag::Begins(text) && text.size() > PositionTag::kLength;
      text.insert(tagged ? PositionTag::kLength : 0, kItalicOn).append(kItalicOff);
    }
    return true;
  }

 private:
  // Only Text elements hold words. An Image, a depth or an element of a later edition adds none.
  void ReadLines(const XmlElement* parent, bool italic) {
    for (const XmlElement* child : ChildElements(parent)) {
      if (IsNamed(child, "Text")) {
        BreakLine(AttributeView(child, dialect_.VPosition));
        TagPosition(AttributeView(child, dialect_.VAlign), AttributeView(child, dialect_.HAlign));
        ReadLine(child, italic);
      } else if (IsNamed(child, "Font")) {
        TakeColors(child);
        ReadLines(child, italic || IsItalicFont(child));
      } else if (IsNamed(child, "Image")) {
        showsImage_ = true;
      }
    }
  }

  // Text elements at one height are one line, whose parts a blank keeps apart.
  void BreakLine(std::string_view vPosition) {
    WideString& text = cue_.Text;
    const bool sameLine = vPosition.empty() || vPosition == vPosition_ || vPosition_.empty();
    if (!vPosition.empty()) vPosition_ = vPosition;
    const bool onlyTagged = PositionTag::Begins(text) && text.size() == PositionTag::kLength;
    if (text.empty() || onlyTagged || IsBlank(text.back())) return;
    text += sameLine ? TextView(u" ") : dialect_.LineBreak;
  }

  // Only a cue's first tag counts.
  void TagPosition(std::string_view vAlign, std::string_view hAlign) {
    using enum PositionTag::Row;
    using enum PositionTag::Column;
    if (PositionTag::Begins(cue_.Text)) return;
    const PositionTag position = {vAlign == "top"      ? kTop
                                  : vAlign == "center" ? kMiddle
                                                       : kBottom,
                                  hAlign == "left"    ? kLeft
                                  : hAlign == "right" ? kRight
                                                      : kCenter};
    cue_.Text.insert(0, position.ToText());
  }

  void ReadLine(const XmlElement* line, bool italic) {
    LineJoiner joiner(cue_.Text);
    for (const XmlNode* node = line->FirstChild(); node != nullptr; node = node->NextSibling()) {
      if (const XmlElement* element = node->ToElement()) {
        if (IsNamed(element, "Font")) TakeColors(element);
        joiner.Add(ShownText(element), italic || IsItalicFont(element));
      } else if (node->ToText() != nullptr) {
        const WideString text = FromUtf8(node->Value());
        if (!IsPadding(node, text)) joiner.Add(text, italic);
      }
    }
  }

  // A cue has one pair of colours, so the last Font that states one decides.
  void TakeColors(const XmlElement* font) {
    if (!dialect_.ReadsColors) return;
    if (!AttributeView(font, "Color").empty()) {
      cue_.FontColor = DCinemaNamedColor(font, "Color", dialect_.FontColor);
    }
    if (!AttributeView(font, "EffectColor").empty()) {
      cue_.BackgroundColor = DCinemaNamedColor(font, "EffectColor", dialect_.EffectColor);
    }
  }

  Paragraph& cue_;
  const DCinemaDialect& dialect_;
  std::string_view vPosition_;
  bool showsImage_ = false;
};

std::optional<TimeCode> ReadTime(const XmlElement* subtitle, const char* name,
                                 const DCinemaDialect& dialect) {
  const WideString text = AttributeText(subtitle, name);
  const std::vector<TextView> fields = SplitAtAny(text, u":.,");
  if (fields.size() < 4) return std::nullopt;
  const auto field = [&fields](std::size_t index) { return wideToLongLong(fields[index]); };
  return dialect.ToTime({field(0), field(1), field(2), field(3)},
                        TextView(fields[3].data() - 1, fields[3].size() + 1));
}

}  // namespace

std::int64_t ReadDCinemaCues(Subtitle& subtitle, const std::vector<const XmlElement*>& elements,
                             const DCinemaDialect& dialect) {
  std::int64_t errors = 0;
  for (const XmlElement* element : elements) {
    const std::optional<TimeCode> start = ReadTime(element, "TimeIn", dialect);
    const std::optional<TimeCode> end = ReadTime(element, "TimeOut", dialect);
    if (start && end) {
      Paragraph& cue = subtitle.Paragraphs.emplace_back(*start, *end, WideString());
      if (!CueReader(cue, dialect).Read(element)) subtitle.Paragraphs.pop_back();
    } else {
      ++errors;
    }
  }
  if (std::ssize(elements) > errors) {
    subtitle.HeaderText = DocumentToText(*elements[0]->GetDocument());
  }
  subtitle.NumberFrom(1);
  return errors;
}

Color DCinemaNamedColor(const XmlElement* font, const char* attribute, Color fallback) {
  const Color color = Color::FromHexName(AttributeText(font, attribute));
  return color == Color::Empty ? fallback : color;
}

}  // namespace mivo
