/*
 * Repairs italic tags in stages, each relying on the one before. RepairItalicTags first brings
 * misspelt, split and doubled tags to the two exact forms, then counts openers and closers. The
 * pair of counts selects at most one function from kMends, which edits the text in place and may
 * rely on exactly those counts. Empty runs are erased last. IsWhollyTaggedLine serves callers and
 * the mend for two pairs alike.
 */
#include "util/italic_repair.h"

#include "util/markup.h"
#include "util/text.h"

namespace mivo::Utility {
namespace {

constexpr Replacement kMisspellings[] = {
    {u"< i >", kItalicOn},  {u"< i>", kItalicOn},    {u"<i >", kItalicOn},
    {u"< I>", kItalicOn},   {u"<I >", kItalicOn},    {u"< / i >", kItalicOff},
    {u"< /i>", kItalicOff}, {u"</ i>", kItalicOff},  {u"< /i >", kItalicOff},
    {u"</i >", kItalicOff}, {u"</ i >", kItalicOff}, {u"< / i>", kItalicOff},
    {u"< /I>", kItalicOff}, {u"</ I>", kItalicOff},  {u"< / I >", kItalicOff}};
constexpr Replacement kDoubledTags[] = {{u"<i><i>", kItalicOn}, {u"</i></i>", kItalicOff}};
// Erased after the mends, since a mend can leave such a run: "</i><i>" is swapped to "<i></i>" and
// then vanishes.
constexpr Replacement kEmptyRuns[] = {{u"<i></i>", u""}, {u"<i> </i>", u""}, {u"<i>  </i>", u""}};
constexpr Replacement kAllTags[] = {{kItalicOn, u""}, {kItalicOff, u""}};

// Owns trimmed copies of both lines, so the text they came from may be overwritten. `lineBreak`
// must be the position of a CrLf in the text.
struct TwoLines {
  WideString First;
  WideString Second;

  TwoLines(TextView text, std::size_t lineBreak)
      : First(TrimBothCopy(text.substr(0, lineBreak))),
        Second(TrimBothCopy(text.substr(lineBreak + CrLf.size()))) {}

  WideString Joined() const { return Concat(First, CrLf, Second); }
};

// Looks only at the two ends: "<i>a</i> b <i>c</i>" passes too.
bool IsEnclosed(TextView text) { return text.starts_with(kItalicOn) && text.ends_with(kItalicOff); }

void MakeOneRun(WideString& text) {
  ReplaceEach(text, kAllTags);
  text = Concat(kItalicOn, text, kItalicOff);
}

// The position of the break in a text of two lines, else kNotFound.
std::size_t OnlyBreak(TextView text) {
  return CountSubstring(text, CrLf) == 1 ? Find(text, CrLf) : kNotFound;
}

// Whether an opener at `at` starts a line of a two-line cue: the second line, when that opens in
// italics, else the first, after one leading character such as a dash.
bool OpensLineOfTwo(TextView text, std::size_t at) {
  // An opener at 0 fails the test below, so MendLoneOpener checks for that case itself.
  if (OnlyBreak(text) == kNotFound) return false;
  const std::size_t italicLine = text.rfind(u"\r\n<i>");
  return at == (italicLine == kNotFound ? 1 : italicLine + CrLf.size());
}

// "</i> <i>" becomes one blank, which takes in the blanks that stood around the tags.
void JoinRuns(WideString& text) {
  constexpr TextView kSeam = u"</i> <i>";
  if (!ContainsText(text, kSeam)) return;
  WideString joined;
  TextView rest = text;
  for (std::size_t at = 0; (at = Find(rest, kSeam)) != kNotFound;) {
    TextView before = rest.substr(0, at);
    rest.remove_prefix(at + kSeam.size());
    if (before.ends_with(u"  ") && rest.starts_with(u' ')) {
      before.remove_suffix(1);
      rest.remove_prefix(1);
    }
    if (before.ends_with(u' ')) before.remove_suffix(1);
    Append(joined, before, u' ');
  }
  // `rest` is a view into `text`, so it is appended to `joined` before `text` is overwritten.
  text = joined += rest;
}

void MendOnePair(WideString& text) {
  const std::size_t on = Find(text, kItalicOn);
  const std::size_t off = Find(text, kItalicOff);
  if (on < off) return;
  // The opener stands behind the closer here, so replacing it first keeps `off` right although the
  // tags differ in length.
  text.replace(on, kItalicOn.size(), kItalicOff);
  text.replace(off, kItalicOff.size(), kItalicOn);
}

void MendTwoOpeners(WideString& text) {
  const std::size_t last = text.rfind(kItalicOn);
  // Two lines that each open in italics get a closer each: "<i>a\r\n<i>b" becomes
  // "<i>a</i>\r\n<i>b</i>". The last of two openers cannot stand at 1, so a pass means that a
  // break comes right before it. Otherwise the second opener is taken for a closer: "a <i>b<i> c"
  // becomes "a <i>b</i> c".
  if (OpensLineOfTwo(text, last) && Find(text, kItalicOn) <= 1) {
    text.insert(last - CrLf.size(), kItalicOff);
    text += kItalicOff;
  } else {
    text.replace(last, kItalicOn.size(), kItalicOff);
  }
}

void MendSpareCloser(WideString& text) {
  static constexpr TextView kDoubledDashes[] = {u"</i>-<i>-", u"</i>- <i>-", u"</i>- <i> -",
                                                u"</i>-<i> -"};
  const bool doubledDash =
      std::ranges::any_of(kDoubledDashes, [&](TextView start) { return text.starts_with(start); });
  // The first closer is the spare one. After a doubled dash it stands at 0 and one dash goes with
  // it: "</i>-<i>-Hi</i>" becomes "<i>-Hi</i>".
  text.erase(Find(text, kItalicOff), kItalicOff.size() + (doubledDash ? 1 : 0));
}

void MendSpareOpener(WideString& text) {
  const auto lines = SplitLines(text);
  // Only the second line's closer is missing: "<i>a</i>\r\n<i>b" gains it, and the last step then
  // merges both lines into "<i>a\r\nb</i>". In other texts the last opener goes: "<i>a <i>b</i>"
  // becomes "<i>a b</i>".
  if (lines.size() == 2 && IsEnclosed(lines[0]) && lines[1].starts_with(kItalicOn)) {
    TrimRight(text);
    text += kItalicOff;
  } else {
    text.erase(text.rfind(kItalicOn), kItalicOn.size());
  }
  if (IsEnclosed(text)) ReplaceAllInPlace(text, u"</i>\r\n<i>", CrLf);
}

void MendLoneOpener(WideString& text) {
  const std::size_t on = Find(text, kItalicOn);
  // An opener at the start of the text or of a line runs to the end of the text. One amid the
  // words is dropped: "a <i>b" becomes "a b".
  if (on == 0 || OpensLineOfTwo(text, on)) {
    text += kItalicOff;
  } else {
    text.erase(on, kItalicOn.size());
  }
}

void MendLoneCloser(WideString& text) {
  // Dashes and breaks are sought in a copy without tags, since a tag may stand before the dash.
  const WideString plain = EraseNamedTags(text, {TagNameI, TagNameB, TagNameU});
  const bool dialogue = plain.starts_with(u'-') || ContainsText(plain, u"\r\n-");
  // Without dialogue the closer covers the whole text: "a</i>" becomes "<i>a</i>". In a dialogue
  // it covers only its own line, as below: "-a\r\n-b</i>" becomes "-a\r\n<i>-b</i>".
  if (text.ends_with(kItalicOff) && !dialogue) {
    text.insert(0, kItalicOn);
    return;
  }
  const std::size_t lineBreak = Find(text, CrLf);
  if (OnlyBreak(plain) != kNotFound && lineBreak != 0 && lineBreak != kNotFound) {
    TwoLines lines(text, lineBreak);
    for (WideString* line : {&lines.First, &lines.Second}) {
      if (line->ends_with(kItalicOff)) line->insert(0, kItalicOn);
    }
    text = lines.Joined();
  }
  // No line took an opener, so the closer goes: "a</i> b" becomes "a b".
  if (!ContainsText(text, kItalicOn)) ReplaceAllInPlace(text, kItalicOff, u"");
}

void MendTwoClosers(WideString& text) {
  if (!text.ends_with(kItalicOff)) return;
  // A closer at each line's end makes one run over both: "a</i>\r\nb</i>" becomes "<i>a\r\nb</i>".
  // Failing that, a closer at the very start is read as the opener.
  if (ContainsText(text, u"</i>\r\n")) {
    MakeOneRun(text);
  } else if (text.starts_with(kItalicOff)) {
    text.replace(0, kItalicOff.size(), kItalicOn);
  }
}

// A two-line dialogue in italics becomes one run, its dashes inside.
void MendTwoPairs(WideString& text) {
  constexpr TextView kDashOutside = u"- <i>";
  constexpr std::size_t kShortLine = 10;
  constexpr std::size_t kShortRest = 7;
  const std::size_t lineBreak = OnlyBreak(text);
  // The rest includes the break's two units, so a second line of five units or fewer is left
  // alone.
  if (lineBreak == 0 || lineBreak == kNotFound || text.size() <= lineBreak + kShortRest) return;
  TwoLines lines(text, lineBreak);
  for (WideString* line : {&lines.First, &lines.Second}) {
    if (line->size() > kShortLine && line->starts_with(kDashOutside) &&
        line->ends_with(kItalicOff)) {
      line->replace(0, kDashOutside.size(), u"<i>- ");
      text = ReplaceAllCopy(lines.Joined(), u"<i>-  ", u"<i>- ");
      // `lines` is assigned in place, so the loop's pointers stay good and its next turn sees the
      // rewritten second line.
      lines = TwoLines(text, Find(text, CrLf));
    }
  }
  // "- <i>One.</i>\r\n- <i>Two.</i>" has its dashes inside the tags by now, and ends as "<i>-
  // One.\r\n- Two.</i>".
  if (IsWhollyTaggedLine(lines.First, kItalicOn, kItalicOff) &&
      IsWhollyTaggedLine(lines.Second, kItalicOn, kItalicOff)) {
    MakeOneRun(text);
  }
}

struct Mend {
  std::size_t Openers;
  std::size_t Closers;
  void (*Apply)(WideString&);
};

// Each pair of counts stands once. The counts are not taken again after a mend, so one mend cannot
// set off another.
constexpr Mend kMends[] = {{1, 1, MendOnePair},     {2, 0, MendTwoOpeners}, {1, 2, MendSpareCloser},
                           {2, 1, MendSpareOpener}, {1, 0, MendLoneOpener}, {0, 1, MendLoneCloser},
                           {0, 2, MendTwoClosers},  {2, 2, MendTwoPairs}};

}  // namespace

WideString RepairItalicTags(WideString text) {
  if (!ContainsChar(text, u'<')) return text;
  ReplaceEach(text, kMisspellings);
  JoinRuns(text);
  // "<i/>" serves as the closer if there is an opener: "<i>a<i/>" becomes "<i>a</i>". Without one
  // it is erased.
  ReplaceAllInPlace(text, u"<i/>", ContainsText(text, kItalicOn) ? kItalicOff : u"");
  ReplaceEach(text, kDoubledTags);
  // Counted only after doubled tags are merged: "<i><i>a</i>" is one pair here, not two openers
  // and a closer.
  const std::size_t openers = CountSubstring(text, kItalicOn);
  const std::size_t closers = CountSubstring(text, kItalicOff);
  for (const Mend& mend : kMends) {
    if (mend.Openers == openers && mend.Closers == closers) mend.Apply(text);
  }
  ReplaceEach(text, kEmptyRuns);
  return text;
}

bool IsWhollyTaggedLine(TextView line, TextView openTag, TextView closeTag) {
  static constexpr TextView kLeads[] = {u"", u"- ", u"-", u"- ..."};
  static constexpr TextView kTails[] = {u"", u".", u"!", u"?", u"...", u"-"};
  WideString tidy;
  for (const char16_t unit : line) {
    // Rows of blanks shrink to one, so that "-  <i>" still matches the lead "- ".
    if (unit != u' ' || !tidy.ends_with(u' ')) tidy += unit;
  }
  const auto opens = [&](TextView lead) { return tidy.starts_with(Concat(lead, openTag)); };
  const auto closes = [&](TextView tail) { return tidy.ends_with(Concat(closeTag, tail)); };
  return std::ranges::any_of(kLeads, opens) && std::ranges::any_of(kTails, closes);
}

}  // namespace mivo::Utility
