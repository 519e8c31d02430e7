/*
 * Reads and writes timed text whose cues hold their words as wrapped HTML in a CDATA section.
 * Parsing takes the outermost "p" elements, sends their text through the dialect's AddText hook,
 * and then sets the times. Writing goes the other way: it turns line breaks into break tags and
 * adds each cue to the div of a parsed template.
 */
#include "formats/timedtext/flash_xml.h"

#include "formats/timedtext/cue_element.h"
#include "formats/timedtext/time_expression.h"
#include "util/markup.h"
#include "util/printed_element.h"
#include "util/xml_printer.h"
#include "util/xml_search.h"

namespace mivo {
namespace {

using namespace Ttml;
using namespace Utility;
using namespace XmlUtil;

constexpr std::string_view kTemplate = R"(<?xml version="1.0" encoding="utf-8" ?><tt><div/></tt>)";

constexpr TextView kOpen = u"<sub>";
constexpr TextView kClose = u"</sub>";
constexpr TextView kBreak = u"<br />";
constexpr Replacement kUnwrap[] = {{kOpen, u""}, {kClose, u""}};
// The CR LF pair stands first, so that it becomes one break and leaves no CR behind.
constexpr Replacement kBreaksAsHtml[] = {{CrLf, kBreak}, {u"\n", kBreak}};

// The break tags arrive as characters, since an XML parser does not look for elements inside
// CDATA. Each one splits the text and becomes an explicit CR LF break.
void AddHtml(CueTextBuilder& builder, TextView html) {
  WideString unwrapped(html);
  ReplaceEach(unwrapped, kUnwrap);
  TextView rest = unwrapped;
  for (std::size_t at = 0; (at = Find(rest, kBreak)) != kNotFound;) {
    builder.AddText(rest.substr(0, at));
    builder.AddBreak(CrLf);
    rest.remove_prefix(at + kBreak.size());
  }
  builder.AddText(rest);
}

constexpr Dialect kDialect = {.AddText = AddHtml};

}  // namespace

bool FlashXml::Detect(const InputFile& input) {
  if (!input.LooksLikeXml() || !input.Contains("<sub>")) return false;
  if (!input.Contains("<tt>") && !input.Contains("<tt ")) return false;
  const XmlElement* root = input.XmlRoot();
  return IsNamed(root, "tt") &&
         (FindByPath(root, "div/p") != nullptr || FindByPath(root, "p") != nullptr);
}

void FlashXml::Parse(Subtitle& subtitle, const InputFile& input) {
  const XmlElement* root = input.XmlRoot();
  if (root == nullptr) return;
  const auto readTime = [base = TimeBase::Of(root)](TextView text) {
    return ReadTimeExpression(text, FourthField::Milliseconds, base);
  };
  TimeCode previousEnd;
  for (const XmlElement* paragraph : OutermostElements(root, "p")) {
    Paragraph& cue = subtitle.Paragraphs.emplace_back(ReadElementText(paragraph, kDialect));
    TrimBoth(cue.Text);
    ReadCueTimes(cue, paragraph, previousEnd, readTime);
    // Carried along because a cue without "begin" starts where the one before it ended.
    previousEnd = cue.EndTime;
  }
  subtitle.NumberFrom(1);
}

WideString FlashXml::Write(const Subtitle& subtitle, TextView /*title*/) {
  const auto document = ParseDocument(kTemplate);
  XmlElement* div = FindFirstElement(document.get(), "div");
  for (const Paragraph& cue : subtitle.Paragraphs) {
    PrintedElement paragraph("p");
    paragraph.AddAttribute("begin", FormatClockMilliseconds(cue.StartTime));
    paragraph.AddAttribute("end", FormatClockMilliseconds(cue.EndTime));
    // Formatting tags are stripped first, since the break tags put in next must stay.
    WideString text = StripFormattingTags(cue.Text);
    ReplaceEach(text, kBreaksAsHtml);
    paragraph.AddCdata(Concat(kOpen, text, kClose));
    std::move(paragraph).AppendTo(div);
  }
  return DocumentToUtf8Text(*document);
}

}  // namespace mivo
