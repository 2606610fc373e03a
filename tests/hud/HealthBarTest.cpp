// The health bar's arithmetic: floored decreases, increases by the ratio,
// the death event and the maximum's sources.
#include <gtest/gtest.h>

#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/MapData.h"
#include "hud/HealthBar.h"

namespace {

class HealthBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bar_ = engine::GameObject::New("Bar")->AddComponent<HealthBar>();
    bar_->onDie.Add([this] { ++deaths_; });
    app_.RunFrame();  // the ratio is taken before the first frame
  }
  engine::testing::HeadlessEngine app_;
  HealthBar* bar_ = nullptr;
  int deaths_ = 0;
};

TEST_F(HealthBarTest, FlooredDecreaseNeverPushesBelowTheFloorNorLowersWhatIsAlreadyBelow) {
  struct Case {
    float health, amount;
    int floor;
    float expected;
    int deaths;
  };
  const Case cases[] = {
      {20, 5, 0, 15, 0},     // the ordinary decrease
      {20, 25, 0, 0, 1},     // to 0: death, once per such decrease
      {12, 10, 5, 5, 0},     // the opponent's floor
      {3.5f, 2, 5, 3, 0},    // below the floor: only its fraction goes
      {2, 5, -1, -1, 1},     // a stage action can reach -1
      {28, -5, 0, 30, 0},    // a negative amount raises, capped
  };
  for (const Case& c : cases) {
    bar_->MAX_HEALTH = 30;
    bar_->currentHealth = c.health;
    deaths_ = 0;
    bar_->Decrease(c.amount, c.floor);
    EXPECT_FLOAT_EQ(bar_->currentHealth, c.expected) << c.health << " - " << c.amount << " floor " << c.floor;
    EXPECT_EQ(deaths_, c.deaths) << c.health << " - " << c.amount << " floor " << c.floor;
  }
}

TEST_F(HealthBarTest, IncreaseAddsTheRatioPerCountAndNeverDies) {
  bar_->MAX_HEALTH = 30;
  bar_->currentHealth = 10;
  EXPECT_FLOAT_EQ(bar_->healthIncreaseRatio, static_cast<float>(GameConstants::HINSAM));
  bar_->ChangeHealthIncreaseRatio(2.5f);
  bar_->Increase(2);
  EXPECT_FLOAT_EQ(bar_->currentHealth, 15);
  bar_->ChangeHealthIncreaseRatio(-100);
  bar_->Increase(1);
  EXPECT_FLOAT_EQ(bar_->currentHealth, 0);
  EXPECT_EQ(deaths_, 0);
  bar_->Increase(-1);
  bar_->ResetHealthIncreaseRatio();
  bar_->Increase(100);
  EXPECT_FLOAT_EQ(bar_->currentHealth, 30);
}

TEST_F(HealthBarTest, ResetTakesTheStageMaximumFromOneElseTheTunable) {
  auto* stage = engine::GameObject::New("Stage")->AddComponent<MapData>();
  struct Case {
    int stageMax;
    float expected;
  };
  for (const Case& c : {Case{40, 40}, Case{1, 1}, Case{0, static_cast<float>(GameConstants::MAXHEL)}}) {
    stage->maxHealth = c.stageMax;
    bar_->Reset(stage);
    EXPECT_FLOAT_EQ(bar_->MAX_HEALTH, c.expected) << "stage maximum " << c.stageMax;
    EXPECT_FLOAT_EQ(bar_->currentHealth, c.expected / 2);
  }
}

TEST_F(HealthBarTest, SetPlayerHealthAndCopyClampWithoutDying) {
  bar_->MAX_HEALTH = 30;
  bar_->SetPlayerHealth(-4);
  EXPECT_FLOAT_EQ(bar_->currentHealth, 0);
  bar_->SetPlayerHealth(99);
  EXPECT_FLOAT_EQ(bar_->currentHealth, 30);
  auto* other = engine::GameObject::New("Other")->AddComponent<HealthBar>();
  other->Copy(*bar_);
  EXPECT_FLOAT_EQ(other->currentHealth, 30);
  EXPECT_FLOAT_EQ(other->MAX_HEALTH, 30);
  EXPECT_EQ(deaths_, 0);
}

}  // namespace
