#include "formats/timedtext/ttml_skeleton.h"

#include "formats/text/ssa_style.h"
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

// Deletes the paragraphs below the element, and tells whether there were any.
bool DeleteCues(XmlElement* parent) {
  bool found = false;
  for (XmlElement* child : ChildElements(parent)) {
    const bool isCue = IsNamed(child, "p") || IsNamed(child, "ttml:p");
    if (isCue) parent->DeleteChild(child);
    if (isCue || DeleteCues(child)) found = true;
  }
  return found;
}

// Times, a region or a style around the new cues would apply to every one of them; the cues
// bring their own.
void ForgetWhatCuesWouldInherit(XmlElement* container, const XmlElement* body) {
  for (const char* name : {"begin", "end", "dur", "region", "style"}) {
    container->DeleteAttribute(name);
  }
  for (XmlElement* element = container; element != body;) {
    element = element->Parent()->ToElement();
    for (const char* name : {"begin", "end", "dur", "region"}) element->DeleteAttribute(name);
  }
}

// Without a div, a first child that held cues (a prefixed div, say) serves as one.
XmlElement* EmptiedContainer(XmlElement* body) {
  XmlElement* first = body->FirstChildElement();
  const bool firstHeldCues = first != nullptr && !IsNamed(first, "p") && DeleteCues(first);
  DeleteCues(body);
  XmlElement* container = FindFirstElement(body, "div");
  if (container == nullptr) container = firstHeldCues ? first : AppendElement(body, "div");
  container->DeleteChildren();
  ForgetWhatCuesWouldInherit(container, body);
  return container;
}

// Some tools leave declarations that take elements and styles out of the TTML namespaces.
void MendNamespaces(XmlDocument& document) {
  for (XmlElement* element : AllElements(&document)) {
    if (element->Attribute("xmlns", "") != nullptr) element->DeleteAttribute("xmlns");
    if (element->Attribute("xmlns:tts", "http://www.w3.org/ns/10/ttml#style") != nullptr) {
      element->DeleteAttribute("xmlns:tts");
    }
  }
  XmlElement* root = document.RootElement();
  if (root->Attribute("xmlns:tts") == nullptr) {
    root->SetAttribute("xmlns:tts", "http://www.w3.org/ns/ttml#styling");
  }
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
  container_ = Find("div");
  if (Utility::ContainsText(header, u"[V4+ Styles]") ||
      Utility::ContainsText(header, u"[V4 Styles]")) {
    AdoptSsaStyles(header);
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

std::string Skeleton::AddTopRegion(const char* id) {
  std::set<WideString> ids = IdsIn(*document_);
  int lastSuffix = 0;
  std::string unique = krStr_wchar_to_UTF8(TakeUniqueId(ids, FromUtf8(id), lastSuffix));
  XmlElement* head = Find("head");
  XmlElement* layout = FindFirstElement(head, "layout");
  if (layout == nullptr) layout = AppendElement(head, "layout");
  XmlElement* region = AppendElement(layout, "region");
  region->SetAttribute("xml:id", unique.c_str());
  region->SetAttribute("tts:displayAlign", "before");
  return unique;
}

bool Skeleton::DefinesStyle(const char* id) const {
  return std::ranges::any_of(FindDescendantElements(Find("head"), "style"),
                             [id](const XmlElement* style) {
                               return IdOf(style) != nullptr && std::strcmp(IdOf(style), id) == 0;
                             });
}

bool Skeleton::Reuse(TextView header) {
  document_ = ParseDocument(krStr_wchar_to_UTF8(header));
  if (!document_ || Find("head") == nullptr || Find("body") == nullptr) return false;
  if (!HasLegalNames(*document_)) return false;
  bodyStyle_ = AttributeText(Find("body"), "style");
  ReadHeaderStyleIds();
  container_ = EmptiedContainer(Find("body"));
  MendNamespaces(*document_);
  return true;
}

void Skeleton::AdoptSsaStyles(TextView header) {
  XmlElement* styling = Find("styling");
  styling->DeleteChildren();
  std::set<WideString> ids = IdsIn(*document_);
  std::map<WideString, int> lastSuffixes;  // by the legal form of a name
  for (const SsaStyle& style : SsaStyle::AllInHeader(header)) {
    const WideString legal = LegalIdOf(style.Name);
    const WideString id = TakeUniqueId(ids, legal, lastSuffixes[legal]);
    styleIdsByName_.try_emplace(style.Name, id);
    AddStyleElement(styling, style, id);
  }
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

}  // namespace mivo::Ttml
