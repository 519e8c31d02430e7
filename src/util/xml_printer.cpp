#include "util/xml_printer.h"

#include <array>
#include <string>

#include "platform/unicode.h"
#include "util/text.h"
#include "util/xml_search.h"
#include "util/xml_syntax.h"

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

constexpr Utility::Replacement kForbiddenNonCharacters[] = {{u"\xFFFE", u" "}, {u"\xFFFF", u" "}};

bool IsBlankText(const XmlNode* node) {
  return node->ToText() != nullptr && node->Value()[std::strspn(node->Value(), " \t\r\n")] == '\0';
}

// What SealCue leaves is a node that points to itself, which none from a parsed text does.
bool IsSealed(const XmlNode* node) { return node != nullptr && node->GetUserData() == node; }

// Whether the element only groups other elements, so that white space in it means nothing.
bool IsContainer(const XmlElement* element) {
  for (const XmlNode* child = element->FirstChild(); child != nullptr;
       child = child->NextSibling()) {
    if (child->ToText() != nullptr && !IsBlankText(child)) return false;
  }
  return element->FirstChildElement() != nullptr || IsSealed(element->LastChild());
}

// A declaration taken over from an input may name any encoding, but the text is stored as UTF-8.
std::string DeclaringUtf8(std::string declaration) {
  const std::size_t open = declaration.find_first_of("\"'", declaration.find(" encoding"));
  if (open == std::string::npos) return declaration;
  const std::size_t length = declaration.find(declaration[open], open + 1) - open - 1;
  if (declaration.compare(open + 1, length, "UTF-8") == 0) return declaration;
  return declaration.replace(open + 1, length, "utf-8");
}

class Printer {
 public:
  explicit Printer(const char* cueElement = "") : cueElement_(cueElement) {}

  void Document(const XmlDocument& document) {
    bool mayHaveDoctype = true;
    for (const XmlNode* node = document.FirstChild(); node != nullptr; node = node->NextSibling()) {
      if (node->ToDeclaration() != nullptr) {
        Instruction(node->Value());
      } else if (node->ToUnknown() != nullptr && mayHaveDoctype && IsLegalDoctype(node->Value())) {
        NewLine(0);
        Put("<!", node->Value(), '>');
        mayHaveDoctype = false;
      } else if (node == document.RootElement()) {
        Indented(node, 0);
        mayHaveDoctype = false;
      } else if (node->ToComment() != nullptr) {
        Indented(node, 0);
      }
    }
  }

  void Plain(const XmlElement* element) {
    StartTag(element);
    Put('>');
    for (const XmlNode* child = element->FirstChild(); child != nullptr;
         child = child->NextSibling()) {
      if (child->ToText() != nullptr) PutEscaped(child->Value(), kTextEscapes);
      if (child->ToElement() != nullptr) Plain(child->ToElement());
    }
    Put("</", element->Name(), ">\n");
  }

  static WideString Escaped(TextView value, const Escapes& escapes) {
    Printer printer;
    printer.PutEscaped(krStr_wchar_to_UTF8(value), escapes);
    return printer.Finish();
  }

  static std::string OnOneLine(const XmlElement* element) {
    constexpr std::size_t kUsualLength = 512;
    Printer printer;
    printer.out_.reserve(kUsualLength);
    printer.Inline(element);
    return std::move(printer.out_);
  }

  WideString Finish() const {
    WideString text = FromUtf8(out_);
    if (out_.find("\xEF\xBF") != std::string::npos)
      Utility::ReplaceEach(text, kForbiddenNonCharacters);
    return text;
  }

 private:
  void Put(const auto&... parts) { ((out_ += parts), ...); }

  void PutEscaped(std::string_view value, const Escapes& escapes) {
    std::size_t copied = 0;
    for (std::size_t at = 0; at < value.size(); ++at) {
      if (const char* escape = escapes[static_cast<unsigned char>(value[at])]) {
        Put(value.substr(copied, at - copied), escape);
        copied = at + 1;
      }
    }
    Put(value.substr(copied));
  }

  void NewLine(std::size_t depth) {
    if (!out_.empty()) Put('\n');
    out_.append(depth * 4, ' ');
  }

  void Instruction(const char* markup) {
    if (out_.empty() && IsLegalDeclaration(markup)) return Put("<?", DeclaringUtf8(markup), "?>");
    if (!IsLegalInstruction(markup)) return;
    NewLine(0);
    Put("<?", markup, "?>");
  }

  void StartTag(const XmlElement* element) {
    Put('<', element->Name());
    for (auto* attribute = element->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
      Put(' ', attribute->Name(), '=', '"');
      PutEscaped(attribute->Value(), kAttributeEscapes);
      Put('"');
    }
  }

  void Indented(const XmlNode* node, std::size_t depth) {
    NewLine(depth);
    const XmlElement* element = node->ToElement();
    if (element == nullptr || IsNamed(element, cueElement_) || !IsContainer(element)) {
      return Inline(node);
    }
    StartTag(element);
    Put('>');
    for (const XmlNode* child = element->FirstChild(); child != nullptr;
         child = child->NextSibling()) {
      if (child->ToText() == nullptr) Indented(child, depth + 1);
    }
    NewLine(depth);
    Put("</", element->Name(), '>');
  }

  void Inline(const XmlNode* node) {
    if (const XmlElement* element = node->ToElement()) {
      StartTag(element);
      if (element->NoChildren()) return Put("/>");
      Put('>');
      for (const XmlNode* child = node->FirstChild(); child != nullptr;
           child = child->NextSibling()) {
        Inline(child);
      }
      Put("</", element->Name(), '>');
    } else if (const auto* text = node->ToText()) {
      text->CData() ? Cdata(text->Value()) : PutEscaped(text->Value(), kTextEscapes);
    } else if (IsSealed(node)) {
      Put(node->Value());
    } else if (node->ToComment() != nullptr) {
      Comment(node->Value());
    }
  }

  // A "]]>" in the text would end the section, so it is spread over two.
  void Cdata(std::string_view text) {
    Put("<![CDATA[");
    for (std::size_t end = 0; (end = text.find("]]>")) != std::string_view::npos;) {
      PutEscaped(text.substr(0, end + 2), kCdataEscapes);
      Put("]]><![CDATA[");
      text.remove_prefix(end + 2);
    }
    PutEscaped(text, kCdataEscapes);
    Put("]]>");
  }

  // tinyxml2 accepts dashes in a comment that stricter parsers do not; such a comment is left out.
  void Comment(std::string_view text) {
    if (text.find("--") != std::string_view::npos || text.ends_with('-')) return;
    Put("<!--");
    PutEscaped(text, kCdataEscapes);
    Put("-->");
  }

  const char* cueElement_;
  std::string out_;
};

}  // namespace

WideString DocumentToUtf8Text(const XmlDocument& document, const char* cueElement) {
  Printer printer(cueElement);
  printer.Document(document);
  return printer.Finish();
}

void SealCue(XmlElement* cue) {
  XmlElement* parent = cue->Parent()->ToElement();
  XmlNode* sealed = parent->InsertNewUnknown(Printer::OnOneLine(cue).c_str());
  sealed->SetUserData(sealed);
  parent->DeleteChild(cue);
}

WideString ElementToText(const XmlElement* element) {
  Printer printer;
  printer.Plain(element);
  return printer.Finish();
}

WideString DocumentToText(const XmlDocument& document) {
  WideString text;
  const XmlElement* root = document.RootElement();
  for (const XmlNode* node = document.FirstChild(); node != root; node = node->NextSibling()) {
    if (node->ToDeclaration() != nullptr)
      Utility::Append(text, u"<?", FromUtf8(node->Value()), u"?>");
  }
  text += ElementToText(root);
  return text;
}

WideString ContentAsXml(const XmlNode* node) {
  WideString text;
  for (const XmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
    if (child->ToText() != nullptr) krStr_UTF8_to_wchar(child->Value(), text);
    if (child->ToElement() != nullptr) text += ElementToText(child->ToElement());
  }
  return text;
}

WideString EscapeText(TextView text) { return Printer::Escaped(text, kTextEscapes); }

WideString EscapeAttribute(TextView value) { return Printer::Escaped(value, kAttributeEscapes); }

}  // namespace mivo::XmlUtil
