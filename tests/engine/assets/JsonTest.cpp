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

std::string NestedArrays(size_t depth, std::string_view inside = "1") {
  return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

// {"a": {"a": ... 1}} with `depth` objects.
std::string NestedObjects(size_t depth) {
  std::string text;
  for (size_t i = 0; i < depth; ++i) text += "{\"a\":";
  return text + "1" + std::string(depth, '}');
}

TEST(JsonAnswer, NestingUpToTheLimitPassesAndOneLevelMoreIsRefused) {
  struct Case {
    const char* name;
    std::string text;
    bool refused;
  };
  const Case cases[] = {
      {"64 arrays", NestedArrays(64), false},
      {"65 arrays", NestedArrays(65), true},
      {"64 objects", NestedObjects(64), false},
      {"65 objects", NestedObjects(65), true},
      {"64 inside a member", R"({"config": )" + NestedArrays(63) + "}", false},
      {"65 inside a member", R"({"config": )" + NestedArrays(64) + "}", true},
      // The remote value that crashed the game at every start.
      {"100,000 arrays", NestedArrays(100000), true},
      // Refused where the limit is crossed, whatever follows.
      {"65 levels, then garbage", std::string(65, '[') + "x", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::JsonResult r = engine::ParseAnswer(c.text);
    EXPECT_EQ(r.ok(), !c.refused) << r.error;
    EXPECT_EQ(r.tooDeep, c.refused);
    EXPECT_EQ(r.error, c.refused ? engine::kAnswerTooDeep : "");
    EXPECT_EQ(r.value.is_null(), c.refused);
  }
}

TEST(JsonAnswer, SyntaxErrorsAndOtherLimitsKeepTheirOwnWords) {
  engine::JsonResult broken = engine::ParseAnswer(R"({"a": [1, 2,)");
  EXPECT_FALSE(broken.ok());
  EXPECT_FALSE(broken.tooDeep);
  EXPECT_NE(broken.error.find("line 1"), std::string::npos) << broken.error;

  engine::JsonResult chart = engine::ParseJson(NestedArrays(33), 32);
  EXPECT_TRUE(chart.tooDeep);
  EXPECT_EQ(chart.error, "nested deeper than 32 levels");
  EXPECT_TRUE(engine::ParseJson(NestedArrays(32), 32).ok());

  // A repeated key takes the later value, as the library's own parse does.
  engine::JsonResult repeated = engine::ParseAnswer(R"({"k": 1, "k": [2]})");
  ASSERT_TRUE(repeated.ok()) << repeated.error;
  EXPECT_EQ(repeated.value, nlohmann::json::parse(R"({"k": [2]})"));
}

TEST(JsonText, DumpIsTheLibrarysTextForEveryShape) {
  const char* texts[] = {
      R"(null)",
      R"("text with \"quotes\", \\ and \n")",
      R"(-12.5e3)",
      R"([])",
      R"({})",
      R"([1, [2, [3, []]], {"a": {}}, "x"])",
      R"({"b": [true, false, null], "a": {"c": [{"d": 1}, {}]}, "e": "Tiếng Việt"})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const nlohmann::json value = nlohmann::json::parse(text);
    for (int indent : {-1, 0, 2}) {
      EXPECT_EQ(engine::DumpJson(value, indent),
                value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace))
          << "indent " << indent;
    }
  }
  EXPECT_EQ(engine::JsonText(nlohmann::json("as it stands")), "as it stands");
  EXPECT_EQ(engine::JsonText(nlohmann::json::parse(R"({"a": [1, "b"]})")), R"({"a":[1,"b"]})");
}

TEST(JsonText, AnyDepthIsWrittenWithoutRecursion) {
  // Built by hand: no parse would hand back a tree this deep.
  nlohmann::json deep = nlohmann::json::array();
  nlohmann::json* inner = &deep;
  for (int i = 1; i < 200000; ++i) inner = &inner->emplace_back(nlohmann::json::array());
  inner->push_back(1);
  const std::string text = engine::DumpJson(deep);
  EXPECT_EQ(text, NestedArrays(200000));
}

}  // namespace
