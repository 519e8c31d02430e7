/*
 * Turns a tinyxml2 tree, or part of one, back into markup. A Printer walks the nodes and gathers
 * UTF-8 in one string, which is widened in a single step at the end. Its two layouts differ in
 * what they keep: Document indents and keeps comments and CDATA sections, while Plain writes only
 * elements and text. Declarations, instructions and a doctype beside the root must pass the tests
 * of xml_syntax in Document, and are left out when they fail.
 */
#include "util/xml_printer.h"

#include <string>

#include "platform/unicode.h"
#include "util/printed_element.h"
#include "util/text.h"
#include "util/xml_escapes.h"
#include "util/xml_search.h"
#include "util/xml_syntax.h"

namespace mivo::XmlUtil {
namespace {

// No format nests deeper. A head taken over from an input may, and would be mostly indentation.
constexpr std::size_t kDeepestIndentation = 12;

constexpr Utility::Replacement kForbiddenNonCharacters[] = {{u"\xFFFE", u" "}, {u"\xFFFF", u" "}};

WideString ToWideText(std::string_view xml) {
  WideString text = FromUtf8(xml);
  // U+FFFE and U+FFFF are EF BF BE and EF BF BF in UTF-8, so text without those first two bytes
  // skips the replacement. Others share them, such as U+FFFD (EF BF BD), and pass through it
  // unchanged.
  if (xml.find("\xEF\xBF") != std::string_view::npos) {
    Utility::ReplaceEach(text, kForbiddenNonCharacters);
  }
  return text;
}

// strspn gives the index of the first character that is not white space; if the terminating zero
// stands there, nothing else did. Empty text counts as blank.
bool IsBlankText(const XmlNode* node) {
  return node->ToText() != nullptr && node->Value()[std::strspn(node->Value(), " \t\r\n")] == '\0';
}

// Whether the element only groups other elements, so that white space in it means nothing.
bool IsContainer(const XmlElement* element) {
  for (const XmlNode* child = element->FirstChild(); child != nullptr;
       child = child->NextSibling()) {
    if (child->ToText() != nullptr && !IsBlankText(child)) return false;
  }
  return element->FirstChildElement() != nullptr || IsPrinted(element->LastChild());
}

// A declaration taken over from an input may name any encoding, but the text is stored as UTF-8.
std::string DeclaringUtf8(std::string declaration) {
  const std::size_t open = declaration.find_first_of("\"'", declaration.find(" encoding"));
  if (open == std::string::npos) return declaration;
  // The value ends at the same kind of quote that opened it. That quote is there because
  // Instruction calls this only after IsLegalDeclaration. For ISO-8859-1 the length is 10, and
  // those ten characters become utf-8.
  const std::size_t length = declaration.find(declaration[open], open + 1) - open - 1;
  if (declaration.compare(open + 1, length, "UTF-8") == 0) return declaration;
  return declaration.replace(open + 1, length, "utf-8");
}

// Good for one output: whether out_ is still empty decides if a declaration may be printed and if
// a line break goes first.
class Printer {
 public:
  explicit Printer(const char* cueElement = "") : cueElement_(cueElement) {}

  void Document(const XmlDocument& document) {
    const XmlElement* root = document.RootElement();
    bool mayHaveDoctype = true;
    for (const XmlNode* node = document.FirstChild(); node != nullptr; node = node->NextSibling()) {
      if (node->ToDeclaration() != nullptr) {
        Instruction(node->Value());
      } else if (node->ToUnknown() != nullptr && mayHaveDoctype && IsLegalDoctype(node->Value())) {
        NewLine(0);
        Put("<!", node->Value(), '>');
        mayHaveDoctype = false;
      } else if (node == root) {
        Indented(node, 0);
        mayHaveDoctype = false;
      } else if (node->ToComment() != nullptr) {
        Indented(node, 0);
      }
    }
  }

  // Comments fall away and CDATA becomes escaped text. The LF after a nested end tag lies within
  // the parent element, so it becomes part of the parent's content.
  void Plain(const XmlElement* element) {
    StartTag(element);
    Put('>');
    for (const XmlNode* child = element->FirstChild(); child != nullptr;
         child = child->NextSibling()) {
      if (child->ToText() != nullptr) AppendEscapedText(out_, child->Value());
      if (child->ToElement() != nullptr) Plain(child->ToElement());
    }
    Put("</", element->Name(), ">\n");
  }

  WideString Finish() const { return ToWideText(out_); }

 private:
  void Put(const auto&... parts) { ((out_ += parts), ...); }

  void NewLine(std::size_t depth) {
    if (!out_.empty()) Put('\n');
    out_.append(depth * 4, ' ');
  }

  void Instruction(const char* markup) {
    // A declaration may stand only at the very start. A later one fails the next test too, since
    // its target is reserved, and is dropped.
    if (out_.empty() && IsLegalDeclaration(markup)) return Put("<?", DeclaringUtf8(markup), "?>");
    if (!IsLegalInstruction(markup)) return;
    NewLine(0);
    Put("<?", markup, "?>");
  }

  void StartTag(const XmlElement* element) {
    Put('<', element->Name());
    for (auto* attribute = element->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
      AppendAttribute(out_, attribute->Name(), attribute->Value());
    }
  }

  void Indented(const XmlNode* node, std::size_t depth) {
    NewLine(depth);
    const XmlElement* element = node->ToElement();
    // The null test comes first, as IsContainer reads through the pointer. At depth 12 an element
    // still starts its own line, after 48 blanks, but what it holds is printed without added
    // breaks.
    if (element == nullptr || depth == kDeepestIndentation || IsNamed(element, cueElement_) ||
        !IsContainer(element)) {
      return Inline(node);
    }
    StartTag(element);
    Put('>');
    for (const XmlNode* child = element->FirstChild(); child != nullptr;
         child = child->NextSibling()) {
      // Text in a container is only white space, and the new indentation takes its place.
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
      text->CData() ? AppendCdata(out_, text->Value()) : AppendEscapedText(out_, text->Value());
    } else if (IsPrinted(node)) {
      Put(node->Value());
    } else if (node->ToComment() != nullptr) {
      AppendComment(out_, node->Value());
    }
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

WideString ElementToText(const XmlElement* element) {
  Printer printer;
  printer.Plain(element);
  return printer.Finish();
}

WideString DocumentToText(const XmlDocument& document) {
  WideString text;
  const XmlElement* root = document.RootElement();
  // The document must have a root, since ElementToText reads through it. The walk ends there, so
  // declarations after the root are not copied.
  for (const XmlNode* node = document.FirstChild(); node != root; node = node->NextSibling()) {
    if (node->ToDeclaration() != nullptr) {
      Utility::Append(text, u"<?", FromUtf8(node->Value()), u"?>");
    }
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

WideString EscapeText(TextView text) {
  std::string xml;
  // Going through UTF-8 lets this share the escaping that Printer uses.
  AppendEscapedText(xml, krStr_wchar_to_UTF8(text));
  return ToWideText(xml);
}

WideString EscapeAttribute(TextView value) {
  std::string xml;
  AppendEscapedValue(xml, krStr_wchar_to_UTF8(value));
  return ToWideText(xml);
}

}  // namespace mivo::XmlUtil
