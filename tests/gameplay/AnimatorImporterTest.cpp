// The character import settings asset: its defaults, the stored asset, and
// the lookup that tries every rule strictly before any loosely.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/testing/HeadlessEngine.h"
#include "gameplay/AnimatorImporter.h"

namespace {

// Checks the import settings in three forms: rules built by hand, a short JSON text, and the
// stored asset. A rule matches strictly when the name meets it in full and loosely when only some
// of its words occur. The lookup goes through the whole list strictly first, and returns nothing
// when neither round finds a rule. Upper and lower case count as the same, so LEFT meets left.
TEST(AnimatorImporter, AStrictMatchLaterInTheListWinsOverAnEarlierLooseOne) {
  AnimatorImporter settings;
  settings.mappingKeys = {{"left, miss", "", "MissNote0"}, {"left", "miss", "Sing0"}, {"up", "", "Sing2"}};
  const auto sing = settings.GetMappingKey("bf NOTE LEFT0004");
  ASSERT_TRUE(sing) << "entry 1 matches only loosely, entry 2 strictly";
  EXPECT_EQ(sing->mappingKey, "Sing0");
  // Two rules match strictly here, left and up, and the earlier one in the list wins.
  const auto loose = settings.GetMappingKey("up left");
  ASSERT_TRUE(loose);
  EXPECT_EQ(loose->mappingKey, "Sing0") << "entry 2 matches strictly before entry 3";
  EXPECT_FALSE(settings.GetMappingKey("down"));
  // Neither rule is met in full by left down: the first shares no word with it, the second only
  // left, so the second is taken.
  settings.mappingKeys = {{"right, miss", "", "MissNote3"}, {"left, miss", "", "MissNote0"}};
  const auto onlyLoose = settings.GetMappingKey("left down");
  ASSERT_TRUE(onlyLoose) << "no entry matches strictly: the first loose match";
  EXPECT_EQ(onlyLoose->mappingKey, "MissNote0");
  EXPECT_FALSE(AnimatorImporter{}.GetMappingKey("left")) << "no rules, no mapping";
}

TEST(AnimatorImporter, FieldsLeftOutKeepTheirDefaults) {
  // Only two fields are given, so the conversion must accept missing keys and keep the member
  // defaults.
  const auto settings = nlohmann::json::parse(R"({"idleStateName": "Rest", "isStripAnim": true})").get<AnimatorImporter>();
  EXPECT_EQ(settings.characterKeywords, (std::vector<std::string>{"left", "right", "up", "down"}));
  EXPECT_TRUE(settings.mappingKeys.empty());
  EXPECT_EQ(settings.idleStateName, "Rest");
  // A filter left out stays empty, so users must test it before calling it.
  EXPECT_FALSE(settings.idleXmlFilter);
  EXPECT_TRUE(settings.isKeepOtherAnim);
  EXPECT_TRUE(settings.isStripAnim);
  EXPECT_EQ(settings.stripAnimStartOffset, 0);
  EXPECT_EQ(settings.stripAnimEndOffset, 0);
  EXPECT_TRUE(settings.isForceImport);
  EXPECT_FALSE(settings.isForceGameOver);
}

TEST(AnimatorImporter, TheStoredAssetReadsAndABadOneGivesNone) {
  engine::testing::HeadlessEngine app;
  const auto stored = AnimatorImporter::Load();
  ASSERT_TRUE(stored);
  ASSERT_TRUE(stored->idleXmlFilter);
  EXPECT_TRUE(stored->idleXmlFilter->IsMap("BF idle dance0003"));
  const auto miss = stored->GetMappingKey("BF NOTE LEFT MISS0001");
  ASSERT_TRUE(miss);
  EXPECT_EQ(miss->mappingKey, "MissNote0");
  // A path without an asset gives an empty result, and the next check shows that this is not
  // logged as an error.
  EXPECT_FALSE(AnimatorImporter::Load("config/NoSuchImporter"));
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 0);
}

}  // namespace
