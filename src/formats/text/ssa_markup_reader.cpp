#include "formats/text/ssa_override_tags.h"
#include "formats/text/sub_station_alpha.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;
using enum SsaTagKind;

constexpr TextView kFontClose = u"</font>";

// Reads an event text into the common markup, one tag at a time. What that markup lacks stays in
// braces, where it stood, for the Sub Station Alpha writer; the markup of other writers leaves it
// out (StripNativeMarkup).
class EventTextReader {
 public:
  WideString Read(TextView text) {
    ForEachSsaBlock(
        text, [this](TextView words) { ReadWords(words); },
        [this](TextView contents) { ReadBlock(contents); });
    CloseAll();
    return position_.empty() ? std::move(markup_) : Concat(position_, markup_);
  }

 private:
  // "\N" breaks the line, and so does "\n", which wraps only by hand in some scripts. "\h", the
  // blank at which no line wraps, stays for the writer.
  void ReadWords(TextView words) {
    for (std::size_t at; (at = Find(words, u'\\')) != kNotFound;) {
      const bool lineBreak = HasAt(words, at + 1, u'N') || HasAt(words, at + 1, u'n');
      markup_ += words.substr(0, lineBreak ? at : at + 1);
      if (lineBreak) markup_ += CrLf;
      words.remove_prefix(lineBreak ? at + 2 : at + 1);
    }
    markup_ += words;
  }

  void ReadBlock(TextView contents) {
    while (const auto tag = TakeSsaTag(contents)) Apply(*tag);
    KeepPending();
  }

  void Apply(const SsaTag& tag) {
    switch (tag.Kind) {
      case kItalic:
      case kBold:
      case kUnderline:
        return Switch(*std::ranges::find(kSsaEmphases, tag.Kind, &SsaEmphasis::Kind), tag);
      case kColor:
        return SetColor(tag);
      case kAlignment:
        // Renderers place a line by its first alignment.
        if (!position_.empty()) return Keep(tag);
        position_ = Concat(u"{\\an", static_cast<char16_t>(u'0' + tag.Setting), u'}');
        return;
      case kReset:
        CloseAll();
        return Keep(tag);
      default:
        return Keep(tag);
    }
  }

  // A switch to what is already on stays as a tag: it may differ from the style of the line.
  void Switch(const SsaEmphasis& emphasis, const SsaTag& tag) {
    const bool on = tag.Setting == 1;
    if (on == IsOpen(emphasis.Close)) return Keep(tag);
    if (on) return Open(emphasis.Open, emphasis.Close);
    Close(emphasis.Close);
  }

  void SetColor(const SsaTag& tag) {
    const bool wasColored = IsOpen(kFontClose);
    if (wasColored) Close(kFontClose);
    if (tag.Colour) {
      Open(Concat(u"<font color=\"", tag.Colour->ToHashRgb(), u"\">"), kFontClose);
    } else if (!wasColored) {
      Keep(tag);
    }
  }

  bool IsOpen(TextView closer) const { return std::ranges::find(open_, closer) != open_.end(); }

  void Open(TextView opener, TextView closer) {
    Emit(opener);
    open_.push_back(closer);
  }

  void Close(TextView closer) {
    Emit(closer);
    open_.erase(std::ranges::find(open_, closer));
  }

  // At the end of the text, and where the style comes back.
  void CloseAll() {
    for (; !open_.empty(); open_.pop_back()) Emit(open_.back());
  }

  void Emit(TextView markup) {
    KeepPending();
    markup_ += markup;
  }

  void Keep(const SsaTag& tag) { pending_ += tag.Text; }

  void KeepPending() {
    if (pending_.empty()) return;
    Append(markup_, u'{', pending_, u'}');
    pending_.clear();
  }

  WideString markup_;
  WideString position_;         // the leading "{\an1}" to "{\an9}"
  WideString pending_;          // tags of the block at hand that the markup lacks
  std::vector<TextView> open_;  // the closers of the open tags, in the order they opened
};

}  // namespace

WideString SubStationAlpha::OverrideTagsToMarkup(TextView text) {
  return EventTextReader().Read(text);
}

}  // namespace mivo
