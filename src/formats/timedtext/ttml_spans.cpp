/*
 * Writes a cue's text into an already open paragraph element as text, spans and line breaks. The
 * text is split into lines of styled runs, and one writer takes them in order, carrying the cue's
 * colours from line to line. Spans are never nested and none crosses a break.
 */
#include "formats/timedtext/ttml_spans.h"

#include "platform/unicode.h"
#include "util/styled_runs.h"

namespace mivo::Ttml {
namespace {

using Utility::RunStyle;
using XmlUtil::PrintedElement;

// Empty for a colour that has no name, and for the one that a reader takes when none is stated.
std::string ColorName(Color color, Color unstated) {
  if (color == unstated) return {};
  std::string name = wideToString(color.ToName());
  for (char& letter : name) letter = static_cast<char>(ToLower(letter));
  return name;
}

void AddColors(PrintedElement& element, const std::string& color, const std::string& background) {
  if (!color.empty()) element.AddAttribute("tts:color", color);
  if (!background.empty()) element.AddAttribute("tts:backgroundColor", background);
}

class SpanWriter {
 public:
  SpanWriter(PrintedElement& paragraph, const Paragraph& cue, SpanLayout layout)
      : paragraph_(paragraph), layout_(layout) {
    // Both colour names stay empty here, so nothing later writes a colour.
    if (layout == SpanLayout::StylesOnly) return;
    const bool onParagraph = layout == SpanLayout::ColoredParagraph;
    // White text on the paragraph goes unwritten, but in ColoredText only an empty colour counts
    // as unstated.
    color_ = ColorName(cue.FontColor, onParagraph ? Color::White : Color::Empty);
    background_ = ColorName(cue.BackgroundColor, onParagraph ? Color::Black : Color::Empty);
    if (onParagraph) AddColors(paragraph, color_, background_);
  }

  void WriteLine(const Utility::StyledLine& line) {
    for (const auto& [text, style] : line) {
      // This must compare with the previous run before style_ is replaced. Plain "a", italic "b",
      // bold italic "c" give bare text, an italic span, then a separate span with both attributes.
      if (style.Italic != style_.Italic || style.Bold != style_.Bold) CloseSpan();
      style_ = style;
      if (text.empty()) continue;
      if (!inSpan_ && (style.Italic || style.Bold || layout_ == SpanLayout::ColoredText)) {
        OpenSpan();
      }
      paragraph_.AddText(text);
    }
    CloseSpan();
    style_ = {};
  }

 private:
  void OpenSpan() {
    paragraph_.Open("span");
    if (style_.Italic) paragraph_.AddAttribute("tts:fontStyle", "italic");
    if (style_.Bold) paragraph_.AddAttribute("tts:fontWeight", "bold");
    if (layout_ == SpanLayout::ColoredText) AddColors(paragraph_, color_, background_);
    inSpan_ = true;
  }

  void CloseSpan() {
    if (inSpan_) paragraph_.Close();
    inSpan_ = false;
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
    // Comparing addresses rather than contents keeps the break between equal lines; "a", "", "b"
    // gives two breaks in a row.
    if (&line != &lines.front()) paragraph.AddEmpty("br");
    writer.WriteLine(line);
  }
}

}  // namespace mivo::Ttml
