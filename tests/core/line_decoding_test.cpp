#include "core/line_decoding.h"

#include "support/formats.h"

namespace mivo {
namespace {

using namespace std::literals;

TEST(LineDecoding, FindsLinesAndEncoding) {
  const std::pair<std::string_view, TextView> cases[] = {
      {"", u"\n"},
      {"Hi", u"Hi\n"},
      {"Hi\r\n\r\n", u"Hi\n"},
      {"Hi\n\n\n", u"Hi\n\n"},
      {"a\n\rb\r\rc", u"a\nb\n\nc\n"},
      {"é\0\xFF\nb"sv, u"é\nb\n"},
      {"é\n\xE9\x80", u"Ã©\né€\n"},
      {"\xEF\xBB\xBFé\xE9\nrest", u"é\uFFFD\nrest\n"},
      {"\xFF\xFEx\0\r\0\n\0\r\0\n\0\x6A\x26\n\0\n\0\n\0"sv, u"x\n♪\n"},
      {"\xFE\xFF\0x\0\n\x26\x6A\0"sv, u"x\n♪\n"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(DecodeLines(bytes, 0), text) << bytes;
}

TEST(LineDecoding, ACodePageOverridesTheMark) {
  EXPECT_EQ(DecodeLines("\xEF\xBB\xBFx", 1252), u"ï»¿x\n");
}

TEST(InputFile, ParsesEachDistinctTextOnce) {
  static constexpr Utility::Replacement kRename[] = {{u"<a/>", u"<b/>"}};
  static constexpr Utility::Replacement kIdle[] = {{u"<x/>", u"<b/>"}};
  const InputFile input = test::MakeInput("\n <a/>");
  EXPECT_STREQ(input.Xml()->RootElement()->Name(), "a");
  EXPECT_STREQ(input.Xml(kRename)->RootElement()->Name(), "b");
  EXPECT_EQ(input.Xml(kRename), input.Xml(kRename));
  EXPECT_EQ(input.Xml(kIdle), input.Xml());
}

}  // namespace
}  // namespace mivo
