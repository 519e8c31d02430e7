#include "util/xml_parser.h"

#include <algorithm>
#include <optional>
#include <string>

namespace mivo::XmlUtil {
namespace {

constexpr auto kNone = std::string_view::npos;

// tinyxml2 compares each attribute with all before it. No caption format comes near this many.
constexpr int kMaxAttributes = 128;

struct Section {
  std::string_view Open;
  std::string_view Close;
};

// Markup whose inside is not scanned for quotes, in the order in which tinyxml2 tells it apart.
constexpr Section kOpaqueSections[] = {
    {"<?", "?>"}, {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<!", ">"}};

// tinyxml2 searches all the rest of a text for the ";" of every "&#".
bool HasRunawayReference(std::string_view text) {
  constexpr std::size_t kLongestReference = 16;
  for (std::size_t at = 0; (at = text.find("&#", at)) != kNone; ++at) {
    if (text.substr(at, kLongestReference).find(';') == kNone) return true;
  }
  return false;
}

// The length of the markup that the text begins with; kNone when it is unfinished or hostile.
std::size_t MarkupLength(std::string_view text) {
  if (text.starts_with("<!") || text.starts_with("<?")) {
    const Section& section = *std::ranges::find_if(
        kOpaqueSections, [text](const Section& row) { return text.starts_with(row.Open); });
    const std::size_t close = text.find(section.Close, section.Open.size());
    return close == kNone ? kNone : close + section.Close.size();
  }
  int attributes = 0;
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (text[at] == '>') return HasRunawayReference(text.substr(0, at)) ? kNone : at + 1;
    if (text[at] != '"' && text[at] != '\'') continue;
    at = text.find(text[at], at + 1);
    if (at == kNone || ++attributes > kMaxAttributes) break;
  }
  return kNone;
}

// tinyxml2 drops text that is only white space, which would run "<b>a</b> <i>b</i>" together.
// It keeps a character reference, so the first blank of such a gap is written as one.
std::optional<std::string> ProtectBlanks(std::string_view text) {
  std::string result;
  std::size_t copied = 0;
  for (std::size_t at = 0;;) {
    const std::size_t length = MarkupLength(text.substr(at));
    if (length == kNone) return std::nullopt;
    const std::size_t gapStart = at + length;
    at = text.find('<', gapStart);
    if (at == kNone) return std::move(result.append(text.substr(copied)));
    const std::string_view gap = text.substr(gapStart, at - gapStart);
    if (HasRunawayReference(gap)) return std::nullopt;
    const bool afterDeclaration = text[gapStart - 2] == '?';
    if (gap.empty() || afterDeclaration || gap.find_first_not_of(" \t") != kNone) continue;
    result.append(text.substr(copied, gapStart - copied)).append(gap[0] == ' ' ? "&#32;" : "&#9;");
    copied = gapStart + 1;
  }
}

}  // namespace

std::unique_ptr<XmlDocument> ParseDocument(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\uFEFF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  if (!text.starts_with('<')) return nullptr;

  const std::optional<std::string> prepared = ProtectBlanks(text);
  if (!prepared) return nullptr;
  auto document = std::make_unique<XmlDocument>();
  const bool parsed = document->Parse(prepared->data(), prepared->size()) == tinyxml2::XML_SUCCESS;
  return parsed && document->RootElement() != nullptr ? std::move(document) : nullptr;
}

}  // namespace mivo::XmlUtil
