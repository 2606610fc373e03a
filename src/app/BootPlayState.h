#pragma once
// BootPlayState: the play state of a boot straight into a scene other than
// "Startup" (the executable's --scene, --song, --difficulty, --bot-play). It
// is a free-play game of the named song (a two-player game in the battle
// scene "GameTwoJiver"). A boot into the game scene without
// a song plays kGameSceneSong, as a fresh run would; other scenes without a
// song start no game, so the home screen keeps its own first-launch path.
// A boot into "Startup" with --bot-play starts no game: HoldBotPlay makes
// every game the player goes on to play itself, whatever a screen resets.
#include <string>
#include <string_view>

#include "app/Difficulty.h"
#include "engine/core/Subscription.h"

class LevelController;

class BootPlayState {
 public:
  BootPlayState() = delete;

  static constexpr std::string_view kGameSceneSong = "song1";

  // The song a boot into `scene` plays: `songId`, else kGameSceneSong for
  // the game scene, else none (empty).
  static std::string SongFor(std::string_view scene, std::string songId);

  // Sets the difficulty and bot play and starts the game of SongFor(scene,
  // songId): free play, or TwoJiver in the battle scene. False, with nothing started, when that song is
  // not in the catalogue.
  static bool Apply(LevelController& level, std::string_view scene, std::string songId, Difficulty difficulty,
                    bool botPlay);

  // While the returned handle is kept (in the current world), each scene
  // load sets the play state's bot play, once the start-up scene has made
  // the play state.
  [[nodiscard]] static engine::Subscription HoldBotPlay();
};
