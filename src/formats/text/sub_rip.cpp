#include "formats/text/sub_rip.h"

#include <algorithm>
#include <utility>

#include "formats/text/sub_rip_time_line.h"
#include "util/line_breaks.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

bool IsCueTextLine(TextView line) {
  return !IsAllBlank(line) && !IsAllDigits(line) && !SubRipTimeLine::IsTimeLine(line);
}

class SubRipReader {
 public:
  explicit SubRipReader(Subtitle& subtitle) : subtitle_(subtitle) {}

  // Gives the number of lines that made no sense.
  std::int64_t Read(const LineList& lines) {
    // The lines that follow are looked at as they will be read, so that a number with a blank
    // after it is still a number.
    const auto lineAt = [&lines](std::size_t i) {
      constexpr char16_t kDelete = 0x7F;
      return i < lines.size() ? TrimBothCopy(TrimRightCopy(lines[i]), kDelete) : TextView();
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
      HandleLine(lineAt(i), lineAt(i + 1), lineAt(i + 2));
    }
    Finish();
    return errors_;
  }

 private:
  enum class ParseState { Number, TimeLine, Text };

  void HandleLine(TextView line, TextView next, TextView afterNext) {
    const bool noBlankLine = state_ == ParseState::Text && !cue_.Text.empty() &&
                             IsAllDigits(line) && SubRipTimeLine::IsTimeLine(next);
    if (noBlankLine) CloseCue();
    const bool noNumber = state_ == ParseState::Number && SubRipTimeLine::IsTimeLine(line);
    if (noNumber) {
      state_ = ParseState::TimeLine;
      renumber_ = true;
    }
    switch (state_) {
      case ParseState::Number:
        return ExpectNumber(line, afterNext);
      case ParseState::TimeLine:
        return ExpectTimeLine(line);
      case ParseState::Text:
        return ExpectText(line, next, afterNext);
    }
  }

  void ExpectNumber(TextView line, TextView afterNext) {
    if (IsAllBlank(line)) return;
    if (IsAllDigits(line)) {
      cue_.Number = wideToInt(line);
      state_ = ParseState::TimeLine;
    } else if (subtitle_.Paragraphs.empty()) {
      ++errors_;
    } else if (Paragraph& last = subtitle_.Paragraphs.back();
               afterNext == intToWStr(last.Number + std::int64_t{1})) {
      // Text that stands alone just before the next number is the end of the last cue.
      Append(last.Text, CrLf, TrimBothCopy(line));
      TrimLeft(last.Text);
    }
  }

  void ExpectTimeLine(TextView line) {
    if (SubRipTimeLine::ParseTimeLine(line, cue_)) {
      state_ = ParseState::Text;
    } else if (!IsAllBlank(line)) {
      ++errors_;
      state_ = ParseState::Number;
    }
  }

  // A blank line keeps the cue open when text follows it, unless that text is a damaged number
  // such as "-2" or "2 (two)", which a time line follows.
  void ExpectText(TextView line, TextView next, TextView afterNext) {
    if (!IsAllBlank(line) || (IsCueTextLine(next) && !SubRipTimeLine::IsTimeLine(afterNext))) {
      AppendLine(cue_.Text, TrimRightCopy(line));
      return;
    }
    const bool textMayFollow = line.empty() && cue_.Text.empty() && IsAllBlank(next);
    if (!textMayFollow) CloseCue();
  }

  void CloseCue() {
    subtitle_.Paragraphs.push_back(std::exchange(cue_, {}));
    state_ = ParseState::Number;
  }

  void Finish() {
    if (!cue_.Text.empty() || cue_.EndTime.Milliseconds > cue_.StartTime.Milliseconds) CloseCue();
    for (Paragraph& cue : subtitle_.Paragraphs) HalveBlankLines(cue.Text);
    if (renumber_) subtitle_.NumberFrom(1);
  }

  Subtitle& subtitle_;
  Paragraph cue_;
  ParseState state_ = ParseState::Number;
  bool renumber_ = false;
  std::int64_t errors_ = 0;
};

// A WebVTT file may hold time lines that SubRip could read, but it is never SubRip's.
bool BeginsAsWebVtt(const InputFile& input) { return input.StartsWith(u"WEBVTT", Case::Ignored); }

// The cheap signs come first, as most files that are asked about hold no time line.
bool MayBeSubRip(const InputFile& input) {
  const auto holds = [&input](const char* sign) { return input.Contains(sign); };
  return !BeginsAsWebVtt(input) && std::ranges::any_of(SubRipTimeLine::kArrowSigns, holds);
}

}  // namespace

bool SubRip::Detect(const InputFile& input) {
  return MayBeSubRip(input) && DetectByTrialParse(input);
}

bool SubRip::HasOwnMark(const InputFile& input) const {
  return MayBeSubRip(input) && std::ranges::any_of(input.Lines(), SubRipTimeLine::IsTimeLine);
}

void SubRip::Parse(Subtitle& subtitle, const InputFile& input) {
  ParseErrorCount = SubRipReader(subtitle).Read(input.Lines());
}

WideString SubRip::Write(const Subtitle& subtitle, TextView /*title*/) {
  WideString file;
  WideString text;
  for (const Paragraph& cue : subtitle.Paragraphs) {
    AppendInt(file, cue.Number);
    file += CrLf;
    cue.StartTime.AppendHmsMs(file);
    file += u" --> ";
    cue.EndTime.AppendHmsMs(file);
    RemoveBlankLines(text = cue.Text);
    Append(file, CrLf, text, CrLf, CrLf);
  }
  TrimRight(file);
  Append(file, CrLf, CrLf);
  return file;
}

}  // namespace mivo
