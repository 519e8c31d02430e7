#include "formats/text/sub_station_alpha.h"
#include "util/markup.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

struct Emphasis {
  TextView Open;
  TextView Close;
  TextView On;
  TextView Off;
  TextView Reset;
};

constexpr Emphasis kEmphases[] = {
    {u"<i>", u"</i>", u"{\\i1}", u"{\\i0}", u"{\\i}"},
    {u"<u>", u"</u>", u"{\\u1}", u"{\\u0}", u"{\\u}"},
    {u"<b>", u"</b>", u"{\\b1}", u"{\\b0}", u"{\\b}"},
};

// The positions of version 4, by their places on the number pad where those differ.
constexpr Replacement kLegacyAlignments[] = {
    {u"a1", u"a1"},   {u"a3", u"a3"},  {u"a9", u"an4"}, {u"a10", u"an5"},
    {u"a11", u"an6"}, {u"a5", u"an7"}, {u"a6", u"an8"}, {u"a7", u"an9"},
};

// A colour reset stays a block of its own, unless a new colour follows it.
WideString MergeAdjacentBlocks(TextView text) {
  constexpr TextView kColorReset = u"{\\c}";
  WideString merged;
  for (std::size_t reset = 0; (reset = Find(text, kColorReset)) != kNotFound;) {
    AppendReplaced(merged, text.substr(0, reset), u"}{", u"");
    text.remove_prefix(reset + kColorReset.size());
    if (!text.starts_with(u"{\\c&")) merged += kColorReset;
  }
  AppendReplaced(merged, text, u"}{", u"");
  return merged;
}

// Whether italics are among the first tags that follow a colour's value.
bool SetsItalic(TextView valueAndTags) {
  constexpr std::size_t kMaxTags = 10;
  const std::size_t firstTag = Find(valueAndTags, u'\\');
  if (firstTag == 0 || firstTag == kNotFound) return false;
  std::vector<TextView> tags = SplitAt(valueAndTags.substr(firstTag), u'\\', EmptyPieces::Drop);
  tags.resize(kMaxTags);
  return std::ranges::any_of(tags, [](TextView tag) { return tag.starts_with(u"i1"); });
}

// Removes the first block that begins so, unless it is a reset. Gives whether it did.
bool RemoveColorBlock(WideString& text, TextView opening) {
  const std::size_t start = Find(text, opening);
  const std::size_t end = Find(text, u'}', start);
  if (end == kNotFound || end == start + opening.size()) return false;
  const std::size_t value = start + opening.size() + 1;  // past its "&"
  const bool italic = SetsItalic(TextView(text).substr(value, end - value));
  text.replace(start, end + 1 - start, italic ? u"<i>" : u"");
  return true;
}

void RemoveColorBlocks(WideString& text) {
  constexpr int kMaxBlocksOfAKind = 10;
  for (int pass = 0; pass < kMaxBlocksOfAKind; ++pass) {
    const bool removedPlain = RemoveColorBlock(text, u"{\\c");
    const bool removedNumbered = RemoveColorBlock(text, u"{\\1c");
    if (!removedPlain && !removedNumbered) return;
  }
}

// The alignment tag that a block's contents begin with, such as "an8"; empty when there is none.
TextView AlignmentOf(TextView block) {
  if (!block.starts_with(u'\\')) return {};
  const TextView tag = block.substr(1, Find(block, u'\\', 1) - 1);
  if (tag.size() == 3 && tag >= u"an1" && tag <= u"an9") return tag;
  const auto* legacy = std::ranges::find(kLegacyAlignments, tag, &Replacement::From);
  return legacy == std::end(kLegacyAlignments) ? TextView() : legacy->To;
}

WideString WithOnlyAlignment(TextView text) {
  std::vector<TextView> blocks;
  const WideString plain = LiftBlocksUntilStrayBrace(text, &blocks);
  TextView alignment;
  for (const TextView block : blocks) {
    if (const TextView found = AlignmentOf(block); !found.empty()) alignment = found;
  }
  return alignment.empty() ? plain : Concat(u"{\\", alignment, u'}', plain);
}

}  // namespace

WideString SubStationAlpha::MarkupToOverrideTags(WideString text) {
  ReplaceAllInPlace(text, CrLf, u"\\N");
  if (ContainsChar(text, u'<')) {
    for (const Emphasis& emphasis : kEmphases) {
      ReplaceAllInPlace(text, emphasis.Open, emphasis.On);
      ReplaceAllInPlace(text, emphasis.Close, emphasis.Off);
    }
  }
  if (ContainsText(text, u"}{")) return MergeAdjacentBlocks(text);
  return text;
}

WideString SubStationAlpha::OverrideTagsToMarkup(WideString text) {
  ReplaceAllInPlace(text, u"\\N", CrLf);
  ReplaceAllInPlace(text, u"\\n", CrLf);
  if (!ContainsChar(text, u'{') && !ContainsChar(text, u'<')) return text;
  RemoveColorBlocks(text);
  for (const Emphasis& emphasis : kEmphases) {
    ReplaceAllInPlace(text, emphasis.On, emphasis.Open);
    ReplaceAllInPlace(text, emphasis.Off, emphasis.Close);
    ReplaceAllInPlace(text, emphasis.Reset, emphasis.Close);
    if (CountSubstring(text, emphasis.Close) < CountSubstring(text, emphasis.Open)) {
      text += emphasis.Close;
    }
  }
  return text;
}

void SubStationAlpha::StripNativeMarkup(Subtitle& subtitle) const {
  for (Paragraph& cue : subtitle.Paragraphs) cue.Text = WithOnlyAlignment(cue.Text);
}

}  // namespace mivo
