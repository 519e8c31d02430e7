#include "formats/timedtext/you_tube_annotations.h"

#include "core/clock_time.h"
#include "formats/timedtext/time_expression.h"
#include "platform/unicode.h"
#include "util/markup.h"
#include "util/text_shape.h"
#include "util/xml_content.h"
#include "util/xml_printer.h"
#include "util/xml_search.h"

namespace mivo {
namespace {

using namespace Utility;
using namespace XmlUtil;

constexpr std::string_view kTemplate = R"(<?xml version="1.0" encoding="utf-8"?>
<document><requestheader video_id="X"/><annotations/></document>)";

constexpr std::string_view kCueStyles[] = {"speech", "popup", "anchored"};

// Reading

std::vector<const XmlElement*> RegionsNamed(const XmlElement* annotation, const char* name) {
  auto regions = ChildElements(FindByPath(annotation, "segment/movingRegion"), name);
  return regions.empty() ? FindDescendantElements(annotation, name) : regions;
}

// A cue has two: where the note appears, and where it goes.
std::vector<const XmlElement*> RegionsOf(const XmlElement* annotation) {
  auto regions = RegionsNamed(annotation, "anchoredRegion");
  return regions.size() == 2 ? regions : RegionsNamed(annotation, "rectRegion");
}

bool IsSeparator(char16_t unit) { return unit == u':' || unit == u'.'; }

TimeCode ReadTime(const XmlElement* region) {
  WideString text = AttributeText(region, "t");
  const auto bothSeparate = [](char16_t a, char16_t b) { return IsSeparator(a) && IsSeparator(b); };
  text.erase(std::unique(text.begin(), text.end(), bothSeparate), text.end());
  // Three digits are no seconds: "0:05:250" lacks its hours.
  if (EndsWithShape(text, u":000") && CountSubstring(text, u":") == 2) text.insert(0, u"0:");
  return Ttml::ReadClockTime(text, std::nullopt);
}

// Writing

WideString FormatTime(TimeCode time) {
  WideString text;
  ClockTime::Of(time).AppendTo(text, u'.', 3, /*hoursWidth=*/1);
  return text;
}

// Makes nested elements of a cue's formatting tags, however unbalanced they are.
class MarkupWriter {
 public:
  MarkupWriter(XmlElement* root, TextView text) : root_(root), current_(root), text_(text) {}

  void Write() && {
    std::size_t written = 0;
    for (auto tag = FindTag(text_); tag; tag = FindTag(text_, tag->End)) {
      const std::string name = wideToString(wStrToLower(tag->Name));
      if (std::ranges::count(kElements, name) == 0) continue;
      AppendText(current_, text_.substr(written, tag->Start - written));
      written = tag->End;
      tag->Closing ? Close(name.c_str()) : Open(name.c_str(), *tag);
    }
    AppendText(current_, text_.substr(written));
  }

 private:
  static constexpr std::string_view kElements[] = {"i", "b", "u", "font"};
  static constexpr const char* kAttributes[] = {"color", "face", "size"};
  static constexpr int kDeepest = 8;

  void Open(const char* name, const Tag& tag) {
    if (depth_ == kDeepest) return;
    ++depth_;
    current_ = AppendElement(current_, name);
    for (const char* attribute : kAttributes) {
      const TextView value = TagAttribute(text_, tag, stringToWide(attribute));
      if (!value.empty()) SetAttribute(current_, attribute, value);
    }
  }

  // Closes the innermost element of that name, and all that is open within it.
  void Close(const char* name) {
    int depth = depth_;
    for (XmlElement* open = current_; open != root_; open = open->Parent()->ToElement()) {
      --depth;
      if (!IsNamed(open, name)) continue;
      current_ = open->Parent()->ToElement();
      depth_ = depth;
      return;
    }
  }

  XmlElement* root_;
  XmlElement* current_;
  TextView text_;
  int depth_ = 0;
};

void AppendRegion(XmlElement* movingRegion, TimeCode time) {
  XmlElement* region = AppendElement(movingRegion, "anchoredRegion");
  SetAttribute(region, "t", FormatTime(time));
  region->SetAttribute("d", "0");
}

void AppendAnnotation(XmlElement* annotations, const Paragraph& cue, std::int64_t position) {
  XmlElement* annotation = AppendElement(annotations, "annotation");
  SetAttribute(annotation, "id", u"annotation_" + intToWStr(position));
  annotation->SetAttribute("author", "Velmora web site");
  annotation->SetAttribute("type", "text");
  annotation->SetAttribute("style", "speech");
  MarkupWriter(AppendElement(annotation, "TEXT"), cue.Text).Write();
  XmlElement* movingRegion = AppendElement(AppendElement(annotation, "segment"), "movingRegion");
  movingRegion->SetAttribute("type", "anchored");
  AppendRegion(movingRegion, cue.StartTime);
  AppendRegion(movingRegion, cue.EndTime);
}

}  // namespace

bool YouTubeAnnotations::Detect(const InputFile& input) {
  return input.LooksLikeXml() && TrialParse(input) > 0;
}

void YouTubeAnnotations::Parse(Subtitle& subtitle, const InputFile& input) {
  if (!input.Contains("</annotations>") || !input.Contains("</TEXT>")) return;
  for (const XmlElement* note : OutermostElements(input.XmlRoot(), "annotation")) {
    if (std::ranges::count(kCueStyles, AttributeView(note, "style")) == 0) continue;
    const XmlElement* text = FindFirstElement(note, "TEXT");
    const auto regions = RegionsOf(note);
    if (text == nullptr || regions.size() != 2) continue;
    subtitle.Paragraphs.emplace_back(ReadTime(regions[0]), ReadTime(regions[1]), CollectText(text));
  }
  subtitle.NumberFrom(1);
}

WideString YouTubeAnnotations::Write(const Subtitle& subtitle, TextView /*title*/) {
  const auto document = ParseDocument(kTemplate);
  XmlElement* annotations = FindFirstElement(document.get(), "annotations");
  std::int64_t position = 0;
  for (const Paragraph& cue : subtitle.Paragraphs) AppendAnnotation(annotations, cue, ++position);
  return DocumentToUtf8Text(*document, "TEXT");
}

}  // namespace mivo
