#pragma once
// FoodMusicController: the music clock of the food scene. A plate's song is
// never played whole: each time its audio has loaded, a window of at least
// GameConstants::TIMEFOODS seconds ("TIMEFOODS", read at that moment) is
// drawn at a random place and lined up with the chart's section changes,
// and only that window plays. Everything else is the base clock's.
//
// Init: the copy of the song with the play state's custom range (the base's
// SetSongTimeRange), its chart (LoadLevelData), the counters reset, a round
// limit of 10 and the chart's tempo. Unlike the base it never turns to a
// stage's video player (the song plays through `musicPlayer`) and leaves
// timePerBeat as the beat clock has it.
//
// The window (OnSongAudioLoaded), with T the window length (WindowSeconds:
// TIMEFOODS, or 30 with the warning "TIMEFOODS <value> ignored, using 30"
// for one of 0 or less or not finite, which would draw a window that ends
// before it starts) and L the audio's:
// - the start is drawn uniformly from [min(0, L - T), max(0, L - T)], then
//   moved to the first hand-over from a player's section to an opponent's
//   after it (GetNextNoteSwap mode 2; notes strictly later only), when the
//   chart has one;
// - the end is start + T, moved to the first section change after it
//   (mode 0), and at most L;
// - both go into the copy of the song (a start still below 0 plays from the
//   audio's beginning, so it is written as 0), the food controller logs the
//   plate's window, and the base goes on (skip to the start, start the game).
#include <memory>

#include "engine/core/Ref.h"
#include "gameplay/MusicController.h"

class FoodGameController;

class FoodMusicController : public MusicController {
  ENGINE_COMPONENT(FoodMusicController)

 public:
  static constexpr float kDefaultWindowSeconds = 30;

  // The food game told of each drawn window (the scene builder sets it).
  engine::Ref<FoodGameController> foodGame;

  void Init(std::shared_ptr<Song> song, GameController* game) override;
  // The window length in use.
  static float WindowSeconds();

  // The window for audio of `length` seconds and a window length `segment`,
  // from the drawn start `drawn` (in [min(0, length - segment), max(0,
  // length - segment)]); the loaded chart gives the snapping.
  void SetWindow(float drawn, float length, float segment);

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void OnSongAudioLoaded() override;
};
