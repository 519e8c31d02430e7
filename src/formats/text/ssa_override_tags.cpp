/*
 * Cuts the contents of an override block into tags and reads the few kinds that callers act on.
 * TakeSsaTag takes one tag off the front, Classify looks for its name in kTagNames, and ReadValue
 * checks what follows the name. A tag whose value does not fit comes out as kOther with its text
 * whole, so a caller can still write it back.
 */
#include "formats/text/ssa_override_tags.h"

#include <algorithm>

#include "platform/numbers.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;
using enum SsaTagKind;

struct TagName {
  TextView Name;
  SsaTagKind Kind;
};

// A name that begins another comes after it: "\an8" is no "\a" tag.
constexpr TagName kTagNames[] = {
    {u"i", kItalic},     {u"b", kBold},      {u"u", kUnderline}, {u"1c", kColor}, {u"c", kColor},
    {u"an", kAlignment}, {u"a", kAlignment}, {u"p", kDrawing},   {u"r", kReset},
};

SsaTag MakeTag(SsaTagKind kind, TextView text) {
  SsaTag tag;
  tag.Kind = kind;
  tag.Text = text;
  return tag;
}

// "&HBBGGRR&" in hexadecimal; "&H" and "&" may be left out, and so may leading zeros.
std::optional<SsaTag> ReadColor(SsaTag tag, TextView value) {
  RemovePrefix(value, u"&");
  if (!RemovePrefix(value, u"H")) RemovePrefix(value, u"h");
  const std::size_t digits = std::ranges::find_if_not(value, IsHexDigit) - value.begin();
  if (const TextView rest = value.substr(digits); !rest.empty() && rest != u"&") {
    return std::nullopt;
  }
  if (digits > 0) {
    // Red is in the lowest byte: "&H0000FF&" gives 0x0000FF, so R is 255 and B is 0. A fourth byte
    // in front falls away in the cast.
    const std::uint32_t bgr = wideHexToUInt(value.substr(0, digits));
    const auto channel = [bgr](int shift) { return static_cast<std::uint8_t>(bgr >> shift); };
    tag.Colour = Color{.A = 0xFF, .R = channel(0), .G = channel(8), .B = channel(16)};
  }
  return tag;
}

// "\an" takes one digit as it stands. "\a" goes through the version 4 places, so "\a6" gives 8,
// while "\a4", which has no row, is refused.
std::optional<SsaTag> ReadAlignment(SsaTag tag, TextView name, TextView value) {
  if (name == u"an") {
    if (value.size() != 1 || value[0] < u'1' || value[0] > u'9') return std::nullopt;
    tag.Setting = value[0] - u'0';
    return tag;
  }
  const auto* row = std::ranges::find(kSsaAlignments, value, &SsaAlignment::Version4);
  if (row == std::end(kSsaAlignments)) return std::nullopt;
  tag.Setting = row->NumberPad[0] - u'0';
  return tag;
}

std::optional<SsaTag> ReadValue(SsaTag tag, TextView name, TextView value) {
  switch (tag.Kind) {
    case kItalic:
    case kBold:
    case kUnderline:
      // A weight, as in "\b700", is no switch and ends as kOther.
      if (!value.empty() && value != u"0" && value != u"1") return std::nullopt;
      tag.Setting = value == u"1" ? 1 : 0;
      return tag;
    case kColor:
      return ReadColor(tag, value);
    case kAlignment:
      return ReadAlignment(tag, name, value);
    case kDrawing:
      if (!IsAllDigits(value)) return std::nullopt;
      tag.Setting = wideToInt(value);
      return tag;
    default:
      return tag;
  }
}

SsaTag Classify(TextView text) {
  const TextView body = TrimRightCopy(text.substr(1));
  for (const TagName& row : kTagNames) {
    if (!body.starts_with(row.Name)) continue;
    // A refused value lets the search go on: "\be1" begins with "b", but "e1" is no switch and no
    // later row fits, so it ends as kOther.
    if (auto read = ReadValue(MakeTag(row.Kind, text), row.Name, body.substr(row.Name.size()))) {
      return *read;
    }
  }
  return MakeTag(kOther, text);
}

// Where the tag at the front ends: at the next backslash outside parentheses.
std::size_t TagLength(TextView contents) {
  int depth = 0;
  for (std::size_t at = 1; at < contents.size(); ++at) {
    const char16_t unit = contents[at];
    if (unit == u'(') {
      ++depth;
    } else if (unit == u')') {
      // A stray ")" must not take the depth below 0, or the next backslash would not end the tag.
      depth = std::max(depth - 1, 0);
    } else if (unit == u'\\' && depth == 0) {
      return at;
    }
  }
  return contents.size();
}

}  // namespace

std::optional<SsaTag> TakeSsaTag(TextView& contents) {
  if (contents.empty()) return std::nullopt;
  if (!contents.starts_with(u'\\')) {
    // The note holds at least one unit here, so the contents get shorter and a loop over them
    // ends.
    const SsaTag note = MakeTag(kOther, contents.substr(0, Find(contents, u'\\')));
    contents.remove_prefix(note.Text.size());
    return note;
  }
  const TextView text = contents.substr(0, TagLength(contents));
  contents.remove_prefix(text.size());
  return Classify(text);
}

}  // namespace mivo
