#include "formats/text/swift_interchange.h"

#include <regex>

#include "support/formats.h"

namespace mivo::test {
namespace {

const std::string kBlockTail =
    "# TIMEOUT --:--:--:--\n# START ROW BOTTOM\n# ALIGN CENTRE JUSTIFY LEFT\n# ROW 0";

TEST(SwiftInterchange, WritesItsBlocksAfterAnExampleBlock) {
  CurrentSettings().FrameRate = 25;
  const auto write = [](const Cues& cues) {
    return std::regex_replace(Write<SwiftInterchange2>(cues, u"[DATE]"),
                              std::regex(R"([0-3]\d/[01]\d/\d{4})"), "today");
  };
  const std::string header =
      "# SWIFT INTERCHANGE FILE V2\n# DO NOT EDIT LINES BEGINNING WITH '#' SIGN\n"
      "# Originating Swift: Line21 30 DROP English (USA)\n# VIDEO CLIP : [DATE].mpg\n"
      "# BROADCAST DATE : today\n# REVISION DATE : today\n# CREATION DATE : today\n"
      "# COUNTRY OF ORIGIN : ENG\n# EPISODE NUMBER : 0\n# DEADLINE DATE : today\n"
      "# AUTO TX : false\n# CURRENT STYLE : None\n# STYLE DATE : None\n# STYLE Time : None\n"
      "# SUBTITLE [1] RU3\n# TIMEIN 01:00:00:06\n# DURATION 03:21 AUTO\n" +
      kBlockTail;
  EXPECT_EQ(write({}), header);
  EXPECT_EQ(write({{1480, 3000, u"<i>A</i>\r\nB"}, {90000000, 90075000, u"C"}}),
            header + "\n\n\n# SUBTITLE [2] RU3\n# TIMEIN 00:00:01.12\n# DURATION 01:13 AUTO\n" +
                kBlockTail +
                "\nA B\n\n\n# SUBTITLE [3] RU3\n# TIMEIN 25:00:00.00\n# DURATION 75:00 AUTO\n" +
                kBlockTail + "\nC");
}

TEST(SwiftInterchange, ReadsTheTimesOfABlock) {
  CurrentSettings().FrameRate = 25;
  const struct {
    std::string Keywords;
    double StartMs, EndMs;
    int Errors;
  } cases[] = {
      {"# TIMEIN 00:00:01:00\n# DURATION 03:21 AUTO\n# TIMEOUT --:--:--:--", 1000, 4840, 0},
      {"# TIMEIN 25:00:00.12\n# DURATION 3675:00", 3600480, 7275480, 0},
      {"# TIMEIN --:--:--:--\n# TIMEOUT 00:00:61:30\n# DURATION --:--", 0, 61999, 0},
      {"# DURATION 02 00\n# TIMEIN 00:00:01:00\n# DURATION 5", 1000, 2000, 0},
      {"# TIMEIN 01:02\n# TIMEOUT 00:01:xx:05", 0, 60000, 2},
  };
  for (const auto& [keywords, startMs, endMs, errors] : cases) {
    EXPECT_EQ(CuesAndErrors<SwiftInterchange2>("stray\n# TIMEIN x\n# SUBTITLE\n" + keywords +
                                               "\n A\n#note\n\nB "),
              std::pair(Cues{{startMs, endMs, u"A\r\nB"}}, std::int64_t{errors}))
        << keywords;
  }
}

TEST(SwiftInterchange, DropsOnlyTheBlocksWithoutText) {
  const std::string blocks = "# SUBTITLE\nA\n# SUBTITLE\n \n# SUBTITLE\nB\n";
  for (const auto& [file, firstNumber] : {std::pair(blocks, 1), {"# SUBTITLE\n" + blocks, 2}}) {
    const Subtitle subtitle = Load<SwiftInterchange2>(file).value();
    ASSERT_EQ(CuesOf(subtitle), (Cues{{0, 0, u"A"}, {0, 0, u"B"}}));
    EXPECT_EQ(subtitle.Paragraphs[1].Number, firstNumber + 1);
  }
  EXPECT_FALSE(Load<SwiftInterchange2>("{\\rtf1\n" + blocks));
}

TEST(SwiftInterchange, CountsAnOverlongTextOnceAndReadsOn) {
  const std::string overlong = "# SUBTITLE\n" + std::string(500, 'x') + "\nlast\nover\nover\n";
  const Cue kept = {0, 0, WideString(500, u'x') + u"\r\nlast"};
  EXPECT_EQ(CuesAndErrors<SwiftInterchange2>(overlong + overlong + "# SUBTITLE\nA"),
            std::pair(Cues{kept, kept, {0, 0, u"A"}}, std::int64_t{20}));
}

}  // namespace
}  // namespace mivo::test
