#include "util/xml_escapes.h"

#include <array>

namespace mivo::XmlUtil {
namespace {

// What each byte is written as; null where it stands for itself.
using Escapes = std::array<const char*, 256>;

// XML 1.0, section 2.2, allows no control characters but tab, LF and CR.
constexpr Escapes kCdataEscapes = [] {
  Escapes escapes{};
  for (int byte = 0; byte < ' '; ++byte) escapes[byte] = " ";
  escapes['\t'] = escapes['\n'] = escapes['\r'] = nullptr;
  return escapes;
}();

constexpr Escapes kTextEscapes = [] {
  Escapes escapes = kCdataEscapes;
  escapes['&'] = "&amp;";
  escapes['<'] = "&lt;";
  escapes['>'] = "&gt;";
  return escapes;
}();

// A parser reads a raw line break or tab in an attribute as a blank (section 3.3.3).
constexpr Escapes kAttributeEscapes = [] {
  Escapes escapes = kTextEscapes;
  escapes['"'] = "&quot;";
  escapes['\''] = "&apos;";
  escapes['\r'] = "&#xD;";
  escapes['\n'] = "&#xA;";
  escapes['\t'] = "&#9;";
  return escapes;
}();

void AppendEscaped(std::string& xml, std::string_view value, const Escapes& escapes) {
  std::size_t copied = 0;
  for (std::size_t at = 0; at < value.size(); ++at) {
    if (const char* escape = escapes[static_cast<unsigned char>(value[at])]) {
      xml.append(value.substr(copied, at - copied)).append(escape);
      copied = at + 1;
    }
  }
  xml += value.substr(copied);
}

}  // namespace

void AppendEscapedText(std::string& xml, std::string_view text) {
  AppendEscaped(xml, text, kTextEscapes);
}

void AppendEscapedValue(std::string& xml, std::string_view attributeValue) {
  AppendEscaped(xml, attributeValue, kAttributeEscapes);
}

void AppendAttribute(std::string& xml, std::string_view name, std::string_view value) {
  (xml += ' ').append(name).append("=\"");
  AppendEscapedValue(xml, value);
  xml += '"';
}

// A "]]>" in the text would end the section, so it is spread over two.
void AppendCdata(std::string& xml, std::string_view text) {
  xml += "<![CDATA[";
  for (std::size_t end = 0; (end = text.find("]]>")) != std::string_view::npos;) {
    AppendEscaped(xml, text.substr(0, end + 2), kCdataEscapes);
    xml += "]]><![CDATA[";
    text.remove_prefix(end + 2);
  }
  AppendEscaped(xml, text, kCdataEscapes);
  xml += "]]>";
}

void AppendComment(std::string& xml, std::string_view text) {
  if (text.find("--") != std::string_view::npos || text.ends_with('-')) return;
  xml += "<!--";
  AppendEscaped(xml, text, kCdataEscapes);
  xml += "-->";
}

}  // namespace mivo::XmlUtil
