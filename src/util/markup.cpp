/*
 * Finds tags and brace blocks in cue texts, and reads, copies or removes them. FindTag pairs a ">"
 * with the nearest "<" before it and lets ReadTag decide whether that is a tag or prose; the
 * erasing functions walk the text by restarting FindTag at the End of the tag before. A Tag holds
 * offsets and a view of the text it was found in, so it can be used only with that text, while its
 * characters are alive and unchanged.
 */
#include "util/markup.h"

#include "util/italic_repair.h"
#include "util/text.h"

namespace mivo::Utility {
namespace {

TextView FirstWord(TextView text) {
  return text.substr(0, std::ranges::find_if(text, IsBlank) - text.begin());
}

// The equals sign may stand in the first word, as in "size=3", or after blanks, as in "size = 3".
bool BeginsWithAttribute(TextView text) {
  const TextView word = FirstWord(text);
  return ContainsChar(word, u'=') || TrimLeftCopy(text.substr(word.size())).starts_with(u'=');
}

// The value that follows an attribute's name, quoted or not; empty when there is none.
TextView ValueAfterName(TextView rest) {
  rest = TrimLeftCopy(rest);
  if (!rest.starts_with(u'=')) return {};
  rest = TrimLeftCopy(rest.substr(1));
  if (rest.starts_with(u'"') || rest.starts_with(u'\'')) {
    return TrimBothCopy(rest.substr(1, Find(rest, rest.front(), 1) - 1));
  }
  return FirstWord(rest);
}

std::optional<Tag> ReadTag(TextView text, std::size_t start, std::size_t end) {
  const TextView inside = text.substr(start + 1, end - start - 2);
  TextView body = TrimLeftCopy(inside);
  // A blank after the "<" matters only for a one-letter name that blanks alone follow: "< i >" is
  // prose, but "<i >" and "< i>" are tags.
  const bool detached = body.size() != inside.size();
  const bool closing = body.starts_with(u'/');
  if (closing) body = TrimLeftCopy(body.substr(1));
  const TextView name = FirstWord(body);
  const TextView rest = body.substr(name.size());
  // "i", "b", "u" and "p" are also what people call variables: "x<b and y>c", "a < b > c".
  const bool prose = name.size() == 1 && !closing && !rest.empty() &&
                     (IsAllBlank(rest) ? detached : !BeginsWithAttribute(TrimLeftCopy(rest)));
  if (name.empty() || prose) return std::nullopt;
  return Tag{start, end, name, closing};
}

}  // namespace

std::optional<Tag> FindTag(TextView text, std::size_t from) {
  while ((from = Find(text, u'<', from)) != kNotFound) {
    const std::size_t close = Find(text, u'>', from);
    if (close == kNotFound) break;
    // An earlier "<", as in "I <3 <i>you</i>", is text.
    if (const auto tag = ReadTag(text, text.rfind(u'<', close), close + 1)) return tag;
    // The nearest "<" before this ">" was no tag, so the search goes on from here and not from the
    // next "<".
    from = close;
  }
  return std::nullopt;
}

TextView TagAttribute(TextView text, const Tag& tag, TextView name) {
  // Without the ">", an unquoted value at the end of the tag is read alone: "<font size=3>" gives
  // "3".
  const TextView body = text.substr(tag.Start, tag.End - 1 - tag.Start);
  for (std::size_t at = 1; at < body.size(); ++at) {
    // The blank before the name keeps "size" from matching inside "fontsize".
    if (IsBlank(body[at - 1]) && StartsWithText(body.substr(at), name, Case::Ignored)) {
      return ValueAfterName(body.substr(at + name.size()));
    }
  }
  return {};
}

bool AppendCommonTag(WideString& result, TextView text, const Tag& tag) {
  const TextView opening = tag.Closing ? u"</" : u"<";
  if (EqualsNoCase(tag.Name, TagNameFont)) {
    // The name is a view into the text, so its address gives the offset where the attributes
    // begin. From there the tag is copied as it is, up to and with its ">": "<FONT Color=red>"
    // becomes "<font Color=red>".
    const std::size_t nameEnd = tag.Name.data() + tag.Name.size() - text.data();
    Append(result, opening, TagNameFont, text.substr(nameEnd, tag.End - nameEnd));
    return true;
  }
  for (const TextView name : {TagNameI, TagNameB, TagNameU}) {
    if (EqualsNoCase(tag.Name, name)) {
      Append(result, opening, name, u'>');
      return true;
    }
  }
  return false;
}

WideString EraseNamedTags(TextView text, std::initializer_list<TextView> names) {
  WideString result;
  result.reserve(text.size());
  std::size_t copied = 0;
  for (auto tag = FindTag(text); tag; tag = FindTag(text, tag->End)) {
    // A tag that stays is not copied here: `copied` does not move, so the tag goes out with the
    // run before the next erased tag, or with the tail.
    if (std::ranges::none_of(names, [&](TextView name) { return EqualsNoCase(name, tag->Name); })) {
      continue;
    }
    result += text.substr(copied, tag->Start - copied);
    copied = tag->End;
  }
  result += text.substr(copied);
  return result;
}

WideString StripFormattingTags(TextView text) {
  if (!ContainsChar(text, u'<')) return WideString(text);
  // Declared out here because `text` may become a view of it and is read after the condition.
  WideString repaired;
  if (ContainsText(text, u"< ")) text = repaired = RepairItalicTags(WideString(text));
  return EraseNamedTags(text, {TagNameI, TagNameB, TagNameU, TagNameP, TagNameFont});
}

WideString EraseRunsToNextBrace(WideString text, TextView opening) {
  if (!ContainsText(text, opening)) return text;
  WideString result;
  for (TextView rest = text;;) {
    const std::size_t open = Find(rest, opening);
    const std::size_t close = Find(rest, u'}', open);
    // One test serves a missing opening and a missing "}"; it relies on a search from kNotFound
    // finding nothing.
    if (close == kNotFound) return result += rest;
    result += rest.substr(0, open);
    rest.remove_prefix(close + 1);
  }
}

// The views put into `contents` point into the caller's text, which must outlive them.
// "a{b}c}d{e}" gives "ac}d{e}" with the one content "b": after the first block a "}" comes before
// the next "{", which ends the loop.
WideString LiftBlocksUntilStrayBrace(TextView text, std::vector<TextView>* contents) {
  WideString result;
  for (std::size_t open = 0; (open = Find(text, u'{')) != kNotFound;) {
    const std::size_t close = Find(text, u'}');
    if (close < open || close == kNotFound) break;
    if (contents != nullptr) contents->push_back(text.substr(open + 1, close - open - 1));
    result += text.substr(0, open);
    text.remove_prefix(close + 1);
  }
  result += text;
  return result;
}

WideString StripFormattingAndBraces(TextView text) {
  return EraseRunsToNextBrace(StripFormattingTags(text));
}

// Most texts begin with a character that shows.
bool ShowsNoText(TextView text) {
  const auto first = std::ranges::find_if_not(text, IsBlank);
  if (first == text.end()) return true;
  // Tags and override blocks begin with one of these two, so any other character settles the
  // answer without copying the text.
  if (*first != u'<' && *first != u'{') return false;
  return IsAllBlank(StripFormattingTags(EraseRunsToNextBrace(WideString(text), u"{\\")));
}

}  // namespace mivo::Utility
