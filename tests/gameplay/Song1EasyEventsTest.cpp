// "song1" on easy in the real game scene: its stage's chart events zoom and
// shake the stage, change the scroll speed smoothly and play a lyric, the
// automatic focus follows the singing side, and the skip button cuts the
// start animation short.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "engine/core/Objects.h"
#include "engine/store/AppPaths.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "hud/GameUI.h"
#include "ui/TextAnimation.h"

namespace {

using State = GameController::GameState;
// The engine's fixed step: 0.25 s of game time is 15 frames, however long they take in real time.
// It also serves as the slack in the time checks.
constexpr double kFrame = 1.0 / 60;

// Starts each test from a freshly loaded game scene and steps it by hand, with no key pressed.
class Song1Easy : public ::testing::Test {
 protected:
  // The order matters: the scenes are registered before one is loaded by name, and the level
  // controller has its difficulty and song before the game scene starts up and reads them.
  void SetUp() override {
    RegisterGameScenes();
    GameProcessObject::Create(true);
    LevelController::ins->gameDifficultMode = Difficulty::easy;
    LevelController::ins->StartGame(GameMode::FreePlay, "song1", false);
    ASSERT_TRUE(app_.LoadScene("Game"));
    app_.RunFrame();
    game_ = engine::FindObjectOfType<GameController>();
    ASSERT_NE(game_, nullptr);
  }

  // One frame, giving the audio decode real time before it.
  void Frame() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    app_.RunFrame();
  }
  // The condition is tested before each frame, so one that already holds costs none, and once more
  // at the end, so one met in the last frame still counts. The limit is in frames: 60 * 20 is 20 s
  // of game time.
  bool FrameUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    return done();
  }
  engine::Transform* Stage() const { return game_->background->transform(); }

  engine::testing::HeadlessEngine app_{kFrame};
  engine::testing::LogCapture log_;
  GameController* game_ = nullptr;
};

TEST_F(Song1Easy, TheStagesChartEventsZoomShakeChangeTheSpeedAndSingALyric) {
  const std::filesystem::path shots = engine::AppPaths::persistentDataPath();
  ASSERT_TRUE(FrameUntil([&] { return log_.Contains("Chart event Add_Camera_Zoom"); }, 60 * 20));
  // The zoom: (1 + 0.015 - 0.03 / 1.03) x the base over one beat.
  const float zoomed = (1 + 0.015f - 0.03f / 1.03f) * game_->baseMapScale;
  // The target factor is about 0.98587, slightly below the base scale. The start is read from the
  // stage because it need not be the base itself.
  const float zoomFrom = Stage()->localScale().x;
  // Half of the 0.5 s beat, so the scale is caught while it is still moving.
  app_.RunFor(0.25);
  EXPECT_TRUE(app_.Screenshot((shots / "zoom.png").string()));
  const float halfway = Stage()->localScale().x;
  EXPECT_NE(halfway, zoomed);
  // Taking the smaller and the larger of the two ends lets the check hold whichever way the zoom
  // runs.
  EXPECT_LE(std::min(zoomFrom, zoomed) - 1e-5f, halfway);
  EXPECT_LE(halfway, std::max(zoomFrom, zoomed) + 1e-5f);
  // The other half of the beat and one frame more, so that the zoom has surely ended.
  app_.RunFor(0.25 + kFrame);
  EXPECT_NEAR(Stage()->localScale().x, zoomed, 1e-5);

  ASSERT_TRUE(FrameUntil([&] { return log_.Contains("Chart event Screen_Shake"); }, 60 * 5));
  // The shake recorded the stage as it found it in this frame. No focus move
  // or zoom stops it on this stage: it runs its 0.5 s, and in the frame it
  // ends the stage is back at the recorded values.
  const engine::Vec3 position = Stage()->localPosition(), rotation = Stage()->localEulerAngles(),
                     scale = Stage()->localScale();
  const double shakeFrom = app_.world().time().time;
  bool moved = false;
  // Ends with the shake itself; the 60 frames, or 1 s, only keep a shake that never ends from
  // hanging the test.
  for (int i = 0; i < 60 && engine::Tweens::IsTweeningId("ScreenShake0position"); ++i) {
    if (i == 15) {
      EXPECT_TRUE(app_.Screenshot((shots / "shake.png").string()));
    }
    Frame();
    // A move counts only if the shake is still running after the frame, which leaves out the frame
    // that puts the stage back.
    moved = moved || (engine::Tweens::IsTweeningId("ScreenShake0position") && Stage()->localPosition() != position);
  }
  EXPECT_TRUE(moved) << "the stage shakes";
  EXPECT_NEAR(app_.world().time().time - shakeFrom, 0.5, 1.5 * kFrame) << "the shake ran its full length";
  EXPECT_EQ(Stage()->localPosition(), position);
  EXPECT_EQ(Stage()->localEulerAngles(), rotation);
  EXPECT_EQ(Stage()->localScale(), scale);

  ASSERT_TRUE(FrameUntil([&] { return log_.Contains("Chart event Change_Scroll_Speed"); }, 60 * 5));
  const float start = game_->GetStartSpeed();
  // The event was handled in the frame just run, so the change began at that frame's start, one
  // step before the present time.
  const double from = app_.world().time().time - kFrame;
  // 130 frames are about 2.17 s, which covers the 2 s change and a little of the steady speed
  // after it.
  for (int i = 0; i < 130; ++i) {
    Frame();
    const float elapsed = static_cast<float>(app_.world().time().time - from);
    // Rises evenly to one and a half times the start: after 1 s the factor is 1.25, and from 2 s
    // on it is held at 1.5.
    const float expected = start * (1 + 0.5f * std::min(1.0f, elapsed / 2));
    ASSERT_NEAR(game_->boxSpeed, expected, 0.05f) << "at " << elapsed << " s";
    // Travel time, speed and distance must agree in every frame of the change, not only at its
    // end.
    ASSERT_NEAR(game_->timeMoving * game_->boxSpeed, game_->distanceMoving, 1e-4) << "at " << elapsed << " s";
  }
  EXPECT_FLOAT_EQ(game_->boxSpeed, 1.5f * start);

  auto* lyric = game_->mapData->GetComponentInChildren<TextAnimation>(true);
  ASSERT_NE(lyric, nullptr);
  // Searches within the text, since the lyric carries colour markup besides its words.
  ASSERT_TRUE(FrameUntil([&] { return lyric->textUI->text.find("Sing along!") != std::string::npos; }, 60 * 4));
  EXPECT_NE(lyric->textUI->text.find("<color=#FFD54F>"), std::string::npos);

  ASSERT_TRUE(FrameUntil([&] { return log_.Contains("Chart event Change_Character"); }, 60 * 4));
  EXPECT_EQ(game_->mapData->opPlayer->gameObject()->name(), "Rival2");
  EXPECT_TRUE(log_.Contains("Chart event Play_Animation"));
  // No chart event may have failed to find what it names.
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "Can not find"), 0);
}

TEST_F(Song1Easy, TheAutomaticFocusMovesTheStageBetweenTheTwoSides) {
  std::set<std::string> focused;
  std::set<int> places;
  ASSERT_TRUE(FrameUntil([&] { return game_->isPlaying(); }, 60 * 20));
  for (int i = 0; i < 60 * 8 && game_->isPlaying(); ++i) {
    Frame();
    if (game_->focusedCharacter) focused.insert(game_->focusedCharacter->gameObject()->name());
    // Rounds to tenths of a unit, so 1.23 and 1.18 count as the same place and tiny shifts do not
    // add new ones.
    places.insert(static_cast<int>(std::lround(Stage()->localPosition().x * 10)));
  }
  EXPECT_TRUE(focused.count("Hero")) << "the player";
  // Either name will do, because a chart event replaces the first opponent during the song.
  EXPECT_TRUE(focused.count("Rival") || focused.count("Rival2")) << "the opponent";
  // Two resting places alone would give two entries; a third shows the stage on its way or at
  // another stop.
  EXPECT_GE(places.size(), 3u) << "the stage moves between them";
}

TEST_F(Song1Easy, SkippingTheStartAnimationStartsTheCountdownAtOnce) {
  // Waits for the animation's coroutine as well as its object, so that the skip has something
  // running to cut short.
  ASSERT_TRUE(FrameUntil(
      [&] { return !game_->currentAnimations.empty() && game_->IsCoroutineRunning(game_->animationRoutine); }, 60 * 5));
  Frame();
  ASSERT_FALSE(game_->isStartAllowed) << "the 1 s start animation still plays";
  game_->SkipAnimation();
  // The skip takes effect through the next frame, so the flag is read only after it.
  Frame();
  EXPECT_TRUE(game_->isStartAllowed) << "play is allowed in the frame after the skip";
  EXPECT_FALSE(game_->currentAnimations.front()->activeSelf());
  EXPECT_FALSE(game_->gameUI->gButtonSkip->activeSelf()) << "the skip button goes with the animation";
  // Play being allowed is not yet the start: the song must also load and the countdown run, hence
  // the long limit.
  ASSERT_TRUE(FrameUntil([&] { return game_->isStarted; }, 60 * 20)) << "the countdown runs once the song is loaded";
}

}  // namespace
