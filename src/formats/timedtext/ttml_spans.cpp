#include "formats/timedtext/ttml_spans.h"

#include "platform/unicode.h"
#include "util/styled_runs.h"
#include "util/xml_content.h"

namespace mivo::Ttml {
namespace {

using Utility::RunStyle;
using XmlUtil::AppendElement;

bool IsPlain(const RunStyle& style) { return !style.Italic && !style.Bold; }

class SpanWriter {
 public:
  SpanWriter(XmlElement* paragraph, const Paragraph& cue, SpanLayout layout)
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
    style_ = style;
    current_ = nullptr;
    if (!IsPlain(style)) return;
    current_ = layout_ == SpanLayout::StylesOnly ? paragraph_ : AppendElement(paragraph_, "span");
    if (layout_ == SpanLayout::ColoredLines) SetColors();
  }

  void Write(TextView text) {
    if (current_ == nullptr) {
      current_ = AppendElement(paragraph_, "span");
      if (style_.Italic) current_->SetAttribute("tts:fontStyle", "italic");
      if (style_.Bold) current_->SetAttribute("tts:fontWeight", "bold");
    }
    if (layout_ == SpanLayout::ColoredText && current_->NoChildren()) SetColors();
    XmlUtil::AppendText(current_, text);
  }

  void SetColors() {
    if (!color_.empty()) current_->SetAttribute("tts:color", color_.c_str());
    if (!background_.empty()) current_->SetAttribute("tts:backgroundColor", background_.c_str());
  }

  XmlElement* paragraph_;
  SpanLayout layout_;
  std::string color_;
  std::string background_;
  RunStyle style_;
  XmlElement* current_ = nullptr;
};

}  // namespace

void AppendSpans(XmlElement* paragraph, TextView text, const Paragraph& cue, SpanLayout layout) {
  SpanWriter writer(paragraph, cue, layout);
  const std::vector<Utility::StyledLine> lines = Utility::SplitStyledLines(text);
  for (const Utility::StyledLine& line : lines) {
    if (&line != &lines.front()) AppendElement(paragraph, "br");
    writer.WriteLine(line);
  }
}

}  // namespace mivo::Ttml
