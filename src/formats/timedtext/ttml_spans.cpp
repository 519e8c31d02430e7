#include "formats/timedtext/ttml_spans.h"

#include "platform/unicode.h"
#include "util/styled_runs.h"

namespace mivo::Ttml {
namespace {

using Utility::RunStyle;
using XmlUtil::PrintedElement;

bool IsPlain(const RunStyle& style) { return !style.Italic && !style.Bold; }

class SpanWriter {
 public:
  SpanWriter(PrintedElement& paragraph, const Paragraph& cue, SpanLayout layout)
      : paragraph_(paragraph),
        layout_(layout),
        color_(ColorName(cue.FontColor, Color::White)),
        background_(ColorName(cue.BackgroundColor, Color::Black)) {}

  void WriteLine(const Utility::StyledLine& line) {
    Begin({});
    for (const auto& [text, style] : line) {
      if (style.Italic != style_.Italic || style.Bold != style_.Bold) Begin(style);
      if (!text.empty()) Write(text);
    }
    CloseSpan();
  }

 private:
  // Empty for a colour that has no name.
  std::string ColorName(Color color, Color usual) const {
    if (layout_ == SpanLayout::ColoredLines && color == Color::Empty) color = usual;
    std::string name = wideToString(color.ToName());
    for (char& letter : name) letter = static_cast<char>(ToLower(letter));
    return name;
  }

  // A styled span waits for its text: an empty one would be read back as a pair of tags.
  void Begin(const RunStyle& style) {
    CloseSpan();
    style_ = style;
    if (!IsPlain(style) || layout_ == SpanLayout::StylesOnly) return;
    OpenSpan();
    if (layout_ == SpanLayout::ColoredLines) AddColors();
  }

  void Write(TextView text) {
    if (!inSpan_ && !IsPlain(style_)) OpenSpan();
    if (layout_ == SpanLayout::ColoredText && paragraph_.IsEmpty()) AddColors();
    paragraph_.AddText(text);
  }

  void OpenSpan() {
    paragraph_.Open("span");
    if (style_.Italic) paragraph_.AddAttribute("tts:fontStyle", "italic");
    if (style_.Bold) paragraph_.AddAttribute("tts:fontWeight", "bold");
    inSpan_ = true;
  }

  void CloseSpan() {
    if (inSpan_) paragraph_.Close();
    inSpan_ = false;
  }

  void AddColors() {
    if (!color_.empty()) paragraph_.AddAttribute("tts:color", color_);
    if (!background_.empty()) paragraph_.AddAttribute("tts:backgroundColor", background_);
  }

  PrintedElement& paragraph_;
  SpanLayout layout_;
  std::string color_;
  std::string background_;
  RunStyle style_;
  bool inSpan_ = false;
};

}  // namespace

void AppendSpans(PrintedElement& paragraph, TextView text, const Paragraph& cue,
                 SpanLayout layout) {
  SpanWriter writer(paragraph, cue, layout);
  const std::vector<Utility::StyledLine> lines = Utility::SplitStyledLines(text);
  for (const Utility::StyledLine& line : lines) {
    if (&line != &lines.front()) paragraph.AddEmpty("br");
    writer.WriteLine(line);
  }
}

}  // namespace mivo::Ttml
