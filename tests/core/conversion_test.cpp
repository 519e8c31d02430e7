/*
 * Runs ConvertFile on scratch files with a format whose behaviour the input's text selects, and
 * checks the result code together with the file left behind. HeaderText carries the input's first
 * line from Parse to Write, so one string can steer either step. The last two tests call
 * ConvertSubtitleToText on cues in memory instead.
 */
#include "core/conversion.h"

#include "formats/text/sub_rip.h"
#include "support/formats.h"
#include "support/scratch_folder.h"

namespace mivo {
namespace {

using namespace std::literals;

// Stands in for formats that throw, read or write nothing, or write zeros: the input's text says
// which.
class Scripted : public SubtitleFormat {
 public:
  explicit Scripted(bool writesBytes) : writesBytes_(writesBytes) {}
  TextView Extension() const override { return u".out"; }
  TextView Name() const override { return writesBytes_ ? u"Bytes" : u"Text"; }
  bool WritesBytes() const override { return writesBytes_; }
  bool Detect(const InputFile& /*input*/) override { return true; }

  void Parse(Subtitle& subtitle, const InputFile& input) override {
    if (input.Contains("throw on reading")) throw std::runtime_error("reading");
    subtitle.HeaderText = input.Lines()[0];
    // Without this cue Write would still return text, so kNoOutput for "read nothing" comes from
    // the missing cue, not from an empty text.
    if (!input.Contains("read nothing")) subtitle.Paragraphs.emplace_back(u"cue", 0, 1000);
  }

  WideString Write(const Subtitle& subtitle, TextView title) override {
    // An int is no std::exception, so a handler for that type alone would let it through.
    if (subtitle.HeaderText == u"throw on writing") throw 1;
    // The s suffix keeps the zero; a plain literal would end there and add nothing.
    return subtitle.HeaderText == u"write nothing" ? u"" : WideString(title) + u"\0é"s;
  }

 private:
  bool writesBytes_;
};

class Conversion : public testing::Test {
 protected:
  ConversionResult Run(std::string_view script, TextView formatName) {
    return ConvertFile(folder.Write("my.film.in", script), formatName, folder.Path("x"), nullptr,
                       [] {
                         FormatList formats;
                         for (const bool bytes : {false, true}) {
                           formats.push_back(std::make_unique<Scripted>(bytes));
                         }
                         return formats;
                       });
  }

  test::ScratchFolder folder;
};

TEST_F(Conversion, AnExceptionBecomesAResult) {
  EXPECT_EQ(Run("throw on reading", u"Text"), kNotLoaded);
  EXPECT_EQ(Run("throw on writing", u"Text"), kNotStored);
  // A failure leaves no file at all, whereas kNoOutput leaves an empty one.
  EXPECT_FALSE(folder.Has("x.out"));
}

TEST_F(Conversion, AnEmptyTextLeavesAnEmptyFile) {
  EXPECT_EQ(Run("write nothing", u"Text"), kNoOutput);
  EXPECT_EQ(folder.Read("x.out"), "");
}

// Whatever a format would write for a subtitle without cues.
TEST_F(Conversion, AFileWithoutCuesLeavesAnEmptyFile) {
  EXPECT_EQ(Run("read nothing", u"Text"), kNoOutput);
  EXPECT_EQ(folder.Read("x.out"), "");
}

TEST_F(Conversion, TheWholeTextIsStored) {
  ASSERT_EQ(Run("", u"Text"), kConverted);
  EXPECT_EQ(folder.Read("x.out"), "my.film\0é"s);
  ASSERT_EQ(Run("", u"Bytes"), kConverted);
  EXPECT_EQ(folder.Read("x.out"), "my.film\0\xE9"s);
}

TEST(ConversionStep, WritersGetCrLfAndNoBlankLines) {
  Subtitle subtitle = test::MakeSubtitle({{0, 1, u"a\nb\rc\n\n\r\nd"}});
  SubRip format;
  ConvertSubtitleToText(format, subtitle, 25);
  EXPECT_EQ(subtitle.Paragraphs[0].Text, u"a\r\nb\r\nc\r\nd");
}

TEST(ConversionStep, TimesBecomeFramesThatDoNotTouchAndBack) {
  struct InFrames : SubRip {
    bool UsesTimeCodes() const override { return false; }
  } frames;
  SubRip times;
  Subtitle subtitle = test::MakeSubtitle({{1020, 2000, u"a"}, {2000, 3000, u"b"}});
  // At 25 frames a second 1020 ms is frame 25.5, rounded to 26, or 1040 ms. The first cue ends on
  // frame 50, where the second starts, so its end moves back to 49, or 1960 ms.
  ConvertSubtitleToText(frames, subtitle, 25);
  // Set by hand, since no file was loaded, so that the next call takes the cue times for frames.
  subtitle.LoadedFormat = &frames;
  subtitle.LoadedAsFrames = true;
  ConvertSubtitleToText(times, subtitle, 25);
  EXPECT_EQ(test::CuesOf(subtitle), (test::Cues{{1040, 1960, u"a"}, {2000, 3000, u"b"}}));
}

}  // namespace
}  // namespace mivo
