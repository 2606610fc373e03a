/*
 * Tests reading and writing JSON through the engine's wrappers around nlohmann::json. Parsing
 * hands back a result that holds either a value or a message, and the tests check that bad syntax,
 * wrong shapes, too much nesting and raw NUL bytes all end in such a message and not in an
 * exception. The writing tests compare the output with the library's own. The helper for nested
 * arrays serves both sides: it makes input for the depth limits and the expected text for a very
 * deep tree.
 */
#include "engine/assets/Json.h"

#include <gtest/gtest.h>

namespace {

// A small type with a string, a number and a list, used to map JSON to a struct and back.
struct Record {
  std::string id;
  int count = 0;
  std::vector<float> values;
};
// The generated reader fetches each listed key with at(), which throws when the key is missing or
// its value has the wrong type. It has to stand in the namespace of Record to be found by
// argument-dependent lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, id, count, values)

TEST(Json, SyntaxErrorsAreResultsWithLineAndColumn) {
  struct Case {
    const char* text;
    const char* where;
  };
  // Columns count from 1: in {"a" 1} the brace is column 1, the key with its quotes takes 2 to 4,
  // the blank is 5, and the unexpected 1 is column 6.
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
    // The library starts its messages with this tag; the engine's message must not carry it.
    EXPECT_EQ(r.error.find("[json.exception"), std::string::npos) << r.error;
  }
}

TEST(Json, ParsesValidText) {
  engine::JsonResult r = engine::ParseJson(R"({"id": "x", "count": 2, "values": [0.5]})");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.value["count"], 2);
}

TEST(Json, MapsRecordsBothWays) {
  // 1.5 and -2 have exact float forms, so the list can be compared with plain equality after the
  // round trip.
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
  // The texts are all valid JSON, so the failure arises while mapping to Record and not while
  // parsing.
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(engine::FromJsonText<Record>(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(Json, InvalidUtf8IsReplacedWhenWriting) {
  // The byte 0xff can't occur in UTF-8, and the library's dump throws on it unless told to replace
  // or ignore such bytes.
  nlohmann::json j = std::string("ok\xff");
  std::string text;
  EXPECT_NO_THROW(text = engine::DumpJson(j));
  EXPECT_TRUE(engine::ParseJson(text).ok());
}

// Wraps `inside` in `depth` pairs of brackets: a depth of 2 with the default gives [[1]].
std::string NestedArrays(size_t depth, std::string_view inside = "1") {
  return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

// {"a": {"a": ... 1}} with `depth` objects.
std::string NestedObjects(size_t depth) {
  std::string text;
  // Each round opens one object and its key, so a depth of 2 ends as {"a":{"a":1}} once the braces
  // are closed.
  for (size_t i = 0; i < depth; ++i) text += "{\"a\":";
  return text + "1" + std::string(depth, '}');
}

TEST(JsonAnswer, NestingUpToTheLimitPassesAndOneLevelMoreIsRefused) {
  struct Case {
    const char* name;
    std::string text;
    bool refused;
  };
  // Arrays and objects count alike towards the depth. The object around "config" is a level of its
  // own, so 63 arrays inside it make 64 and pass, while 64 make 65 and are refused.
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
    // The flag lets a caller tell a refusal for depth from a syntax error without reading the
    // message.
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

  // Here the caller passes the limit, and the message names that number: 32 levels pass and 33
  // don't.
  engine::JsonResult chart = engine::ParseJson(NestedArrays(33), 32);
  EXPECT_TRUE(chart.tooDeep);
  EXPECT_EQ(chart.error, "nested deeper than 32 levels");
  EXPECT_TRUE(engine::ParseJson(NestedArrays(32), 32).ok());

  // A repeated key takes the later value, as the library's own parse does.
  engine::JsonResult repeated = engine::ParseAnswer(R"({"k": 1, "k": [2]})");
  ASSERT_TRUE(repeated.ok()) << repeated.error;
  // Comparing the whole value shows that the array replaced the earlier number and nothing of it
  // was kept.
  EXPECT_EQ(repeated.value, nlohmann::json::parse(R"({"k": [2]})"));
}

// The library alone stops at a NUL byte and takes what came before it for
// the whole text; every way in refuses a raw NUL instead, at its place.
TEST(JsonNulByte, ARawNulIsRefusedByEveryReaderAndAnEscapedOneIsText) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    std::string text;
    const char* where;  // the refusal's place, or nullptr: the text reads
  };
  // The s suffix is needed because it keeps the full length; a plain literal turned into a string
  // would end at its first NUL. The place named is that of the NUL itself: {"k":"v"} fills nine
  // columns, so the NUL behind it is at column 10.
  const Case cases[] = {
      {"after an object, then garbage", "{\"k\":\"v\"}\0 not json"s, "line 1, column 10"},
      {"at the very end", "{\"IGTSGIFT\": 0}\0"s, "line 1, column 16"},
      {"before the value", "\0{\"k\":\"v\"}"s, "line 1, column 1"},
      {"between a key and its value", "{\"k\":\0 1}"s, "line 1, column 6"},
      {"raw inside a string", "{\"k\":\"v\0w\"}"s, "line 1, column 8"},
      {"on a later line", "{\n  \"k\": [1,\n  2]}\0garbage"s, "line 3, column 6"},
      {"escaped inside a string", R"({"k":"v\u0000w"})", nullptr},
      {"no NUL, trailing blanks", "{\"k\":\"v\"} \n"s, nullptr},
  };
  struct Reader {
    const char* name;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    engine::JsonResult (*read)(std::string_view);
  };
  const Reader readers[] = {
      {"ParseJson", [](std::string_view t) { return engine::ParseJson(t); }},
      {"ParseJson within a depth", [](std::string_view t) { return engine::ParseJson(t, 32); }},
      {"ParseAnswer", [](std::string_view t) { return engine::ParseAnswer(t); }},
  };
  for (const Case& c : cases) {
    for (const Reader& reader : readers) {
      SCOPED_TRACE(std::string(c.name) + " / " + reader.name);
      const engine::JsonResult r = reader.read(c.text);
      if (!c.where) {
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.value, nlohmann::json::parse(c.text));
        continue;
      }
      EXPECT_FALSE(r.ok());
      EXPECT_FALSE(r.tooDeep);
      EXPECT_TRUE(r.value.is_null());
      EXPECT_EQ(r.error, std::string("parse error at ") + c.where + ": a NUL byte is not JSON");
    }
    std::string error;
    // The typed reader must accept and refuse exactly the same texts as the untyped ones.
    EXPECT_EQ(engine::FromJsonText<nlohmann::json>(c.text, &error).has_value(), c.where == nullptr) << c.name;
  }
  // The escaped NUL stays part of the text it is in.
  EXPECT_EQ(engine::ParseJson(R"({"k":"v\u0000w"})").value["k"].get<std::string>(), "v\0w"s);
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
    // An indent of -1 writes everything on one line, 0 breaks lines without indenting, and 2
    // indents each level by two blanks.
    for (int indent : {-1, 0, 2}) {
      EXPECT_EQ(engine::DumpJson(value, indent),
                value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace))
          << "indent " << indent;
    }
  }
  // A string value comes out bare, without quotes or escapes, while other values come out as
  // compact JSON.
  EXPECT_EQ(engine::JsonText(nlohmann::json("as it stands")), "as it stands");
  EXPECT_EQ(engine::JsonText(nlohmann::json::parse(R"({"a": [1, "b"]})")), R"({"a":[1,"b"]})");
}

TEST(JsonText, AnyDepthIsWrittenWithoutRecursion) {
  // Built by hand: no parse would hand back a tree this deep.
  nlohmann::json deep = nlohmann::json::array();
  nlohmann::json* inner = &deep;
  // `inner` moves to each newly added array. The pointer stays valid because no array gets a
  // second element that could make its storage move. The loop adds 199,999 arrays to the outer
  // one, which makes 200,000 in all.
  for (int i = 1; i < 200000; ++i) inner = &inner->emplace_back(nlohmann::json::array());
  inner->push_back(1);
  const std::string text = engine::DumpJson(deep);
  EXPECT_EQ(text, NestedArrays(200000));
}

}  // namespace
