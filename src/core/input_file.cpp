#include "core/input_file.h"

#include <algorithm>
#include <cstring>

#include "core/current_settings.h"
#include "platform/unicode.h"

namespace mivo {
namespace {

// Whether LF CR may end a line in the bytes, where the two ways of ending lines differ. The first
// LF of such a pair follows no CR, which would have paired with it. Unless a code page is named,
// an LF is the byte 10, or in UTF-16 that byte and a zero, and a CR the byte 13.
bool MayHoldLfCrPair(std::string_view bytes) {
  using namespace std::literals;
  for (std::size_t lf = bytes.find('\n'); lf != std::string_view::npos;
       lf = bytes.find('\n', lf + 1)) {
    const std::string_view before = bytes.substr(0, lf);
    const std::string_view after = bytes.substr(lf + 1);
    if (after.starts_with('\r') && !before.ends_with('\r')) return true;
    if (after.starts_with("\0\r"sv) && !before.ends_with("\r\0"sv)) return true;
  }
  return false;
}

// Decoding drops the byte-order mark of the encoding, but a file may hold another.
TextView StartOf(TextView text) {
  constexpr char16_t kByteOrderMark = 0xFEFF;
  const auto isPadding = [](char16_t unit) { return IsBlank(unit) || unit == kByteOrderMark; };
  return {std::ranges::find_if_not(text, isPadding), text.end()};
}

}  // namespace

InputFile::InputFile(TextView fileName, std::string bytes, WideString text)
    : fileName_(fileName),
      bytes_(std::move(bytes)),
      text_(std::move(text)),
      start_(StartOf(text_)),
      lines_(Utility::SplitAt(text_, u'\n')),
      // Detection may replace the settings before a format asks for other line ends.
      codePage_(CurrentSettings().InputCodePage) {}

const LineList& InputFile::Lines(LineEnds ends) const {
  if (ends == LineEnds::EitherPair) return lines_;
  if (!crLfPairLines_) {
    const bool mayDiffer = codePage_ != 0 || MayHoldLfCrPair(bytes_);
    std::optional<WideString> text =
        mayDiffer ? DecodeLines(bytes_, codePage_, ends) : std::nullopt;
    crLfPairLines_.emplace(text ? std::move(*text) : WideString(), LineList());
    if (text) crLfPairLines_->second = Utility::SplitAt(crLfPairLines_->first, u'\n');
  }
  return crLfPairLines_->first.empty() ? lines_ : crLfPairLines_->second;
}

const std::string& InputFile::Utf8() const {
  return utf8_ ? *utf8_ : utf8_.emplace(krStr_wchar_to_UTF8(text_));
}

// No line holds a zero, and the C library's search is vectorised.
bool InputFile::Contains(const char* marker) const {
  return std::strstr(Utf8().c_str(), marker) != nullptr;
}

bool InputFile::ContainsNoCase(std::string_view marker) const {
  const std::string& text = Utf8();
  for (const char16_t letter : {ToLower(marker[1]), ToUpper(marker[1])}) {
    const char start[] = {marker[0], static_cast<char>(letter), '\0'};
    for (const char* at = text.c_str(); (at = std::strstr(at, start)) != nullptr; ++at) {
      const auto candidate = std::string_view(text).substr(at - text.c_str(), marker.size());
      if (std::ranges::equal(candidate, marker, {}, ToUpper, ToUpper)) return true;
    }
  }
  return false;
}

const XmlDocument* InputFile::Xml(std::span<const Utility::Replacement> repairs,
                                  XmlUtil::LineBreakGaps gaps) const {
  if (!LooksLikeXml()) return nullptr;
  std::pair<WideString, XmlUtil::LineBreakGaps> key{{}, gaps};
  for (const auto& [from, to] : repairs) Utility::Append(key.first, from, u'\0', to, u'\0');
  const auto known = treesByRepairs_.find(key);
  if (known != treesByRepairs_.end()) return known->second;
  return treesByRepairs_[std::move(key)] = RepairAndParse(repairs, gaps);
}

const XmlDocument* InputFile::RepairAndParse(std::span<const Utility::Replacement> repairs,
                                             XmlUtil::LineBreakGaps gaps) const {
  const auto applies = [this](const Utility::Replacement& repair) {
    return Contains(krStr_wchar_to_UTF8(repair.From).c_str());
  };
  WideString repaired;
  if (std::ranges::any_of(repairs, applies)) Utility::ReplaceEach(repaired = text_, repairs);
  const auto [entry, isNew] = trees_.try_emplace({std::move(repaired), gaps});
  auto& [key, tree] = *entry;
  if (isNew) {
    const WideString& text = key.first;
    tree = text.empty() ? XmlUtil::ParseDocument(Utf8(), gaps)
                        : XmlUtil::ParseDocument(krStr_wchar_to_UTF8(text), gaps);
  }
  return tree.get();
}

}  // namespace mivo
