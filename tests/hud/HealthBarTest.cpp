// The health bar: where its maximum comes from, its decreases, increases
// and death event, its redraw (fill, slider, faces, number), the preview,
// and the skin animation that follows the slider.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HudParts.h"
#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/MapData.h"
#include "hud/HealthBar.h"
#include "hud/HealthBarAnimation.h"

namespace {

// Blank texture of the given size. The tests need only a sprite's identity and its aspect ratio,
// so no pixels are drawn.
std::shared_ptr<engine::Sprite> Face(int width, int height) {
  return engine::Sprite::Create(std::make_shared<engine::Texture2D>(width, height));
}

// The members are built anew for each Faces, so hero_ and rival_ hold different sprites of equal
// sizes and a test can tell whose face an icon shows. The three sizes differ in aspect, which lets
// a test see the icon being fitted: die is twice as high as wide, full twice as wide as high.
struct Faces {
  std::shared_ptr<engine::Sprite> normal = Face(4, 4), die = Face(4, 8), full = Face(8, 4);
};

// A running game (a bare controller with a stage of two characters, each
// with its three faces) and its bar, with every part the redraw touches.
class HealthBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = hud_test::BareGame();
    stage_ = game_->mapData.get();
    stage_->myPlayer = engine::Ref<Character>(WithFaces("Hero", hero_));
    stage_->opPlayer = engine::Ref<Character>(WithFaces("Rival", rival_));

    bar_ = hud_test::BuildHealthBar();
    // Every raise of the event adds one, so repeated deaths are counted. The subscription is kept
    // in listening_, which is declared after app_ and is therefore destroyed before the engine.
    listening_.push_back(bar_->onDie.Add([this] { ++deaths_; }));
    game_->healthBar = engine::Ref<HealthBar>(bar_);
    app_.RunFrame();  // the ratio is taken before the first frame
  }

  Character* WithFaces(const char* name, const Faces& faces) {
    return hud_test::CharacterWithFaces(name, stage_->transform(), faces.normal, faces.die, faces.full);
  }
  // Writes both fields directly, past the clamping of Decrease and Increase. A test that wants the
  // parts to follow calls UpdateBar itself.
  void Set(float health, float maximum) {
    bar_->MAX_HEALTH = maximum;
    bar_->currentHealth = health;
  }
  const std::string& Text() const { return bar_->txtHealth->text; }

  engine::testing::HeadlessEngine app_;
  GameController* game_ = nullptr;
  MapData* stage_ = nullptr;
  HealthBar* bar_ = nullptr;
  Faces hero_, rival_;
  int deaths_ = 0;
  std::vector<engine::Subscription> listening_;
};

// Each row leaves some sources unset: -1 for the controller, 0 for the stage. A controller value
// of 50 beats the stage's 40, and a stage value of 1 is already enough to beat the tunable. The
// tunable counts only when it is above 0; 0 and -5 fall back to 30. The boost turns the tunable's
// 30 into 60. In each row health starts at half of the maximum.
TEST_F(HealthBarTest, ResetTakesTheControllersMaximumThenTheStagesThenTheTunable) {
  struct Case {
    bool healthBoost;
    float controllerMax;
    int stageMax;
    int tunedMax;
    float expectedMax;
    bool warned;
  };
  const Case cases[] = {
      {false, -1, 0, 30, 30, false}, {true, -1, 0, 30, 60, false},  {false, 50, 40, 30, 50, false},
      {false, -1, 40, 30, 40, false}, {false, -1, 1, 30, 1, false},  {false, -1, 0, 0, 30, true},
      {false, -1, 0, -5, 30, true},  {false, -1, 0, 45, 45, false},
  };
  for (const Case& c : cases) {
    GameplayModifiers::isHealthBoost = c.healthBoost;
    game_->maxHealth = c.controllerMax;
    stage_->maxHealth = c.stageMax;
    GameConstants::MAXHEL = c.tunedMax;
    // Emptied per row, so a warning from an earlier row can't be counted again.
    app_.logs().Clear();
    bar_->Reset(stage_);
    const std::string at = std::to_string(c.controllerMax) + " / " + std::to_string(c.stageMax) + " / " +
                           std::to_string(c.tunedMax) + (c.healthBoost ? " boosted" : "");
    EXPECT_FLOAT_EQ(bar_->MAX_HEALTH, c.expectedMax) << at;
    EXPECT_FLOAT_EQ(bar_->currentHealth, c.expectedMax / 2) << at;
    // The text names the rejected value, so the rows with 0 and -5 look for different lines.
    const std::string warning = "MAXHEL " + std::to_string(c.tunedMax) + " ignored, using 30";
    EXPECT_EQ(app_.logs().Count(engine::LogLevel::Warning, warning), c.warned ? 1 : 0) << at;
  }
}

// The result is the health less the amount, held between a lower limit and the maximum. The lower
// limit is the smaller of the floor and the truncated health: 12.5 - 10 = 2.5 with floor 20 stops
// at 12, and 3.5 - 2 = 1.5 with floor 5 stops at 3. A result of 0 or less raises the death event.
TEST_F(HealthBarTest, DecreasesClampToTheFloorAndRaiseTheDeathEventWithoutARedraw) {
  struct Case {
    float health, amount;
    int floor;
    float expected;
    int deaths;
  };
  const Case cases[] = {
      {20, 5, 0, 15, 0},     // the ordinary decrease
      {20, 25, 0, 0, 1},     // to 0: death, once per such decrease
      {0, 1, 0, 0, 1},       // again at 0: death again
      {12.5f, 10, 20, 12, 0},  // the floor is the truncated health
      {30, 10, 20, 20, 0},   // the opponent's floor
      {12, 10, 5, 5, 0},
      {3.5f, 2, 5, 3, 0},    // below the floor: only its fraction goes
      {10, 50, -1, -1, 1},   // a stage action can reach -1
      {28, -5, 0, 30, 0},    // a negative amount raises, capped
  };
  for (const Case& c : cases) {
    // The maximum is 30 in every row, which is what caps 28 + 5 = 33 at 30 in the last one.
    Set(c.health, 30);
    deaths_ = 0;
    // A marker that a redraw would overwrite with the health, so finding it intact proves that the
    // decrease left the text alone.
    bar_->txtHealth->text = "unchanged";
    bar_->Decrease(c.amount, c.floor);
    const std::string at = std::to_string(c.health) + " - " + std::to_string(c.amount) + " floor " +
                           std::to_string(c.floor);
    EXPECT_FLOAT_EQ(bar_->currentHealth, c.expected) << at;
    EXPECT_EQ(deaths_, c.deaths) << at;
    EXPECT_EQ(Text() == "unchanged", c.deaths > 0) << at << ": a death is not redrawn";
  }
  Set(5, 30);
  deaths_ = 0;
  // The form without a floor: 5 - 5 gives 0, and the second call starts at 0 and stays there
  // instead of going to -5.
  bar_->Decrease(5);
  bar_->Decrease(5);
  EXPECT_EQ(deaths_, 2) << "the plain decrease ends at exactly 0 twice";
  EXPECT_FLOAT_EQ(bar_->currentHealth, 0);
}

TEST_F(HealthBarTest, IncreaseAddsTheRatioPerCountAndNeverDies) {
  Set(30, 30);
  // Emptied so that the "30" expected below must come from this increase, even though the health
  // doesn't change.
  bar_->txtHealth->text = "";
  bar_->Increase(1);
  EXPECT_FLOAT_EQ(bar_->currentHealth, 30);
  EXPECT_EQ(Text(), "30") << "a full bar still redraws";

  Set(10, 30);
  EXPECT_FLOAT_EQ(bar_->healthIncreaseRatio, static_cast<float>(GameConstants::HINSAM));
  // One count now adds 1.5, taking 10 to 11.5.
  bar_->ChangeHealthIncreaseRatio(1.5f);
  bar_->Increase(1);
  EXPECT_FLOAT_EQ(bar_->currentHealth, 11.5f);
  // A negative ratio makes an increase lower the health. It stops at 0 without raising the death
  // event, unlike a decrease that ends there.
  bar_->ChangeHealthIncreaseRatio(-100);
  bar_->Increase(1);
  EXPECT_FLOAT_EQ(bar_->currentHealth, 0);
  EXPECT_EQ(deaths_, 0);
  // With the default ratio back, a hundred counts run past the maximum and are cut to 30.
  bar_->ResetHealthIncreaseRatio();
  bar_->Increase(100);
  EXPECT_FLOAT_EQ(bar_->currentHealth, 30);
}

// Both limits are inclusive: with a maximum of 100, exactly 25 already shows the die face and
// exactly 75 the full one. The opponent's icon mirrors the player's, since one side's loss is the
// other's gain. The number drops its fraction, so 0.4 reads "0" while the character is still
// alive.
TEST_F(HealthBarTest, TheRedrawSwapsFacesAtAQuarterAndThreeQuartersAndWritesTheTruncatedHealth) {
  struct Case {
    float health;
    // Pointers to members, so one row can pick a face by kind and apply it to hero_ and rival_
    // alike.
    std::shared_ptr<engine::Sprite> Faces::*mine;
    std::shared_ptr<engine::Sprite> Faces::*theirs;
    const char* text;
  };
  const Case cases[] = {
      {25, &Faces::die, &Faces::full, "25"},
      {75, &Faces::full, &Faces::die, "75"},
      {50, &Faces::normal, &Faces::normal, "50"},
      {12.9f, &Faces::die, &Faces::full, "12"},
      {0.4f, &Faces::die, &Faces::full, "0"},
  };
  for (const Case& c : cases) {
    Set(c.health, 100);
    bar_->UpdateBar();
    EXPECT_EQ(bar_->myIcon->sprite, hero_.*c.mine) << c.health;
    EXPECT_EQ(bar_->opIcon->sprite, rival_.*c.theirs) << c.health;
    EXPECT_EQ(Text(), c.text);
  }
  // Fitted to the face: the die face is twice as high as wide.
  Set(10, 100);
  // The icon is 40 wide and the die face 4 x 8, so the fitted height is 40 * 8 / 4 = 80.
  bar_->UpdateBar();
  EXPECT_FLOAT_EQ(bar_->myIcon->rectTransform()->sizeDelta().y, 80);
  // A face the character lacks leaves the icon as it is.
  stage_->myPlayer->iconFull = nullptr;
  // At 90 of 100 the hero would switch to the full face. With that gone, the icon keeps the die
  // face from the redraw at 10, while the rival's icon changes as usual.
  Set(90, 100);
  bar_->UpdateBar();
  EXPECT_EQ(bar_->myIcon->sprite, hero_.die);
  EXPECT_EQ(bar_->opIcon->sprite, rival_.die);
}

// The slider goes to health / maximum and the fill to the rest. At 15 of 30 both are 0.5; at 6 of
// 30 the slider ends at 0.2 and the fill at 0.8, which tells the two apart.
TEST_F(HealthBarTest, FillAndSliderReachTheSharesInHalfASecond) {
  Set(15, 30);
  bar_->UpdateBar();
  app_.RunFor(0.5);
  EXPECT_FLOAT_EQ(bar_->fillImage->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(bar_->iconSlider->value(), 0.5f);
  Set(6, 30);
  bar_->UpdateBar();
  // Half of the move's time: the slider must lie strictly between its old and new share, so a jump
  // straight to the target fails here.
  app_.RunFor(0.25);
  EXPECT_GT(bar_->iconSlider->value(), 0.2f) << "still moving";
  EXPECT_LT(bar_->iconSlider->value(), 0.5f);
  app_.RunFor(0.25);
  EXPECT_FLOAT_EQ(bar_->fillImage->fillAmount(), 0.8f);
  EXPECT_FLOAT_EQ(bar_->iconSlider->value(), 0.2f);
}

TEST_F(HealthBarTest, CopyTakesHealthAndMaximumButNotTheRatio) {
  Set(12, 40);
  bar_->ChangeHealthIncreaseRatio(3);
  // A bar with none of its parts assigned, so copying and setting health must work without an
  // image, slider or text. The frame lets it take its own ratio before the copy, which must then
  // leave that ratio alone although the source has 3.
  auto* other = engine::GameObject::New("StageBar")->AddComponent<HealthBar>();
  app_.RunFrame();
  other->Copy(*bar_);
  EXPECT_FLOAT_EQ(other->currentHealth, 12);
  EXPECT_FLOAT_EQ(other->MAX_HEALTH, 40);
  EXPECT_FLOAT_EQ(other->healthIncreaseRatio, static_cast<float>(GameConstants::HINSAM));
  other->SetPlayerHealth(-4);
  EXPECT_FLOAT_EQ(other->currentHealth, 0);
  other->SetPlayerHealth(99);
  EXPECT_FLOAT_EQ(other->currentHealth, 40);
  EXPECT_EQ(deaths_, 0);
}

// Without a stage there is neither a maximum to read nor a character to take faces from. Init
// falls back to 30, starts at 15 and still moves the fill, slider and number, but leaves the
// icons' sprites alone.
TEST_F(HealthBarTest, ThePreviewShowsHalfOfTheBuiltInMaximumWithoutFaces) {
  game_->mapData = {};
  const auto before = bar_->myIcon->sprite;
  bar_->Init();
  app_.RunFor(0.5);
  EXPECT_FLOAT_EQ(bar_->MAX_HEALTH, 30);
  EXPECT_FLOAT_EQ(bar_->currentHealth, 15);
  EXPECT_FLOAT_EQ(bar_->fillImage->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(bar_->iconSlider->value(), 0.5f);
  EXPECT_EQ(Text(), "15");
  EXPECT_EQ(bar_->myIcon->sprite, before);
}

// The skin animation poses a one-second state at the slider's share.
class HealthBarAnimationTest : public HealthBarTest {
 protected:
  void SetUp() override {
    // Has to run first: it creates the game and the bar whose slider the animation reads.
    HealthBarTest::SetUp();
    engine::GameObject* skin = engine::GameObject::New("Skin");
    animator_ = skin->AddComponent<engine::Animator>(engine::AnimatorController::FromString(
        R"({"name": "Skin", "clips": [{"name": "share", "length": 1}], "states": [{"name": "share"}]})"));
    animation_ = skin->AddComponent<HealthBarAnimation>();
    animation_->animator = engine::Ref<engine::Animator>(animator_);
    animation_->animationName = "share";
    // The pose is updated only in play, so without this state Show would have no effect.
    game_->SetGameState(GameController::GameState::PLAYING);
  }
  float Pose() const { return animator_->GetCurrentAnimatorStateInfo(0).normalizedTime; }
  // Sets the slider directly, without the half-second move, then runs one frame for the animation
  // to pick the share up.
  void Show(float share) {
    bar_->iconSlider->set_value(share);
    app_.RunFrame();
  }

  engine::Animator* animator_ = nullptr;
  HealthBarAnimation* animation_ = nullptr;
};

// The clip lasts one second, so the normalized time equals the share that was posed. By default
// the pose follows the slider both up and down.
TEST_F(HealthBarAnimationTest, ThePoseFollowsTheShareAsItsSwitchesAllow) {
  Show(0.4f);
  EXPECT_NEAR(Pose(), 0.4f, 1e-4f);
  EXPECT_EQ(animator_->speed(), 0) << "its own playback stopped";
  Show(0.3f);
  EXPECT_NEAR(Pose(), 0.3f, 1e-4f);
  // From here a lower share is ignored: 0.7 is posed and remembered in lastValue, and the
  // following 0.2 changes neither.
  animation_->runWhenDescrease = false;
  Show(0.7f);
  Show(0.2f);
  EXPECT_NEAR(Pose(), 0.7f, 1e-4f) << "the highest share stays";
  EXPECT_FLOAT_EQ(animation_->lastValue, 0.7f);

  // Reversed, the pose is one minus the share, so 1 gives 0. The share still has to rise above the
  // remembered 0.7 to be taken.
  animation_->isReverse = true;
  Show(1);
  EXPECT_NEAR(Pose(), 0, 1e-4f) << "a full bar poses at 0";

  game_->SetGameState(GameController::GameState::PAUSE);
  animation_->isReverse = false;
  Show(0.5f);
  EXPECT_NEAR(Pose(), 0, 1e-4f) << "frozen outside play";
}

}  // namespace
