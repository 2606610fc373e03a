// "song1" on easy in the real game scene, unplayed: the stage's own note
// events veto its tagged note, forgive the misses of its id-0 notes and fire
// its timed events at their moments, also all at once when the song starts
// part-way.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "EasyGameScene.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/LogCapture.h"
#include "chart/BoxBaseData.h"
#include "gameplay/BoxBase.h"
#include "gameplay/DataEventHandler.h"
#include "engine/render/Camera.h"
#include "gameplay/GameController.h"
#include "hud/HealthBar.h"
#include "gameplay/MusicController.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kSongFrames = 60 * 45;

class Song1EasyScript : public ::testing::Test {
 protected:
  // Loads the game scene; `startTime` above 0 starts the song part-way.
  void Load(float startTime = 0) {
    gameplay_test::StartEasySong1();
    if (startTime > 0) LevelController::ins->GetCurrentSong()->startTime = startTime;
    game_ = engine::Ref<GameController>(gameplay_test::LoadGameScene(app_));
    ASSERT_TRUE(game_);
    ASSERT_TRUE(DataEventHandler::ins) << "the stage's runner is registered";
    for (const auto& event : DataEventHandler::ins->listNoteEvents) {
      const std::string tag = event->noteTag;
      if (tag.rfind("stage-", 0) != 0) continue;
      event->onTrigger.AddListener([this, tag] {
        fired_.push_back(tag);
        firedAt_.push_back(game_ ? game_->musicController->GetCurrentTimePlay() : -1);
        firedFrame_.push_back(samples_.size());
      });
    }
  }
  // One frame, giving the audio decode real time before it.
  void Frame() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    app_.RunFrame();
  }
  // The camera and the health at the end of a frame.
  struct Sample {
    float cameraSize;
    engine::Vec3 cameraPlace;
    float health;
  };
  void TakeSample() {
    const engine::Camera* camera = game_->mainCamera.get();
    samples_.push_back({camera ? camera->orthographicSize : 0, camera ? camera->transform()->localPosition() : engine::Vec3{},
                        game_->healthBar ? game_->healthBar->currentHealth : 0});
  }

  engine::testing::HeadlessEngine app_{kFrame};
  engine::testing::LogCapture log_;
  engine::Ref<GameController> game_;
  std::vector<std::string> fired_;  // the tags of the stage's timed events, as they fire
  std::vector<float> firedAt_;      // the music time of each
  std::vector<size_t> firedFrame_;  // and the index of its frame's sample
  std::vector<Sample> samples_;     // one a frame
};

TEST_F(Song1EasyScript, AnUnplayedSongVetoesItsTaggedNoteForgivesItsIdZeroMissesAndFiresItsEventsOnTime) {
  Load();
  bool altSpawned = false;
  int missCount = 0;
  float base = 0;  // the camera's size
  std::set<std::pair<float, int>> spawned;  // the player's notes: time, id
  for (int i = 0; i < kSongFrames && game_; ++i) {
    Frame();
    if (!game_) break;
    TakeSample();
    base = game_->baseCameraSize;
    missCount = game_->missCount;
    for (const BoxBase* box : engine::FindObjectsOfType<BoxBase>()) {
      altSpawned = altSpawned || box->noteTag == "alt";
      if (!box->isOpponent && box->boxBaseData) spawned.insert({box->boxBaseData->start_time, box->animIndex});
    }
  }
  EXPECT_FALSE(altSpawned);
  // The player's notes of the easy chart: 2.0 s (id 0), 2.5, 3.0, 3.5, 6.0
  // (id 0, held to 6.3), 6.5, 7.0 (ids 2 and 3), 7.5 ("alt", vetoed), 8.0
  // (id 0), 8.4 (held to 9.4), 9.2. The spacing rules drop 6.5 (0.2 s after
  // a hold), the second note of 7.0 and 9.2 (inside a hold): eight spawn.
  const std::set<std::pair<float, int>> expected{{2.0f, 0}, {2.5f, 1}, {3.0f, 2}, {3.5f, 3},
                                                 {6.0f, 0}, {7.0f, 2}, {8.0f, 0}, {8.4f, 2}};
  EXPECT_EQ(spawned, expected);
  // Missed, all eight; the three of id 0 are forgiven.
  EXPECT_EQ(missCount, 5);
  ASSERT_EQ(fired_, (std::vector<std::string>{"stage-zoom", "stage-reset", "stage-pulse"}));
  // Step 24 is 3.0 s at 120 bpm: due once the step is 25 (3.125 s); beat 12
  // (6.0 s) once the beat is 13 (6.5 s); the time record after 9.5 s.
  EXPECT_GE(firedAt_[0], 3.125f);
  EXPECT_LT(firedAt_[0], 3.125f + 1.5f * kFrame);
  EXPECT_GE(firedAt_[1], 6.5f);
  EXPECT_LT(firedAt_[1], 6.5f + 1.5f * kFrame);
  EXPECT_GT(firedAt_[2], 9.5f);
  EXPECT_LT(firedAt_[2], 9.5f + 1.5f * kFrame);
  // The zoom in eases the camera to base ÷ 1.2 in 0.5 s; the zoom out takes
  // it back in 0.5 s, and the camera's shake (0.3 s) ends where it began.
  ASSERT_GT(base, 0);
  const size_t zoomIn = firedFrame_[0], zoomOut = firedFrame_[1], heal = firedFrame_[2];
  const size_t halfSecond = 30, shakeFrames = 18;
  ASSERT_LT(heal, samples_.size());
  EXPECT_FLOAT_EQ(samples_[zoomIn - 1].cameraSize, base);
  EXPECT_NEAR(samples_[zoomIn + halfSecond].cameraSize, base / 1.2f, 1e-4f);
  EXPECT_NEAR(samples_[zoomOut - 1].cameraSize, base / 1.2f, 1e-4f);
  EXPECT_NEAR(samples_[zoomOut + halfSecond].cameraSize, base, 1e-4f);
  bool shook = false;
  for (size_t i = zoomOut; i < zoomOut + shakeFrames; ++i)
    shook = shook || samples_[i].cameraPlace != samples_[zoomOut - 1].cameraPlace;
  EXPECT_TRUE(shook);
  EXPECT_EQ(samples_[zoomOut + shakeFrames + 1].cameraPlace, samples_[zoomOut - 1].cameraPlace);
  EXPECT_FLOAT_EQ(samples_[heal].health, samples_[heal - 1].health + 2) << "the pulse heals";
  // The beat-12 record, the veto's trigger (1 s after the spawn it refused)
  // and the stage's 10 s trigger.
  EXPECT_EQ(log_.Count(engine::LogLevel::Info, "Trigger Sample Event"), 3);
}

TEST_F(Song1EasyScript, ASongStartedPartWayFiresEveryEventItSkipsOnceInTimeOrder) {
  Load(7);
  for (int i = 0; i < 60 * 10 && !game_->musicController->CanStartGame(); ++i) Frame();
  ASSERT_TRUE(game_->musicController->CanStartGame());
  EXPECT_EQ(fired_, (std::vector<std::string>{"stage-zoom", "stage-reset"}))
      << "in the frame the audio loaded";
  for (int i = 0; i < 60 * 8 && game_; ++i) Frame();
  EXPECT_EQ(fired_, (std::vector<std::string>{"stage-zoom", "stage-reset", "stage-pulse"}))
      << "nothing fires twice";
}

}  // namespace
