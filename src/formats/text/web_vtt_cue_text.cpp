#include "formats/text/web_vtt_cue_text.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "util/escapes.h"
#include "util/markup.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

struct ElementKind {
  TextView Name;
  TextView Opening;  ///< what the common markup makes of its start tag
  TextView Closing;
};

// The elements of WebVTT cue text. Any other tag is ignored. A ruby annotation follows its base
// in parentheses, as in text that has no ruby.
constexpr ElementKind kElements[] = {
    {u"i", u"<i>", u"</i>"}, {u"b", u"<b>", u"</b>"}, {u"u", u"<u>", u"</u>"}, {u"c", u"", u""},
    {u"v", u"", u""},        {u"lang", u"", u""},     {u"ruby", u"", u""},     {u"rt", u"(", u")"}};

// A tag's name ends where its classes or its annotation begin.
constexpr bool EndsTagName(char16_t unit) { return IsOneOf(unit, u"\t\n\f\r .>"); }

class CueTextReader {
 public:
  explicit CueTextReader(TextView text) : text_(text) { result_.reserve(text.size()); }

  WideString Read() {
    while (at_ < text_.size()) {
      const char16_t unit = text_[at_];
      if (unit == u'<') {
        ReadTag();
      } else if (unit == u'&') {
        ReadReference();
      } else {
        result_ += unit;
        ++at_;
      }
    }
    CloseAll();
    return std::move(result_);
  }

 private:
  // A tag runs to the next ">", or to the end of the text.
  void ReadTag() {
    const std::size_t close = Find(text_, u'>', at_);
    const std::size_t end = close == kNotFound ? text_.size() : close + 1;
    const TextView body = text_.substr(at_ + 1, (close == kNotFound ? end : close) - at_ - 1);
    if (body.starts_with(u'/')) {
      EndElement(body.substr(1), end);
    } else if (!body.empty() && !IsDigit(body.front())) {  // a digit begins a timestamp
      StartElement(body.substr(0, std::ranges::find_if(body, EndsTagName) - body.begin()), end);
    }
    at_ = end;
  }

  void StartElement(TextView name, std::size_t end) {
    if (EqualsNoCase(name, TagNameFont)) return KeepFontTag(name, end, false);
    const auto* kind = std::ranges::find(kElements, name, &ElementKind::Name);
    if (kind == std::end(kElements)) return;
    // An rt element stands only inside ruby.
    if (name == u"rt" && (open_.empty() || open_.back()->Name != u"ruby")) return;
    open_.push_back(kind);
    result_ += kind->Opening;
  }

  // Only the innermost open element can be ended; an rt ends with its ruby.
  void EndElement(TextView name, std::size_t end) {
    if (EqualsNoCase(name, TagNameFont)) return KeepFontTag(name, end, true);
    if (open_.empty()) return;
    if (name == u"ruby" && open_.back()->Name == u"rt") CloseInnermost();
    if (!open_.empty() && open_.back()->Name == name) CloseInnermost();
  }

  // WebVTT has no font element, but the common markup does.
  void KeepFontTag(TextView name, std::size_t end, bool closing) {
    if (text_[end - 1] == u'>') AppendCommonTag(result_, text_, Tag{at_, end, name, closing});
  }

  void CloseInnermost() {
    result_ += open_.back()->Closing;
    open_.pop_back();
  }

  void CloseAll() {
    while (!open_.empty()) CloseInnermost();
  }

  void ReadReference() {
    const std::size_t taken = AppendCharacterReference(result_, text_.substr(at_));
    if (taken == 0) result_ += u'&';
    at_ += std::max<std::size_t>(taken, 1);
  }

  TextView text_;
  std::size_t at_ = 0;
  WideString result_;
  std::vector<const ElementKind*> open_;
};

}  // namespace

WideString ReadWebVttCueText(TextView text) {
  if (!ContainsChar(text, u'<') && !ContainsChar(text, u'&')) return WideString(text);
  return CueTextReader(text).Read();
}

}  // namespace mivo
