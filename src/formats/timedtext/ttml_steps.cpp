#include "formats/timedtext/ttml_steps.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "platform/unicode.h"
#include "util/text.h"
#include "util/xml_content.h"

namespace mivo::Ttml {
namespace {

using namespace Utility;

// A run of text in one style, within one line of a cue.
struct Run {
  WideString Text;
  TextStyle Style;
};

// Builds a cue's lines the way TTML presents text under its xml:space rules: by default every
// run of white space, line feeds included, is one blank, and a line loses the blanks at its ends;
// only br breaks a line. Under xml:space="preserve" white space stays, and a line feed breaks.
class LineBuilder {
 public:
  void AddText(std::string_view utf8, const TextStyle& style, bool preserve) {
    const WideString text = FromUtf8(utf8);
    WideString* run = nullptr;  // of this style, at the end of the line
    for (const char16_t unit : text) {
      if (preserve && IsLineBreak(unit)) {
        if (unit != u'\n') continue;
        AddBreak();
        run = nullptr;
      } else if (preserve || !XmlUtil::IsXmlSpace(unit)) {
        if (run == nullptr) run = &RunOf(style);
        *run += unit;
      } else if (!EndsWithBlank()) {
        if (run == nullptr) run = &RunOf(style);
        *run += u' ';
      }
    }
  }

  void AddBreak() { lines_.emplace_back(); }

  /// The text in cue markup, with the colours of the last styled text.
  Paragraph Finish() && {
    Paragraph cue;
    WideString& text = cue.Text;
    for (std::vector<Run>& line : lines_) {
      TrimLine(line);
      if (line.empty()) continue;
      if (!text.empty()) text += u'\n';
      AppendMarkup(text, line, cue);
    }
    return cue;
  }

 private:
  bool EndsWithBlank() const {
    const std::vector<Run>& line = lines_.back();
    return line.empty() || line.back().Text.back() == u' ';
  }

  // The text of the line's last run, which a new one of the style follows unless it has that.
  WideString& RunOf(const TextStyle& style) {
    std::vector<Run>& line = lines_.back();
    const auto same = [&style](const TextStyle& other) {
      return other.Italic == style.Italic && other.Bold == style.Bold &&
             other.FontColor == style.FontColor && other.BackgroundColor == style.BackgroundColor;
    };
    if (line.empty() || !same(line.back().Style)) line.push_back({{}, style});
    return line.back().Text;
  }

  static void TrimLine(std::vector<Run>& line) {
    while (!line.empty()) {
      WideString& last = line.back().Text;
      TrimRight(last);
      if (!last.empty()) break;
      line.pop_back();
    }
    auto first = line.begin();
    for (; first != line.end(); ++first) {
      TrimLeft(first->Text);
      if (!first->Text.empty()) break;
    }
    line.erase(line.begin(), first);
  }

  static void AppendMarkup(WideString& text, const std::vector<Run>& line, Paragraph& cue) {
    bool italic = false;
    bool bold = false;
    for (const auto& [words, style] : line) {
      const bool wantItalic = style.Italic.value_or(false);
      const bool wantBold = style.Bold.value_or(false);
      if (bold && (!wantBold || italic != wantItalic)) text += u"</b>";
      if (italic && !wantItalic) text += u"</i>";
      if (!italic && wantItalic) text += u"<i>";
      if ((!bold || italic != wantItalic) && wantBold) text += u"<b>";
      italic = wantItalic;
      bold = wantBold;
      text += words;
      if (IsAllBlank(words)) continue;
      if (style.FontColor) cue.FontColor = *style.FontColor;
      if (style.BackgroundColor) cue.BackgroundColor = *style.BackgroundColor;
    }
    if (bold) text += u"</b>";
    if (italic) text += u"</i>";
  }

  std::vector<std::vector<Run>> lines_ = std::vector<std::vector<Run>>(1);
};

// The pieces that show, those of each region after those of the one before and a line break, in
// the order in which the regions first come. Once the document defines regions, what is in none
// does not show; without them, all shows together, where the first piece that names one says.
std::vector<Piece> ByRegion(std::vector<Piece> pieces, bool defined) {
  if (!defined) {
    const auto named =
        std::ranges::find_if(pieces, [](const Piece& piece) { return !piece.Region.empty(); });
    const std::string_view region = named == pieces.end() ? std::string_view() : named->Region;
    for (Piece& piece : pieces) piece.Region = region;
    return pieces;
  }
  std::erase_if(pieces, [](const Piece& piece) { return piece.Region.empty(); });
  std::unordered_map<std::string_view, std::size_t> ranks;
  for (const Piece& piece : pieces) ranks.try_emplace(piece.Region, ranks.size());
  if (ranks.size() < 2) return pieces;
  std::ranges::stable_sort(pieces, {},
                           [&ranks](const Piece& piece) { return ranks[piece.Region]; });
  std::vector<Piece> lines;
  for (Piece& piece : pieces) {
    if (!lines.empty() && lines.back().Region != piece.Region) {
      lines.push_back({nullptr, {}, false, kAlways, piece.Region});
    }
    lines.push_back(std::move(piece));
  }
  return lines;
}

// The pieces that never change the cue, whose times need not split it: empty texts, and blanks
// under the default handling of white space that show only while the text before them ends in a
// blank or a line break (the blanks between change neither), or that follow nothing but blanks.
std::vector<bool> Inert(const std::vector<Piece>& pieces) {
  std::vector<bool> inert(pieces.size());
  const Piece* before = nullptr;  // the last piece that is not blank
  bool beforeEndsInBlank = true;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    const std::string_view text = piece.Text == nullptr ? "" : piece.Text;
    const bool blank =
        piece.Text != nullptr && !piece.Preserve &&
        std::ranges::all_of(text, [](char byte) { return XmlUtil::IsXmlSpace(byte); });
    if (piece.Text != nullptr && text.empty()) {
      inert[i] = true;
    } else if (blank) {
      inert[i] = beforeEndsInBlank && (before == nullptr || before->Shown.Covers(piece.Shown));
    } else {
      before = &piece;
      beforeEndsInBlank =
          piece.Text == nullptr || (!piece.Preserve && XmlUtil::IsXmlSpace(text.back()));
    }
  }
  return inert;
}

bool SameCue(const Paragraph& one, const Paragraph& other) {
  return one.Text == other.Text && one.FontColor == other.FontColor &&
         one.BackgroundColor == other.BackgroundColor;
}

// Of all the pieces when `shown` is null.
Paragraph CueOf(const std::vector<Piece>& pieces, const std::set<std::size_t>* shown) {
  LineBuilder lines;
  const auto add = [&lines](const Piece& piece) {
    if (piece.Text == nullptr) {
      lines.AddBreak();
    } else {
      lines.AddText(piece.Text, piece.Style, piece.Preserve);
    }
  };
  if (shown == nullptr) {
    for (const Piece& piece : pieces) add(piece);
  } else {
    for (const std::size_t index : *shown) add(pieces[index]);
  }
  return std::move(lines).Finish();
}

// A piece that begins or ends to show.
struct Change {
  double Time;
  std::size_t Piece;
  bool Shows;
};

// The times at which pieces that can change the cue show or hide; at one time, what ends goes
// before what begins.
std::vector<Change> ChangesOf(const std::vector<Piece>& pieces) {
  std::vector<Change> changes;
  const std::vector<bool> inert = Inert(pieces);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (inert[i]) continue;
    for (const Interval& interval : pieces[i].Shown.Intervals()) {
      changes.push_back({interval.Begin, i, true});
      changes.push_back({interval.End, i, false});
    }
  }
  std::ranges::sort(changes, {},
                    [](const Change& change) { return std::pair(change.Time, change.Shows); });
  return changes;
}

// The cues of the stretches of time in which the same pieces show.
std::vector<Step> Steps(const std::vector<Piece>& pieces) {
  const IntervalSet& first = pieces.front().Shown;
  const bool together =
      std::ranges::all_of(pieces, [&first](const Piece& piece) { return piece.Shown == first; });
  std::vector<Step> steps;
  if (together) {
    for (const Interval& interval : first.Intervals()) {
      steps.push_back({interval, CueOf(pieces, nullptr), pieces.front().Region});
    }
    return steps;
  }
  const std::vector<Change> changes = ChangesOf(pieces);
  std::set<std::size_t> shown;
  for (auto change = changes.begin(); change != changes.end();) {
    const double time = change->Time;
    for (; change != changes.end() && change->Time == time; ++change) {
      if (change->Shows) {
        shown.insert(change->Piece);
      } else {
        shown.erase(change->Piece);
      }
    }
    if (shown.empty() || change == changes.end()) continue;
    const Interval stretch = {time, change->Time};
    Paragraph cue = CueOf(pieces, &shown);
    if (cue.Text.empty()) continue;
    const std::string_view region = pieces[*shown.begin()].Region;
    if (!steps.empty() && steps.back().Time.End == time && steps.back().Region == region &&
        SameCue(steps.back().Cue, cue)) {
      steps.back().Time.End = stretch.End;
    } else {
      steps.push_back({stretch, std::move(cue), region});
    }
  }
  return steps;
}

}  // namespace

std::vector<Step> StepsOf(std::vector<Piece> pieces, bool regionsDefined) {
  pieces = ByRegion(std::move(pieces), regionsDefined);
  return pieces.empty() ? std::vector<Step>() : Steps(pieces);
}

}  // namespace mivo::Ttml
