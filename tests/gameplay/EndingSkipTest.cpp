// Skipping the end and the lose animations of "song1" on easy in the real
// game scene: the skip cuts a long animation short and the game goes on as
// the sequence's own end would, the won song to its result, the lost game
// to its game-over step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EasyGameScene.h"
#include "LossReplay.h"
#include "StageAnimationSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "hud/GameOverController.h"
#include "hud/GameUI.h"

namespace {

using State = GameController::GameState;
constexpr double kFrame = 1.0 / 60;
constexpr float kAnimationSeconds = 5;  // far longer than any check waits

struct EndingCase {
  const char* name;
  std::vector<engine::Ref<engine::GameObject>> MapData::*list;
  void (GameController::*end)();
  const char* result;  // the result line the sequence's end leads to
};

TEST(EndingSkip, SkippingTheEndOrTheLoseAnimationRunsWhatFollowsItAtOnce) {
  const EndingCase cases[] = {
      {"the end list leads to FinishSong", &MapData::listEndAnimation, &GameController::EndSong, "Game result: WIN"},
      {"the lose list leads to FinishLoseSequence", &MapData::listLoseAnimation, &GameController::PreGameOver,
       "Game result: LOSE"},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::HeadlessEngine app(kFrame);
    engine::Ref<GameController> game(gameplay_test::LoadEasySong1(app));
    ASSERT_TRUE(game);
    ASSERT_TRUE(app.RunUntil([&] { return game->isPlaying(); }, 60 * 20));
    engine::Ref<engine::GameObject> animation(
        gameplay_test::NewStageAnimation("Ending", kAnimationSeconds, true, game->mapData->transform()));
    ((*game->mapData).*c.list).push_back(animation);

    ((*game).*c.end)();
    // A second's wait (after the replay of a loss), then the animation
    // plays and holds the game.
    ASSERT_TRUE(app.RunUntil([&] { return animation->activeSelf(); },
                             90 + static_cast<int>(gameplay_test::kLossReplaySeconds * 60)));
    app.RunFor(0.5);
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->isStartAllowed);
    EXPECT_TRUE(game->gameUI->gButtonSkip->activeSelf()) << "the skip button stays while the animation plays";
    EXPECT_FALSE(app.logs().Contains("Game result:")) << "not before the skip";

    game->SkipAnimation();
    EXPECT_FALSE(animation->activeSelf()) << "hidden by the skip";
    EXPECT_TRUE(game->isStartAllowed) << "the sequence's end ran";
    EXPECT_FALSE(game->gameUI->gButtonSkip->activeSelf());
    if (c.end == &GameController::PreGameOver) {
      // The lost game's game-over screen comes first; its Next button opens
      // the revive offer, and declining it ends the game.
      engine::GameObject* panel = game->gameUI->gGameOver.get();
      ASSERT_TRUE(app.RunUntil([&] { return panel->activeSelf(); }, 600)) << "the game-over screen";
      panel->GetComponent<GameOverController>()->OnClickNextBtn();
      engine::GameObject* offer = game->gameUI->gReplayScreen.get();
      ASSERT_TRUE(offer && offer->activeSelf()) << "the revive offer";
      offer->transform()->Find("Skip")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    }
    EXPECT_TRUE(app.RunUntil([] { return engine::SceneManager::activeSceneName() == "GameResult"; }, 120));
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, c.result), 1);
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, "Game result:"), 1);
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 0);
  }
}

}  // namespace
