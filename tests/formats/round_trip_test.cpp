/*
 * Converts cues out of SubRip, through one or more formats and back, and compares what returns
 * with what each format is known to lose. RoundTrip runs once for each row of kFormatLimits, and
 * ExpectToSurvive adds up the losses and tolerances of the formats it passes through. Other tests
 * check which format claims a file, Unicode encodings, text that resembles markup, and caption
 * colours. Colours go through Load and Write directly, since SubRip would drop them. The last test
 * ties the table of limits to the registry.
 */
#include <cmath>

#include "formats/broadcast/ebu.h"
#include "formats/broadcast/ebu_gsi_block.h"
#include "formats/broadcast/scc.h"
#include "formats/format_limits.h"
#include "formats/text/sub_rip.h"
#include "platform/files.h"
#include "support/encodings.h"
#include "support/formats.h"
#include "support/scratch_folder.h"
#include "util/markup.h"
#include "util/text.h"

namespace mivo::test {
namespace {

// Between them the cues have times off the frame grid, two lines, an ampersand, an accented
// letter, italics around a whole cue and around one word, and hours of one and two digits.
const Cues kFilm = {
    {1001, 3200, u"The harbour was quiet."},
    {4050, 6999, u"\"Two lines,\" she said;\r\nfish & chips at the café"},
    {8500, 10040, u"<i>A bell rang twice.</i>"},
    {12000, 14480, u"It is <i>not</i> 5 o'clock"},
    {16000, 17000, u"No"},
    {5400020, 5402760, u"An hour and a half later?"},
    {36000000, 36002500, u"Ten hours in"},
};

// The text as it is compared: without position tags, and without what the format loses.
std::string Comparable(TextView text, unsigned loses) {
  // Both sides of a comparison pass through here with the same losses, so only a difference that
  // no format in the chain accounts for remains.
  WideString kept = Utility::EraseRunsToNextBrace(WideString(text));
  if ((loses & kItalics) != 0) kept = Utility::StripFormattingTags(kept);
  // Tags stay only if the cue opens with italics: "<i>A bell rang twice.</i>" keeps them, "It is
  // <i>not</i> 5 o'clock" does not. A cue that opens in italics and ends without them would need
  // another rule.
  if ((loses & kPartialItalics) != 0 && !kept.starts_with(u"<i>")) {
    kept = Utility::StripFormattingTags(kept);
  }
  if ((loses & kLineBreaks) != 0) Utility::ReplaceAllInPlace(kept, Utility::CrLf, u" ");
  return krStr_wchar_to_UTF8(kept);
}

// Converts a file into the named format, beside itself, and gives the new file's path.
WideString Convert(const WideString& input, TextView formatName, const MIVOSettings& settings) {
  const WideString name(formatName);
  // Copied within this statement, because the temporary list of formats is destroyed at its end.
  const WideString extension(FindWritableFormat(name, SubtitleFormat::CreateAll())->Extension());
  // Each step adds to the whole previous name, so a chain in one folder never overwrites its own
  // input.
  const WideString output = input + u"-next" + extension;
  EXPECT_EQ(mivoConvertCC(input, name, output, &settings), kConverted);
  return output;
}

// Takes the cues from SubRip through each of the formats in turn, and back.
void ExpectToSurvive(const Cues& cues, std::initializer_list<FormatLimits> formats,
                     double frameRate) {
  SCOPED_TRACE(frameRate);
  MIVOSettings settings;
  settings.FrameRate = frameRate;
  const ScratchFolder folder;
  WideString file = folder.Write("film.srt", Write<SubRip>(cues));
  unsigned loses = kNothing;
  double startPrecision = 0;
  double endPrecision = 0;
  for (const FormatLimits& limits : formats) {
    file = Convert(file, limits.Name, settings);
    // The 0.2 lets 29.97 count as 30. At 59.94 a format with kFilmRateOtherwise is held to 23.976,
    // so its frame is 42 ms instead of 17. For 24 the minimum is 23.976 too, which rounds up to
    // the same 42 ms.
    const bool declarable = std::abs(frameRate - 25) < 0.01 || std::abs(frameRate - 30) < 0.2;
    const double writtenRate = (limits.Loses & kFilmRateOtherwise) != 0 && !declarable
                                   ? std::min(frameRate, 23.976)
                                   : frameRate;
    const double precision =
        limits.PrecisionMs == kFrame ? std::ceil(1000 / writtenRate) : limits.PrecisionMs;
    // Losses are merged and tolerances added. At 29.97, D-Cine SMPTE 2007 followed by Avid Caption
    // may drift by less than 40 + 34 = 74 ms. An end built from a rounded start and a rounded
    // duration counts twice. The closing conversion to SubRip adds nothing.
    loses |= limits.Loses;
    startPrecision += precision;
    endPrecision += (limits.Loses & kEndPrecision) != 0 ? 2 * precision : precision;
  }
  const Cues back = Read<SubRip>(krOSReadFile(Convert(file, u"SubRip", settings)).value());

  // The loop indexes both lists, so a different count must stop here. The assertion leaves only
  // this function, and the caller goes on to its next case.
  ASSERT_EQ(back.size(), cues.size()) << testing::PrintToString(back);
  for (std::size_t i = 0; i < cues.size(); ++i) {
    SCOPED_TRACE(testing::PrintToString(back[i]));
    EXPECT_EQ(Comparable(back[i].Text, loses), Comparable(cues[i].Text, loses));
    EXPECT_LT(std::abs(back[i].StartMs - cues[i].StartMs), startPrecision);
    if ((loses & kEndTimes) != 0) continue;
    EXPECT_LT(std::abs(back[i].EndMs - cues[i].EndMs), endPrecision);
  }
}

using RoundTrip = testing::TestWithParam<FormatLimits>;

TEST_P(RoundTrip, KeepsAFilmAtEachRate) {
  for (const double frameRate : {23.976, 24.0, 25.0, 29.97, 59.94}) {
    ExpectToSurvive(kFilm, {GetParam()}, frameRate);
  }
}

TEST_P(RoundTrip, KeepsASingleCue) {
  // Each cue is alone in its file, so there is no following cue to supply an end time, and the
  // format must be recognised from a single cue.
  for (const Cue& cue : kFilm) ExpectToSurvive({cue}, {GetParam()}, 25);
}

TEST_P(RoundTrip, KeepsAFilmThroughEverySecondFormat) {
  // Pairs run in both orders across the suite, and a format is also paired with itself.
  for (const FormatLimits& second : kFormatLimits) {
    SCOPED_TRACE(wideToString(second.Name));
    ExpectToSurvive(kFilm, {GetParam(), second}, 29.97);
  }
}

// Sibling formats do take each other's files.
TEST_P(RoundTrip, WhicheverFormatTakesTheFileReadsItAsItsOwnWould) {
  const ScratchFolder folder;
  const WideString file =
      Convert(folder.Write("film.srt", Write<SubRip>(kFilm)), GetParam().Name, {});
  const auto cuesFrom = [&file](const FormatList& formats) {
    // Loading can change the global settings, such as the frame rate, so each load starts from the
    // defaults; otherwise the second result could depend on the first.
    AssignGlobalSettings({});
    Subtitle subtitle;
    EXPECT_NE(subtitle.LoadSubtitle(file, formats), nullptr);
    return CuesOf(subtitle);
  };
  FormatList own = SubtitleFormat::CreateAll();
  // Leaves a list of one, so that no sibling earlier in the order can claim the file.
  std::erase_if(own, [](const auto& format) { return format->Name() != GetParam().Name; });
  EXPECT_EQ(cuesFrom(SubtitleFormat::CreateAll()), cuesFrom(own));
}

// A file that another program saved in another Unicode encoding, with its mark or without, and
// with the host naming that encoding or not; or with blank lines before its first line.
TEST_P(RoundTrip, ReadsItsOwnFileInEachUnicodeEncoding) {
  const ScratchFolder folder;
  const WideString file =
      Convert(folder.Write("film.srt", Write<SubRip>(kFilm)), GetParam().Name, {});
  if (FindWritableFormat(WideString(GetParam().Name), SubtitleFormat::CreateAll())->WritesBytes()) {
    GTEST_SKIP() << "a file of bytes, not of text";
  }
  const std::string utf8 = krOSReadFile(file).value();
  const WideString text = FromUtf8(utf8);
  const auto little = std::endian::little;
  const auto big = std::endian::big;
  // Code page 0 means that the host names no encoding; 65001 is UTF-8, and 1200 and 1201 are
  // UTF-16 in little and big endian order. UTF-16 without its mark appears only with its code page
  // named.
  const struct {
    std::uint32_t CodePage;
    std::string Bytes;
  } encodings[] = {
      {0, std::string(kUtf8Mark) + utf8},
      {65001, utf8},
      {65001, std::string(kUtf8Mark) + utf8},
      {0, Utf16Bytes(text, little)},
      {0, Utf16Bytes(text, big)},
      {1200, Utf16Bytes(text, little)},
      {1201, Utf16Bytes(text, big)},
      {1200, Utf16Bytes(text, little, false)},
      {1201, Utf16Bytes(text, big, false)},
      {0, "\n" + utf8},
      {0, " \r\n\t\r\n" + utf8},
      {0, std::string(kUtf8Mark) + "\r\n" + utf8},
      {0, Utf16Bytes(u"\r\n" + text, little)},
      {1201, Utf16Bytes(u" \n" + text, big, false)},
  };
  const auto load = [&folder](std::string_view bytes, std::uint32_t codePage) {
    MIVOSettings settings;
    settings.InputCodePage = codePage;
    // The code page reaches the loader through the global settings, so it must be assigned before
    // LoadSubtitle. The scratch file has no extension, which leaves its content to decide the
    // format.
    AssignGlobalSettings(settings);
    const FormatList formats = SubtitleFormat::CreateAll();
    Subtitle subtitle;
    const SubtitleFormat* format = subtitle.LoadSubtitle(folder.Write("encoded", bytes), formats);
    // The name is copied because the format belongs to the local list, which ends with this call.
    return std::pair(format == nullptr ? u"" : WideString(format->Name()), CuesOf(subtitle));
  };
  const auto plain = load(utf8, 0);
  // Guards the baseline: if the plain file gave no cues, encodings that failed in the same way
  // would compare equal to it.
  ASSERT_EQ(plain.second.size(), kFilm.size());
  for (const auto& [codePage, bytes] : encodings) {
    SCOPED_TRACE(testing::Message() << "code page " << codePage << ", begins "
                                    << testing::PrintToString(bytes.substr(0, 3)));
    EXPECT_EQ(load(bytes, codePage), plain);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip, testing::ValuesIn(kFormatLimits), [](const auto& row) {
  // GoogleTest wants letters and digits, so "TT 2006-04 .dfxp" becomes TT200604dfxp. Two formats
  // whose names differ only in punctuation would collide.
  std::string name = wideToString(row.param.Name);
  std::erase_if(name, [](char unit) { return !IsLetter(unit) && !IsDigit(unit); });
  return name;
});

// Text that the marks and escapes of a format could take for their own, and a position.
const Cues kLookalikes = {
    {1000, 2000, u"Tom &amp; Jerry &lt;3"},
    {3000, 4000, u"{\\an8}1 < 2 & 3 > 2"},
    {5000, 6000, u"x<y and y>z, <i>fish & chips</i>"},
};

// Each keeps the words and marks of kLookalikes, and the position.
constexpr TextView kTextFormats[] = {u"Avid Caption",
                                     u"QuickTime text",
                                     u"Scenarist",
                                     u"SoftNi sub",
                                     u"Sony DVDArchitect",
                                     u"Sony DVD Exp dur",
                                     u"Sony DVD line/dur",
                                     u"Sony DVD Tabs",
                                     u"Swift V2",
                                     u"Csv",
                                     u"Csv2",
                                     u"Csv3",
                                     u"JSON",
                                     u"JSON Type 2",
                                     u"JSON Type 3",
                                     u"JSON Type 4",
                                     u"SAMI",
                                     u"SAMI modern",
                                     u"SubRip",
                                     u"Sub Station Alpha",
                                     u"WebVTT",
                                     u"WebVTT-webvtt",
                                     u"YouTube sbv",
                                     u"YouTube Transcript"};

TEST(TextFormats, KeepWhatLooksLikeMarkupThroughTheRoundTrip) {
  for (const TextView name : kTextFormats) {
    SCOPED_TRACE(wideToString(name));
    const FormatLimits& limits = *std::ranges::find(kFormatLimits, name, &FormatLimits::Name);
    const ScratchFolder folder;
    const WideString file = Convert(folder.Write("film.srt", Write<SubRip>(kLookalikes)), name, {});
    const Cues back = Read<SubRip>(krOSReadFile(Convert(file, u"SubRip", {})).value());
    ASSERT_EQ(back.size(), kLookalikes.size()) << testing::PrintToString(back);
    // The text is compared without Comparable, so the position tag has to come back as well. Times
    // are left out, and no cue here has a line break, so italics are the only loss to allow for.
    for (std::size_t i = 0; i < back.size(); ++i) {
      WideString expected = kLookalikes[i].Text;
      if ((limits.Loses & kItalics) != 0) expected = Utility::StripFormattingTags(expected);
      EXPECT_EQ(krStr_wchar_to_UTF8(back[i].Text), krStr_wchar_to_UTF8(expected));
    }
  }
}

// Both broadcast formats carry these characters by their own codes. Where SCC has the em dash,
// the Latin table of EBU STL has the horizontal bar.
TEST(BroadcastRoundTrip, KeepsTypographicPunctuation) {
  const std::pair<TextView, TextView> formats[] = {
      {u"DVD_SCC", u"—"}, {u"DVD_SCCDF", u"—"}, {u"EBU STL", u"―"}};
  for (const auto& [name, dash] : formats) {
    SCOPED_TRACE(wideToString(name));
    const Cues cues = {{1001, 3200, Utility::Concat(u"It’s “fine” ", dash, u" ‘so’ ©")},
                       {4050, 6999, u"«¿Sí?» ¡Ya! ♪\r\n¥5 ®™"}};
    // The row of the table supplies the tolerance: 84 ms for the SCC formats, 40 ms for EBU STL.
    ExpectToSurvive(cues, {*std::ranges::find(kFormatLimits, name, &FormatLimits::Name)}, 25);
  }
}

// SubRip has no cue colour, so a coloured cue goes from the format to itself.
template <typename Format>
void ExpectToKeepColors(Subtitle subtitle, const std::vector<Color>& colors) {
  // The subtitle is a copy, so the caller can use its film again for another format. There must be
  // one colour for each cue, as the count read back is compared with the number of colours.
  for (std::size_t i = 0; i < colors.size(); ++i) subtitle.Paragraphs[i].FontColor = colors[i];
  const Subtitle back = Load<Format>(Write<Format>(subtitle)).value();
  ASSERT_EQ(back.Paragraphs.size(), colors.size());
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const Paragraph& cue = back.Paragraphs[i];
    // Position tags are removed only from what was read, since the format may add its own; italic
    // tags must return exactly where they were.
    EXPECT_EQ(krStr_wchar_to_UTF8(Utility::EraseRunsToNextBrace(cue.Text)),
              krStr_wchar_to_UTF8(subtitle.Paragraphs[i].Text));
    EXPECT_EQ(cue.FontColor, colors[i]) << i;
  }
}

TEST(BroadcastRoundTrip, KeepsAColouredItalicCaption) {
  // The italics open a cue, span both of its lines, or sit between plain words, so the colour has
  // to hold across each switch of style.
  const Subtitle film = MakeSubtitle({{1001, 3200, u"<i>Look</i> out, it’s red"},
                                      {4050, 6999, u"<i>All cyan,\r\nall italic</i>"},
                                      {8500, 10040, u"Green, <i>then</i> green"}});
  const std::vector colors = {Color::Red, Color::Cyan, Color::Green};
  ExpectToKeepColors<ScenaristClosedCaptions>(film, colors);
  ExpectToKeepColors<ScenaristClosedCaptionsDropFrame>(film, colors);
}

TEST(BroadcastRoundTrip, KeepsAColouredTeletextCaption) {
  // A teletext page at 25 frames a second, with the Latin character table.
  constexpr std::string_view kTeletextHeader = "850STL25.01100";
  Subtitle film = MakeSubtitle({{1000, 3000, u"Yellow rows,\r\nboth of them"},
                                {4000, 6000, u"<i>Cyan</i> and “quoted”"},
                                {7000, 9000, u"White"}});
  // The writer gets its settings from a header block of exactly kSize characters, so the short
  // prefix is padded with spaces.
  film.HeaderText = stringToWide(
      std::string(kTeletextHeader).append(EbuGsiBlock::kSize - kTeletextHeader.size(), ' '));
  ExpectToKeepColors<Ebu>(film, {Color::Yellow, Color::Cyan, Color::White});
}

TEST(Registry, EveryWritableFormatMakesTheRoundTrip) {
  for (const auto& format : SubtitleFormat::CreateAll()) {
    // A writable format needs exactly one row and a read-only one none, so a missing or repeated
    // row fails. Since the RoundTrip suite is built from the same table, a new writable format
    // cannot go untested.
    EXPECT_EQ(std::ranges::count(kFormatLimits, format->Name(), &FormatLimits::Name),
              format->CanWrite() ? 1 : 0)
        << wideToString(format->Name());
  }
}

}  // namespace
}  // namespace mivo::test
