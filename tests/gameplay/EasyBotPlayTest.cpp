// Bot play of "song1" on easy through the game's own registration, as the
// headless run plays it: the stage's chart events zoom and shake the stage
// to their exact ends, the scroll-speed change keeps every note on time, the
// automatic focus follows the singing side, the lyric plays, and the game is
// won without a miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "EasyGameScene.h"
#include "app/LevelController.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/AppPaths.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "chart/BoxBaseData.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "ui/TextAnimation.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kSongFrames = 60 * 45;

class EasyBotPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = engine::Ref<GameController>(gameplay_test::LoadEasySong1(app_, true));
    ASSERT_TRUE(game_);
    ASSERT_TRUE(LevelController::ins->isBotPlay);
  }

  // One frame, giving the audio decode real time before it; the player's
  // hits are noted first, while the controller lives.
  void Frame() {
    if (game_) NoteHits();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    app_.RunFrame();
  }
  // Each player note as its box is first seen hit: its rating, and the music
  // time of the frame, less the note's time.
  void NoteHits() {
    const float musicTime = game_->musicController->GetCurrentTimePlay();
    for (const BoxBase* box : engine::FindObjectsOfType<BoxBase>())
      if (!box->isOpponent && box->isTouched && box->boxBaseData)
        hits_.emplace(box->boxBaseData.get(),
                      Hit{box->hitRating, box->boxBaseData->start_time, musicTime - box->boxBaseData->start_time});
  }
  bool FrameUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    return done();
  }
  bool FrameUntilEvent(const std::string& name) {
    return FrameUntil([&] { return app_.logs().Contains("Chart event " + name + " "); }, kSongFrames);
  }
  engine::Transform* Stage() const { return game_->background->transform(); }
  double Now() { return app_.world().time().time; }

  struct Hit {
    HitRating rating;
    float noteTime;
    float late;
  };

  engine::testing::HeadlessEngine app_{kFrame};
  engine::Ref<GameController> game_;
  std::map<const BoxBaseData*, Hit> hits_;  // by note (the key is never read)
};

TEST_F(EasyBotPlay, TheZoomAndTheShakeRunToTheirEndsWithAScreenshotDuringEach) {
  const std::filesystem::path shots = engine::AppPaths::persistentDataPath();
  ASSERT_TRUE(FrameUntilEvent("Add_Camera_Zoom"));
  // Empty data: (1 + 0.015 - 0.03 / 1.03) x the base over one beat (0.5 s).
  const float zoomed = (1 + 0.015f - 0.03f / 1.03f) * game_->baseMapScale;
  const float zoomFrom = Stage()->localScale().x;
  ASSERT_NE(zoomFrom, zoomed);
  app_.RunFor(0.25);
  ASSERT_TRUE(app_.Screenshot((shots / "zoom.png").string()));
  EXPECT_GT(std::filesystem::file_size(shots / "zoom.png"), 0u);
  const float halfway = Stage()->localScale().x;
  EXPECT_GT(std::fabs(halfway - zoomFrom), 1e-5f) << "under way";
  EXPECT_GT(std::fabs(halfway - zoomed), 1e-5f) << "not there yet";
  app_.RunFor(0.25 + kFrame);
  EXPECT_NEAR(Stage()->localScale().x, zoomed, 1e-5);

  ASSERT_TRUE(FrameUntilEvent("Screen_Shake"));
  // "0.5,0.2": nothing may stop the shake early on this stage; 0.5 s later
  // the stage is at the values it had when the shake began.
  const engine::Vec3 position = Stage()->localPosition(), rotation = Stage()->localEulerAngles(),
                     scale = Stage()->localScale();
  ASSERT_TRUE(engine::Tweens::IsTweeningId("ScreenShake0position"));
  const double shakeFrom = Now();
  bool moved = false;
  while (engine::Tweens::IsTweeningId("ScreenShake0position") && Now() - shakeFrom < 1) {
    if (Now() - shakeFrom >= 0.25 && !std::filesystem::exists(shots / "shake.png")) {
      ASSERT_TRUE(app_.Screenshot((shots / "shake.png").string()));
    }
    moved = moved || Stage()->localPosition() != position;
    Frame();
  }
  EXPECT_TRUE(moved) << "the stage shakes";
  EXPECT_NEAR(Now() - shakeFrom, 0.5, 1.5 * kFrame) << "the shake ran its full length";
  EXPECT_GT(std::filesystem::file_size(shots / "shake.png"), 0u);
  EXPECT_EQ(Stage()->localPosition(), position);
  EXPECT_EQ(Stage()->localEulerAngles(), rotation);
  EXPECT_EQ(Stage()->localScale(), scale);
}

TEST_F(EasyBotPlay, TheScrollSpeedChangeKeepsEveryNoteOnTimeAndTheGameIsWonWithoutAMiss) {
  ASSERT_TRUE(FrameUntilEvent("Change_Scroll_Speed"));
  // "1.5", "2": linear from the start speed to 1.5 x it in 2 s, the travel
  // time following the speed at every step.
  const float start = game_->GetStartSpeed();
  const double from = Now() - kFrame;
  while (Now() - from < 2.2) {
    Frame();
    const float elapsed = static_cast<float>(Now() - from);
    const float expected = start * (1 + 0.5f * std::min(1.0f, elapsed / 2));
    ASSERT_NEAR(game_->boxSpeed, expected, 0.02f * start) << "at " << elapsed << " s";
    ASSERT_NEAR(game_->timeMoving * game_->boxSpeed, game_->distanceMoving, 1e-4f) << "at " << elapsed << " s";
  }
  EXPECT_FLOAT_EQ(game_->boxSpeed, 1.5f * start);

  // Every player box that reaches the line from now on is hit PERFECT and
  // as late after its note's time as those before the change (the game's
  // fixed delays), up to the end of the song and the hand-over to the result
  // scene, which ends the controller: its counts are read while it lives.
  const size_t hitsBefore = hits_.size();
  ASSERT_GE(hitsBefore, 1u);
  const float late = hits_.begin()->second.late;  // any earlier note's
  const int perfectBefore = game_->perfectCount;
  int perfect = 0, others = 0;
  for (int i = 0; i < kSongFrames && game_; ++i) {
    perfect = game_->perfectCount - perfectBefore;
    others = game_->goodCount + game_->coolCount + game_->badCount + game_->missCount;
    Frame();
  }
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "GameResult");
  EXPECT_GE(hits_.size() - hitsBefore, 3u) << "the rest of the song has player notes";
  for (const auto& [note, hit] : hits_) {
    EXPECT_EQ(hit.rating, HitRating::PERFECT) << "note at " << hit.noteTime;
    EXPECT_NEAR(hit.late, late, 1.5 * kFrame) << "note at " << hit.noteTime;
  }
  EXPECT_EQ(perfect, static_cast<int>(hits_.size() - hitsBefore)) << "each hit seen";
  EXPECT_EQ(others, 0);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Info, "Game result: WIN"), 1);
  EXPECT_TRUE(app_.logs().Contains(" miss 0 "));
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Error), 0);
}

TEST_F(EasyBotPlay, TheFocusFollowsTheSingingSideAndTheLyricPlays) {
  ASSERT_TRUE(FrameUntil([&] { return game_->isPlaying(); }, 60 * 20));
  auto* lyric = game_->mapData->GetComponentInChildren<TextAnimation>(true);
  ASSERT_NE(lyric, nullptr);
  std::set<std::string> focused;
  std::set<int> places;  // the stage's x in tenths
  bool sang = false;
  for (int i = 0; i < 60 * 10 && game_->isPlaying(); ++i) {
    Frame();
    if (game_->focusedCharacter) focused.insert(game_->focusedCharacter->gameObject()->name());
    places.insert(static_cast<int>(std::lround(Stage()->localPosition().x * 10)));
    sang = sang || lyric->textUI->text == "<color=#FFD54F>Sing along!</color>";
  }
  EXPECT_TRUE(focused.count("Hero")) << "the player";
  EXPECT_TRUE(focused.count("Rival") || focused.count("Rival2")) << "the opponent";
  EXPECT_GE(places.size(), 3u) << "the stage moves between them";
  EXPECT_TRUE(sang) << "the lyric typed out whole";
}

}  // namespace
