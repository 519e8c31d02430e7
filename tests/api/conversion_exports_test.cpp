/*
 * Runs the exported functions of the library on files in a scratch folder, and checks both the
 * result code and what is left on disk. Most tests use the fixture ConvertExport: they change its
 * input or settings, call Convert and compare the output byte for byte. Between them they pin down
 * when an output is written, when an empty file is made and when an earlier file must stay as it
 * was. Some change the current folder, the file size limit or a signal handler, which belong to
 * the whole process, and put them back before checking results.
 */
#include <gmock/gmock.h>
#include <mivo/mivo.h>
#include <sys/resource.h>

#include <clocale>
#include <cmath>
#include <csignal>

#include "support/comma_locale.h"
#include "support/scratch_folder.h"

namespace mivo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// One cue in two formats, from 5 s to 6 s, so that each text can be the expected output for the
// other. The "é" takes two bytes and shows a wrong encoding.
constexpr std::string_view kSubRip = "1\r\n00:00:05,000 --> 00:00:06,000\r\nCafé\r\n\r\n";
constexpr std::string_view kWebVtt = "WEBVTT\r\n\r\n00:00:05.000 --> 00:00:06.000\r\nCafé";

class ConvertExport : public testing::Test {
 protected:
  std::uint32_t Convert(const WideString& formatName, std::string_view output = "out") {
    return mivoConvertCC(input, formatName, folder.Path(output), &settings);
  }

  std::string ConvertedTimes() {
    EXPECT_EQ(Convert(u"SubRip"), kConverted);
    // The first 3 bytes are the cue number "1" and its CR LF. The next 29 are the line of times:
    // twice 12 for the times and 5 for the arrow with its blanks.
    return folder.Read("out.srt").substr(3, 29);
  }

  test::ScratchFolder folder;
  // Must stay below `folder`: members are initialized in order of declaration, and this one writes
  // into the folder.
  WideString input = folder.Write("in.srt", kSubRip);
  MIVOSettings settings;
};

TEST_F(ConvertExport, ConvertsThereAndBackThroughBothOverloads) {
  // The format name is found in spite of case and blanks. Only the last extension gives way to
  // that of the format, so ".final" stays.
  ASSERT_EQ(Convert(u" web vtt", "😀.final.txt"), kConverted);
  EXPECT_EQ(folder.Read("😀.final.vtt"), kWebVtt);
  const std::wstring root = folder.Root().wstring();
  // The overload for wchar_t, called without settings. "back" has no extension and gets ".srt".
  ASSERT_EQ(mivoConvertCC(root + L"/😀.final.vtt", L"SUBRIP", root + L"/back"), kConverted);
  EXPECT_EQ(folder.Read("back.srt"), kSubRip);
}

// A cue that shows nothing would be an empty SubRip block, which readers take for the end of the
// file. Whichever reader gives one, it is left out and the rest are numbered on.
TEST_F(ConvertExport, LeavesOutCuesThatShowNoText) {
  const auto subtitle = [](const std::string& text, const std::string& more = "") {
    return "<Subtitle TimeIn='00:00:01:000' TimeOut='00:00:02:000'><Text VPosition='10'>" + text +
           "</Text>" + more + "</Subtitle>";
  };
  const std::string shown = subtitle("A");
  // Each input holds one cue that shows "A", from 1 s to 2 s, among others that show nothing, so
  // one expected text serves for them all.
  const std::pair<const char*, std::string> inputs[] = {
      {"interop.xml", "<DCSubtitle Version='1.0'><Font>" + subtitle("<Font Italic='yes'></Font>") +
                          subtitle(" <Font/>\n ", "<Text VPosition='20'> </Text>") + shown +
                          "</Font></DCSubtitle>"},
      {"smpte.xml",
       "<dcst:SubtitleReel xmlns:dcst='http://www.smpte-ra.org/schemas/428-7/2010/DCST'>"
       "<dcst:SubtitleList><dcst:Font><dcst:Subtitle TimeIn='00:00:01:00' TimeOut='00:00:02:00'>"
       "<dcst:Text><dcst:Font Italic='yes'/> </dcst:Text></dcst:Subtitle>"
       "<dcst:Subtitle TimeIn='00:00:01:00' TimeOut='00:00:02:00'><dcst:Text>A</dcst:Text>"
       "</dcst:Subtitle></dcst:Font></dcst:SubtitleList></dcst:SubtitleReel>"},
      {"ttml.xml",
       "<tt xmlns='http://www.w3.org/ns/ttml' xmlns:tts='http://www.w3.org/ns/ttml#styling'>"
       "<head><layout><region xml:id='top' tts:origin='0% 0%' tts:extent='100% 20%' "
       "tts:displayAlign='before'/></layout></head><body><div>"
       "<p begin='0.2s' end='0.5s' region='top'><span></span></p>"
       "<p begin='0.5s' end='1s' region='top'><br/></p>"
       "<p begin='1s' end='2s' region='top'> <span>A</span></p></div></body></tt>"},
      // Empty paragraphs that start with the shown one neither add a line to it nor cut its end.
      {"ttml-together.xml",
       "<tt xmlns='http://www.w3.org/ns/ttml' xmlns:tts='http://www.w3.org/ns/ttml#styling'>"
       "<head><layout><region xml:id='top' tts:displayAlign='before'/></layout></head>"
       "<body region='top'><div><p begin='1s' end='1.5s'><span/></p><p begin='1s' end='2s'>A</p>"
       "<p begin='1s' end='1.5s'><br/></p></div></body></tt>"},
      {"blocks.srt",
       "1\n00:00:00,500 --> 00:00:01,000\n{\\an8}\n\n"
       "2\n00:00:01,000 --> 00:00:02,000\nA\n\n"
       "3\n00:00:02,000 --> 00:00:03,000\n<i> </i>\n\n"}};
  for (const auto& [name, bytes] : inputs) {
    SCOPED_TRACE(name);
    input = folder.Write(name, bytes);
    ASSERT_EQ(Convert(u"SubRip"), kConverted);
    // In the two TTML inputs the region is aligned "before", at the top, which SubRip output marks
    // with "{\an8}".
    EXPECT_EQ(folder.Read("out.srt"),
              "1\r\n00:00:01,000 --> 00:00:02,000\r\n" +
                  std::string(std::string_view(name).starts_with("ttml") ? "{\\an8}" : "") +
                  "A\r\n\r\n");
  }
  // Words in braces are words.
  input = folder.Write("braces.srt", "1\n00:00:01,000 --> 00:00:02,000\n{sighs}\n");
  ASSERT_EQ(Convert(u"SubRip"), kConverted);
  EXPECT_EQ(folder.Read("out.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\n{sighs}\r\n\r\n");
  // With no cue left there is no output, as with cues that all end by zero.
  input = folder.Write("empty.xml", "<DCSubtitle Version='1.0'><Font>" + subtitle("<Font/>") +
                                        "</Font></DCSubtitle>");
  EXPECT_EQ(Convert(u"WebVTT"), kNoOutput);
  EXPECT_EQ(folder.Read("out.vtt"), "");
}

// A file that a format takes, but of which no cue can be read, gives no output in any format.
TEST_F(ConvertExport, AFileThatGivesNoCueIsNoOutput) {
  using namespace std::string_literals;
  std::string gsi = "850STL25.0100009Title";
  // Blanks fill the header up to byte 253, where "23" has to stand, and then up to its full 1024
  // bytes.
  gsi.resize(253, ' ');
  gsi += "23";
  gsi.resize(1024, ' ');
  // One block of the film's subtitle number 1, from 1 s to 2 s, which is a comment (CF 1).
  std::string comment = "\0\1\0\xFF\0\0\0\1\0\0\0\2\0\x14\x02\x01note"s;
  // A text block of EBU STL has 128 bytes, and 8F marks the unused rest of its text. The "s"
  // suffix above is needed, as the literal holds zero bytes that would end a C string.
  comment.resize(128, '\x8F');
  const std::pair<const char*, std::string> inputs[] = {
      {"outside.xml",
       "<tt xmlns='http://www.w3.org/ns/ttml'><body><div begin='20s' end='36s'>"
       "<p begin='20s' end='26s'>outside</p></div></body></tt>"},
      {"comment.stl", gsi + comment}};
  const std::pair<const char16_t*, const char*> outputs[] = {{u"SubRip", "out.srt"},
                                                             {u"WebVTT", "out.vtt"}};
  for (const auto& [name, bytes] : inputs) {
    SCOPED_TRACE(name);
    input = folder.Write(name, bytes);
    for (const auto& [format, file] : outputs) {
      EXPECT_EQ(Convert(format), kNoOutput);
      EXPECT_EQ(folder.Read(file), "");
      // Otherwise the empty file of one input could make the check pass for the next.
      fs::remove(folder.Root() / file);
    }
  }
}

TEST_F(ConvertExport, AnUnknownNameLeavesAnEmptyFileButSparesTheInput) {
  // Unlike a blank, the hyphen is not overlooked, so no format is found and the path is used as
  // given.
  EXPECT_EQ(Convert(u"Sub-Rip", "out.txt"), kNoOutput);
  EXPECT_EQ(folder.Read("out.txt"), "");
  // The link and the path with "./" both lead to the input under another spelling, and its bytes
  // must survive either.
  fs::create_symlink("in.srt", folder.Root() / "link");
  EXPECT_EQ(Convert(u"Sub-Rip", "./in.srt"), kNoOutput);
  EXPECT_EQ(Convert(u"Sub-Rip", "link"), kNoOutput);
  EXPECT_EQ(folder.Read("in.srt"), kSubRip);
}

// Where the output of result 1 goes, given what stood in the folder before.
struct NoOutputCase {
  const char16_t* FormatName;
  const char* Output;  // in the folder, which is also the current one; "" for no path at all
  ConversionResult Result;
  const char* After;              // the one file in the folder afterwards, or null for none
  const char* Earlier = nullptr;  // a file that holds "earlier" before, or a folder "sub/"
};

// Where `After` names the same file as `Earlier`, its content must stay; otherwise `After` is a
// new, empty file. "film.txt" with an earlier "film.cap" is of the first kind, since the extension
// is replaced.
constexpr NoOutputCase kNoOutputCases[] = {
    // An unknown name: the path as given.
    {u"WebVT", "good.vtt", kNoOutput, "good.vtt", "good.vtt"},
    {u"WebVT", "new.vtt", kNoOutput, "new.vtt"},
    {u"WebVT", "new", kNoOutput, "new"},
    // A format that is only read: its extension.
    {u"CapMaker Plus", "film", kNoOutput, "film.cap"},
    {u"Cheetah Caption", "film.txt", kNoOutput, "film.cap", "film.cap"},
    // A folder is no file, and no path is not the current folder.
    {u"WebVT", "sub", kNotStored, nullptr, "sub/"},
    {u"SubRip", "", kNotStored, nullptr},
    {u"WebVT", "", kNotStored, nullptr},
};

TEST_F(ConvertExport, NoOutputNeverEmptiesAFile) {
  for (const NoOutputCase& row : kNoOutputCases) {
    SCOPED_TRACE(row.Output);
    // A new folder for each row, so that the entries counted below are those of this row alone.
    const test::ScratchFolder place;
    const std::string_view earlier = row.Earlier != nullptr ? row.Earlier : "";
    if (earlier.ends_with('/')) fs::create_directory(place.Root() / earlier);
    if (!earlier.empty() && !earlier.ends_with('/')) place.Write(earlier, "earlier");
    const fs::path usual = fs::current_path();
    fs::current_path(place.Root());
    // An empty output must reach the function as an empty string, not joined to the folder.
    const WideString output = *row.Output != 0 ? place.Path(row.Output) : u"";
    EXPECT_EQ(mivoConvertCC(input, row.FormatName, output, &settings), row.Result);
    fs::current_path(usual);
    // The row with "sub/" has no file afterwards, but the folder itself still counts as one entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(place.Root()), {}),
              row.After != nullptr || !earlier.empty() ? 1 : 0);
    if (row.After != nullptr) {
      EXPECT_EQ(place.Read(row.After), row.After == earlier ? "earlier" : "");
    }
  }
}

TEST_F(ConvertExport, AnInputThatCannotBeLoadedCreatesNothing) {
  const WideString good = input;
  const WideString huge = folder.Write("huge.srt", kSubRip);
  // The size is 4294967296 + 43 bytes. Cut to 32 bits it would be 43, and the file would pass for
  // the short one at its start.
  fs::resize_file(huge, (1ULL << 32) + kSubRip.size());
  // Repeated slashes count as one, so the padding brings the good path to 4095 units, the longest
  // that Linux takes. The "x" added below makes it too long, and cutting it off would open the
  // good file.
  const WideString padding(4095 - good.size(), u'/');
  // In the last path a zero stands before the "x": a reader that stops there would open the good
  // file as well.
  for (const WideString& path : {folder.Path("missing"), folder.Path(""), huge,
                                 padding + good + u"x", good + u'\0' + u"x"}) {
    input = path;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Convert(u"SubRip"), kNotLoaded);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Subtitle: LoadSubtitle: Couldn't open subtitle file");
  }
  input = folder.Write("prose.srt", "Just some words.");
  EXPECT_EQ(Convert(u"SubRip"), kNotLoaded);
  input = good;
  // The input can be read again, so the unknown code page alone must make this fail.
  settings.InputCodePage = 12345;
  EXPECT_EQ(Convert(u"SubRip"), kNotLoaded);
  EXPECT_FALSE(folder.Has("out.srt"));
}

TEST_F(ConvertExport, AnOutputThatCannotBeStoredIsReported) {
  fs::create_directory(folder.Root() / "folder.vtt");
  // /dev/full can be opened, but a write to it fails for want of space. The other two outputs fail
  // earlier, one for a missing parent folder and one because a folder has the name.
  fs::create_symlink("/dev/full", folder.Root() / "full.vtt");
  for (const char* output : {"missing/out", "folder", "full"}) {
    EXPECT_EQ(Convert(u"WebVTT", output), kNotStored) << output;
  }
  // An empty file that cannot be created is reported in the same way as a converted one.
  EXPECT_EQ(Convert(u"Sub-Rip", "missing/out"), kNotStored);
}

TEST_F(ConvertExport, AWriteThatFailsPartWayLeavesTheEarlierFile) {
  folder.Write("out.vtt", "earlier");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Ten bytes hold "WEBVTT" and two line breaks, so the write fails before the cue. Only the soft
  // limit is lowered, as a lowered hard limit could not be raised again without privileges.
  const rlimit tenBytes{10, usual.rlim_max};
  // The default action of SIGXFSZ ends the process. Ignored, it lets the write fail with an error
  // instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tenBytes);
  const std::uint32_t result = Convert(u"WebVTT");
  // The limit holds for whatever the process writes to files, test reports included, so it is
  // lifted before the first check.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(result, kNotStored);
  EXPECT_EQ(folder.Read("out.vtt"), "earlier");
  // The two are in.srt and out.vtt: no temporary file may stay behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Root()), {}), 2);
}

TEST_F(ConvertExport, ReplacingAFileKeepsItsLinkAndPermissions) {
  const WideString target = folder.Write("target", "earlier");
  fs::permissions(target, fs::perms{0640});
  fs::create_symlink("target", folder.Root() / "out.vtt");
  ASSERT_EQ(Convert(u"WebVTT"), kConverted);
  // Reading the target and not the link shows that the output went through the link and did not
  // take its place.
  EXPECT_EQ(folder.Read("target"), kWebVtt);
  EXPECT_EQ(fs::status(target).permissions(), fs::perms{0640});
}

TEST_F(ConvertExport, OffsetsMoveTheTimes) {
  settings.FrameRate = 25;
  settings.FrameOffset = -175;
  // -175 frames at 25 a second are -7 s. The cue from 5 s to 6 s moves to -2 s and -1 s, which
  // wrap around midnight.
  EXPECT_EQ(ConvertedTimes(), "23:59:58,000 --> 23:59:59,000");
  // The start wraps, but not the end, so that the cue would end before it starts.
  settings.FrameOffset = -130;
  EXPECT_EQ(Convert(u"SubRip"), kNoOutput);
  settings.StartAtZero = true;
  settings.FrameOffset = 25;
  // The cue first moves to zero, then 25 frames add 1 s.
  EXPECT_EQ(ConvertedTimes(), "00:00:01,000 --> 00:00:02,000");
  settings = {};
  settings.FrameOffset = 999;
  settings.TargetStartFrame = 30;
  settings.FirstCaptionMs = 5000;
  // The first caption at 5000 ms goes to frame 30, which is 30 / 29.97 s, or 1001 ms. The offset
  // of 999 frames has no effect beside a target frame.
  EXPECT_EQ(ConvertedTimes(), "00:00:01,001 --> 00:00:02,001");
  settings.FrameRate = 1e-300;
  settings.FirstCaptionMs = INT64_MIN;
  // The time stops at the largest 64-bit count of milliseconds, 9223372036854775807, instead of
  // overflowing.
  EXPECT_THAT(ConvertedTimes(), HasSubstr("2562047788015:12:55,807"));
}

TEST_F(ConvertExport, AnUnusableFrameRateCountsAsTheDefault) {
  settings.FrameOffset = 30;
  for (const double rate : {0.0, -25.0, HUGE_VAL, std::nan("")}) {
    settings.FrameRate = rate;
    testing::internal::CaptureStderr();
    // With the default of 29.97 the 30 frames are 1001 ms, so 5 s becomes 6.001 s.
    EXPECT_EQ(ConvertedTimes(), "00:00:06,001 --> 00:00:07,001");
    // The pattern must match the whole output, so exactly one line of warning is allowed for each
    // rate.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("WARNING[^\n]*\n"));
  }
}

TEST_F(ConvertExport, TheHostsLocaleIsLeftAlone) {
  const test::CommaLocale locale;
  // WebVTT writes its fractions with a point, which must be read as such while the locale has a
  // comma.
  input = folder.Write("in.vtt", kWebVtt);
  ASSERT_EQ(Convert(u"SubRip"), kConverted);
  EXPECT_EQ(folder.Read("out.srt"), kSubRip);
  EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), test::CommaLocale::kName);
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

TEST(FormatListExport, BothWidthsGiveTheSameList) {
  wchar_t **names = nullptr, **extensions = nullptr;
  std::uint16_t **names16 = nullptr, **extensions16 = nullptr;
  const auto count = static_cast<int>(mivoOutputTypes(names, extensions));
  ASSERT_EQ(mivoOutputTypes(names16, extensions16), count);
  std::vector<std::wstring> rows;
  for (int i = 0; i < count; ++i) {
    rows.push_back(std::wstring(names[i]) + extensions[i]);
    // The added 1 takes in the terminating zero, so a longer 16-bit name would differ.
    EXPECT_TRUE(std::equal(names[i], names[i] + std::wcslen(names[i]) + 1, names16[i]));
  }
  EXPECT_THAT(rows, testing::Contains(L"WebVTT-webvtt.webvtt"));
  // The arrays do not carry their length, so the count from the first call has to come back with
  // them.
  EXPECT_EQ(mivoFreeOutputTypes(names, extensions, count), 0u);
  EXPECT_EQ(mivoFreeOutputTypes(names16, extensions16, count), 0u);
}

TEST(SettingsExport, HandsOutAndTakesBackARecord) {
  MIVOSettings* settings = getDefaultSettings();
  EXPECT_EQ(settings->FrameRate, 29.97);
  releaseDefaultSettings(settings);
  // Null must be accepted, as by free().
  releaseDefaultSettings(nullptr);
}

}  // namespace
}  // namespace mivo
