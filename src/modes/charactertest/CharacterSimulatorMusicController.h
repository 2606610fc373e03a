#pragma once
// CharacterSimulatorMusicController: the music clock of the first-
// generation character test ("GameCharTestSimulator"), which plays no song
// audio: the test character's voice on each hit is the only sound. The
// song position is a timer of its own that runs with the frame's game time
// while the clock plays; chart loading, beat ticks (on the scene's time, as
// no audio plays) and note queries stay the base's.
//
// - Init: the base set-up (the song copy, its chart), then the end time
//   totalTimePlay = start + length of the chart's last note in list order,
//   + kEndAfterLastNote; a note earlier in the list that ends later does not
//   move it. A chart without notes ends after kEndAfterLastNote, with the
//   warning kEmptyChartWarning + the song's id, so the game ends at once.
// - LoadMusic loads nothing: the game may start (canStartGame and
//   canGenerateNextNote on the same call), the beat counters restart, and
//   the game controller is asked to start (startGame(1)).
// - PlayMusic / PauseMusic start and stop the timer; SetTimePlayMusic sets
//   it to any value (a rewind before 0 runs on from there); it changes in no
//   other way.
// - CheckEndSong: the timer is past the end time; it stops nothing (the
//   game controller's end of song pauses the clock).
#include <memory>
#include <string_view>

#include "gameplay/MusicController.h"

class CharacterSimulatorMusicController : public MusicController {
  ENGINE_COMPONENT(CharacterSimulatorMusicController)

 public:
  static constexpr float kEndAfterLastNote = 1.0f;
  static constexpr std::string_view kEmptyChartWarning = "Character test: empty chart ";

  float time = 0;
  bool isPlaying = false;

  bool CheckEndSong() override;
  void Init(std::shared_ptr<Song> song, GameController* game) override;
  float GetCurrentTimePlay() override { return time; }
  void Update() override;
  void LoadMusic(std::shared_ptr<Song> song) override;
  void SetTimePlayMusic(float seconds) override { time = seconds; }
  void PauseMusic() override { isPlaying = false; }
  void PlayMusic() override { isPlaying = true; }
};
