/*
 * Walks the XML element of a cue depth first and gathers its text, breaks and span styles into a
 * paragraph without times. Text, breaks and tags go to the builder in document order, because it
 * decides from what comes next which blanks and breaks stay, while colours are set on the
 * paragraph itself. The dialect supplies the attribute names and may take over the handling of
 * text.
 */
#include "formats/timedtext/cue_element.h"

#include "platform/unicode.h"
#include "util/text.h"
#include "util/xml_search.h"

namespace mivo::Ttml {
namespace {

using XmlUtil::IsNamed;

bool HasValue(const XmlElement* span, const char* attribute, const char* value) {
  return attribute != nullptr && span->Attribute(attribute, value) != nullptr;
}

class ContentReader {
 public:
  explicit ContentReader(const Dialect& dialect) : dialect_(dialect) {}

  Paragraph Read(const XmlElement* element) && {
    ReadChildren(element, true);
    cue_.Text = std::move(builder_).Finish();
    return std::move(cue_);
  }

 private:
  // `spansCount` is true for the direct children of the cue element alone. Deeper down, a span
  // adds its words but neither tags nor colours.
  void ReadChildren(const XmlElement* parent, bool spansCount) {
    for (const XmlNode* node = parent->FirstChild(); node != nullptr; node = node->NextSibling()) {
      const XmlElement* element = node->ToElement();
      if (element == nullptr) {
        if (node->ToText() != nullptr) ReadText(node->Value());
      } else if (IsNamed(element, "br")) {
        builder_.AddBreak();
      } else if (spansCount && IsNamed(element, "span")) {
        SpanToMarkup(element);
      } else {
        ReadChildren(element, false);
      }
    }
  }

  void ReadText(std::string_view value) {
    const WideString text = FromUtf8(value);
    // Blank text with a line feed is the document's layout. Without one it goes on as text and can
    // part two words.
    if (Utility::IsAllBlank(text) && Utility::ContainsChar(text, u'\n')) {
      builder_.AddIndentation();
    } else if (dialect_.AddText != nullptr) {
      dialect_.AddText(builder_, text);
    } else {
      builder_.AddText(text);
    }
  }

  void SpanToMarkup(const XmlElement* span) {
    const bool italic = HasValue(span, dialect_.FontStyle, "italic");
    const bool bold = HasValue(span, dialect_.FontWeight, "bold");
    ReadColor(span, dialect_.FontColor, cue_.FontColor, Color::White);
    ReadColor(span, dialect_.BackgroundColor, cue_.BackgroundColor, Color::Black);
    if (italic) builder_.AddTag(u"<i>");
    if (bold) builder_.AddTag(u"<b>");
    ReadChildren(span, false);
    if (bold) builder_.AddTag(u"</b>");
    if (italic) builder_.AddTag(u"</i>");
  }

  // Without the attribute the slot keeps what an earlier span put there. A colour that cannot be
  // read becomes `unknown`: white for the text, black for the background.
  void ReadColor(const XmlElement* span, const char* attribute, Color& slot, Color unknown) const {
    const char* value = attribute == nullptr ? nullptr : span->Attribute(attribute);
    if (value == nullptr) return;
    const Color color = dialect_.ReadColor(FromUtf8(value));
    slot = color == Color::Empty ? unknown : color;
  }

  const Dialect& dialect_;
  CueTextBuilder builder_;
  Paragraph cue_;
};

}  // namespace

Paragraph ReadElementText(const XmlElement* element, const Dialect& dialect) {
  return ContentReader(dialect).Read(element);
}

}  // namespace mivo::Ttml
