#include "formats/cinema/dcinema_layout.h"

#include <gtest/gtest.h>

#include "platform/unicode.h"

namespace mivo {
namespace {

std::string Describe(TextView text, int fontSize = 42) {
  const DCinemaLayout layout(text, {.DCinemaFontSize = fontSize}, DCinemaLayout::FontTags::Ignored);
  std::string result = std::string(layout.VAlign) + ' ' + layout.HAlign;
  for (const auto& [vPosition, spans] : layout.Lines) {
    result += ' ' + std::to_string(vPosition) + ':';
    for (const DCinemaSpan& span : spans) result += wideToString(span.Text);
  }
  return result;
}

TEST(DCinemaLayout, PlacesLinesByTheLeadingTag) {
  EXPECT_EQ(Describe(u"a\r\n\r\nb"), "bottom center 14:a 8:b");
  EXPECT_EQ(Describe(u"{\\an8}a\r\nb"), "top center 8:a 14:b");
  EXPECT_EQ(Describe(u"{\\an5}a\r\nb"), "center center -6:a -12:b");
  EXPECT_EQ(Describe(u"{\\a11}a", 39), "center right -2:a");
  EXPECT_EQ(Describe(u"{\\a5}a"), "top left 8:a");
  EXPECT_EQ(Describe(u"{\\AN8}a{\\an8}"), "bottom center 8:a");
}

TEST(DCinemaLayout, RemovesBraceTags) {
  EXPECT_EQ(Describe(u"{a}{b}c{d"), "bottom center 8:c{d");
  EXPECT_EQ(Describe(u"{x}a}b{c}"), "bottom center 8:a}b{c}");
  EXPECT_EQ(Describe(u"{y}"), "bottom center");
}

}  // namespace
}  // namespace mivo
