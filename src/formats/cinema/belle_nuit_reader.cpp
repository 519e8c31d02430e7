/*
 * Recognises and reads an XML property list whose titles all lie in one string. ReadProject
 * fetches the frame rate and flattens that string to text with its inner tags written out. Parse
 * then starts a cue at each "/tc" line, gathers the lines under it as raw text, and decodes the
 * titles once all lines are in. The frame rate is dealt with before the first time code, because
 * the conversion takes it from the current settings.
 */
#include "core/current_settings.h"
#include "core/frame_time.h"
#include "formats/cinema/belle_nuit.h"
#include "platform/unicode.h"
#include "util/italic_repair.h"
#include "util/line_breaks.h"
#include "util/regex.h"
#include "util/xml_content.h"
#include "util/xml_search.h"

namespace mivo {
namespace {

using namespace Utility;
using namespace XmlUtil;

constinit const LinePattern kCueLine(R"(^/tc \d\d:\d\d:\d\d:\d\d \d\d:\d\d:\d\d:\d\d)",
                                     [](TextView line) { return line.starts_with(u"/tc "); });
constinit const LinePattern kFileLine(R"(^/file\s+\d+$)",
                                      [](TextView line) { return line.starts_with(u"/file"); });

// VERTICAL values from -25 to -19 give the top and those from -18 to -10 the middle. No entry is
// the beginning of another, so their order does not matter.
constexpr Replacement kPositionTags[] = {
    {u"/STYLE RIGHT", u"{\\an3}"},         {u"/STYLE LEFT", u"{\\an1}"},
    {u"/STYLE TOP", u"{\\an8}"},           {u"/STYLE VERTICAL(-25)", u"{\\an8}"},
    {u"/STYLE VERTICAL(-24)", u"{\\an8}"}, {u"/STYLE VERTICAL(-23)", u"{\\an8}"},
    {u"/STYLE VERTICAL(-22)", u"{\\an8}"}, {u"/STYLE VERTICAL(-21)", u"{\\an8}"},
    {u"/STYLE VERTICAL(-20)", u"{\\an8}"}, {u"/STYLE VERTICAL(-19)", u"{\\an8}"},
    {u"/STYLE VERTICAL(-18)", u"{\\an5}"}, {u"/STYLE VERTICAL(-17)", u"{\\an5}"},
    {u"/STYLE VERTICAL(-16)", u"{\\an5}"}, {u"/STYLE VERTICAL(-15)", u"{\\an5}"},
    {u"/STYLE VERTICAL(-14)", u"{\\an5}"}, {u"/STYLE VERTICAL(-13)", u"{\\an5}"},
    {u"/STYLE VERTICAL(-12)", u"{\\an5}"}, {u"/STYLE VERTICAL(-11)", u"{\\an5}"},
    {u"/STYLE VERTICAL(-10)", u"{\\an5}"}};

// The element's content as cue markup: tags as they stand, text unescaped.
void AppendMarkup(WideString& markup, const XmlElement* parent) {
  for (const XmlNode* node = parent->FirstChild(); node != nullptr; node = node->NextSibling()) {
    if (node->ToText() != nullptr) krStr_UTF8_to_wchar(node->Value(), markup);
    const XmlElement* element = node->ToElement();
    if (element == nullptr) continue;
    const WideString name = FromUtf8(element->Name());
    Append(markup, u'<', name);
    for (auto* item = element->FirstAttribute(); item != nullptr; item = item->Next()) {
      Append(markup, u' ', FromUtf8(item->Name()), u"=\"", FromUtf8(item->Value()), u'"');
    }
    markup += u'>';
    // Nested content goes in before the end tag, which an empty element gets as well.
    AppendMarkup(markup, element);
    Append(markup, u"</", name, u'>');
  }
}

struct Project {
  WideString FrameRate;
  WideString TitleList;
};

Project ReadProject(const XmlElement* root) {
  Project project;
  WideString key;
  // Keys and values are siblings, so the last key seen names the string after it. The call also
  // updates key, so it has to be made for the elements in document order, even where no match is
  // expected.
  const auto isValueOf = [&key](TextView wanted, const XmlElement* element) {
    if (IsNamed(element, "key")) key = CollectText(element);
    return IsNamed(element, "string") && key == wanted;
  };
  for (const XmlElement* element : ChildElements(root)) {
    if (isValueOf(u"titlelist", element)) {
      AppendMarkup(project.TitleList, element);
      // Nothing behind the title list is read, so a frame rate counts only when its dict stands
      // before the list.
      break;
    }
    if (!IsNamed(element, "dict")) continue;
    for (const XmlElement* entry : ChildElements(element)) {
      // Each dict directly under the root is searched, and a later rate replaces an earlier one.
      if (isValueOf(u"framerate", entry)) project.FrameRate = CollectText(entry);
    }
  }
  return project;
}

WideString DecodeTitleText(WideString title) {
  // Trimming puts a style line at the very start, where the loop below looks for it.
  TrimBoth(title);
  HalveBlankLines(title);
  HalveBlankLines(title);
  for (const auto& [styleLine, tag] : kPositionTags) {
    if (!title.starts_with(styleLine)) continue;
    // "/STYLE RIGHT", a line break and "Hello" become "{\an3}Hello". Only one style line is taken.
    title = Concat(tag, TrimBothCopy(TextView(title).substr(styleLine.size())));
    break;
  }
  return RepairItalicTags(std::move(title));
}

Paragraph ReadCueLine(TextView line, double frameRate) {
  // In "/tc 00:00:01:00 00:00:03:12" the codes begin at 4 and 16 and are 11 characters long. The
  // offsets hold only for a line that kCueLine has matched.
  constexpr std::size_t kStart = 4;
  constexpr std::size_t kEnd = 16;
  constexpr std::size_t kWidth = 11;
  return {ReadFrameTimeCode(line.substr(kStart, kWidth), frameRate),
          ReadFrameTimeCode(line.substr(kEnd, kWidth), frameRate), WideString()};
}

}  // namespace

bool BelleNuitSubtitler::Detect(const InputFile& input) {
  // The trial parse comes last, so input that fails either simpler test never reaches it.
  return input.LooksLikeXml() && input.Contains("<xmldict") && DetectByTrialParse(input);
}

void BelleNuitSubtitler::Parse(Subtitle& subtitle, const InputFile& input) {
  ParseErrorCount = 0;
  const XmlElement* root = input.XmlRoot();
  if (!IsNamed(root, "xmldict")) return;
  const Project project = ReadProject(root);
  if (project.TitleList.empty()) return;
  AdoptFrameRate(wideToDouble(project.FrameRate));

  std::vector<Paragraph>& cues = subtitle.Paragraphs;
  for (const TextView line : SplitAtAny(project.TitleList, CrLf)) {
    // Skipped wherever it stands, even inside a title, so that it does not end up in a cue's text.
    if (kFileLine.Matches(line)) continue;
    if (kCueLine.Matches(line)) {
      cues.push_back(ReadCueLine(line, CurrentSettings().FrameRate));
    } else if (cues.empty()) {
      // A line before the first time codes has no cue to belong to; it is counted and dropped.
      ++ParseErrorCount;
    } else {
      Append(cues.back().Text, line, CrLf);
    }
  }
  for (Paragraph& cue : cues) cue.Text = DecodeTitleText(std::move(cue.Text));
  subtitle.NumberFrom(1);
}

}  // namespace mivo
