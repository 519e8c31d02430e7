/*
 * Tests whether names and pieces of markup keep the rules of XML, and makes legal ids. Names are
 * judged unit by unit against tables of UTF-16 ranges; HasLegalNames does so for the elements and
 * attributes of a whole tree. Declarations, instructions and doctypes are widened and matched as
 * one string against a pattern, and IsShortAscii goes along with each pattern.
 */
#include "util/xml_syntax.h"

#include <algorithm>
#include <span>

#include "platform/unicode.h"
#include "util/regex.h"
#include "util/xml_search.h"

namespace mivo::XmlUtil {
namespace {

// Section 2.3, beyond ASCII. The surrogates are those of U+10000 to U+EFFFF.
constexpr UnitRange kNameStarts[] = {{0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},
                                     {0x370, 0x37D},   {0x37F, 0x1FFF},  {0x200C, 0x200D},
                                     {0x2070, 0x218F}, {0x2C00, 0x2FEF}, {0x3001, 0xDB7F},
                                     {0xDC00, 0xDFFF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}};
constexpr UnitRange kNameContinuations[] = {{0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};

bool IsAscii(char16_t unit) { return unit < 0x80; }

bool IsIn(std::span<const UnitRange> ranges, char16_t unit) {
  return std::ranges::any_of(ranges, [unit](UnitRange range) { return range.Holds(unit); });
}

bool IsNameStart(char16_t unit) {
  return IsLetter(unit) || unit == u'_' || IsIn(kNameStarts, unit);
}

// The colon passes neither this test nor IsNameStart, so LegalIdOf replaces it.
bool IsNameUnit(char16_t unit) {
  return IsNameStart(unit) || IsDigit(unit) || unit == u'-' || unit == u'.' ||
         IsIn(kNameContinuations, unit);
}

// Namespaces in XML, section 4: a name is a local part, or a prefix and a local part parted by
// its one colon. Parsers that know namespaces refuse any other use of the colon.
bool IsQualifiedName(std::string_view name) {
  // "tts:origin" passes; ":a", "a:" and "a:b:c" do not.
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos || (colon != 0 && colon + 1 < name.size() &&
                                             name.find(':', colon + 1) == std::string_view::npos);
}

bool IsLegalName(std::string_view name) {
  if (!IsQualifiedName(name)) return false;
  // A name of ASCII characters alone is left to the checks of tinyxml2; only one with a byte of
  // 0x80 or more is widened and looked up.
  if (std::ranges::all_of(name, [](unsigned char byte) { return IsAscii(byte); })) return true;
  const WideString units = FromUtf8(name);
  const auto isLegal = [](char16_t unit) {
    return IsAscii(unit) || IsIn(kNameStarts, unit) || IsIn(kNameContinuations, unit);
  };
  // The first unit needs its own test: U+00B7 may stand within a name but not begin one.
  return !IsIn(kNameContinuations, units.front()) && std::ranges::all_of(units, isLegal);
}

// Nothing legal that a caption file holds is longer, and the engine is slow on long subjects.
bool IsShortAscii(TextView markup) {
  constexpr std::size_t kLongest = 1024;
  const auto isPlain = [](char16_t unit) {
    return IsAscii(unit) && (unit >= u' ' || unit == u'\t' || unit == u'\n');
  };
  return markup.size() <= kLongest && std::ranges::all_of(markup, isPlain);
}

// Sections 2.6 and 2.8.
constinit const LinePattern kDeclaration(
    R"(^xml +version *= *("1\.\d"|'1\.\d')( +encoding *= *("[^"']*"|'[^"']*'))?)"
    R"(( +standalone *= *("yes"|"no"|'yes'|'no'))? *$)",
    IsShortAscii);
constinit const LinePattern kInstruction("^[A-Za-z_][-A-Za-z0-9_.]*([[:space:]]|$)", IsShortAscii);
// "xml-stylesheet" does not match, as neither white space nor the end follows its "xml".
constinit const LinePattern kReservedTarget("^[Xx][Mm][Ll]([[:space:]]|$)", IsShortAscii);
// A bare "DOCTYPE tt" matches, since the external part is optional. A "[" has no place outside the
// quotes, which refuses an internal subset.
constinit const LinePattern kDoctype(
    R"(^DOCTYPE +[A-Za-z_][-A-Za-z0-9_.:]*)"
    R"(([[:space:]]+(SYSTEM|PUBLIC +"[-A-Za-z0-9 ./:+,_]*")[[:space:]]+("[^"#]*"|'[^'#]*'))? *$)",
    IsShortAscii);

}  // namespace

bool HasLegalNames(const XmlDocument& document) {
  return std::ranges::all_of(AllElements(&document), [](const XmlElement* element) {
    const auto* attribute = element->FirstAttribute();
    while (attribute != nullptr && IsLegalName(attribute->Name())) attribute = attribute->Next();
    // The loop stops at the first illegal attribute name, so null here means that there was none.
    return attribute == nullptr && IsLegalName(element->Name());
  });
}

WideString LegalIdOf(TextView name) {
  WideString id;
  id.reserve(name.size() + 1);
  // "1:a" becomes "_1_a": the digit cannot start a name but may follow the underscore, and the
  // colon is replaced. An empty name gives "_".
  if (name.empty() || !IsNameStart(name.front())) id += u'_';
  for (const char16_t unit : name) id += IsNameUnit(unit) ? unit : u'_';
  return id;
}

bool IsLegalDeclaration(std::string_view markup) { return kDeclaration.Matches(FromUtf8(markup)); }

bool IsLegalInstruction(std::string_view markup) {
  const WideString text = FromUtf8(markup);
  return kInstruction.Matches(text) && !kReservedTarget.Matches(text);
}

bool IsLegalDoctype(std::string_view markup) { return kDoctype.Matches(FromUtf8(markup)); }

}  // namespace mivo::XmlUtil
