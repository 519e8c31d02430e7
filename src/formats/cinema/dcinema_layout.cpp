#include "formats/cinema/dcinema_layout.h"

#include "platform/numbers.h"
#include "util/markup.h"
#include "util/rounding.h"
#include "util/styled_runs.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

enum Row { kTop, kMiddle, kBottom };
constexpr const char* kVAligns[] = {"top", "center", "bottom"};

struct Position {
  TextView Tag;
  TextView OldTag;  ///< the numbering of Sub Station Alpha 4
  Row Vertical;
  const char* HAlign;
};

constexpr Position kDefaultPosition = {u"{\\an2}", u"{\\a2}", kBottom, "center"};
constexpr Position kPositions[] = {
    {u"{\\an1}", u"{\\a1}", kBottom, "left"},   {u"{\\an3}", u"{\\a3}", kBottom, "right"},
    {u"{\\an4}", u"{\\a9}", kMiddle, "left"},   {u"{\\an5}", u"{\\a10}", kMiddle, "center"},
    {u"{\\an6}", u"{\\a11}", kMiddle, "right"}, {u"{\\an7}", u"{\\a5}", kTop, "left"},
    {u"{\\an8}", u"{\\a6}", kTop, "center"},    {u"{\\an9}", u"{\\a7}", kTop, "right"}};

const Position& PositionOf(TextView cueText) {
  for (const Position& position : kPositions) {
    if (cueText.starts_with(position.Tag) || cueText.starts_with(position.OldTag)) return position;
  }
  return kDefaultPosition;
}

// An unclosed "{" is text, and so are all braces from a stray "}" on.
WideString RemoveBraceTags(TextView text) {
  WideString kept;
  for (std::size_t open = 0; (open = Find(text, u'{')) != kNotFound;) {
    const std::size_t close = Find(text, u'}');
    if (close < open || close == kNotFound) break;
    kept += text.substr(0, open);
    text.remove_prefix(close + 1);
  }
  kept += text;
  return kept;
}

// Joins the runs that differ only in what the file will not show.
std::vector<DCinemaSpan> JoinRuns(const StyledLine& runs, DCinemaLayout::FontTags fontTags) {
  std::vector<DCinemaSpan> spans;
  bool open = false;
  for (const auto& [text, style] : runs) {
    const TextView color = fontTags == DCinemaLayout::FontTags::Kept ? style.FontColor : TextView();
    if (open) {
      DCinemaSpan& last = spans.back();
      last.EndsAtItalicTag = last.Italic != style.Italic;
      open = !last.EndsAtItalicTag && last.FontColor == color;
    }
    if (text.empty()) continue;
    if (!open) spans.push_back({{}, style.Italic, WideString(color)});
    spans.back().Text += text;
    open = true;
  }
  return spans;
}

}  // namespace

DCinemaLayout::DCinemaLayout(TextView cueText, const MIVOSettings& settings, FontTags fontTags) {
  constexpr double kPointsPerPercent = 7.4;
  const WideString text = EraseNamedTags(RemoveBraceTags(cueText), {TagNameP});
  const std::vector<StyledLine> lines = SplitStyledLines(text);
  const Position& position = PositionOf(cueText);
  const auto height =
      SaturatingCast<std::int64_t>(RoundHalfUp(settings.DCinemaFontSize / kPointsPerPercent));
  const std::int64_t blockHeight = std::ssize(lines) * height;
  const std::int64_t margin = settings.DCinemaVPosition;

  VAlign = kVAligns[position.Vertical];
  HAlign = position.HAlign;
  FirstVPosition = position.Vertical == kTop      ? margin
                   : position.Vertical == kMiddle ? -blockHeight / 2
                                                  : margin + blockHeight - height;
  const std::int64_t step = position.Vertical == kTop ? height : -height;
  for (const StyledLine& runs : lines) {
    Lines.push_back({FirstVPosition + std::ssize(Lines) * step, JoinRuns(runs, fontTags)});
  }
}

}  // namespace mivo
