#include "util/styled_runs.h"

#include "util/markup.h"
#include "util/text.h"

namespace mivo::Utility {
namespace {

// Writers repeat a colour for every run, so an endless one would make their output quadratic.
constexpr std::size_t kLongestColor = 32;

// The value that follows an attribute's name, quoted or not; empty when there is none.
TextView ValueAfterName(TextView rest) {
  rest = TrimLeftCopy(rest);
  if (!rest.starts_with(u'=')) return {};
  rest = TrimLeftCopy(rest.substr(1));
  if (rest.starts_with(u'"') || rest.starts_with(u'\'')) {
    return TrimBothCopy(rest.substr(1, Find(rest, rest.front(), 1) - 1));
  }
  return rest.substr(0, std::ranges::find_if(rest, IsBlank) - rest.begin());
}

TextView ColorAttribute(TextView tagBody) {
  constexpr TextView kName = u"color";
  for (std::size_t at = 1; at < tagBody.size(); ++at) {
    if (IsBlank(tagBody[at - 1]) && StartsWithText(tagBody.substr(at), kName, Case::Ignored)) {
      const TextView value = ValueAfterName(tagBody.substr(at + kName.size()));
      return value.size() <= kLongestColor ? value : TextView();
    }
  }
  return {};
}

class OpenTags {
 public:
  RunStyle Style() const {
    return {italics_ > 0, bolds_ > 0, colors_.empty() ? TextView() : colors_.back()};
  }

  /// Takes in a tag of the line, and tells whether it is a style tag.
  bool Apply(const Tag& tag, TextView line) {
    if (EqualsNoCase(tag.Name, TagNameI)) {
      Count(italics_, tag);
    } else if (EqualsNoCase(tag.Name, TagNameB)) {
      Count(bolds_, tag);
    } else if (!EqualsNoCase(tag.Name, TagNameFont)) {
      return EqualsNoCase(tag.Name, TagNameU);
    } else if (!tag.Closing) {
      const TextView color = ColorAttribute(line.substr(tag.Start, tag.End - 1 - tag.Start));
      colors_.push_back(color.empty() ? Style().FontColor : color);
    } else if (!colors_.empty()) {
      colors_.pop_back();
    }
    return true;
  }

 private:
  static void Count(std::size_t& depth, const Tag& tag) {
    if (!tag.Closing) {
      ++depth;
    } else if (depth > 0) {
      --depth;
    }
  }

  std::size_t italics_ = 0;
  std::size_t bolds_ = 0;
  std::vector<TextView> colors_;  // one for each open font tag
};

}  // namespace

std::vector<StyledLine> SplitStyledLines(TextView text) {
  const std::vector<TextView> plainLines = SplitLines(text);
  std::vector<StyledLine> lines;
  lines.reserve(plainLines.size());
  OpenTags open;
  for (const TextView line : plainLines) {
    StyledLine& runs = lines.emplace_back();
    std::size_t runStart = 0;
    for (auto tag = FindTag(line); tag; tag = FindTag(line, tag->End)) {
      const RunStyle style = open.Style();
      if (!open.Apply(*tag, line)) continue;
      runs.push_back({line.substr(runStart, tag->Start - runStart), style});
      runStart = tag->End;
    }
    runs.push_back({line.substr(runStart), open.Style()});
  }
  return lines;
}

}  // namespace mivo::Utility
