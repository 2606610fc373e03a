#pragma once
// The real "Game" scene playing a test stage of single taps (through
// TestMap, over a silent instrumental as long as the song) at a given frame
// step and song speed multiple, with touches or the mouse. A scripted finger
// (or the left button) presses a lane at world y -2.9, the hit line's
// height; every judged box is recorded as the controller's onTouchBox
// reports it, with its distance to the line and the music time of the
// frame that judged it.
#include <string>
#include <vector>

#include "GameplayTestSupport.h"
#include "MusicFixture.h"
#include "app/GameConstants.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "engine/core/Subscription.h"
#include "main/GameScenes.h"
#include "catalogue/Song.h"
#include "devtools/TestMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/StageContent.h"
#include "hud/HealthBar.h"

namespace gameplay_test {

// Music time after a note's start at which its box lies on the hit line.
inline float HitLineDelay() { return GameConstants::DTPMUSIC + GameConstants::DTCDEF; }

// Single taps in `lane` every `every` seconds from `first` until `last`.
inline std::vector<N> Taps(float first, float every, float last, int lane) {
  std::vector<N> notes;
  for (float t = first; t <= last + 1e-4f; t += every) notes.emplace_back(t, 0, lane);
  return notes;
}

struct TapStageGame {
  struct Judged {
    float start;
    float pastLine;   // world units past the line (positive: late)
    float musicTime;  // in the frame that judged it
    float boxSpeed;
    HitRating rating;
    std::string offsetText;
  };

  TapStageGame(double frame, float speedMultiple, bool mobile, const std::vector<N>& notes, float seconds)
      : app(frame), dt(static_cast<float>(frame)), mobile_(mobile) {
    engine::Platform::Get().isMobile = mobile;
    RegisterGameScenes();
    GameProcessObject::Create(true);
    level = LevelController::ins.get();
    level->GetSong("song1")->speedMultiple = speedMultiple;
    level->gameDifficultMode = Difficulty::normal;
    level->StartGame(GameMode::FreePlay, "song1", false);

    MapData* stage = TestMap::HoldNewStage("TapStage");
    stage->noteDatas = {Text("taps", Chart(120, notes))};
    stage->musicInst = SilentClip(seconds);
  }

  // Loads the scene and runs until the game plays (false when it never does).
  bool Start() {
    if (!app.LoadScene("Game")) return false;
    app.RunFrame();
    game = engine::FindObjectOfType<GameController>();
    if (!game) return false;
    listening.push_back(game->onTouchBox.Add([this](BoxBase* box) {
      if (box->isOpponent) return;
      const float lineY = game->GetPerfectArea(box->isNoteDownToUp)->position().y;
      judged.push_back({box->noteStartTime, lineY - box->transform()->position().y, MusicTime(), game->boxSpeed,
                        box->hitRating, game->ratingOffsetText});
    }));
    return app.RunUntil([&] { return game->isPlaying(); }, 600);
  }

  float MusicTime() const { return game->musicController->GetCurrentTimePlay(); }
  float Health() const { return game->healthBar->currentHealth; }

  // Runs whole frames while the frame after them stays short of `time`, so
  // the next frame is the first whose music time reaches it. The music moves
  // by one frame step, and the song's times fall on frame boundaries: a
  // sum that misses `time` by a rounding of the single-precision clock
  // counts as reaching it.
  bool RunToFrameBefore(float time) {
    constexpr float kRounding = 1e-5f;
    return app.RunUntil([&] { return game->isPlaying() && MusicTime() + dt >= time - kRounding; }, 60 * 240);
  }

  // Runs until the music plays again after a pause, a revival or a skip.
  bool RunUntilMusicMoves() {
    float last = MusicTime();
    return app.RunUntil(
        [&] {
          const float now = MusicTime();
          const bool moving = game->isPlaying() && now > last;
          last = now;
          return moving;
        },
        60 * 240);
  }

  engine::Vec2 LaneScreenPoint(int lane) const {
    const engine::Vec3 at = game->defaulBoxPos[lane]->position();
    const engine::Vec3 screen = game->mainCamera->WorldToScreenPoint({at.x, -2.9f, 0});
    return {screen.x, screen.y};
  }

  // A finger (or the left button) goes down on `lane` for the next frame.
  void Down(int lane) { Push(lane, true); }
  void Up(int lane) { Push(lane, false); }

  // Down in the next frame, up in the one after.
  void Press(int lane) {
    Down(lane);
    app.RunFrame();
    Up(lane);
    app.RunFrame();
  }

  const Judged* JudgedAt(float start) const {
    for (const Judged& j : judged)
      if (j.start > start - 1e-3f && j.start < start + 1e-3f) return &j;
    return nullptr;
  }

  engine::testing::HeadlessEngine app;
  float dt;
  LevelController* level = nullptr;
  GameController* game = nullptr;
  std::vector<engine::Subscription> listening;
  std::vector<Judged> judged;

 private:
  void Push(int lane, bool down) {
    auto& input = app.world().Service<engine::InputSystem>();
    const double now = app.world().time().unscaledTime;
    if (mobile_) {
      input.PushTouch(0, down ? engine::TouchPhase::Began : engine::TouchPhase::Ended, LaneScreenPoint(lane), now);
    } else {
      input.PushMouseButton(0, down, LaneScreenPoint(lane), now);
    }
  }

  bool mobile_;
};

}  // namespace gameplay_test
