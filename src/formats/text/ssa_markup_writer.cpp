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
      fonts_.push_back(FontColor(TagAttribute(text, tag, u"color")));
      if (fonts_.back()) AddColor(*fonts_.back());
    } else if (!fonts_.empty()) {
      const bool colored = fonts_.back().has_value();
      fonts_.pop_back();
      if (colored) CloseColor();
    }
  }

  // The colour of the font tag around the one that closed, if any, else that of the style.
  void CloseColor() {
    const auto outer = std::ranges::find_if(fonts_.rbegin(), fonts_.rend(),
                                            [](const auto& color) { return color.has_value(); });
    if (outer == fonts_.rend()) return AddToBlock(u"\\c");
    AddColor(**outer);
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
  std::vector<std::optional<Color>> fonts_;  // one for each open font tag
};

}  // namespace

WideString SubStationAlpha::MarkupToOverrideTags(TextView text) {
  return EventTextWriter().Write(text);
}

}  // namespace mivo
