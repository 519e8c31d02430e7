#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/wide_text.h"
#include "util/xml_parser.h"

namespace mivo::XmlUtil {

/// An element that is printed, on one line, while it is described, and joins its tree as a single
/// node. A node for every span, attribute and break of a cue would cost several times as much time
/// and memory. Values are escaped as the printer escapes them; names are the program's own.
class PrintedElement {
 public:
  explicit PrintedElement(std::string_view name);

  /// Begins a child of the innermost open element.
  void Open(std::string_view name);
  void Close();
  void AddEmpty(std::string_view name);

  /// Whether nothing has been put into the innermost open element, which only then takes
  /// attributes.
  bool IsEmpty() const { return inStartTag_; }
  void AddAttribute(std::string_view name, std::string_view value);
  void AddAttribute(std::string_view name, TextView value);

  void AddText(TextView text);
  void AddCdata(TextView text);

  /// Closes all that is open, and becomes the parent's last child.
  void AppendTo(XmlElement* parent) &&;

 private:
  void BeginContent();

  std::string xml_;
  std::vector<std::string_view> open_;
  bool inStartTag_ = false;
};

/// Whether the node is what a PrintedElement left in the tree. Its value is then that element.
bool IsPrinted(const XmlNode* node);

}  // namespace mivo::XmlUtil
