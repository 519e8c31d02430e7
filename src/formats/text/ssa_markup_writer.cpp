#include "formats/text/ssa_override_tags.h"
#include "formats/text/sub_station_alpha.h"
#include "platform/numbers.h"
#include "util/markup.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

// A font tag's colour as "#RRGGBB", "#AARRGGBB" or a name; none for one without a colour or with
// one that this library does not know.
std::optional<Color> FontColor(TextView value) {
  if (value.starts_with(u'#')) {
    const Color color = Color::FromHexText(value);
    return value.size() > 1 && color.Valid ? std::optional(color) : std::nullopt;
  }
  const Color color = Color::FromCssText(value);
  return color == Color::Empty ? std::nullopt : std::optional(color);
}

// Writes the common markup as override tags. The tags that stand together become one block, as
// "{\an8\i1}", since every block costs a renderer a new run of text.
class EventTextWriter {
 public:
  WideString Write(TextView text) {
    std::size_t at = 0;
    for (auto tag = FindTag(text); tag; tag = FindTag(text, at)) {
      WriteText(text.substr(at, tag->Start - at));
      WriteTag(text, *tag);
      at = tag->End;
    }
    WriteText(text.substr(at));
    WritePending();
    return std::move(script_);
  }

 private:
  void WriteText(TextView text) {
    ForEachSsaBlock(
        text, [this](TextView words) { WriteWords(words); },
        [this](TextView contents) { AddToBlock(contents); });
  }

  void WriteWords(TextView words) {
    WritePending();
    AppendReplaced(script_, words, CrLf, u"\\N");
  }

  void WriteTag(TextView text, const Tag& tag) {
    const auto* emphasis = std::ranges::find_if(kSsaEmphases, [&tag](const SsaEmphasis& row) {
      return EqualsNoCase(tag.Name, row.TagName);
    });
    if (emphasis != std::end(kSsaEmphases)) {
      AddToBlock(tag.Closing ? emphasis->Off : emphasis->On);
    } else if (!EqualsNoCase(tag.Name, TagNameFont)) {
      WriteWords(text.substr(tag.Start, tag.End - tag.Start));
    } else if (!tag.Closing) {
      OpenFont(FontColor(TagAttribute(text, tag, u"color")));
    } else if (!fonts_.empty()) {
      CloseFont();
    }
  }

  void OpenFont(std::optional<Color> color) {
    if (color) AddColor(*color);
    const std::optional<Color> outer = fonts_.empty() ? std::nullopt : fonts_.back().InEffect;
    fonts_.push_back({.SetsColor = color.has_value(), .InEffect = color ? color : outer});
  }

  // The colour goes back to that of the font tags around, if any, else to that of the style.
  void CloseFont() {
    const bool setColor = fonts_.back().SetsColor;
    fonts_.pop_back();
    if (!setColor) return;
    const std::optional<Color> outer = fonts_.empty() ? std::nullopt : fonts_.back().InEffect;
    if (outer) return AddColor(*outer);
    AddToBlock(u"\\c");
  }

  void AddColor(Color color) {
    pending_ += u"\\c&H";
    for (const std::uint8_t channel : {color.B, color.G, color.R}) AppendHex(pending_, channel, 2);
    pending_ += u'&';
  }

  // A note, which has no backslash in front, would otherwise become part of the tag before it.
  void AddToBlock(TextView contents) {
    if (!contents.starts_with(u'\\')) WritePending();
    pending_ += contents;
  }

  void WritePending() {
    if (pending_.empty()) return;
    Append(script_, u'{', pending_, u'}');
    pending_.clear();
  }

  WideString script_;
  WideString pending_;
  struct Font {
    bool SetsColor = false;
    std::optional<Color> InEffect;  // its own colour, or that of the font tags around it
  };

  std::vector<Font> fonts_;  // one for each open font tag
};

}  // namespace

WideString SubStationAlpha::MarkupToOverrideTags(TextView text) {
  return EventTextWriter().Write(text);
}

}  // namespace mivo
