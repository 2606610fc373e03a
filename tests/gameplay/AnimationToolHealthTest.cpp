// The stage action tool's health, damage, score and note-mapping actions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AnimationToolFixture.h"
#include "app/GameConstants.h"
#include "app/GameMode.h"
#include "app/LevelController.h"
#include "chart/BoxBaseData.h"
#include "chart/LevelData.h"
#include "chart/NoteMappingData.h"
#include "chart/NoteMappingItem.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/MusicController.h"
#include "gameplay/PlayerHealth2.h"
#include "hud/PreGameOverController.h"

namespace {

using engine::testing::HeadlessEngine;
using gameplay_test::AnimationToolStage;

// Calls the tool's actions directly and then reads the plain fields they change on the health bar,
// the second health component, the game controller, the map and the chart. The table and mode
// loops build a new headless engine and stage for each case, so no health or score carries over
// from one case to the next. A case first sets what the action depends on, such as the damage
// ratio, swap flag, mode or difficulty, then calls the action and compares. Expected health values
// start from the fixture's 50 of 100.
constexpr double kFrame = 1.0 / 60;

// The ratio applies to losses only: the float form at -10 and 1.5 takes 15 and leaves 35, while +5
// at ratio 3 leaves 55. The integer form drops the fraction after scaling, so -3 at 0.5 is -1.5,
// then -1, and leaves 49.
TEST(AnimationToolHealth, ToolHealthChangesScaleOnlyTheDamageAndMayGoBelowZero) {
  struct Case {
    const char* label;
    bool isInt;
    float amount;
    float ratio;
    bool swapped;
    // With swapped sides the hero form turns the sign round before the ratio applies. Hero +10
    // becomes a player loss of 10 x 2 and leaves 30, while hero -10 becomes a plain gain of 10 and
    // leaves 60.
    bool heroForm;  // ChangeBfHealth
    float health;   // from 50
  };
  const Case cases[] = {
      {"float -10, ratio 1.5", false, -10, 1.5f, false, false, 35},
      {"int -3, ratio 0.5: 1.5 cut toward zero", true, -3, 0.5f, false, false, 49},
      {"int 5 whatever the ratio", true, 5, 3, false, false, 55},
      {"float 5 whatever the ratio", false, 5, 3, false, false, 55},
      {"-70 takes health to the floor -1", true, -70, 1, false, false, -1},
      {"hero form -10, ratio 2", false, -10, 2, false, true, 30},
      {"hero form 10 swapped, ratio 2: the player loses 20", false, 10, 2, true, true, 30},
      {"hero form -10 swapped, ratio 2: the player gains 10", false, -10, 2, true, true, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    HeadlessEngine app(kFrame);
    AnimationToolStage f(app);
    auto* screen = engine::GameObject::New("Pre game over")->AddComponent<PreGameOverController>();
    // Starts with a reason other than NONE, so the check below can tell a reset by the hero form
    // from a field nobody touched.
    screen->gameOverReason = GameOverReason::MISS_NOTE;
    int deaths = 0;
    const engine::Subscription listening = f.bar->onDie.Add([&] { ++deaths; });
    f.game->bfDamageReceivedRatio = c.ratio;
    f.level->isSwapCharacter = c.swapped;
    // The casts choose the overload. Table amounts are stored as float, so without the cast the
    // integer form would not be reached.
    if (c.heroForm)
      f.tool->ChangeBfHealth(c.amount);
    else if (c.isInt)
      f.tool->ChangeMainPlayerHealth(static_cast<int>(c.amount));
    else
      f.tool->ChangeMainPlayerHealth(c.amount);
    EXPECT_FLOAT_EQ(f.bar->currentHealth, c.health);
    // Only the -70 row ends at or below zero, and there the event must come exactly once.
    EXPECT_EQ(deaths, c.health <= 0 ? 1 : 0) << "the bar's death event";
    EXPECT_EQ(screen->gameOverReason, c.heroForm ? GameOverReason::NONE : GameOverReason::MISS_NOTE);
  }
}

// Five of the modes run twice, once as the play state's own mode and once as the mode inside a
// challenge; the sixth runs only on its own, which makes eleven runs.
TEST(AnimationToolHealth, ModesThatIgnoreToolHealthKeepOnlyTheIntegerHealth) {
  const GameMode ignoring[] = {GameMode::Food,         GameMode::FreePlayShottingGame, GameMode::TwoJiver,
                               GameMode::SkipstoneFreePlay, GameMode::CharacterTest, GameMode::CharacterTestV2};
  for (GameMode mode : ignoring)
    for (bool challenge : {false, true}) {
      // The play state's rule names the character-test-2 mode on its own only.
      if (challenge && mode == GameMode::CharacterTestV2) continue;
      SCOPED_TRACE(std::to_string(static_cast<int>(mode)) + (challenge ? " in a challenge" : ""));
      HeadlessEngine app(kFrame);
      AnimationToolStage f(app);
      auto* health2 = engine::GameObject::New("Health 2")->AddComponent<PlayerHealth2>();
      app.RunFrame();
      f.game->SetGameState(GameController::GameState::PLAYING);
      // Outside a challenge both fields hold the same mode. Inside one, gameMode is Challenge and
      // only gameModeChallenge names the mode under test.
      f.level->gameMode = challenge ? GameMode::Challenge : mode;
      f.level->gameModeChallenge = mode;
      // The integer, float and hero forms are all tried, as each has to respect the rule; the bar
      // must still read 50 after the three of them.
      f.tool->ChangeMainPlayerHealth(-10);
      f.tool->ChangeMainPlayerHealth(-10.0f);
      f.tool->ChangeBfHealth(-10);
      EXPECT_FLOAT_EQ(f.bar->currentHealth, 50);
      // The integer health still answers in these modes: 12 is written outright, then -2 is added
      // to give 10.
      f.tool->SetPlayerHealth2(12);
      EXPECT_EQ(health2->currentHealth, 12);
      f.tool->ChangePlayerHealth2(-2);
      EXPECT_EQ(health2->currentHealth, 10);
    }
}

TEST(AnimationToolHealth, SettersAndResetsWriteTheirFields) {
  HeadlessEngine app(kFrame);
  AnimationToolStage f(app);
  // All four values differ, so a reset that read the easy pair or mixed up the two kinds of miss
  // would give 1, 2 or the other hard value instead of 7 and 9.
  f.stage->mapDataConfig.damageReceivedWhenMissNoteHard = 7;
  f.stage->mapDataConfig.damageReceivedWhenPressWrongNoteHard = 9;
  f.stage->mapDataConfig.damageReceivedWhenMissNoteEasy = 1;
  f.stage->mapDataConfig.damageReceivedWhenPressWrongNoteEasy = 2;
  f.level->gameDifficultMode = Difficulty::hard;
  const float defaultIncrease = f.bar->healthIncreaseRatio;

  // The offset from the value read above guarantees a real change, whatever the default is, so the
  // reset has something to undo.
  f.tool->ChangeHealthIncreaseRatio(defaultIncrease + 3);
  EXPECT_FLOAT_EQ(f.bar->healthIncreaseRatio, defaultIncrease + 3);
  f.tool->ResetHealthIncreaseRatio();
  EXPECT_FLOAT_EQ(f.bar->healthIncreaseRatio, defaultIncrease);

  f.tool->ChangeHpBonusByLongNoteRatio(4);
  EXPECT_FLOAT_EQ(f.game->hpBonusByLongNoteRatio, 4);
  f.tool->ResetHpBonusByLongNoteRatio();
  EXPECT_FLOAT_EQ(f.game->hpBonusByLongNoteRatio, GameConstants::HP_BONUS_LONG_NOTE_RATIO);

  f.tool->ChangeEnemyDamage(0.25f);
  EXPECT_FLOAT_EQ(f.stage->enemyDamage, 0.25f);
  f.tool->ChangeMinHPRemainWhenEnemyDamage(6);
  EXPECT_EQ(f.stage->minHPRemainWhenEnemyDamage, 6);

  // Writing 20 first proves that the reset restores the map's number and does not merely find it
  // there.
  f.tool->ChangeHPReduceWhenMissNote(20);
  EXPECT_FLOAT_EQ(f.game->damageReceivedWhenMissNote, 20);
  f.tool->ResetHPReduceWhenMissNote();
  EXPECT_FLOAT_EQ(f.game->damageReceivedWhenMissNote, 7) << "the current difficulty's value";
  f.tool->ChangeHPReduceWhenPressWrongNote(20);
  EXPECT_FLOAT_EQ(f.game->damageReceivedWhenPressWrongNote, 20);
  f.tool->ResetHPReduceWhenPressWrongNote();
  EXPECT_FLOAT_EQ(f.game->damageReceivedWhenPressWrongNote, 9);
}

// An odd score of 1001 makes both products end in a half: 1001 x 2.5 is 2502.5 and gives 2502,
// 1001 x -0.5 is -500.5 and gives -500. The integer form adds, so 10 gives 1011. In bot play both
// forms leave 1001.
TEST(AnimationToolHealth, TheIntegerScoreAddsAndTheFloatMultipliesExceptInBotPlay) {
  struct Case {
    bool isInt;
    float value;
    bool botPlay;
    int score;
  };
  const Case cases[] = {{false, 2.5f, false, 2502}, {true, 10, false, 1011}, {false, 2.5f, true, 1001},
                        {true, 10, true, 1001},     {false, -0.5f, false, -500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + (c.botPlay ? " bot play" : ""));
    HeadlessEngine app(kFrame);
    AnimationToolStage f(app);
    f.game->score = 1001;
    f.level->isBotPlay = c.botPlay;
    if (c.isInt)
      f.tool->AddGameScore(static_cast<int>(c.value));
    else
      f.tool->AddGameScore(c.value);
    EXPECT_EQ(f.game->score, c.score);
  }
}

// Builds an entry from the three values the cases vary; mappingId keeps its default unless the
// caller sets it.
std::shared_ptr<NoteMappingItem> Item(int id, std::string tag, int noteType) {
  auto item = std::make_shared<NoteMappingItem>();
  item->id = id;
  item->tag = std::move(tag);
  item->noteType = noteType;
  return item;
}

TEST(AnimationToolHealth, MappingNoteReplacesMatchingRuntimeEntriesOnceAndSkipsAPlayerChosenMap) {
  for (bool customMap : {false, true}) {
    SCOPED_TRACE(customMap ? "player-chosen map" : "stage map");
    HeadlessEngine app(kFrame);
    AnimationToolStage f(app);
    auto target = std::make_shared<NoteMappingData>();
    // stale has the same id, tag and note type as the asset's first entry and must give way to it;
    // kept differs from the second entry only in the case of its tag.
    auto kept = Item(1, "alt", 2), stale = Item(3, "", 0);
    target->listRuntime = {kept, stale};
    f.stage->noteMappingData = target;
    f.game->isUseCustomMap = customMap;
    auto asset = std::make_shared<NoteMappingData>();
    auto a = Item(3, "", 0), b = Item(1, "Alt", 2);  // "Alt" is not "alt": kept stays
    asset->list = {a, b};
    f.tool->MappingNote(asset);
    // The second call must replace a and b by themselves instead of adding them again, and the
    // null asset must change nothing.
    f.tool->MappingNote(asset);
    f.tool->MappingNote(nullptr);
    using List = std::vector<std::shared_ptr<NoteMappingItem>>;
    const List expected = customMap ? List{kept, stale} : List{kept, a, b};
    // Shared pointers compare by address, so this also tells a from stale, although the two hold
    // equal values. The order counts too: kept stays first and the new entries follow.
    EXPECT_EQ(target->listRuntime, expected);
  }
}

TEST(AnimationToolHealth, MappingNoteRemapsOnlyTheNotesNotYetSpawned) {
  HeadlessEngine app(kFrame);
  AnimationToolStage f(app);
  f.Load(gameplay_test::Chart(120, {{20}, {25}}), 40);
  LevelData* chart = f.game->musicController->levelData.get();
  ASSERT_TRUE(chart);
  ASSERT_EQ(chart->boxes.size(), 2u);
  // The chart is tied to the stage, and the stage gets an empty mapping, before the action runs,
  // so the new entry is the only one that can change a note.
  chart->mapData = engine::Ref<MapData>(f.stage);
  f.stage->noteMappingData = std::make_shared<NoteMappingData>();
  chart->boxes[0]->isGenerate = true;  // already on screen
  auto asset = std::make_shared<NoteMappingData>();
  auto toThree = Item(0, "", 0);
  // An entry for id 0 that maps to 3, so a remapped note is recognised by its note_id changing
  // from 0 to 3.
  toThree->mappingId = 3;
  asset->list = {toThree};
  f.tool->MappingNote(asset);
  EXPECT_EQ(chart->boxes[0]->note_id, 0) << "a note on screen keeps its mapping";
  EXPECT_EQ(chart->boxes[1]->note_id, 3);
}

}  // namespace
