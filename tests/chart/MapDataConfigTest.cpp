// A stage's per-difficulty settings: the record of the current difficulty
// with its hell fill, writing it into the stage, the first record's
// defaults, and the chart fields of the stage itself.
#include <gtest/gtest.h>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "chart/MapDataConfigV2.h"
#include "chart/NoteMappingData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/MapData.h"

namespace {

// Sets the three values these tests compare and leaves the rest of the record at its defaults. A
// value of -1 means unset: hell may fill it in, and ApplyTo passes over it.
MapConfig Config(float enemyDamage, int32_t floor, float minSpeed) {
  MapConfig config;
  config.enemyDamage = enemyDamage;
  config.minHPRemainWhenEnemyDamage = floor;
  config.minSpeed = minSpeed;
  return config;
}

struct Expected {
  float enemyDamage;
  int32_t floor;
  float minSpeed;
};

// The EXPECT checks do not stop at the first mismatch, so one failing record shows all its wrong
// values, each labelled with the case in `what`.
void ExpectConfig(const MapConfig& config, Expected e, const std::string& what) {
  EXPECT_FLOAT_EQ(config.enemyDamage, e.enemyDamage) << what;
  EXPECT_EQ(config.minHPRemainWhenEnemyDamage, e.floor) << what;
  EXPECT_FLOAT_EQ(config.minSpeed, e.minSpeed) << what;
}

class MapSettings : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app_;  // a fresh world resets the tunables
};

// The entry is chosen by difficulty and held to the last one in the list. On hell, an entry whose
// enemyDamage is unset then gets damage, floor and speed together from the tunables, here 2, 5 and
// 3.
TEST_F(MapSettings, CurrentConfigTakesTheDifficultysEntryAndFillsHell) {
  // The hell entry sets its damage to 7 but leaves its speed at -1. That speed must stay -1,
  // because the damage alone decides whether the fill happens.
  const std::vector<MapConfig> four = {Config(1, 1, 1), Config(2, 2, 2), Config(3, 3, 3), Config(7, 8, -1)};
  struct Case {
    const char* name;
    std::vector<MapConfig> entries;
    Difficulty difficulty;
    Expected expected;
  } cases[] = {
      {"empty on easy", {}, Difficulty::easy, {-1, -1, -1}},
      {"empty on hard", {}, Difficulty::hard, {-1, -1, -1}},
      {"empty on hell", {}, Difficulty::hell, {2, 5, 3}},
      {"two entries on hard", {Config(1, 1, 1), Config(4, 6, 1.5f)}, Difficulty::hard, {4, 6, 1.5f}},
      {"four entries on hell", four, Difficulty::hell, {7, 8, -1}},
      {"four entries on normal", four, Difficulty::normal, {2, 2, 2}},
      {"hell entry with its own damage keeps its speed", {Config(4, -1, -1)}, Difficulty::hell, {4, -1, -1}},
      {"hell fill overwrites floor and speed", {Config(-1, 9, 1.5f)}, Difficulty::hell, {2, 5, 3}},
      {"unset entry outside hell", {Config(-1, 9, 1.5f)}, Difficulty::hard, {-1, 9, 1.5f}},
  };
  for (Case& c : cases) {
    MapDataConfigV2 settings;
    settings.difficultyConfigs = c.entries;
    // The result is taken by reference because its address matters below: for a list with entries
    // it has to be the entry itself and not a copy.
    MapConfig& config = settings.GetConfig(c.difficulty);
    ExpectConfig(config, c.expected, c.name);
    // An empty list has no entry to compare with, and its size minus one would wrap round to a
    // huge unsigned index.
    if (!settings.difficultyConfigs.empty()) {
      // With two entries on hard this is min(2, 1) = 1, the last entry. With one entry every
      // difficulty gives 0.
      const size_t index = std::min<size_t>(static_cast<size_t>(c.difficulty), c.entries.size() - 1);
      EXPECT_EQ(&config, &settings.difficultyConfigs[index]) << c.name << ": the list's own entry";
    }
  }
}

// GetConfig changes what it returns. For a listed entry the fill is therefore permanent, while an
// empty list is answered with a new record each time.
TEST_F(MapSettings, HellFillStaysInTheListEntryButNotInAFreshRecord) {
  MapDataConfigV2 listed;
  listed.difficultyConfigs = {Config(-1, -1, -1)};
  MapDataConfigV2 empty;
  ExpectConfig(listed.GetConfig(Difficulty::hell), {2, 5, 3}, "first call");
  ExpectConfig(empty.GetConfig(Difficulty::hell), {2, 5, 3}, "first call, empty list");

  // The tunables change between the calls, so the next results show who still reads them. The
  // listed entry now has damage 2, no longer counts as unset and is not filled again.
  GameConstants::HELLMED = 9;
  GameConstants::HELLMEDMH = 1;
  GameConstants::HELLMMINS = 4;
  ExpectConfig(listed.GetConfig(Difficulty::hell), {2, 5, 3}, "a filled entry keeps its values");
  ExpectConfig(listed.difficultyConfigs[0], {2, 5, 3}, "the entry in the list");
  ExpectConfig(empty.GetConfig(Difficulty::hell), {9, 1, 4}, "an empty list reads the tunables anew");
  // The hell values returned just before must not show up here, so the record for an empty list
  // cannot be one that is kept and reused.
  ExpectConfig(empty.GetConfig(Difficulty::easy), {-1, -1, -1}, "a fresh record per call");
}

TEST_F(MapSettings, CurrentConfigReadsThePlayStatesDifficulty) {
  MapDataConfigV2 settings;
  settings.difficultyConfigs = {Config(1, 1, 1), Config(2, 2, 2), Config(3, 3, 3)};
  // Without a play state the difficulty falls back to normal, index 1, which is the second entry.
  ExpectConfig(settings.GetCurrentConfig(), {2, 2, 2}, "no play state: normal");
  auto* level = engine::World::Current()->BuildWithHooksHeld(
      [] { return engine::GameObject::New("Play state")->AddComponent<LevelController>(); });
  level->gameDifficultMode = Difficulty::hell;
  // Hell is index 3, held to 2 in a list of three. That entry has damage 3, so the tunables do not
  // replace it.
  ExpectConfig(settings.GetCurrentConfig(), {3, 3, 3}, "hell takes the last entry, which sets its damage");
  level->gameDifficultMode = Difficulty::easy;
  ExpectConfig(settings.GetCurrentConfig(), {1, 1, 1}, "easy");
}

// The stage starts with damage 0.5 and floor 2. (-1, 4) changes the floor alone, then (3, -1)
// changes the damage alone, which ends in 3 and 4.
TEST_F(MapSettings, ApplyWritesOnlyTheSetValuesIntoTheStage) {
  auto* stage = engine::GameObject::New("Stage")->AddComponent<MapData>();
  stage->enemyDamage = 0.5f;
  stage->minHPRemainWhenEnemyDamage = 2;
  MapDataConfigV2 empty;
  // An empty list on easy gives a record with everything unset, so applying it has to leave the
  // stage as it was.
  empty.GetConfig(Difficulty::easy).ApplyTo(*stage);
  EXPECT_FLOAT_EQ(stage->enemyDamage, 0.5f);
  EXPECT_EQ(stage->minHPRemainWhenEnemyDamage, 2);
  Config(-1, 4, 2).ApplyTo(*stage);
  EXPECT_FLOAT_EQ(stage->enemyDamage, 0.5f);
  EXPECT_EQ(stage->minHPRemainWhenEnemyDamage, 4);
  Config(3, -1, 2).ApplyTo(*stage);
  EXPECT_FLOAT_EQ(stage->enemyDamage, 3);
  EXPECT_EQ(stage->minHPRemainWhenEnemyDamage, 4);
}

// A new record is not uniform: easy starts with ratio 0 and a minimum note gap of 0.2, while the
// other difficulties checked here have ratio 1, and normal has a gap of -1.
TEST_F(MapSettings, NewDifficultyRecordDefaultsAndReadsEachFieldByDifficulty) {
  const MapDataConfig fresh;
  EXPECT_FLOAT_EQ(fresh.BfDamageReceivedRatio(Difficulty::easy), 0);
  EXPECT_FLOAT_EQ(fresh.MinTimeBetweenTwoNote(Difficulty::easy), 0.2f);
  EXPECT_FLOAT_EQ(fresh.BfDamageReceivedRatio(Difficulty::normal), 1);
  EXPECT_FLOAT_EQ(fresh.MinTimeBetweenTwoNote(Difficulty::normal), -1);
  for (Difficulty d : {Difficulty::easy, Difficulty::normal, Difficulty::hard, Difficulty::hell}) {
    EXPECT_FLOAT_EQ(fresh.MinTimeBetweenTwoSpecialNote(d), -1);
    EXPECT_FLOAT_EQ(fresh.MaxHealth(d), -1);
    EXPECT_FLOAT_EQ(fresh.DamageReceivedWhenMissNote(d), -1);
    EXPECT_FLOAT_EQ(fresh.DamageReceivedWhenPressWrongNote(d), -1);
  }
  EXPECT_FLOAT_EQ(fresh.BfDamageReceivedRatio(Difficulty::hell), 1);

  // Each of the 24 fields numbered in declaration order: the getter of
  // setting s at difficulty d reads field 4s + d.
  MapDataConfig numbered;
  // The record is filled as if it were an array, starting from its first field. The size check
  // below stops the build if a field is added or padding appears, since the numbering would no
  // longer fit.
  float* fields = &numbered.bfDamageReceivedRatioEasy;
  static_assert(sizeof(MapDataConfig) == 24 * sizeof(float));
  for (int i = 0; i < 24; ++i) fields[i] = float(i);
  using Getter = float (MapDataConfig::*)(Difficulty) const;
  // The getters must stand in the order in which their settings are declared, because the position
  // in this list gives the expected field number.
  const Getter getters[] = {&MapDataConfig::BfDamageReceivedRatio,      &MapDataConfig::MinTimeBetweenTwoNote,
                            &MapDataConfig::MinTimeBetweenTwoSpecialNote, &MapDataConfig::MaxHealth,
                            &MapDataConfig::DamageReceivedWhenMissNote, &MapDataConfig::DamageReceivedWhenPressWrongNote};
  // Setting 3 at difficulty 2 expects 4 * 3 + 2 = 14, the maximum health on hard. As all 24
  // numbers differ, a getter that reads a neighbouring field is caught.
  for (int s = 0; s < 6; ++s)
    for (int d = 0; d < 4; ++d)
      EXPECT_EQ((numbered.*getters[s])(static_cast<Difficulty>(d)), float(4 * s + d)) << "setting " << s << " difficulty " << d;
}

TEST_F(MapSettings, StageChartFieldsStartAtTheirDefaultsAndCopiesShareTheMapping) {
  auto* stage = engine::GameObject::New("Stage")->AddComponent<MapData>();
  EXPECT_TRUE(stage->noteDatas.empty());
  EXPECT_FLOAT_EQ(stage->voiceBpmBefore, 0.5f);
  EXPECT_FLOAT_EQ(stage->voiceBpmAfter, 0.5f);
  EXPECT_FLOAT_EQ(stage->voiceBpmMaxTime, 2);
  EXPECT_EQ(stage->noteMappingData, nullptr);
  EXPECT_FLOAT_EQ(stage->enemyDamage, 0);
  EXPECT_EQ(stage->minHPRemainWhenEnemyDamage, 0);
  EXPECT_TRUE(stage->mapDataConfigV2.difficultyConfigs.empty());

  // The three members set here cover the kinds of data a stage carries: an asset held by shared
  // pointer, a list and a plain record. The first is shared by a copy, the other two are
  // duplicated.
  stage->noteMappingData = std::make_shared<NoteMappingData>();
  stage->mapDataConfigV2.difficultyConfigs = {Config(6, 1, 1)};
  stage->mapDataConfig.maxHealthHard = 40;
  MapData* copy = engine::Instantiate(*stage);
  EXPECT_EQ(copy->noteMappingData, stage->noteMappingData) << "one asset for every stage object";
  EXPECT_FLOAT_EQ(copy->mapDataConfigV2.difficultyConfigs.at(0).enemyDamage, 6);
  EXPECT_FLOAT_EQ(copy->mapDataConfig.maxHealthHard, 40);
  // GetConfig returns a reference into the copy's own list, so this assignment changes the copy.
  // The original must still hold 6.
  copy->mapDataConfigV2.GetConfig(Difficulty::easy).enemyDamage = 1;
  EXPECT_FLOAT_EQ(stage->mapDataConfigV2.difficultyConfigs.at(0).enemyDamage, 6) << "the settings are the copy's own";
}

}  // namespace
