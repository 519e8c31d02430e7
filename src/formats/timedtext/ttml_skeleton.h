#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/paragraph.h"
#include "platform/wide_text.h"
#include "util/xml_parser.h"

namespace mivo::Ttml {

/// A TTML document that has no cues yet.
class Skeleton {
 public:
  /// The header without its old cues, when it is a TTML document. Else the template, in which the
  /// styles of a Sub Station Alpha header take the place of its own.
  Skeleton(TextView header, std::string makeTemplate());

  XmlDocument& Document() const { return *document_; }
  /// Whether the document is the header's rather than the template.
  bool IsReused() const { return reused_; }
  XmlElement* Body() const { return body_; }

  /// The empty div that takes the cues that have no home: the template's, or one added to the end
  /// of a reused body.
  XmlElement* Container();

  /// The div of the reused document that held the cue, if the cue is to go back there: when it
  /// has the cue's language. Null otherwise.
  XmlElement* HomeOf(const Paragraph& cue) const;

  /// Whether the element or one around it places its content in a region.
  bool IsInRegion(const XmlElement* element) const;

  /// Notes a div that got cues. Once one has, those that have none are left out of the document.
  void Filled(XmlElement* div) { filled_.insert(div); }
  void DropEmptyDivs();

  bool HasRegion(const char* id) const;
  /// Adds a region that shows its text at the top of the picture to the layout of the head, and
  /// gives its id: the one asked for, unless another element has that.
  std::string AddTopRegion(const char* id);

  bool IsHeaderStyle(const WideString& id) const { return headerStyleIds_.contains(id); }
  bool IsBodyStyle(TextView id) const { return id == bodyStyle_; }
  /// Whether the document is the template, and has a style of that id.
  bool TemplateDefinesStyle(const char* id) const;

  /// The id that a style of that name has in the document. Names of Sub Station Alpha styles
  /// become legal ids, which no other element of the document has.
  WideString StyleIdOf(const WideString& name) const {
    const auto found = styleIdsByName_.find(name);
    return found == styleIdsByName_.end() ? name : found->second;
  }

  /// The wanted id, or one made from it, that no other element of the document has.
  WideString TakeId(const WideString& wanted);

 private:
  bool Reuse(TextView header);
  void AdoptSsaStyles(TextView header);
  void ReadHeaderStyleIds();
  XmlElement* Find(const char* name) const;
  std::set<WideString>& Ids();

  std::unique_ptr<XmlDocument> document_;
  XmlElement* body_ = nullptr;
  XmlElement* container_ = nullptr;
  bool reused_ = false;
  std::vector<XmlElement*> homes_;  // by the numbers that the reader gives them
  std::vector<XmlElement*> divs_;   // in document order
  std::set<XmlElement*> filled_;
  std::set<WideString> headerStyleIds_;  // none of them the template's
  std::map<WideString, WideString> styleIdsByName_;
  WideString bodyStyle_;
  std::optional<std::set<WideString>> ids_;  // of all elements, once asked for
  int lastIdSuffix_ = 0;
};

}  // namespace mivo::Ttml
