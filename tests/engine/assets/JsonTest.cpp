#include "engine/assets/Json.h"

#include <gtest/gtest.h>

namespace {

struct Record {
  std::string id;
  int count = 0;
  std::vector<float> values;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, id, count, values)

TEST(Json, SyntaxErrorsAreResultsWithLineAndColumn) {
  struct Case {
    const char* text;
    const char* where;
  };
  const Case cases[] = {
      {"", "line 1, column 1"},
      {"{\n  \"a\": 1,\n  \"b\": tru,\n  \"c\": 2\n}", "line 3"},
      {"[1, 2,", "line 1"},
      {"{\"a\" 1}", "line 1, column 6"},
  };
  for (const Case& c : cases) {
    engine::JsonResult r = engine::ParseJson(c.text);
    EXPECT_FALSE(r.ok()) << c.text;
    EXPECT_TRUE(r.value.is_null()) << c.text;
    EXPECT_NE(r.error.find(c.where), std::string::npos) << c.text << " -> " << r.error;
    EXPECT_EQ(r.error.find("[json.exception"), std::string::npos) << r.error;
  }
}

TEST(Json, ParsesValidText) {
  engine::JsonResult r = engine::ParseJson(R"({"id": "x", "count": 2, "values": [0.5]})");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.value["count"], 2);
}

TEST(Json, MapsRecordsBothWays) {
  Record in{"alpha", 7, {1.5f, -2}};
  std::string text = engine::ToJson(in);
  std::string error;
  auto out = engine::FromJsonText<Record>(text, &error);
  ASSERT_TRUE(out) << error;
  EXPECT_EQ(out->id, "alpha");
  EXPECT_EQ(out->count, 7);
  EXPECT_EQ(out->values, in.values);
}

TEST(Json, WrongShapeIsAnErrorNotAThrow) {
  const char* cases[] = {
      R"({"id": "x", "count": "seven", "values": []})",  // wrong type
      R"({"id": "x", "values": []})",                    // missing field
      R"([1, 2, 3])",                                     // not an object
  };
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(engine::FromJsonText<Record>(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(Json, InvalidUtf8IsReplacedWhenWriting) {
  nlohmann::json j = std::string("ok\xff");
  std::string text;
  EXPECT_NO_THROW(text = engine::DumpJson(j));
  EXPECT_TRUE(engine::ParseJson(text).ok());
}

}  // namespace
