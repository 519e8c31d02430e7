/*
 * Writes an element as UTF-8 text and puts it into a tree as one unknown node. A start tag stays
 * unfinished until content arrives, so attributes must be added after Open and before any text or
 * child. BeginContent then supplies the ">", while Close ends a still empty element with "/>". The
 * open names are kept as views, so their characters must last until the matching Close.
 */
#include "util/printed_element.h"

#include <utility>

#include "platform/unicode.h"
#include "util/xml_escapes.h"

namespace mivo::XmlUtil {

PrintedElement::PrintedElement(std::string_view name) {
  constexpr std::size_t kUsualLength = 512;
  constexpr std::size_t kUsualDepth = 2;
  xml_.reserve(kUsualLength);
  open_.reserve(kUsualDepth);
  Open(name);
}

void PrintedElement::Open(std::string_view name) {
  BeginContent();
  (xml_ += '<') += name;
  open_.push_back(name);
  inStartTag_ = true;
}

void PrintedElement::Close() {
  // Opening a child clears the flag for its parent, which therefore gets a full end tag:
  // "<a><b/></a>".
  if (std::exchange(inStartTag_, false)) {
    xml_ += "/>";
  } else {
    xml_.append("</").append(open_.back()) += '>';
  }
  open_.pop_back();
}

void PrintedElement::AddEmpty(std::string_view name) {
  Open(name);
  Close();
}

void PrintedElement::AddAttribute(std::string_view name, std::string_view value) {
  AppendAttribute(xml_, name, value);
}

void PrintedElement::AddAttribute(std::string_view name, TextView value) {
  AppendAttribute(xml_, name, krStr_wchar_to_UTF8(value));
}

void PrintedElement::AddText(TextView text) {
  BeginContent();
  AppendEscapedText(xml_, krStr_wchar_to_UTF8(text));
}

void PrintedElement::AddCdata(TextView text) {
  BeginContent();
  AppendCdata(xml_, krStr_wchar_to_UTF8(text));
}

// The node points to itself, which none from a parsed text does.
void PrintedElement::AppendTo(XmlElement* parent) && {
  while (!open_.empty()) Close();
  XmlNode* node = parent->InsertNewUnknown(xml_.c_str());
  node->SetUserData(node);
}

void PrintedElement::BeginContent() {
  if (std::exchange(inStartTag_, false)) xml_ += '>';
}

bool IsPrinted(const XmlNode* node) { return node != nullptr && node->GetUserData() == node; }

}  // namespace mivo::XmlUtil
