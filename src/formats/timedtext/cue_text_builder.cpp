/*
 * Joins pieces of text, breaks and tags, holding back what follows the last visible character
 * until the next word or the end shows what to keep. Blanks, tags and breaks collect in the gap; a
 * line with words closes it, is appended, and opens a new gap with its trailing blanks.
 */
#include "formats/timedtext/cue_text_builder.h"

#include "util/text.h"

namespace mivo::Ttml {

void CueTextBuilder::AddText(TextView text) {
  for (;;) {
    const std::size_t length = std::ranges::find_if(text, IsLineBreak) - text.begin();
    AddLine(text.substr(0, length));
    if (length == text.size()) return;
    // The first line break in a gap fixes the place and later ones add nothing, so CR LF or an
    // empty line gives one break.
    if (gap_.BreakAt == kNotFound) gap_.BreakAt = gap_.Tags.size();
    text.remove_prefix(length + 1);
  }
}

void CueTextBuilder::AddBreak(TextView lineBreak) {
  gap_.BreakAt = gap_.Tags.size();
  gap_.Break = lineBreak;
}

void CueTextBuilder::AddTag(TextView tag) {
  // An end tag on a line of its own still belongs to the words before it.
  if (tag.starts_with(u"</") && gap_.Break.empty() && gap_.BreakAt == gap_.Tags.size()) {
    // Moves the break behind the tag, so that a word, a line feed and an end tag come out as word,
    // tag, break.
    gap_.BreakAt += tag.size();
  }
  gap_.Whole += tag;
  gap_.Tags += tag;
}

void CueTextBuilder::AddIndentation() { gap_.IndentationAt = gap_.Tags.size(); }

WideString CueTextBuilder::Finish() && {
  CloseGap(false);
  return std::move(text_);
}

void CueTextBuilder::AddLine(TextView line) {
  const TextView fromFirstWord = Utility::TrimLeftCopy(line);
  const TextView words = Utility::TrimRightCopy(fromFirstWord);
  gap_.Whole += line.substr(0, line.size() - fromFirstWord.size());
  if (words.empty()) return;
  CloseGap(!text_.empty());
  text_ += words;
  gap_.Whole = fromFirstWord.substr(words.size());
}

// A break outranks blanks, and blanks outrank indentation. At the start or end of the text no
// break is written, and the blanks around it go too.
void CueTextBuilder::CloseGap(bool betweenWords) {
  const bool broken = gap_.BreakAt != kNotFound;
  const bool hasBlanks = gap_.Whole.size() != gap_.Tags.size();
  if (betweenWords && broken) {
    text_ += gap_.Tags.insert(gap_.BreakAt, gap_.Break.empty() ? u"\n" : gap_.Break);
  } else if (betweenWords && !hasBlanks && gap_.IndentationAt != kNotFound) {
    text_ += gap_.Tags.insert(gap_.IndentationAt, 1, u' ');
  } else {
    text_ += broken ? gap_.Tags : gap_.Whole;
  }
  gap_ = {};
}

}  // namespace mivo::Ttml
