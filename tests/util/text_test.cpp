/*
 * Covers the basic text helpers and the small utilities built around them: searching, trimming,
 * splitting, replacing, line breaks, file names, misread encodings, letter sets and random ids.
 * Many cases sit at the edges, such as empty text, an empty search part or a separator at the end,
 * where similar functions differ on purpose of use.
 */
#include "util/text.h"

#include <gmock/gmock.h>

#include "platform/unicode.h"
#include "util/file_names.h"
#include "util/letter_set.h"
#include "util/line_breaks.h"
#include "util/misread_text.h"
#include "util/random_id.h"

namespace mivo::Utility {
namespace {

using Pieces = std::vector<TextView>;

TEST(Text, FindAgreesWithTheStandardLibraryAtEveryOffset) {
  const TextView text = u"aaaaaaaaaaab♪aaaaaaaaaaaaaaaaab♪c";
  for (const TextView part : {u"", u"b", u"ab♪c", u"c", u"cc", u"z"}) {
    // Runs one past the end. An empty part is found at the offset equal to the size but not beyond
    // it, and the standard library supplies the expected value for both.
    for (std::size_t from = 0; from < text.size() + 2; ++from) {
      EXPECT_EQ(Find(text, part, from), text.find(part, from));
    }
    EXPECT_EQ(Find(text, part, kNotFound), kNotFound);
  }
  // Hits may overlap, so "aaa" holds "aa" twice. Empty text is found at each offset, 0 to 3.
  EXPECT_EQ(CountSubstring(u"aaa", u"aa"), 2u);
  EXPECT_EQ(CountSubstring(u"abc", u""), 4u);
}

TEST(Text, PrefixesAndSuffixes) {
  EXPECT_TRUE(StartsWithText(u"WEBVTT FILE", u"webvtt", Case::Ignored));
  EXPECT_FALSE(StartsWithText(u"WEB", u"webvtt", Case::Ignored));
  // Empty text doesn't start with empty text here, unlike in the standard library.
  EXPECT_FALSE(StartsWithText(u"", u""));
  EXPECT_TRUE(EndsWithText(u"a.ITT", u".itt", Case::Ignored));
  EXPECT_FALSE(EndsWithText(u"a.ITT", u".itt"));
  EXPECT_FALSE(EndsWithText(u"t", u".itt"));
}

TEST(Text, TrimsBlanksOrOneUnit) {
  // The no-break space isn't a blank for trimming, so it stays and also shields nothing behind it.
  EXPECT_EQ(TrimBothCopy(u"\t a b\u00A0 \r\n"), u"a b\u00A0");
  WideString text = u"-- a--";
  // Trims only the given unit, so the blank behind the dashes stays.
  TrimBoth(text, u'-');
  EXPECT_EQ(text, u" a");
}

TEST(Text, TheTwoSplittersDifferInTheLastPiece) {
  // SplitAt drops an empty last piece and gives no pieces for empty text, while SplitAtAny keeps
  // that piece and gives one. Empty pieces in the middle stay in both unless they are dropped by
  // request.
  EXPECT_EQ(SplitAt(u"a,,b,", u','), (Pieces{u"a", u"", u"b"}));
  EXPECT_EQ(SplitAtAny(u"a,;b,", u",;"), (Pieces{u"a", u"", u"b", u""}));
  EXPECT_EQ(SplitAt(u"", u','), Pieces{});
  EXPECT_EQ(SplitAtAny(u"", u","), Pieces{u""});
  EXPECT_EQ(SplitAt(u",a,,b", u',', EmptyPieces::Drop), (Pieces{u"a", u"b"}));
  EXPECT_EQ(SplitLines(u"\r\na\r\n\nb"), (Pieces{u"a", u"b"}));
}

TEST(Text, ReplacingIsOnePass) {
  // The replacement isn't searched again: "aaaa" holds two pairs and becomes "aa", not "a".
  EXPECT_EQ(ReplaceAllCopy(u"aaaa", u"aa", u"a"), u"aa");
  EXPECT_EQ(ReplaceAllWithChar(u"a\r\nb", CrLf, u'|'), u"a|b");
  EXPECT_EQ(ReplaceAllCopy(u"ab", u"", u"x"), u"ab");
}

TEST(LineBreaks, AreNormalizedAndCollapsed) {
  // A lone CR, a lone LF and a CR LF pair each count as one break, so four follow the "c". Halving
  // turns those four into two and leaves single breaks alone.
  WideString text = u"a\nb\rc\r\n\n\r\rd\r";
  NormalizeLineBreaks(text);
  EXPECT_EQ(text, u"a\r\nb\r\nc\r\n\r\n\r\n\r\nd\r\n");
  HalveBlankLines(text);
  EXPECT_EQ(text, u"a\r\nb\r\nc\r\n\r\nd\r\n");
  RemoveBlankLines(text = u"a\r\n\r\n\r\nb");
  EXPECT_EQ(text, u"a\r\nb");
}

TEST(FileNames, OnlyADotInTheFileNameBeginsAnExtension) {
  // The dot in a folder name begins no extension, with either kind of slash, and only the last dot
  // of a file name does.
  EXPECT_EQ(BaseNameNoExtension(u"D:\\my.dir\\movie"), u"movie");
  EXPECT_EQ(BaseNameNoExtension(u"/tmp/a.b.srt"), u"a.b");
  EXPECT_EQ(SwapExtension(u"my.dir/movie", u".srt"), u"my.dir/movie.srt");
  EXPECT_EQ(SwapExtension(u"x.final.txt", u".srt"), u"x.final.srt");
}

TEST(MisreadText, OnlyRealUtf8PairsAreFolded) {
  // "Ã©" is the UTF-8 form of "é" read as Latin-1. "Ã" before "O" or at the end has no
  // continuation byte behind it, so it stays.
  EXPECT_EQ(FoldLatin1Utf8Pairs(u"CafÃ© Â¡SÃO Ã"), u"Café ¡SÃO Ã");
  // Only one mark is removed: the UTF-8 one goes, and the UTF-16 one behind it then counts as
  // text.
  EXPECT_EQ(StripByteOrderMark(u"ï»¿ÿþA"), u"ÿþA");
  EXPECT_EQ(StripByteOrderMark(u"ÿþA"), u"A");
}

TEST(LetterSet, LowersOnlyAsciiLetters) {
  const TextView set = LowerLetterDigitSet();
  EXPECT_EQ(set.size(), 97u);
  EXPECT_TRUE(IsOneOf(u'a', set) && IsOneOf(u'É', set) && IsOneOf(u'9', set));
  EXPECT_FALSE(IsOneOf(u'A', set) || IsOneOf(u'é', set));
}

TEST(RandomId, OwesNothingToTheHostsGenerator) {
  std::srand(1);
  const int hostsNumber = std::rand();
  // Seeding again rewinds the host's sequence. If RandomId drew from it, the next number would no
  // longer be the first one. The second id below, made after the same seed, must differ as well.
  std::srand(1);
  const WideString id = RandomId();
  EXPECT_EQ(std::rand(), hostsNumber);
  std::srand(1);
  EXPECT_NE(RandomId(), id);
  EXPECT_THAT(wideToString(id), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace mivo::Utility
