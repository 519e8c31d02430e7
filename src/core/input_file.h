#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/line_decoding.h"
#include "platform/byte_view.h"
#include "platform/wide_text.h"
#include "util/text.h"
#include "util/xml_parser.h"

namespace mivo {

/// The lines of the input, without their line breaks.
using LineList = std::vector<TextView>;

/// The file that is being loaded, in each form that a format may want. All formats are asked
/// about the same object, so no form is made twice.
class InputFile {
 public:
  /// `text` is the decoded `bytes`, with one LF after each line, as DecodeLines gives them with the
  /// code page of the current settings.
  InputFile(TextView fileName, std::string bytes, WideString text);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  /// The path as the host gave it.
  TextView FileName() const { return fileName_; }
  ByteView Bytes() const { return ByteView(bytes_); }
  const LineList& Lines() const { return lines_; }

  /// The lines as they are when only these pairs of CR and LF end a line together.
  const LineList& Lines(LineEnds ends) const;

  /// The lines, each followed by one LF.
  TextView Text() const { return text_; }

  /// Whether the text begins with the prefix after any blank lines, blanks and byte-order marks.
  /// Editors and converters leave those before a signature, and readers look past them.
  bool StartsWith(TextView prefix, Utility::Case letterCase = Utility::Case::Exact) const {
    return Utility::StartsWithText(start_, prefix, letterCase);
  }

  /// Whether Text() holds the marker. The fastest way for a format to refuse a file.
  bool Contains(const char* marker) const;

  /// As Contains, ignoring the case of A to Z. The marker is a sign, a letter and more ASCII, such
  /// as "<sync".
  bool ContainsNoCase(std::string_view marker) const;

  /// Whether the text begins with "<", as StartsWith looks at it.
  bool LooksLikeXml() const { return StartsWith(u"<"); }

  /// The tree of the text, as XmlUtil::ParseDocument gives it with those gaps, after the repairs
  /// were made to the text. Null, at no cost, for a file that does not look like XML. Formats that
  /// ask for the same tree share it.
  const XmlDocument* Xml(std::span<const Utility::Replacement> repairs = {},
                         XmlUtil::LineBreakGaps gaps = XmlUtil::LineBreakGaps::Content) const;

  /// The root element of that tree; null when there is no tree.
  const XmlElement* XmlRoot(std::span<const Utility::Replacement> repairs = {},
                            XmlUtil::LineBreakGaps gaps = XmlUtil::LineBreakGaps::Content) const {
    const XmlDocument* document = Xml(repairs, gaps);
    return document == nullptr ? nullptr : document->RootElement();
  }

 private:
  const std::string& Utf8() const;
  const XmlDocument* RepairAndParse(std::span<const Utility::Replacement> repairs,
                                    XmlUtil::LineBreakGaps gaps) const;

  WideString fileName_;
  std::string bytes_;
  WideString text_;
  TextView start_;  // of the text, from its first unit that is no blank or byte-order mark
  LineList lines_;
  std::uint32_t codePage_;
  // The text and lines with CR LF as the only pair, once asked for; no text where they are those
  // above.
  mutable std::optional<std::pair<WideString, LineList>> crLfPairLines_;
  mutable std::optional<std::string> utf8_;
  // By the repaired text, or "", and the gaps.
  mutable std::map<std::pair<WideString, XmlUtil::LineBreakGaps>, std::unique_ptr<XmlDocument>>
      trees_;
  mutable std::map<std::pair<WideString, XmlUtil::LineBreakGaps>, const XmlDocument*>
      treesByRepairs_;
};

}  // namespace mivo
