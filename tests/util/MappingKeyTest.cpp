// Name-matching rules: every key part in the name (or only the first, for the
// loose test) and no forbidden part, compared trimmed and lower-cased.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "util/MappingKey.h"

namespace {

struct Case {
  const char* what;
  // Filled in the order key, notKey, mappingKey; the first two may hold several parts separated by
  // commas.
  MappingKey rule;
  const char* name;
  bool strict;
  bool loose;
};

TEST(MappingKey, MatchesByContainedPartsAndForbiddenOnes) {
  // For the key "left, miss", the name "bf note left" fails the strict test, which wants both
  // parts, but passes the loose one. "bf miss right" fails both, because the loose test looks for
  // the first part and a later one cannot stand in for it.
  const Case cases[] = {
      {"one part, other case and spaces", {" Left ", "", "Sing0"}, "  BF note LEFT0001 ", true, true},
      {"part absent", {"left", "", "Sing0"}, "bf note right", false, false},
      {"several parts, all present", {"left, miss", "", "MissNote0"}, "BF NOTE LEFT MISS", true, true},
      {"several parts, only the first present", {"left, miss", "", "MissNote0"}, "bf note left", false, true},
      {"several parts, only a later one present", {"left, miss", "", "MissNote0"}, "bf miss right", false, false},
      {"forbidden part present", {"left", "miss", "Sing0"}, "bf left MISS", false, false},
      {"one of several forbidden parts present", {"left", "alt, miss ", "Sing0"}, "bf left miss", false, false},
      {"forbidden parts absent", {"left", "alt, miss", "Sing0"}, "bf left", true, true},
      {"forbidden part spoils the loose test too", {"left, up", " MISS", "x"}, "left miss", false, false},
      {"the name is trimmed before matching", {"idle", "", "Idle"}, "\tidle\n", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.rule.IsMap(c.name), c.strict) << c.what;
    EXPECT_EQ(c.rule.IsMapFirstElement(c.name), c.loose) << c.what;
  }
}

TEST(MappingKey, AStoredNullNotKeyForbidsNothing) {
  // A null, an absent and an empty notKey must all read as the empty text. A plain nlohmann read
  // of null into a string would throw.
  for (const char* text : {R"({"key": "idle", "notKey": null, "mappingKey": "Idle"})",
                           R"({"key": "idle", "mappingKey": "Idle"})", R"({"key": "idle", "notKey": "", "mappingKey": "Idle"})"}) {
    const auto rule = nlohmann::json::parse(text).get<MappingKey>();
    EXPECT_EQ(rule.notKey, "") << text;
    EXPECT_EQ(rule.mappingKey, "Idle") << text;
    // Every text contains the empty text, so an empty notKey taken as a forbidden part would
    // reject this name.
    EXPECT_TRUE(rule.IsMap("BF idle dance")) << text;
  }
}

}  // namespace
