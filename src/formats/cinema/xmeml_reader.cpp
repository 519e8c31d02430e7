#include <cmath>

#include "core/current_settings.h"
#include "core/frame_time.h"
#include "formats/cinema/xmeml.h"
#include "formats/cinema/xmeml_rate.h"
#include "util/xml_content.h"
#include "util/xml_printer.h"
#include "util/xml_search.h"

namespace mivo {
namespace {

using namespace Utility;
using namespace XmlUtil;

constexpr std::string_view kTrackPath = "sequence/media/video/track";

// Each kind of generator has its own id for the text, and for the style. The first in use counts.
constexpr const char* kTextIds[] = {"str", "str1", "str2", "sourcetext", "text"};
constexpr const char* kStyleIds[] = {"style", "fontstyle"};

struct FontStyle {
  TextView Name;
  TextView Open;
  TextView Close;
};

constexpr FontStyle kFontStyles[] = {{u"italic", u"<i>", u"</i>"},
                                     {u"bold", u"<b>", u"</b>"},
                                     {u"bold/italic", u"<i><b>", u"</b></i>"}};

WideString TrimmedText(const XmlElement* element) {
  WideString text = CollectText(element);
  TrimBoth(text);
  return text;
}

// A rate stays in force until the next one, and the last is left in the settings.
void AdoptRate(const XmlElement* rate) {
  const double timebase = std::trunc(wideToDouble(CollectText(FindFirstElement(rate, "timebase"))));
  const bool ntsc = EqualsNoCase(TrimmedText(FindFirstElement(rate, "ntsc")), u"TRUE");
  AdoptFrameRate(XmemlRate{timebase, ntsc}.FramesPerSecond());
}

// A count of frames, to the nearest millisecond.
TimeCode ReadTime(const XmlElement* item, const char* name) {
  const double frameRate = ExactFrameRate(CurrentSettings().FrameRate);
  return {std::round(wideToDouble(CollectText(FindFirstElement(item, name)), 3) / frameRate)};
}

// The name element of the list entry that the parameter's value picks, if there is one.
const XmlElement* ChosenName(const XmlElement* parameter) {
  const WideString value = CollectText(parameter->FirstChildElement("value"));
  const auto entries = FindAllByPath(parameter, "valuelist/valueentry");
  const std::int64_t number = IsAllDigits(value) ? wideToLongLong(value) : 0;
  if (number < 1 || number > std::ssize(entries)) return nullptr;
  return FindFirstElement(entries[number - 1], "name");
}

// The parameters of one generator item.
class Generator {
 public:
  explicit Generator(const XmlElement* item) {
    for (const XmlElement* element :
         ChildElements(item->FirstChildElement("effect"), "parameter")) {
      const XmlElement* id = FindFirstElement(element, "parameterid");
      if (id != nullptr && id->GetText() != nullptr) {
        parameters_.push_back({id->GetText(), element});
      }
    }
  }

  WideString CueText() const {
    WideString text = PlainText();
    if (text.empty()) return text;
    if (!ContainsText(text, CrLf)) ReplaceAllInPlace(text, u"\r", CrLf);
    for (const char* id : kStyleIds) {
      if (const FontStyle* style = Style(id)) return Concat(style->Open, text, style->Close);
    }
    return text;
  }

 private:
  struct Parameter {
    std::string_view Id;
    const XmlElement* Element;
  };

  WideString PlainText() const {
    WideString text;
    for (const std::string_view wanted : kTextIds) {
      for (const auto& [id, element] : parameters_) {
        if (id == wanted) text += CollectText(element->FirstChildElement("value"));
      }
      if (!text.empty()) break;
    }
    return text;
  }

  // The last parameter that picks an entry decides. Null for plain text.
  const FontStyle* Style(std::string_view wanted) const {
    WideString name;
    for (const auto& [id, element] : parameters_) {
      const XmlElement* chosen = id == wanted ? ChosenName(element) : nullptr;
      if (chosen != nullptr) name = wStrToLower(TrimmedText(chosen));
    }
    const auto* style = std::ranges::find(kFontStyles, name, &FontStyle::Name);
    return style == std::end(kFontStyles) ? nullptr : style;
  }

  std::vector<Parameter> parameters_;
};

void CopyChildrenExcept(const XmlNode* left, const XmlNode* source, XmlNode* target) {
  for (const XmlNode* child = source->FirstChild(); child != nullptr;
       child = child->NextSibling()) {
    if (child == left) continue;
    XmlNode* copy = target->InsertEndChild(child->ShallowClone(target->GetDocument()));
    CopyChildrenExcept(left, child, copy);
  }
}

WideString TextWithout(const XmlElement* track, const XmlDocument& document) {
  XmlDocument header;
  CopyChildrenExcept(track, &document, &header);
  return DocumentToText(header);
}

}  // namespace

bool FinalCutProXml::Detect(const InputFile& input) {
  return input.LooksLikeXml() && input.Contains("<sequence") && TrialParse(input) > 0;
}

void FinalCutProXml::Parse(Subtitle& subtitle, const InputFile& input) {
  // A sequence is laid out in lines and holds its words in parameter values, so white space with
  // a line break between two tags is layout.
  const XmlDocument* document = input.Xml({}, LineBreakGaps::Layout);
  ParseErrorCount = document == nullptr ? 1 : 0;
  if (document == nullptr) return;
  AdoptRate(FindByPath(document->RootElement(), "sequence/rate"));

  const auto tracks = FindAllByPath(document->RootElement(), kTrackPath);
  for (const XmlElement* track : tracks) {
    for (const XmlElement* item : NestedCueElements(track, "generatoritem")) {
      AdoptRate(FindFirstElement(item, "rate"));
      WideString text = Generator(item).CueText();
      if (text.empty()) continue;
      subtitle.Paragraphs.emplace_back(ReadTime(item, "start"), ReadTime(item, "end"),
                                       std::move(text));
    }
  }
  if (!subtitle.Paragraphs.empty()) subtitle.HeaderText = TextWithout(tracks.front(), *document);
  subtitle.NumberFrom(1);
}

}  // namespace mivo
