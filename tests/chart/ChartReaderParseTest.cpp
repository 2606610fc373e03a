// ChartReader::Parse builds its tree itself (to refuse deep nesting while
// reading): the tree must be the one nlohmann's own parse gives, and a
// text the library refuses is refused with the library's reason.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "chart/ChartReader.h"
#include "engine/assets/Json.h"

namespace {

using Json = nlohmann::json;

TEST(ChartReaderParse, BuildsTheTreeTheLibraryBuilds) {
  // A long list of objects: the shape whose reading once grew with the
  // square of its length.
  const std::string many = [] {
    std::string text = "[";
    for (int i = 0; i < 2000; ++i) {
      if (i) text += ",";
      text += R"({"i": )" + std::to_string(i) + R"(, "a": [)" + std::to_string(i) + ", {}]}";
    }
    return text + "]";
  }();
  const std::string texts[] = {
      "0",
      "-12.5e3",
      "18446744073709551615",  // unsigned
      "-9223372036854775808",
      R"("text with \"quotes\", \u00e9 and \ud83c\udfb5")",
      "true",
      "null",
      "[]",
      "{}",
      R"({"b": 1, "a": [1, 2.5, "x", null, true, [], {}], "c": {"d": {"e": [[[]]]}}})",
      R"({"same": 1, "same": 2, "other": {"same": [3]}, "same": 4})",  // the later value of a repeated key
      R"([{"a": 1}, [{"b": [{"c": 2}]}], {"a": {"a": {}}}, 3])",
      " \n\t{\"spaced\" : [ 1 , 2 ] } \r\n",
      std::string(31, '[') + std::string(31, ']'),
      many,
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 80));
    ChartReader reader;
    Json tree;
    ASSERT_TRUE(reader.Parse(text, tree)) << reader.error();
    // The text of the tree shows each value's kind too (1 and 1.0 differ).
    EXPECT_EQ(tree.dump(), Json::parse(text).dump());
  }
}

TEST(ChartReaderParse, RefusesWhatTheLibraryRefusesWithItsReason) {
  const std::string texts[] = {
      "", "{", "[1, 2", R"({"a": })", R"({"a" 1})", "[1,]", "01", "nul", "{} {}", "[1] x", "\"open", "\"\xff\"", "1.",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    std::string libraryReason;
    try {
      const Json taken = Json::parse(text);
      FAIL() << "the library took it as " << taken.dump();
    } catch (const std::exception& e) {
      libraryReason = engine::DescribeJsonError(e);
    }
    ChartReader reader;
    Json tree = 5;
    EXPECT_FALSE(reader.Parse(text, tree));
    EXPECT_TRUE(tree.is_null());
    EXPECT_EQ(reader.error(), libraryReason);
  }
}

TEST(ChartReaderParse, StopsAtTheFirstContainerTooDeepOfEitherKind) {
  struct Case {
    const char* name;
    std::string text;
    bool refused;
  };
  std::string objects32, objects33;
  for (int i = 0; i < 33; ++i) {
    if (i < 32) objects32 += "{\"a\":";
    objects33 += "{\"a\":";
  }
  objects32 += "1" + std::string(32, '}');
  objects33 += "1" + std::string(33, '}');
  const Case cases[] = {
      {"32 arrays", std::string(32, '[') + std::string(32, ']'), false},
      {"33 arrays", std::string(33, '[') + std::string(33, ']'), true},
      {"32 objects", objects32, false},
      {"33 objects", objects33, true},
      // Refused at the 33rd level even though the text is broken further on.
      {"33 levels, then garbage", std::string(33, '[') + "x", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartReader reader;
    Json tree;
    EXPECT_EQ(reader.Parse(c.text, tree), !c.refused);
    EXPECT_EQ(reader.error(), c.refused ? "nested deeper than 32 levels" : "");
    EXPECT_EQ(tree.is_null(), c.refused);
  }
}

}  // namespace
