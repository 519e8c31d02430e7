#include "formats/text/ssa_override_tags.h"
#include "formats/text/sub_station_alpha.h"
#include "util/markup.h"
#include "util/position_tag.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

// The cue text as other formats show it: without the blocks that the markup lacks, and without
// drawings, which are vector commands from a "\p" above 0 to a "\p0" or the end of the event.
WideString ShownText(TextView text) {
  WideString shown;
  if (PositionTag::Begins(text)) {
    shown = text.substr(0, PositionTag::kLength);
    text.remove_prefix(PositionTag::kLength);
  }
  bool drawing = false;
  ForEachSsaBlock(
      text,
      [&](TextView words) {
        if (!drawing) AppendReplaced(shown, words, u"\\h", u" ");
      },
      [&drawing](TextView contents) {
        while (const auto tag = TakeSsaTag(contents)) {
          if (tag->Kind == SsaTagKind::kDrawing) drawing = tag->Setting > 0;
        }
      });
  return shown;
}

// A line that no renderer would show.
bool ShowsNothing(TextView text) { return IsAllBlank(StripFormattingAndBraces(text)); }

}  // namespace

// Comments are notes for those who edit the script.
void SubStationAlpha::StripNativeMarkup(Subtitle& subtitle) const {
  std::vector<Paragraph> shown;
  shown.reserve(subtitle.Paragraphs.size());
  for (Paragraph& cue : subtitle.Paragraphs) {
    if (cue.Commented) continue;
    WideString text = ShownText(cue.Text);
    if (ShowsNothing(text) && !IsAllBlank(cue.Text)) continue;
    cue.Text = std::move(text);
    shown.push_back(std::move(cue));
  }
  subtitle.Paragraphs = std::move(shown);
  subtitle.NumberFrom(1);
}

}  // namespace mivo
