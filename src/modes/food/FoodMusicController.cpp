/*
 * Init prepares a private copy of the song; once its audio has loaded, a random window is drawn,
 * snapped to the chart and written into that copy before the base clock carries on.
 */
#include "modes/food/FoodMusicController.h"

#include <algorithm>

#include "app/GameConstants.h"
#include "chart/BoxBaseData.h"
#include "chart/LevelData.h"
#include "media/MusicPlayer.h"
#include "modes/food/FoodGameController.h"
#include "util/RandomUtil.h"

namespace {

// GetNextNoteSwap's modes: the player's section first, and either first.
constexpr int kPlayerFirst = 2;
constexpr int kAnySectionFirst = 0;
constexpr int kRoundLimit = 10;

}  // namespace

void FoodMusicController::Init(std::shared_ptr<Song> song, GameController* game) {
  gameController = engine::Ref<GameController>(game);
  // SetWindow overwrites the times of this copy, so the caller's song keeps its own.
  currentSong = song ? std::make_shared<Song>(*song) : nullptr;
  SetSongTimeRange(song);
  LoadLevelData(song);
  resetData();
  limitRound = kRoundLimit;
  if (levelData && levelData->bpm > 0) bpm = levelData->bpm;
}

void FoodMusicController::OnSongAudioLoaded() {
  const float length = musicPlayer ? musicPlayer->GetLength() : 0.0f;
  totalTimePlay = length;
  const float segment = WindowSeconds();
  SetWindow(RandomUtil::Range(0.0f, length - segment), length, segment);
  MusicController::OnSongAudioLoaded();
}

float FoodMusicController::WindowSeconds() {
  return GameConstants::PositiveSeconds("TIMEFOODS", GameConstants::TIMEFOODS, kDefaultWindowSeconds);
}

void FoodMusicController::SetWindow(float drawn, float length, float segment) {
  float start = drawn;
  // The end is measured from the snapped start: with a segment of 30, a draw of 20 and a hand-over
  // at 24 give 54, and a change at 57 makes it 57.
  if (auto handOver = GetNextNoteSwap(start, kPlayerFirst)) start = handOver->start_time;
  float end = start + segment;
  if (auto change = GetNextNoteSwap(end, kAnySectionFirst)) end = change->start_time;
  end = std::min(end, length);
  if (!currentSong) return;
  // Clamped only after the end is known: length 20, segment 30 and draw -4 give end 26, cut to 20,
  // and start 0.
  currentSong->startTime = std::max(start, 0.0f);
  currentSong->endTime = end;
  if (FoodGameController* food = foodGame.get()) food->OnPlateWindowDrawn(*currentSong);
}

void FoodMusicController::RemapReferences(const engine::CloneMap& map) {
  MusicController::RemapReferences(map);
  map.Remap(foodGame);
}
