#include "util/styled_runs.h"

#include "util/markup.h"
#include "util/text.h"

namespace mivo::Utility {
namespace {

// Writers repeat a colour for every run, so an endless one would make their output quadratic.
constexpr std::size_t kLongestColor = 32;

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
      const TextView color = TagAttribute(line, tag, u"color");
      colors_.push_back(color.empty() || color.size() > kLongestColor ? Style().FontColor : color);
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
