#pragma once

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
  bool IsHeaderStyle(const WideString& id) const { return headerStyleIds_.contains(id); }
  bool IsBodyStyle(TextView id) const { return id == bodyStyle_; }

 private:
  bool Reuse(TextView header);
  void AdoptSsaStyles(TextView header);
  void ReadHeaderStyleIds();
  XmlElement* Find(const char* name) const;

  std::unique_ptr<XmlDocument> document_;
  XmlElement* container_ = nullptr;
  std::set<WideString> headerStyleIds_;  // none of them the template's
  WideString bodyStyle_;
};

}  // namespace mivo::Ttml
