#include <cmath>
#include <optional>

#include "formats/cinema/fcpxml.h"
#include "util/xml_content.h"
#include "util/xml_search.h"

namespace mivo {
namespace {

using namespace Utility;
using namespace XmlUtil;

using Elements = std::vector<const XmlElement*>;

// The milliseconds of "N/Ds" or "Ns". Not finite when the denominator is 0.
double ReadRationalTime(const XmlElement* element, const char* attribute) {
  const WideString value = AttributeText(element, attribute);
  const std::vector<TextView> pieces = SplitAt(TrimRightCopy(value, u's'), u'/');
  if (pieces.size() == 1) return wideToDouble(pieces[0], 3);
  if (pieces.size() != 2) return 0;
  // Dividing last keeps a whole number of milliseconds whole.
  return static_cast<double>(wideToLongLong(pieces[0])) * 1000 / wideToDouble(pieces[1]);
}

// The titles below the first spine's elements of that name, or else below any that have it.
Elements FindTitles(const XmlElement* root, const char* holderName) {
  Elements holders = ChildElements(FindByPath(root, "fcpxml/project/sequence/spine"), holderName);
  if (holders.empty()) holders = OutermostElements(root, holderName);
  Elements titles;
  for (const XmlElement* holder : holders) {
    std::ranges::copy(NestedCueElements(holder, "title"), std::back_inserter(titles));
  }
  return titles;
}

// The text of an element, or nothing when the element is no cue.
using TextReader = std::optional<WideString> (*)(const XmlElement*);

std::optional<WideString> ReadGapTitle(const XmlElement* title) {
  const Elements parts = OutermostElements(title, "text");
  if (parts.empty()) return std::nullopt;
  WideString text;
  for (const XmlElement* part : parts) Append(text, CollectText(part), u'\n');
  TrimBoth(text);
  return text;
}

std::optional<WideString> ReadClipTitle(const XmlElement* title) {
  if (AttributeView(title, "role") != "Subtitles") return std::nullopt;
  WideString text = CollectText(title->FirstChildElement("text"));
  if (text.empty()) return std::nullopt;
  TrimBoth(text);
  return text;
}

// The words of the titles in a clip or a title, when they show any. A marker's value is a note to
// the editor, which no screen shows.
std::optional<WideString> ReadShownText(const XmlElement* source) {
  std::optional<WideString> text = ReadGapTitle(source);
  if (!text || text->empty()) return std::nullopt;
  return text;
}

// The clips and titles that are not within another.
Elements OutermostClipsAndTitles(const XmlElement* root) {
  Elements found;
  const auto collect = [&found](const auto& self, const XmlElement* parent) -> void {
    for (const XmlElement* child : ChildElements(parent)) {
      if (IsNamed(child, "clip") || IsNamed(child, "title")) {
        found.push_back(child);
      } else {
        self(self, child);
      }
    }
  };
  if (root != nullptr) collect(collect, root);
  return found;
}

std::optional<WideString> ReadMarker(const XmlElement* marker) {
  return ReplaceAllCopy(AttributeText(marker, "value"), FinalCutProXCM::kLineSeparator, CrLf);
}

// Gives the number of cues that were skipped for their times.
std::int64_t ReadCues(Subtitle& subtitle, const Elements& sources, const char* startAttribute,
                      TextReader readText) {
  std::int64_t errors = 0;
  for (const XmlElement* source : sources) {
    std::optional<WideString> text = readText(source);
    if (!text) continue;
    const double start = ReadRationalTime(source, startAttribute);
    const double end = start + ReadRationalTime(source, "duration");
    if (std::isfinite(end)) {
      subtitle.Paragraphs.emplace_back(std::move(*text), start, end);
    } else {
      ++errors;
    }
  }
  subtitle.NumberFrom(1);
  return errors;
}

// A project is laid out in lines, and the words of a title stand in elements of their own, so white
// space with a line break between two tags is layout.
const XmlElement* LaidOutRoot(const InputFile& input) {
  return input.XmlRoot({}, LineBreakGaps::Layout);
}

bool MayHold(const InputFile& input, const char* startTag) {
  return input.LooksLikeXml() && input.Contains(startTag);
}

}  // namespace

bool FinalCutProXmlGap::Detect(const InputFile& input) {
  return MayHold(input, "<gap") && TrialParse(input) > 0;
}

void FinalCutProXmlGap::Parse(Subtitle& subtitle, const InputFile& input) {
  ParseErrorCount =
      ReadCues(subtitle, FindTitles(LaidOutRoot(input), "gap"), "offset", ReadGapTitle);
}

bool FinalCutProXXml::Detect(const InputFile& input) {
  return MayHold(input, "<clip") && TrialParse(input) > 0;
}

void FinalCutProXXml::Parse(Subtitle& subtitle, const InputFile& input) {
  ParseErrorCount =
      ReadCues(subtitle, FindTitles(LaidOutRoot(input), "clip"), "offset", ReadClipTitle);
}

bool FinalCutProXCM::Detect(const InputFile& input) {
  return MayHold(input, "<clip") && TrialParse(input) > 0;
}

void FinalCutProXCM::Parse(Subtitle& subtitle, const InputFile& input) {
  const XmlElement* root = LaidOutRoot(input);
  const Elements markers = FindAllByPath(root, "fcpxml/project/sequence/spine/clip/chapter-marker");
  // A clip or a title stands on the timeline at its offset, whatever part of its source it shows.
  ParseErrorCount = markers.empty()
                        ? ReadCues(subtitle, OutermostClipsAndTitles(root), "offset", ReadShownText)
                        : ReadCues(subtitle, markers, "start", ReadMarker);
}

}  // namespace mivo
