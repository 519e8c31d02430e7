#include "formats/timedtext/ttml_skeleton.h"

#include "formats/text/ssa_style.h"
#include "formats/timedtext/ttml_names.h"
#include "formats/timedtext/ttml_paragraphs.h"
#include "platform/numbers.h"
#include "platform/unicode.h"
#include "util/text.h"
#include "util/xml_content.h"
#include "util/xml_search.h"
#include "util/xml_syntax.h"

namespace mivo::Ttml {
namespace {

using namespace XmlUtil;

const char* IdOf(const XmlElement* element) {
  const char* id = element->Attribute("xml:id");
  return id != nullptr ? id : element->Attribute("id");
}

constexpr const char* kTimingAttributes[] = {"begin", "end", "dur", "timeContainer"};

// A reused document keeps its divs, but its cues come with times of their own, which count from
// the start of the document: nothing around them is timed or animated any more.
void DropTiming(XmlElement* body, const TtmlNames& names) {
  std::vector<XmlElement*> sets;
  for (XmlElement* element : AllElements(body)) {
    if (names.Is(element, "set")) sets.push_back(element);
  }
  for (XmlElement* set : sets) set->Parent()->DeleteChild(set);
  for (XmlElement* element : AllElements(body)) {
    for (const char* name : kTimingAttributes) element->DeleteAttribute(name);
  }
  for (const char* name : kTimingAttributes) body->DeleteAttribute(name);
}

WideString LanguageKey(TextView language) {
  return wStrToLower(WideString(Utility::TrimBothCopy(language)));
}

// Some tools leave declarations that take elements and styles out of the TTML namespaces, or bind
// TTML to a prefix only, which the new cues lack.
void MendNamespaces(XmlDocument& document) {
  for (XmlElement* element : AllElements(&document)) {
    if (element->Attribute("xmlns", "") != nullptr) element->DeleteAttribute("xmlns");
    if (element->Attribute("xmlns:tts", "http://www.w3.org/ns/10/ttml#style") != nullptr) {
      element->DeleteAttribute("xmlns:tts");
    }
  }
  XmlElement* root = document.RootElement();
  if (root->Attribute("xmlns") == nullptr) root->SetAttribute("xmlns", kTtmlNamespace.data());
  if (root->Attribute("xmlns:tts") == nullptr) {
    root->SetAttribute("xmlns:tts", kStylingNamespace.data());
  }
  // TTML requires a language; an empty one says that it is not known.
  if (root->Attribute("xml:lang") == nullptr) root->SetAttribute("xml:lang", "");
}

// The style has the name in lower case; its line still has the author's spelling.
TextView FontNameAsSpelt(const SsaStyle& style) {
  for (const TextView field : Utility::SplitAt(style.SourceLine, u',')) {
    const TextView name = Utility::TrimBothCopy(field);
    if (Utility::EqualsNoCase(name, style.FontName)) return name;
  }
  return style.FontName;
}

// The ids of the document's elements.
std::set<WideString> IdsIn(const XmlDocument& document) {
  std::set<WideString> ids;
  for (const XmlElement* element : AllElements(&document)) {
    if (const char* id = IdOf(element)) ids.insert(FromUtf8(id));
  }
  return ids;
}

// The wanted id, or the first with "_1", "_2" ... after it that no element has, which then joins
// the ids. The last suffix tried is kept, so that many wanted alike take linear time.
WideString TakeUniqueId(std::set<WideString>& ids, const WideString& wanted, int& lastSuffix) {
  WideString id = wanted;
  while (ids.contains(id)) id = Utility::Concat(wanted, u"_", intToWStr(++lastSuffix));
  ids.insert(id);
  return id;
}

// TTML 1.0 states lengths with a unit; a Sub Station Alpha size counts pixels.
WideString PixelLength(std::int32_t size) { return intToWStr(size) + u"px"; }

// Pixel sizes count in the picture of the script, which TTML states as the extent of the root.
// Renderers of Sub Station Alpha take 384 by 288 when the script states neither, and the 4:3
// picture of the one stated when it states only one.
std::string PlayResolution(TextView header) {
  std::int32_t width = 0;
  std::int32_t height = 0;
  for (const TextView line : Utility::SplitLines(header)) {
    const TextView trimmed = Utility::TrimBothCopy(line);
    for (auto [key, value] : {std::pair(u"PlayResX:", &width), std::pair(u"PlayResY:", &height)}) {
      if (Utility::StartsWithText(trimmed, key, Utility::Case::Ignored)) {
        *value =
            std::max(0, wideToInt(Utility::TrimBothCopy(trimmed.substr(TextView(key).size()))));
      }
    }
  }
  if (width == 0 && height == 0) return "384px 288px";
  if (width == 0) width = height * 4 / 3;
  if (height == 0) height = width * 3 / 4;
  return std::to_string(width) + "px " + std::to_string(height) + "px";
}

void AddStyleElement(XmlElement* styling, const SsaStyle& style, TextView id) {
  XmlElement* element = AppendElement(styling, "style");
  SetAttribute(element, "xml:id", id);
  SetAttribute(element, "tts:fontFamily", FontNameAsSpelt(style));
  element->SetAttribute("tts:fontWeight", style.Bold ? "bold" : "normal");
  element->SetAttribute("tts:fontStyle", style.Italic ? "italic" : "normal");
  SetAttribute(element, "tts:color", style.PrimaryColor.ToHashRgb());
  SetAttribute(element, "tts:fontSize", PixelLength(style.FontSize));
}

}  // namespace

Skeleton::Skeleton(TextView header, std::string makeTemplate()) {
  if (Reuse(header)) return;
  document_ = ParseDocument(makeTemplate());
  body_ = Find("body");
  container_ = Find("div");
  divs_ = {container_};
  if (Utility::ContainsText(header, u"[V4+ Styles]") ||
      Utility::ContainsText(header, u"[V4 Styles]")) {
    AdoptSsaStyles(header);
  }
}

XmlElement* Skeleton::Container() {
  if (container_ == nullptr) {
    container_ = AppendElement(body_, "div");
    divs_.push_back(container_);
  }
  return container_;
}

XmlElement* Skeleton::HomeOf(const Paragraph& cue) const {
  if (cue.SourceDiv < 0 || static_cast<std::size_t>(cue.SourceDiv) >= homes_.size()) return nullptr;
  XmlElement* home = homes_[cue.SourceDiv];
  const char* language = home->Attribute("xml:lang");
  if (language == nullptr) language = home->Attribute("lang");
  const bool same =
      LanguageKey(cue.Language) == LanguageKey(language == nullptr ? u"" : FromUtf8(language));
  return same ? home : nullptr;
}

bool Skeleton::IsInRegion(const XmlElement* element) const {
  for (; element != nullptr; element = element->Parent()->ToElement()) {
    if (element->Attribute("region") != nullptr) return true;
    if (element == body_) break;
  }
  return false;
}

void Skeleton::DropEmptyDivs() {
  if (filled_.empty()) return;
  std::set<const XmlNode*> kept;
  // Those within a div come after it, and are settled first.
  for (std::size_t index = divs_.size(); index-- > 0;) {
    XmlElement* div = divs_[index];
    if (filled_.contains(div) || kept.contains(div)) {
      kept.insert(div->Parent());
    } else {
      div->Parent()->DeleteChild(div);
    }
  }
}

bool Skeleton::HasRegion(const char* id) const {
  XmlElement* root = document_->RootElement();
  auto regions = FindAllByPath(root, "head/layout/region");
  if (regions.empty()) regions = FindDescendantElements(root, "region");
  return std::ranges::any_of(regions, [id](const XmlElement* region) {
    return IdOf(region) != nullptr && std::strcmp(IdOf(region), id) == 0;
  });
}

// The region lies within the picture, as every region must for a player to show its text.
std::string Skeleton::AddTopRegion(const char* id) {
  std::string unique = krStr_wchar_to_UTF8(TakeId(FromUtf8(id)));
  XmlElement* head = Find("head");
  XmlElement* layout = FindFirstElement(head, "layout");
  if (layout == nullptr) layout = AppendElement(head, "layout");
  XmlElement* region = AppendElement(layout, "region");
  region->SetAttribute("xml:id", unique.c_str());
  region->SetAttribute("tts:origin", "10% 10%");
  region->SetAttribute("tts:extent", "80% 80%");
  region->SetAttribute("tts:displayAlign", "before");
  return unique;
}

bool Skeleton::TemplateDefinesStyle(const char* id) const {
  return !reused_ && std::ranges::any_of(FindDescendantElements(Find("head"), "style"),
                                         [id](const XmlElement* style) {
                                           return IdOf(style) != nullptr &&
                                                  std::strcmp(IdOf(style), id) == 0;
                                         });
}

WideString Skeleton::TakeId(const WideString& wanted) {
  return TakeUniqueId(Ids(), wanted, lastIdSuffix_);
}

bool Skeleton::Reuse(TextView header) {
  document_ = ParseDocument(krStr_wchar_to_UTF8(header));
  if (!document_ || Find("head") == nullptr || Find("body") == nullptr) return false;
  // A draft's document is no TTML 1.0 when it is written out again.
  const TtmlNames names(*document_);
  if (!HasLegalNames(*document_) || !names.IsFinal(document_->RootElement())) return false;
  reused_ = true;
  body_ = Find("body");
  bodyStyle_ = AttributeText(body_, "style");
  ReadHeaderStyleIds();
  DivNumbers<XmlElement> numbers(names);
  for (XmlElement* paragraph : ParagraphsOf(body_, names)) {
    numbers.Of(paragraph);
    paragraph->Parent()->DeleteChild(paragraph);
  }
  homes_ = numbers.Divs();
  for (XmlElement* element : AllElements(body_)) {
    if (names.Is(element, "div")) divs_.push_back(element);
  }
  DropTiming(body_, names);
  MendNamespaces(*document_);
  return true;
}

void Skeleton::AdoptSsaStyles(TextView header) {
  XmlElement* styling = Find("styling");
  styling->DeleteChildren();
  std::map<WideString, int> lastSuffixes;  // by the legal form of a name
  for (const SsaStyle& style : SsaStyle::AllInHeader(header)) {
    const WideString legal = LegalIdOf(style.Name);
    const WideString id = TakeUniqueId(Ids(), legal, lastSuffixes[legal]);
    styleIdsByName_.try_emplace(style.Name, id);
    AddStyleElement(styling, style, id);
  }
  document_->RootElement()->SetAttribute("tts:extent", PlayResolution(header).c_str());
  ReadHeaderStyleIds();
}

void Skeleton::ReadHeaderStyleIds() {
  auto styles = FindDescendantElements(Find("head"), "style");
  if (styles.empty()) styles = FindDescendantElements(Find("head"), "ttml:style");
  for (const XmlElement* style : styles) {
    if (const char* id = IdOf(style)) headerStyleIds_.insert(FromUtf8(id));
  }
}

XmlElement* Skeleton::Find(const char* name) const {
  return FindFirstElement(document_->RootElement(), name);
}

std::set<WideString>& Skeleton::Ids() {
  if (!ids_) ids_ = IdsIn(*document_);
  return *ids_;
}

}  // namespace mivo::Ttml
