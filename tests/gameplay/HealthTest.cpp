// Health, misses and damage: the damage settings and their fallbacks, the
// bookkeeping of a miss, the protections that stop a loss (the developer
// switch, the window after a revival, a lucky item), the opponent's drain
// down to the stage's floor, a hit's gain, and a drop to 0 or below
// starting the pre-game-over sequence.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlayRulesFixture.h"
#include "app/Difficulty.h"
#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "gameplay/BoxBase.h"
#include "gameplay/GameController.h"
#include "gameplay/GameplayModifiers.h"
#include "hud/PreGameOverController.h"
#include "rewards/LuckyItemFixture.h"
#include "rewards/lucky/LuckyItemKind.h"

namespace {

// Calls the health rules of a game controller directly, with health, music time and stage values
// set by hand, and reads the outcome from the bar, the miss count and the fixture's records. The
// first tests settle how much a miss or a wrong press costs; the next ones follow that cost
// through the miss bookkeeping and the protections to the bar. The last ones cover the changes
// with rules of their own: hits on notes, which bypass the protections, and losses that reach 0 or
// below.
class HealthTest : public gameplay_test::PlayRulesTest {};

// A stage value of -1 means unset. A wrong press looks at the difficulty's value, then the stage's
// wrong-press value, then the tunable; a miss skips the middle step, so with 3 on the stage and a
// tunable of 4 a miss costs 4 and a wrong press 3.
TEST_F(HealthTest, DamageSettingsFallBackToTheStageAndThenTheTunable) {
  struct Case {
    const char* name;
    float stageMiss, stageWrong;
    int stagePressWrong, tunable;
    float miss, wrong;
  };
  const Case cases[] = {
      {"every stage value -1", -1, -1, -1, 1, 1, 1},
      {"the tunable is read", -1, -1, -1, 4, 4, 4},
      {"the stage's wrong-press value", -1, -1, 3, 4, 4, 3},
      {"the difficulty's own values", 2, 5, 3, 4, 2, 5},
      {"0 is a value, not a fallback", 0, 0, 3, 4, 0, 0},
  };
  for (const Case& c : cases) {
    f_.stage->mapDataConfig.damageReceivedWhenMissNoteHard = c.stageMiss;
    f_.stage->mapDataConfig.damageReceivedWhenPressWrongNoteHard = c.stageWrong;
    f_.stage->hpReduceWhenPressWrong = c.stagePressWrong;
    GameConstants::HDCSAM = c.tunable;
    game_.ResetHpReduceWhenMissNote(Difficulty::hard);
    game_.ResetHPReduceWhenPressWrongNote(Difficulty::hard);
    EXPECT_FLOAT_EQ(game_.damageReceivedWhenMissNote, c.miss) << c.name;
    EXPECT_FLOAT_EQ(game_.damageReceivedWhenPressWrongNote, c.wrong) << c.name;
  }
  // The last case left both settings at 0, so 0 is what an untouched setting shows here; a new
  // last case would change the expected value.
  game_.ResetHpReduceWhenMissNote(static_cast<Difficulty>(9));
  game_.ResetHPReduceWhenPressWrongNote(static_cast<Difficulty>(-1));
  EXPECT_FLOAT_EQ(game_.damageReceivedWhenMissNote, 0) << "an unknown difficulty leaves the setting";
  EXPECT_FLOAT_EQ(game_.damageReceivedWhenPressWrongNote, 0);
}

TEST_F(HealthTest, WithEveryStageValueUnsetAMissAndAWrongPressEachCostOne) {
  f_.stage->hpReduceWhenPressWrong = -1;
  // Works out both damage settings from the stage, so the stage value has to be written before
  // this call.
  game_.ApplyDifficultyConfig(Difficulty::normal);  // set-up's difficulty step
  f_.SetHealth(15, 30);
  game_.MissNote(0, static_cast<int>(game_.damageReceivedWhenMissNote));
  EXPECT_FLOAT_EQ(f_.bar->currentHealth, 14);
  // The first argument is the lane, the second the loss: 14 - 1 = 13.
  game_.ApplyMiss(3, static_cast<int>(game_.damageReceivedWhenPressWrongNote));
  EXPECT_FLOAT_EQ(f_.bar->currentHealth, 13);
  EXPECT_EQ(game_.missCount, 2);
}

TEST_F(HealthTest, AWrongPressCostsAMissUnlessGhostTapOrALuckyItemProtectsIt) {
  struct Case {
    const char* name;
    bool ghostTap, luckyProtects;
    float health;
    int misses;
  };
  const Case cases[] = {
      {"unprotected", false, false, 14, 1},
      {"ghost tap", true, false, 15, 0},
      {"lucky protection", false, true, 15, 0},
  };
  f_.stage->hpReduceWhenPressWrong = -1;
  game_.ApplyDifficultyConfig(Difficulty::normal);
  for (const Case& c : cases) {
    // Built anew for each case and destroyed at its end, so a protection taken in one case cannot
    // reach the next.
    lucky_test::LuckyItems lucky;
    LuckyItemController* items = lucky.Add({.wrongTapProtection = true});
    // The item exists in every case; it protects only once it has been taken.
    if (c.luckyProtects) lucky_test::LuckyItems::Taken(*items);
    f_.SetHealth(15, 30);
    game_.missCount = 0;
    GameplayModifiers::isGhostTap = c.ghostTap;
    game_.MissPressButton(2, false);
    EXPECT_FLOAT_EQ(f_.bar->currentHealth, c.health) << c.name;
    EXPECT_EQ(game_.missCount, c.misses) << c.name;
    lucky.Destroy();
  }
  GameplayModifiers::isGhostTap = false;
}

TEST_F(HealthTest, AMissAndAWrongPressTellThePreGameOverScreenWhyHealthWasLost) {
  // Has to exist before the misses, since they write their reason on it.
  auto* screen = engine::GameObject::New("PreGameOver")->AddComponent<PreGameOverController>();
  game_.MissNote(1, 1);
  EXPECT_EQ(screen->gameOverReason, GameOverReason::MISS_NOTE);
  // Replaces the reason left by the miss above and adds the lane that was pressed.
  game_.MissPressButton(3, false);
  EXPECT_EQ(screen->gameOverReason, GameOverReason::WRONG_NOTE);
  EXPECT_EQ(screen->wrongTouchedLane, 3);
}

// One ApplyMiss call has to do all of this together: count the miss in the controller and in the
// result record, break the combo, mute the vocals, pose the player and tell the listeners.
TEST_F(HealthTest, AMissIsBookedCountedPosedSilencesTheVoiceAndIsAnnouncedWithNoBox) {
  std::vector<BoxBase*> announced;
  const engine::Subscription listening = game_.onMissOrWrongTapBox.Add([&](BoxBase* box) { announced.push_back(box); });
  game_.combo = 7;
  game_.ApplyMiss(2, 1);
  EXPECT_EQ(game_.missCount, 1);
  EXPECT_EQ(game_.GetResultRecord().MissCount(), 1);
  EXPECT_EQ(game_.combo, 0);
  EXPECT_FLOAT_EQ(f_.VocalVolume(), 0);
  EXPECT_EQ(f_.hero->missLanes, std::vector<int>{2}) << "the player's miss pose for the lane";
  ASSERT_EQ(announced.size(), 1u);
  // ApplyMiss knows a lane but no box, so listeners must be ready for a null one.
  EXPECT_EQ(announced[0], nullptr);
  EXPECT_NE(f_.InfoLine().find("Misses:1"), std::string::npos) << f_.InfoLine();
}

TEST_F(HealthTest, AfterARevivalMissesCountResetTheComboAndMuteTheVoiceButHealthStays) {
  f_.SetMusicTime(10);
  // The end of the window is a music time, not a countdown, so moving the music is enough to leave
  // it.
  game_.undyingUntil = 10 + GameConstants::TIMEUDAR;  // as a revival at 10 s leaves it
  f_.SetHealth(15, 30);
  game_.combo = 4;
  game_.MissNote(1, 1);
  // A negative amount raises health; unguarded, this would take the bar from 15 to 20.
  game_.DecreaseHP(-5, 0);  // a heal through the guarded path waits as well
  EXPECT_FLOAT_EQ(f_.bar->currentHealth, 15);
  EXPECT_EQ(game_.missCount, 1);
  EXPECT_EQ(game_.combo, 0);
  EXPECT_FLOAT_EQ(f_.VocalVolume(), 0);

  f_.SetMusicTime(12.9f);
  game_.MissNote(1, 1);
  EXPECT_FLOAT_EQ(f_.bar->currentHealth, 15) << "still inside the window";
  // The end itself is outside the window: 12.9 still protects, 13 no longer does.
  f_.SetMusicTime(13);
  game_.MissNote(1, 1);
  EXPECT_FLOAT_EQ(f_.bar->currentHealth, 14) << "the window ends at the revival + TIMEUDAR";
  // One miss each at 10, 12.9 and 13; the heal counts as none.
  EXPECT_EQ(game_.missCount, 3);
}

// DecreaseHP asks the lucky items for a star only when health really drops: 15 - 4 = 11 asks for
// one, while a heal to 19 or a blocked loss asks for none.
TEST_F(HealthTest, ProtectedLossesChangeNothingAndAnyOtherLossAsksForALuckyStar) {
  struct Case {
    const char* name;
    bool notDie, withManager, managerProtects;
    float amount;
    float health;
    int stars;
  };
  const Case cases[] = {
      {"no protection, no manager", false, false, false, 4, 11, 0},
      {"a loss with a manager", false, true, false, 4, 11, 1},
      {"a heal asks for no star", false, true, false, -4, 19, 0},
      {"the developer switch", true, true, false, 4, 15, 0},
      {"a protecting lucky item", false, true, true, 4, 15, 0},
      {"a protecting lucky item stops heals too", false, true, true, -4, 15, 0},
  };
  for (const Case& c : cases) {
    // Left empty in the first case, which shows that a loss works with no lucky item manager at
    // all.
    std::optional<lucky_test::LuckyItems> lucky;
    LuckyItemController* stars = nullptr;
    LuckyItemController* boost = nullptr;
    if (c.withManager) {
      lucky.emplace();
      stars = lucky->Add({.kind = LuckyItemKind::LuckyStar});
      // Stands beside the star item to show that the request goes by kind: its count must stay 0.
      boost = lucky->Add({.kind = LuckyItemKind::LuckyStarItemBoost});
      // The protecting item is of the boost kind: any kind's protection holds.
      if (c.managerProtects) lucky_test::LuckyItems::Taken(*lucky->Add({.kind = LuckyItemKind::LuckyStarItemBoost, .missProtection = true}));
    }
    // A static switch, so it is written in every round and never carried over from the case
    // before.
    GameController::notDie = c.notDie;
    f_.SetHealth(15, 30);
    game_.DecreaseHP(c.amount, 0);
    EXPECT_FLOAT_EQ(f_.bar->currentHealth, c.health) << c.name;
    if (lucky) {
      EXPECT_EQ(stars->numberItemGenerated, c.stars) << c.name;
      EXPECT_EQ(boost->numberItemGenerated, 0) << c.name;
      lucky->Destroy();
    }
  }
}

TEST_F(HealthTest, OpponentHitsDrainDownToTheStageFloorAndPlayerHitsGainTheBarRatio) {
  struct Case {
    const char* name;
    float health, enemyDamage, ratio;
    int floor;
    float expected;
  };
  // Health falls by enemy damage times the ratio but not past the floor: 20 - 2 x 1.5 = 17, and 6
  // - 2 = 4 stops at 5. Health that is already under the floor stays where it is, so 4 is not
  // lifted to 5.
  const Case cases[] = {
      {"damage times the ratio", 20, 2, 1.5f, 5, 17},
      {"stops at the floor", 6, 2, 1, 5, 5},
      {"already below the floor", 4, 2, 1, 5, 4},
      {"no enemy damage", 20, 0, 1, 5, 20},
      {"no floor", 20, 2, 1, 0, 18},
  };
  // The protections guard only DecreaseHP: opponent hits drain regardless.
  GameController::notDie = true;
  game_.undyingUntil = 1000;
  BoxBase* opponentBox = f_.NewBox(true);
  for (const Case& c : cases) {
    f_.SetHealth(c.health, 30);
    f_.stage->enemyDamage = c.enemyDamage;
    f_.stage->minHPRemainWhenEnemyDamage = c.floor;
    game_.bfDamageReceivedRatio = c.ratio;
    // The box decides the direction: an opponent's box drains the bar, a player's box fills it.
    game_.HandleTouchSuccessNote(opponentBox);
    EXPECT_FLOAT_EQ(f_.bar->currentHealth, c.expected) << c.name;
  }
  EXPECT_EQ(f_.game->preGameOvers, 0);

  BoxBase* playerBox = f_.NewBox(false);
  f_.SetHealth(29.5f, 30);
  f_.bar->ChangeHealthIncreaseRatio(0.25f);
  game_.HandleTouchSuccessNote(playerBox);
  EXPECT_FLOAT_EQ(f_.bar->currentHealth, 29.75f) << "one hit adds the bar's ratio";
  game_.HandleTouchSuccessNote(playerBox);
  // Two more hits would make 29.75 + 0.5 = 30.25, so the cap has to hold.
  game_.HandleTouchSuccessNote(playerBox);
  EXPECT_FLOAT_EQ(f_.bar->currentHealth, 30) << "capped at the maximum";
  // A null box is accepted, and neither the end of a touch nor this miss hook moves the bar.
  game_.HandleTouchSuccessNote(nullptr);
  game_.HandleEndTouchSuccessNote(playerBox);
  game_.HandleMissNote(playerBox);
  EXPECT_FLOAT_EQ(f_.bar->currentHealth, 30);
  EXPECT_EQ(game_.missCount, 0) << "the two-player miss hook books nothing here";
}

TEST_F(HealthTest, AStageToolsDamageCanReachMinusOneAndStartsThePreGameOverSequence) {
  f_.SetHealth(2, 30);
  game_.bfDamageReceivedRatio = 1.5f;
  const float change = -2;  // a tool's change, scaled by the ratio as tools do
  // DecreaseHP takes a loss as a positive number, hence the minus sign. Its second argument is the
  // lowest health it may leave: 2 - 2 x 1.5 = -1 is just allowed by -1, where a floor of 0 would
  // stop it.
  game_.DecreaseHP(-change * game_.bfDamageReceivedRatio, -1);
  EXPECT_FLOAT_EQ(f_.bar->currentHealth, -1);
  EXPECT_EQ(f_.game->preGameOvers, 1);

  f_.SetHealth(2, 30);
  // 2 - 5 would be -3, but a miss has its floor at 0. Reaching 0 exactly is enough to start the
  // sequence, so the count goes up again.
  game_.MissNote(0, 5);
  EXPECT_FLOAT_EQ(f_.bar->currentHealth, 0) << "a miss stops at 0";
  EXPECT_EQ(f_.game->preGameOvers, 2);
}

}  // namespace
