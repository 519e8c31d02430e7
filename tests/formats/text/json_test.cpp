/*
 * Compares the four JSON layouts with fixed output, reads written cues back, and feeds the reader
 * hand-made records that are oddly laid out or damaged. The layouts differ in key names, time
 * units and whether they store an end or a duration.
 */
#include "formats/text/json.h"

#include <regex>

#include "support/formats.h"

namespace mivo::test {
namespace {

const Cues kHello = {{1000, 2500, u"Hello\r\nWorld"}};

// The content goes in without escaping, so a case can hold raw escapes or stray quotes. The times
// are seconds and read as 1000 and 2000 ms.
std::string Record(const std::string& content) {
  return R"({"start":1,"end":2,"text":")" + content + R"("})";
}

TEST(Json, WritesEachLayout) {
  EXPECT_EQ(Write<Json>(kHello),
            R"([{"start":1.000000,"end":2.500000,"text":"Hello<br />World"}])");
  EXPECT_EQ(Write<JsonType2>(kHello),
            R"([{"startMillis":1000.000000,"endMillis":2500.000000,"text":"Hello<br />World"}])");
  EXPECT_EQ(Write<JsonType3>(kHello), R"([{"duration":1500.000000,"content":"Hello<br />World",)"
                                      R"("startOfParagraph":false,"startTime":1000.000000}])");
  EXPECT_EQ(Write<JsonType4>(Cues{}), "[]");
}

TEST(Json, TagHitsShareTwoIdentifiersAndHaveOneOfTheirOwn) {
  const auto hit = [](const std::string& guid, const std::string& type, const std::string& id) {
    return R"(\{"hitType":"tag","subTrack":null,"tags":\[\],"track":"Closed Captioning",)"
           R"("startTime":1.000000,"guid":")" +
           guid + R"(","segmentTypeId":")" + type + R"(","endTime":2.500000,"id":")" + id +
           R"(","metadata":\{"Text":"Hello<br />World","ID":"","Language":"en"\}\})";
  };
  const std::string id = "([0-9a-f]{24})";
  // Groups 1 to 3 capture the guid, type and id of the first hit. The second hit must repeat the
  // first two, while the lookahead rejects an id equal to group 3.
  const std::regex expected("\\[" + hit("([-0-9a-f]{36})", id, id) + "," +
                            hit("\\1", "\\2", "(?!\\3)" + id) + "\\]");
  const std::string file = Write<JsonType4>(Cues{kHello[0], kHello[0]});
  EXPECT_TRUE(std::regex_match(file, expected)) << file;
}

TEST(Json, WritesOnlyTimesThatItReads) {
  // The first duration counts from the start as written, 0, and is 1001. The second cue ends
  // before it starts: Json keeps that, while JsonType3 gives it 2000 ms, which is 1000 - 86399000
  // plus a day of 86400000.
  const Cues cues = {{-500, 1001, u"a"}, {86399000, 1000, u"b"}};
  EXPECT_EQ(Read<Json>(Write<Json>(cues)), (Cues{{0, 1001, u"a"}, cues[1]}));
  EXPECT_EQ(Read<JsonType3>(Write<JsonType3>(cues)),
            (Cues{{0, 1001, u"a"}, {86399000, 86401000, u"b"}}));
}

TEST(Json, EscapesWhatAStringCannotHold) {
  // Only the line feed becomes a tag; a lone carriage return keeps its own escape, and é and the
  // slash need none.
  EXPECT_EQ(Write<Json>(Cues{{0, 0, u"\"a\"\\n\t\r\x1F\né/"}}),
            R"([{"start":0.000000,"end":0.000000,"text":"\"a\"\\n\t\r\u001F<br />é/"}])");
}

TEST(Json, DecodesEveryEscape) {
  // Surrogate halves join into one character, an escaped quote ends nothing, all break forms
  // become one kind of break, and an unknown or short escape loses only its backslash.
  const std::pair<std::string, TextView> cases[] = {
      {R"(\u0041\u00c8\u00BF\ud83d\uDE00\u0022,)", u"AÈ¿😀\","},
      {R"(\"\\n\/\b\f\t\\)", u"\"\\n/\b\f\t\\"},
      {R"(a\nb\r\nc<br>d<br/>e\u003cbr \/>f)", u"a\r\nb\r\nc\r\nd\r\ne\r\nf"},
      {R"(\q\u12)", u"qu12"},
      {R"(He said "hi" @__1)", u"He said \"hi\" @__1"}};
  for (const auto& [content, text] : cases) {
    EXPECT_EQ(Read<Json>('[' + Record(content) + ']'), (Cues{{1000, 2000, WideString(text)}}));
  }
}

TEST(Json, SyntaxInsideATextIsOnlyText) {
  // The last text ends in a backslash, which has to be doubled in the file, or the closing quote
  // would read as escaped.
  const Cues cues = {{1000, 2000, uR"(a},{b"},{"startTime":9,'startTime':9)"},
                     {3000, 4000, u"startTime"},
                     {5000, 6000, uR"([{"duration":1,"content":"x\)"}};
  EXPECT_EQ(Read<Json>(Write<Json>(cues)), cues);
  EXPECT_EQ(Read<JsonType3>(Write<JsonType3>(cues)), cues);
  EXPECT_EQ(Read<JsonType4>(Write<JsonType4>(cues)), cues);
  // The text holds the start of a JsonType3 record, which must not count inside a string.
  EXPECT_FALSE(Load<JsonType3>(Write<JsonType4>(cues)));
}

TEST(Json, ReadsRecordsHoweverTheyAreLaidOut) {
  // The "end" inside the nested array is no key of the record, a number may be quoted, and the
  // last record counts although nothing closes it.
  EXPECT_EQ(Read<Json>(" [\n{\n\"start\" : 1.001 , \"end\":\"2\", \"text\": \"a\"\n  }, {"
                       R"("text":"b","x":["end",{}],'end':4,"start":3 } ,)"
                       "\n\t"
                       R"({"start":5,'end':7,"end":6,"text":"c")"),
            (Cues{{1001, 2000, u"a"}, {3000, 4000, u"b"}, {5000, 6000, u"c"}}));
}

TEST(Json, FindsTheArrayOnlyWhereItsLayoutHasIt) {
  EXPECT_EQ(Read<JsonType3>(R"({"cues":[{"duration":5,"content":"a","startTime":10}],"n":1})"),
            (Cues{{10, 15, u"a"}}));
  // Json wants the array at the top level; JsonType3 also finds it inside an object.
  EXPECT_FALSE(Load<Json>(R"({"cues":[)" + Record("a") + "]}"));
  EXPECT_FALSE(Load<Json>(Write<JsonType2>(kHello)));
}

// RFC 8259, section 2: white space may stand before or after any token.
TEST(Json, ReadsTheIndentedFormThatJsonToolsPrint) {
  EXPECT_EQ(Read<Json>("[\n  {\n    \"start\": 1.5,\n    \"end\": 2,\n    \"text\": \"a\"\n  },\n"
                       "  {\n    \"start\": 3,\n    \"end\": 4,\n    \"text\": \"b\"\n  }\n]\n"),
            (Cues{{1500, 2000, u"a"}, {3000, 4000, u"b"}}));
  EXPECT_EQ(Read<JsonType3>("{ \"cues\" : [ \t{ \"duration\" : 5 , \"content\" : \"a\" ,"
                            " \"startTime\" : 10 } ] }"),
            (Cues{{10, 15, u"a"}}));
  EXPECT_FALSE(Load<Json>("{\"cues\": [ " + Record("a") + "]}"));
}

TEST(Json, ReadsBackCuesWithoutText) {
  const Cues cues = {{0, 1000, u""}, {1000, 2000, u"a"}, {2000, 3000, u""}};
  EXPECT_EQ(Read<Json>(Write<Json>(cues)), cues);
  EXPECT_EQ(Read<JsonType2>(Write<JsonType2>(cues)), cues);
  EXPECT_EQ(Read<JsonType3>(Write<JsonType3>(cues)), cues);
  EXPECT_EQ(Read<JsonType4>(Write<JsonType4>(cues)), cues);
}

TEST(Json, TagsThatHoldObjectsStayInsideTheirRecord) {
  // The tags hold the sequence },{ that can also part two records, so only the nesting tells them
  // apart.
  const std::string hit =
      R"({"hitType":"tag","tags":[{"name":"a","x":{}},{"name":"b"}],"startTime":1,"endTime":2,)"
      R"("metadata":{"Text":"one"}})";
  EXPECT_EQ(Read<JsonType4>('[' + hit + " , " + hit + ']'),
            (Cues{{1000, 2000, u"one"}, {1000, 2000, u"one"}}));
}

TEST(Json, ABadRecordIsDroppedAndCounted) {
  const std::string cases[] = {R"({"start":1,"end":2})", R"({"start":-1.5,"end":2,"text":"a"})",
                               R"({"start":1,"end":2e3,"text":"a"})", R"({"start":1,"text":"a"})",
                               R"({"start":1,"end":2,"text":"cut off\)"};
  for (const std::string& bad : cases) {
    // One bad record against one good refuses the file; next to two good ones it is merely left
    // out. The array is left unclosed in both.
    EXPECT_FALSE(Load<Json>('[' + Record("a") + ',' + bad)) << bad;
    EXPECT_EQ(Read<Json>('[' + Record("a") + ',' + Record("b") + ',' + bad).size(), 2U) << bad;
  }
}

}  // namespace
}  // namespace mivo::test
