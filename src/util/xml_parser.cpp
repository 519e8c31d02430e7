#include "util/xml_parser.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/unicode.h"
#include "util/named_character_references.h"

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

constexpr std::string_view kReferences[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&#"};

bool IsOpaque(std::string_view markup) {
  return markup.starts_with("<!") || markup.starts_with("<?");
}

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
  if (IsOpaque(text)) {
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

// After "<", what may begin a name, an end tag, a comment or declaration, or an instruction. Any
// byte beyond ASCII may begin a name.
bool CanBeginMarkup(std::string_view text, std::size_t at) {
  if (at >= text.size()) return false;
  const auto unit = static_cast<unsigned char>(text[at]);
  return IsLetter(unit) || unit >= 0x80 || std::string_view("_:/!?").find(text[at]) != kNone;
}

bool IsBlank(char unit) { return unit == ' ' || unit == '\t' || unit == '\n' || unit == '\r'; }

// The numeric references of a reference by a name that HTML gives a character and XML does not,
// such as "&eacute;"; empty for anything else. `text` begins with the "&".
std::string HtmlReference(std::string_view text, std::size_t& length) {
  constexpr std::size_t kLongestName = 32;
  std::size_t end = 1;
  while (end < text.size() && end <= kLongestName &&
         (IsLetter(static_cast<unsigned char>(text[end])) ||
          IsDigit(static_cast<unsigned char>(text[end])))) {
    ++end;
  }
  if (end == 1 || end >= text.size() || text[end] != ';') return {};
  const auto* reference = Utility::FindNamedCharacterReference(FromUtf8(text.substr(1, end - 1)));
  if (reference == nullptr) return {};
  length = end + 1;
  std::string numeric = "&#" + std::to_string(reference->First) + ';';
  if (reference->Second != 0) numeric += "&#" + std::to_string(reference->Second) + ';';
  return numeric;
}

bool IsWhiteSpace(std::string_view gap) {
  const auto isWhite = [](char unit) { return unit == ' ' || unit == '\n' || unit == '\t'; };
  return !gap.empty() && std::ranges::all_of(gap, isWhite);
}

// How many elements the markup opens (1), closes (-1) or neither.
int DepthChange(std::string_view markup) {
  if (IsOpaque(markup) || markup.ends_with("/>")) return 0;
  return markup.starts_with("</") ? -1 : 1;
}

// Rewrites what tinyxml2 would lose or garble.
class Preparation {
 public:
  Preparation(std::string_view text, LineBreakGaps gaps, bool dropsRepeats)
      : text_(text), ampersand_(text.find('&')), gaps_(gaps), dropsRepeats_(dropsRepeats) {}

  /// Nothing for a text that is unfinished or hostile.
  std::optional<std::string> Run() && {
    for (std::size_t at = 0;;) {
      const std::size_t length = MarkupLength(text_.substr(at));
      if (length == kNone) return std::nullopt;
      const std::string_view markup = text_.substr(at, length);
      depth_ += DepthChange(markup);
      const std::size_t gapStart = at + length;
      if (dropsRepeats_) DropRepeatedAttributes(at, markup);
      if (IsMisplacedInstruction(markup)) DropLayout(at, gapStart);
      if (IsOpaque(markup) && ampersand_ < gapStart) ampersand_ = text_.find('&', gapStart);
      at = NextMarkup(gapStart);
      EscapeStrayAmpersands(at);
      if (at == kNone) return std::move(result_.append(text_.substr(copied_)));
      const std::string_view gap = text_.substr(gapStart, at - gapStart);
      if (!IsWhiteSpace(gap)) {
        if (HasRunawayReference(gap)) return std::nullopt;
      } else if (depth_ > 0 && (gaps_ == LineBreakGaps::Content || gap.find('\n') == kNone)) {
        KeepBlanks(gapStart);
      } else {
        DropLayout(gapStart, at);
      }
    }
  }

 private:
  void Replace(std::size_t at, std::string_view replacement, std::size_t length = 1) {
    result_.append(text_.substr(copied_, at - copied_)).append(replacement);
    copied_ = at + length;
  }

  // A "<" that cannot begin markup stands for itself, as a stray "&" does.
  std::size_t NextMarkup(std::size_t from) {
    std::size_t at = text_.find('<', from);
    for (; at != kNone && !CanBeginMarkup(text_, at + 1); at = text_.find('<', at + 1)) {
      EscapeStrayAmpersands(at);
      Replace(at, "&lt;");
    }
    return at;
  }

  // tinyxml2 refuses an element that has an attribute twice; the first value is kept.
  void DropRepeatedAttributes(std::size_t start, std::string_view markup) {
    if (IsOpaque(markup) || markup.starts_with("</")) return;
    std::array<std::string_view, kMaxAttributes> names;
    std::size_t count = 0;
    std::size_t at = 1;
    const auto skipBlanks = [&] {
      while (at < markup.size() && IsBlank(markup[at])) ++at;
    };
    while (at < markup.size() && !IsBlank(markup[at]) && markup[at] != '>' && markup[at] != '/') {
      ++at;
    }
    while (count < names.size()) {
      const std::size_t attributeStart = at;
      skipBlanks();
      const std::size_t nameStart = at;
      while (at < markup.size() && !IsBlank(markup[at]) && markup[at] != '=' && markup[at] != '>' &&
             markup[at] != '/') {
        ++at;
      }
      const std::string_view name = markup.substr(nameStart, at - nameStart);
      skipBlanks();
      if (name.empty() || at >= markup.size() || markup[at] != '=') return;
      ++at;
      skipBlanks();
      if (at >= markup.size() || (markup[at] != '"' && markup[at] != '\'')) return;
      const std::size_t close = markup.find(markup[at], at + 1);
      if (close == kNone) return;
      at = close + 1;
      if (std::find(names.begin(), names.begin() + count, name) == names.begin() + count) {
        names[count++] = name;
        continue;
      }
      EscapeStrayAmpersands(start + attributeStart);
      DropLayout(start + attributeStart, start + at);
      if (ampersand_ < start + at) ampersand_ = text_.find('&', start + at);
    }
  }

  // tinyxml2 drops text that is only white space, which would run "<b>a</b> <i>b</i>" together.
  // What such white space means is for the reader of each format to say, so it stays, as a text
  // node. tinyxml2 keeps a character reference, so the first blank of the gap is written as one.
  void KeepBlanks(std::size_t at) {
    Replace(at, text_[at] == ' ' ? "&#32;" : text_[at] == '\t' ? "&#9;" : "&#10;");
  }

  // tinyxml2 takes every processing instruction for a declaration, and refuses one that follows
  // anything else. None of the formats has a use for one there, so it is left out.
  bool IsMisplacedInstruction(std::string_view markup) {
    if (!markup.starts_with("<?")) {
      declarationsOnly_ = false;
      return false;
    }
    const bool isDeclaration =
        markup.size() > 5 && markup.substr(2, 3) == "xml" && IsWhiteSpace(markup.substr(5, 1));
    return !declarationsOnly_ && !isDeclaration;
  }

  // White space around the root element is no content, and tinyxml2 is slow to skip it.
  void DropLayout(std::size_t start, std::size_t end) {
    result_.append(text_.substr(copied_, start - copied_));
    copied_ = end;
  }

  // tinyxml2 accepts an "&" that begins no reference, but after a reference it leaves some other
  // character in its place. A name that HTML gives a character stands for that, as in HTML.
  void EscapeStrayAmpersands(std::size_t end) {
    for (; ampersand_ < end; ampersand_ = text_.find('&', ampersand_ + 1)) {
      const auto follows = [this](auto start) {
        return text_.substr(ampersand_).starts_with(start);
      };
      if (std::ranges::any_of(kReferences, follows)) continue;
      std::size_t length = 0;
      const std::string numeric = HtmlReference(text_.substr(ampersand_), length);
      numeric.empty() ? Replace(ampersand_, "&amp;") : Replace(ampersand_, numeric, length);
    }
  }

  std::string_view text_;
  std::size_t ampersand_;  // the next one that has not been looked at
  std::size_t copied_ = 0;
  LineBreakGaps gaps_;
  bool dropsRepeats_;
  int depth_ = 0;                 // of elements open at the end of the last markup
  bool declarationsOnly_ = true;  // in the markup so far
  std::string result_;
};

}  // namespace

std::unique_ptr<XmlDocument> ParseDocument(std::string_view text, LineBreakGaps gaps) {
  constexpr std::string_view kByteOrderMark = "\uFEFF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  if (!text.starts_with('<')) return nullptr;

  // Attributes given twice are rare, and looked for only where tinyxml2 refuses an attribute.
  for (const bool dropsRepeats : {false, true}) {
    const std::optional<std::string> prepared = Preparation(text, gaps, dropsRepeats).Run();
    if (!prepared) return nullptr;
    auto document = std::make_unique<XmlDocument>();
    const tinyxml2::XMLError error = document->Parse(prepared->data(), prepared->size());
    if (error == tinyxml2::XML_SUCCESS) {
      return document->RootElement() != nullptr ? std::move(document) : nullptr;
    }
    if (error != tinyxml2::XML_ERROR_PARSING_ATTRIBUTE) return nullptr;
  }
  return nullptr;
}

}  // namespace mivo::XmlUtil
