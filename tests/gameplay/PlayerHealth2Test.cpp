// The whole-number player health: changes only while the game plays,
// clamped to 0..maximum; every range holding the health fires its action
// in list order; 0 starts the pre-game-over sequence; the range of the
// starting health fires before the first frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayRulesFixture.h"
#include "engine/core/GameObject.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayerHealth2.h"
#include "ui/DoTrigger.h"

namespace {

using State = GameController::GameState;

// Writes its name into a list shared by all triggers of a test, which makes the firing order
// across them visible.
class NamedTrigger : public DoTrigger {
  ENGINE_COMPONENT(NamedTrigger)

 public:
  std::string name;
  std::shared_ptr<std::vector<std::string>> fired;
  void Trigger() override { fired->push_back(name); }
};

class PlayerHealth2Test : public gameplay_test::PlayRulesTest {
 protected:
  // A health of `health` / 20 with one named range per entry.
  PlayerHealth2* MakeHealth(int health, const std::vector<std::pair<int, int>>& ranges) {
    auto* component = engine::GameObject::New("PlayerHealth")->AddComponent<PlayerHealth2>();
    component->currentHealth = health;
    // Each range includes both its ends and gets a trigger named after it, so {0, 5} is recorded
    // as "0-5".
    for (size_t i = 0; i < ranges.size(); ++i) {
      auto* trigger = component->gameObject()->AddComponent<NamedTrigger>();
      trigger->name = std::to_string(ranges[i].first) + "-" + std::to_string(ranges[i].second);
      trigger->fired = fired_;
      component->listHealthChangeTrigger.push_back({ranges[i].first, ranges[i].second, trigger});
    }
    // The first frame fires the ranges of the starting health. Those records are cleared so that a
    // test sees only what its own changes fire.
    app_.RunFrame();
    fired_->clear();
    return component;
  }

  std::shared_ptr<std::vector<std::string>> fired_ = std::make_shared<std::vector<std::string>>();
};

// 20 - 25 would be -5 and is clamped to 0 before the ranges are looked up, so 0-0 and 0-5 fire
// while 1-10 and 11-20 do not.
TEST_F(PlayerHealth2Test, DamageBelowZeroStopsAtZeroFiresItsRangesAndStartsThePreGameOverSequence) {
  f_.game->SetGameState(State::PLAYING);
  PlayerHealth2* health = MakeHealth(20, {{0, 0}, {1, 10}, {0, 5}, {11, 20}});
  health->Change(-25);
  EXPECT_EQ(health->currentHealth, 0);
  EXPECT_EQ(*fired_, (std::vector<std::string>{"0-0", "0-5"}));
  EXPECT_EQ(f_.game->preGameOvers, 1);
}

TEST_F(PlayerHealth2Test, OverlappingRangesFireInListOrderAndHealthIsClampedToTheMaximum) {
  f_.game->SetGameState(State::PLAYING);
  PlayerHealth2* health = MakeHealth(20, {{5, 15}, {0, 10}, {12, 20}, {8, 8}});
  // 8 lies in three of the four ranges, and they fire in the order they were listed, not by size
  // or start. Adding 50 then gives 58, clamped to 20, which only 12-20 holds.
  health->SetHP(8);
  EXPECT_EQ(*fired_, (std::vector<std::string>{"5-15", "0-10", "8-8"}));
  fired_->clear();
  health->Change(50);
  EXPECT_EQ(health->currentHealth, 20);
  EXPECT_EQ(*fired_, std::vector<std::string>{"12-20"});
  EXPECT_EQ(f_.game->preGameOvers, 0);
}

TEST_F(PlayerHealth2Test, OutsidePlayChangesNothingButARecoveryAlwaysActs) {
  PlayerHealth2* health = MakeHealth(12, {{0, 20}});
  // Each state gets both a direct set and a relative change, and neither may move the health from
  // 12 or fire the range around it.
  for (State state : {State::PREPARING, State::PAUSE, State::PAUSE_TUTORIAL, State::PRE_GAME_OVER, State::GAME_OVER}) {
    f_.game->SetGameState(state);
    health->SetHP(0);
    health->Change(-3);
    EXPECT_EQ(health->currentHealth, 12) << GameController::GameStateName(state);
  }
  EXPECT_TRUE(fired_->empty());
  EXPECT_EQ(f_.game->preGameOvers, 0);
  // Still in GAME_OVER, the last state of the loop: a recovery works there and fires its range.
  health->RecoverFull();
  EXPECT_EQ(health->currentHealth, 20);
  EXPECT_EQ(fired_->size(), 1u);
}

// MakeHealth is not used because it clears the very records this test is about.
TEST_F(PlayerHealth2Test, TheStartingRangeFiresBeforeTheFirstFrameAndTheInstanceIsSet) {
  auto* health = engine::GameObject::New("PlayerHealth")->AddComponent<PlayerHealth2>();
  auto* trigger = health->gameObject()->AddComponent<NamedTrigger>();
  trigger->name = "full";
  trigger->fired = fired_;
  // The two ranges cover 0 to 20 without overlapping, so the starting health can match just one of
  // them and leaves a single record.
  health->listHealthChangeTrigger.push_back({20, 20, trigger});
  health->listHealthChangeTrigger.push_back({0, 19, trigger});
  app_.RunFrame();
  EXPECT_EQ(*fired_, std::vector<std::string>{"full"});
  EXPECT_EQ(PlayerHealth2::ins.get(), health);
  app_.RunFrames(3);
  EXPECT_EQ(fired_->size(), 1u) << "once, not every frame";
}

}  // namespace
