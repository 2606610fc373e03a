// The response reader's number fields: a number that does not fit its
// field's type is refused like a member of another type, with one warning
// naming the field and never the value.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/testing/HeadlessEngine.h"
#include "online/GetGameModeLeaderboardResponse.h"
#include "online/JsonRecordReader.h"
#include "util/IRequestBody.h"

namespace {

// Feeds JSON text to JsonRecordReader::Read and checks both the record that comes back and the
// warnings logged on the way. Numbers has one field for each kind of number, and no input repeats
// a default, so a field the reader left alone can be told from one it wrote. The tests that count
// warnings make a new HeadlessEngine for each text, so a count belongs to that text only. The
// later tests apply the same rules to a real response type, then turn to text that yields no
// record at all.
enum class Kind : int8_t { None = 0, Big = 100 };

struct Numbers : IRequestBody {
  int32_t score = 7;
  uint16_t small = 7;
  int64_t wide = 7;
  float ratio = 7;
  double exact = 7;
  Kind kind = Kind::None;
  // The reader learns the fields from this tuple. Each member pointer carries the member's type,
  // which sets the range a number must fit.
  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"score", &Numbers::score}, JsonField{"small", &Numbers::small},
                           JsonField{"wide", &Numbers::wide}, JsonField{"ratio", &Numbers::ratio},
                           JsonField{"exact", &Numbers::exact}, JsonField{"kind", &Numbers::kind});
  }
};

TEST(JsonRecordReader, ANumberOutsideItsFieldsRangeKeepsTheDefaultWithOneWarning) {
  struct Case {
    const char* json;
    const char* field;
    bool taken;
    double read;  // the field's value after the read
  };
  // The values sit at the limits and just past them. Only the whole part has to fit: 2147483647.9
  // is taken as 2147483647 and 12.75 as 12. An enum is held to its underlying type, so 300 is
  // refused for an int8_t, which ends at 127.
  const Case cases[] = {
      {R"({"score": 2147483647})", "score", true, 2147483647},
      {R"({"score": -2147483648})", "score", true, -2147483648.0},
      {R"({"score": 3000000000})", "score", false, 7},
      {R"({"score": -2147483649})", "score", false, 7},
      {R"({"score": 1e300})", "score", false, 7},
      {R"({"score": 2147483647.9})", "score", true, 2147483647},
      {R"({"score": 12.75})", "score", true, 12},
      {R"({"small": 65535})", "small", true, 65535},
      {R"({"small": -1})", "small", false, 7},
      {R"({"small": 65536})", "small", false, 7},
      {R"({"wide": 18446744073709551615})", "wide", false, 7},
      {R"({"wide": 9.3e18})", "wide", false, 7},
      {R"({"wide": -9e18})", "wide", true, -9e18},
      {R"({"ratio": 1e300})", "ratio", false, 7},
      {R"({"ratio": 18446744073709551615})", "ratio", true, 18446744073709551615.0},
      {R"({"exact": 1e300})", "exact", true, 1e300},
      {R"({"kind": 100})", "kind", true, 100},
      {R"({"kind": 300})", "kind", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    engine::testing::HeadlessEngine app;
    const auto read = JsonRecordReader::Read<Numbers>(c.json);
    // A refused number does not fail the read. The record still comes back, with the default in
    // that one field.
    ASSERT_TRUE(read);
    const std::string field = c.field;
    // Each branch widens to double so that one comparison serves all types. The expected values
    // are exact in a double, -9e18 included.
    const double value = field == "score"   ? read->score
                         : field == "small" ? read->small
                         : field == "wide"  ? static_cast<double>(read->wide)
                         : field == "ratio" ? read->ratio
                         : field == "exact" ? read->exact
                                            : static_cast<double>(read->kind);
    EXPECT_EQ(value, c.read);
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning), c.taken ? 0 : 1);
    if (!c.taken) {
      EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "\"" + field + "\""), 1) << "the warning names the field";
      // "e300" and "000" are pieces of refused inputs such as 1e300 and 3000000000, so finding one
      // would mean the value had leaked into the text.
      EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "e300"), 0) << "and never the value";
      EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "000"), 0);
    }
  }
}

TEST(JsonRecordReader, AnEntryWithAScoreOutOfRangeStaysOnTheBoardAtZero) {
  engine::testing::HeadlessEngine app;
  const auto read = JsonRecordReader::Read<GetGameModeLeaderboardResponse>(
      R"({"topPlayers": [{"name": "<b>Bold</b>", "playerId": "p1", "score": 3000000000},
                         {"name": "Ann", "playerId": "p2", "score": 1200},
                         {"name": "<size=90>Big</size>", "playerId": "p3", "score": 1e300}]})");
  ASSERT_TRUE(read);
  ASSERT_TRUE(read->IsAnswered());
  ASSERT_EQ(read->TopPlayers().size(), 3u);
  EXPECT_EQ(read->TopPlayers()[0].name, "<b>Bold</b>");
  // The refused score falls back to 0, while the entry keeps its name and its place in the list.
  EXPECT_EQ(read->TopPlayers()[0].score, 0);
  EXPECT_EQ(read->TopPlayers()[1].score, 1200);
  EXPECT_EQ(read->TopPlayers()[2].score, 0);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "\"score\""), 2);
}

// A response followed by a NUL byte and anything at all is not a response:
// the text is refused whole, as any text that is not one JSON object.
TEST(JsonRecordReader, AnAnswerWithARawNulIsNotAnObject) {
  using namespace std::string_literals;
  engine::testing::HeadlessEngine app;
  struct Case {
    std::string text;
    bool read;
  };
  // The s suffix takes the literal's full length, so the NUL and what follows it stay in the text.
  // Built from a plain char pointer, the string would end at the NUL and the second and third
  // cases would equal the first.
  for (const Case& c : {Case{"{\"score\": 5}"s, true}, Case{"{\"score\": 5}\0{\"score\": 9}"s, false},
                        Case{"{\"score\": 5}\0"s, false}, Case{"\0{\"score\": 5}"s, false}}) {
    SCOPED_TRACE(c.text.size());
    std::string error;
    const auto read = JsonRecordReader::Read<Numbers>(c.text, &error);
    ASSERT_EQ(read.has_value(), c.read) << error;
    if (c.read) {
      EXPECT_EQ(read->score, 5);
    } else {
      EXPECT_EQ(error, "the response is not a JSON object");
    }
  }
}

}  // namespace
