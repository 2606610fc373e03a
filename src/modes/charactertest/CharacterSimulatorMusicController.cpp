/*
 * Keeps the song position as a plain timer instead of reading it from audio. Init fixes the end
 * time from the chart, LoadMusic opens the game for play, and Update advances the timer by frame
 * time while isPlaying is set, until CheckEndSong finds it past the end.
 */
#include "modes/charactertest/CharacterSimulatorMusicController.h"

#include <string>

#include "chart/BoxBaseData.h"
#include "chart/LevelData.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "gameplay/GameController.h"

bool CharacterSimulatorMusicController::CheckEndSong() { return time > totalTimePlay; }

void CharacterSimulatorMusicController::Init(std::shared_ptr<Song> song, GameController* game) {
  MusicController::Init(song, game);
  const LevelData* chart = levelData.get();
  if (!chart || chart->boxes.empty() || !chart->boxes.back()) {
    engine::Log::Warning(std::string(kEmptyChartWarning) + (song ? song->id : std::string()));
    totalTimePlay = kEndAfterLastNote;
    return;
  }
  const BoxBaseData& last = *chart->boxes.back();
  // With a last note starting at 60 and lasting 0.5, the end time is 61.5; the test is strict, so
  // exactly 61.5 still plays.
  totalTimePlay = last.start_time + last.length + kEndAfterLastNote;
}

void CharacterSimulatorMusicController::Update() {
  MusicController::Update();
  if (isPlaying) time += engine::Time::deltaTime();
}

void CharacterSimulatorMusicController::LoadMusic(std::shared_ptr<Song> /*song*/) {
  canStartGame = true;
  canGenerateNextNote = true;
  nextMusicBeat = 0;
  nextSceneBeat = 0;
  if (gameController) gameController->startGame(1);
}
