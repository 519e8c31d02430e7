#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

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

  /// The empty element, as a rule the first div, that takes the cues.
  XmlElement* Container() const { return container_; }

  bool HasRegion(const char* id) const;
  /// Adds a region that shows its text at the top to the layout of the head, and gives its id:
  /// the one asked for, unless another element has that.
  std::string AddTopRegion(const char* id);

  bool IsHeaderStyle(const WideString& id) const { return headerStyleIds_.contains(id); }
  bool IsBodyStyle(TextView id) const { return id == bodyStyle_; }
  /// Whether the document, template or header, has a style of that id.
  bool DefinesStyle(const char* id) const;

  /// The id that a style of that name has in the document. Names of Sub Station Alpha styles
  /// become legal ids, which no other element of the document has.
  WideString StyleIdOf(const WideString& name) const {
    const auto found = styleIdsByName_.find(name);
    return found == styleIdsByName_.end() ? name : found->second;
  }

 private:
  bool Reuse(TextView header);
  void AdoptSsaStyles(TextView header);
  void ReadHeaderStyleIds();
  XmlElement* Find(const char* name) const;

  std::unique_ptr<XmlDocument> document_;
  XmlElement* container_ = nullptr;
  std::set<WideString> headerStyleIds_;  // none of them the template's
  std::map<WideString, WideString> styleIdsByName_;
  WideString bodyStyle_;
};

}  // namespace mivo::Ttml
