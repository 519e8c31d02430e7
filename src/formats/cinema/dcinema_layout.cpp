/*
 * Works out where each line of a cue goes on the screen and which styled spans it consists of. The
 * constructor takes the alignment from the tag at the start of the cue, derives a line height from
 * the font size, and passes each line's runs through JoinRuns. Results are kept as whole
 * percentages of the screen between -100 and 100.
 */
#include "formats/cinema/dcinema_layout.h"

#include <algorithm>

#include "platform/numbers.h"
#include "util/markup.h"
#include "util/position_tag.h"
#include "util/rounding.h"
#include "util/styled_runs.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

using enum PositionTag::Row;

// By PositionTag's row and column.
constexpr const char* kVAligns[] = {"bottom", "center", "top"};
constexpr const char* kHAligns[] = {"left", "center", "right"};

// The numbering of Sub Station Alpha 4, and the same places on the number pad.
constexpr Replacement kOldTags[] = {{u"{\\a1}", u"{\\an1}"},  {u"{\\a3}", u"{\\an3}"},
                                    {u"{\\a9}", u"{\\an4}"},  {u"{\\a10}", u"{\\an5}"},
                                    {u"{\\a11}", u"{\\an6}"}, {u"{\\a5}", u"{\\an7}"},
                                    {u"{\\a6}", u"{\\an8}"},  {u"{\\a7}", u"{\\an9}"}};

PositionTag PositionOf(TextView cueText) {
  for (const auto& [oldTag, tag] : kOldTags) {
    // The closing brace is part of the comparison, so "{\a1}" is not mistaken for the start of
    // "{\a10}".
    if (cueText.starts_with(oldTag)) return PositionTag::Of(tag);
  }
  return PositionTag::Of(cueText);
}

// Joins the runs that differ only in what the file will not show.
std::vector<DCinemaSpan> JoinRuns(const StyledLine& runs, DCinemaLayout::FontTags fontTags) {
  std::vector<DCinemaSpan> spans;
  bool open = false;
  for (const auto& [text, style] : runs) {
    const TextView color = fontTags == DCinemaLayout::FontTags::Kept ? style.FontColor : TextView();
    // Looks at the run after the span, even an empty one, so a tag with no text behind it still
    // ends the span. Only the first run that differs settles EndsAtItalicTag, because `open` is
    // false from then on.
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
  const WideString text = EraseNamedTags(LiftBlocksUntilStrayBrace(cueText), {TagNameP});
  const std::vector<StyledLine> lines = SplitStyledLines(text);
  // Read from the cue text as given, since `text` has already had blocks and tags taken out.
  const PositionTag position = PositionOf(cueText);
  const auto height =
      SaturatingCast<std::int64_t>(RoundHalfUp(settings.DCinemaFontSize / kPointsPerPercent));
  const std::int64_t blockHeight = std::ssize(lines) * height;
  const std::int64_t margin = settings.DCinemaVPosition;

  VAlign = kVAligns[position.Vertical];
  HAlign = kHAligns[position.Horizontal];
  // With font size 42 a line is 6 high (42 / 7.4 = 5.7, rounded). Two lines with a margin of 8
  // start at 8 + 12 - 6 = 14 at the bottom, and the second lands on the margin; at the top they go
  // at 8 and 14.
  const std::int64_t first = position.Vertical == kTop      ? margin
                             : position.Vertical == kMiddle ? -blockHeight / 2
                                                            : margin + blockHeight - height;
  const std::int64_t step = position.Vertical == kTop ? height : -height;
  // Lines beyond the edge of the screen are kept at it.
  constexpr std::int64_t kEdge = 100;
  FirstVPosition = std::clamp(first, -kEdge, kEdge);
  for (const StyledLine& runs : lines) {
    // The size of Lines is the index of the line being added. Counting from the unclamped `first`
    // keeps later lines in place: 101 and 95 become 100 and 95, not 100 and 94.
    const std::int64_t vPosition = first + std::ssize(Lines) * step;
    Lines.push_back({std::clamp(vPosition, -kEdge, kEdge), JoinRuns(runs, fontTags)});
  }
}

}  // namespace mivo
