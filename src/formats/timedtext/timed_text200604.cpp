/*
 * Reads cues from documents of the April 2006 draft and writes cues into a fixed template. Detect
 * and Parse ask for the XML with the same repair and gather elements through CueElements, so they
 * agree on what may be a cue. Parse reads times with ParseTimeExpression, which changes the
 * process-wide TimeExpressionMode, so the order of its reads matters. Write does not consult that
 * mode.
 */
#include "formats/timedtext/timed_text200604.h"

#include "formats/timedtext/cue_element.h"
#include "formats/timedtext/time_expression.h"
#include "formats/timedtext/ttml_templates.h"
#include "util/markup.h"
#include "util/printed_element.h"
#include "util/xml_printer.h"
#include "util/xml_search.h"

namespace mivo {
namespace {

using namespace Ttml;
using namespace XmlUtil;

using Elements = std::vector<const XmlElement*>;

// XML requires white space between two attributes; this puts it back where the styling namespace
// runs straight into xml:lang.
constexpr Utility::Replacement kMissingBlank[] = {
    {u"http://www.w3.org/2006/04/ttaf1#styling\"xml:lang",
     u"http://www.w3.org/2006/04/ttaf1#styling\" xml:lang"}};

constexpr Dialect kDialect = {
    .FontStyle = "fontStyle", .FontColor = "color", .BackgroundColor = "backgroundColor"};

// The divs of the body, or what stands in their place.
Elements Containers(const XmlElement* root) {
  // Without a body the root is the only container, so its own children are taken as cues.
  const XmlElement* body = FindFirstElement(root, "body");
  if (body == nullptr) return {root};
  // Only the outermost divs are listed, because CollectCueElements goes down into nested ones
  // itself; listing those too would yield their cues twice. The first name that finds any div
  // wins.
  for (const char* name : {"div", "ttaf1:div"}) {
    if (Elements divs = OutermostElements(body, name); !divs.empty()) return divs;
  }
  // With no div, the body's first child sets the name: of "section", "section", "p", the two
  // sections are the containers. An empty body gives none.
  const XmlElement* first = body->FirstChildElement();
  return first == nullptr ? Elements() : ChildElements(body, first->Name());
}

// A div within a div may also be a cue itself, with nothing but text and spans in it.
bool HoldsCues(const XmlElement* element) {
  if (!IsNamed(element, "div") && !IsNamed(element, "ttaf1:div")) return false;
  // A div with only text, span and br is a cue, and so is one with no child elements, since any_of
  // is false for an empty list. One p inside makes it a container.
  return std::ranges::any_of(ChildElements(element), [](const XmlElement* child) {
    return !IsNamed(child, "span") && !IsNamed(child, "br");
  });
}

void CollectCueElements(const XmlElement* container, Elements& found) {
  for (const XmlElement* child : ChildElements(container)) {
    HoldsCues(child) ? CollectCueElements(child, found) : found.push_back(child);
  }
}

// A container's children are cues whatever their name.
Elements CueElements(const XmlDocument* document) {
  Elements found;
  if (document == nullptr) return found;
  for (const XmlElement* container : Containers(document->RootElement())) {
    CollectCueElements(container, found);
  }
  return found;
}

void AppendLines(PrintedElement& paragraph, TextView text) {
  // A br goes in front of a line only when the paragraph already holds something, so "A" and "B"
  // give A, br, B with no br at the end.
  for (const TextView line : Utility::SplitLines(text)) {
    if (!paragraph.IsEmpty()) paragraph.AddEmpty("br");
    paragraph.AddText(line);
  }
}

}  // namespace

bool TimedText200604::Detect(const InputFile& input) {
  return input.LooksLikeXml() && input.Contains("/ttaf1") && input.Contains("http://www.w3.org/") &&
         !input.Contains("http://www.w3.org/2006/10") &&
         !CueElements(input.Xml(kMissingBlank)).empty();
}

void TimedText200604::Parse(Subtitle& subtitle, const InputFile& input) {
  const XmlDocument* document = input.Xml(kMissingBlank);
  if (document == nullptr) return;
  const TimeBase base = TimeBase::Of(document->RootElement());
  for (const XmlElement* element : CueElements(document)) {
    const bool hasEnd = element->Attribute("end") != nullptr;
    // An element with neither end nor dur is skipped. Where both are present, end is used and dur
    // is ignored.
    if (!hasEnd && element->Attribute("dur") == nullptr) continue;
    const auto readTime = [&](const char* name) {
      return ParseTimeExpression(AttributeText(element, name), FourthField::Milliseconds, base);
    };
    Paragraph& cue = subtitle.Paragraphs.emplace_back(ReadElementText(element, kDialect));
    Utility::ReplaceAllInPlace(cue.Text, u"<i></i>", u"");
    // With only a dur, EndTime holds the duration until begin is known: begin "10s" and dur "2.5s"
    // give 2500 first, then 12500 ms.
    cue.EndTime = readTime(hasEnd ? "end" : "dur");
    cue.StartTime = readTime("begin");  // last, so that its form is the one remembered
    if (!hasEnd) cue.EndTime.Milliseconds += cue.StartTime.Milliseconds;
  }
  subtitle.NumberFrom(1);
}

WideString TimedText200604::Write(const Subtitle& subtitle, TextView /*title*/) {
  const auto document = ParseDocument(Draft2006Template());
  // The template has to contain a div, as each cue is appended to it.
  XmlElement* div = FindFirstElement(document.get(), "div");
  std::int64_t index = 0;
  for (const Paragraph& cue : subtitle.Paragraphs) {
    PrintedElement paragraph("p");
    paragraph.AddAttribute("begin", FormatClockMilliseconds(cue.StartTime));
    // The ids count from 0 in writing order, "p0", "p1" and so on, whatever number a cue carries.
    paragraph.AddAttribute("id", u'p' + intToWStr(index++));
    paragraph.AddAttribute("end", FormatClockMilliseconds(cue.EndTime));
    AppendLines(paragraph, Utility::StripFormattingTags(cue.Text));
    std::move(paragraph).AppendTo(div);
  }
  return DocumentToUtf8Text(*document);
}

}  // namespace mivo
