#include "formats/timedtext/ttml_reader.h"

#include <cstring>

#include "core/current_settings.h"
#include "formats/timedtext/cue_element.h"
#include "formats/timedtext/time_expression.h"
#include "platform/unicode.h"
#include "util/text.h"
#include "util/xml_search.h"

namespace mivo::Ttml {
namespace {

using namespace Utility;

Color ReadColor(TextView text) {
  if (text.starts_with(u'#') || std::ranges::all_of(text, IsHexDigit)) {
    return Color::FromHexName(text);
  }
  return text.starts_with(u"rgba(") ? Color::FromCssText(text) : Color::FromName(text);
}

constexpr Dialect kDialect = {.FontStyle = "tts:fontStyle",
                              .FontWeight = "tts:fontWeight",
                              .FontColor = "tts:color",
                              .BackgroundColor = "tts:backgroundColor",
                              .ReadColor = ReadColor,
                              .StylesNestedSpans = true};

constexpr Replacement kSpaceRuns[] = {{u"   ", u" "}, {u"  ", u" "}};

const XmlElement* BodyOf(const XmlDocument* document) {
  return document == nullptr ? nullptr : XmlUtil::FindFirstElement(document->RootElement(), "body");
}

std::vector<const XmlElement*> ParagraphsOf(const XmlElement* body) {
  auto paragraphs = XmlUtil::OutermostElements(body, "p");
  return paragraphs.empty() ? XmlUtil::OutermostElements(body, "ttml:p") : paragraphs;
}

// Every cue gets a copy of what it inherits, so an endless name would take quadratic memory.
WideString InheritedName(const char* value) {
  constexpr std::size_t kLongest = 256;
  return value == nullptr ? WideString() : FromUtf8({value, strnlen(value, kLongest)});
}

WideString LanguageOf(const XmlElement* paragraph) {
  const XmlElement* div = paragraph->Parent()->ToElement();
  if (!XmlUtil::IsNamed(div, "div")) return {};
  const char* language = div->Attribute("xml:lang");
  return InheritedName(language != nullptr ? language : div->Attribute("lang"));
}

TextView OrDash(TextView name) { return name.empty() ? u"-" : name; }

void ReadAttributes(Paragraph& cue, const XmlElement* paragraph, const XmlElement* root) {
  const char* style = paragraph->Attribute("style");
  cue.StyleId = style != nullptr ? FromUtf8(style) : InheritedName(root->Attribute("style"));
  cue.Language = LanguageOf(paragraph);
  cue.StyleName = Concat(OrDash(cue.StyleId), u" / ", OrDash(cue.Language));
  if (paragraph->Attribute("region", "top") != nullptr) cue.Text.insert(0, u"{\\an8}");
}

}  // namespace

bool HasCues(const XmlDocument* document) { return !ParagraphsOf(BodyOf(document)).empty(); }

bool ReadDocument(const XmlDocument* document, Subtitle& subtitle) {
  const XmlElement* body = BodyOf(document);
  if (body == nullptr) return false;
  const TimeBase base = TimeBase::Of(document->RootElement());
  AdoptFrameRate(base.EffectiveFrameRate());
  TimeExpressionMode = TimeForm::Frames;
  const auto readTime = [&base](TextView text) {
    return ParseTimeExpression(text, FourthField::Frames, base);
  };

  std::vector<Paragraph>& cues = subtitle.Paragraphs;
  TimeCode previousEnd;
  for (const XmlElement* paragraph : ParagraphsOf(body)) {
    Paragraph cue = ReadElementText(paragraph, kDialect);
    ReplaceEach(cue.Text, kSpaceRuns);
    TrimBoth(cue.Text);
    ReadCueTimes(cue, paragraph, previousEnd, readTime);
    previousEnd = cue.EndTime;
    if (!cues.empty() && cues.back().StartTime.WholeMs() == cue.StartTime.WholeMs()) {
      if (!cue.Text.empty()) AppendLine(cues.back().Text, cue.Text);
    } else {
      ReadAttributes(cues.emplace_back(std::move(cue)), paragraph, document->RootElement());
    }
  }
  subtitle.NumberFrom(1);
  return true;
}

}  // namespace mivo::Ttml
