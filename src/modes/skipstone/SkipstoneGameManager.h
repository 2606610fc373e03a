#pragma once
// SkipstoneGameManager: ties the ball, the level generator, the theme and
// the ring effects to the Skipstone game controller. It resets a run
// (InitGame, Replay: a new road, the ball at rest on it, another theme),
// sets the ball moving once the music has passed the level's start time
// (StartRoutine, at every start of the music), and rates and scores each
// landing (AddScore). The score, combo and counts are the game
// controller's; the manager keeps none of its own.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "hud/HitRating.h"

class GameController;

namespace Skipstone {

class GameTheme;
class LevelGenerator;
class Player;
class Pool;

class SkipstoneGameManager : public engine::Component {
  ENGINE_COMPONENT(SkipstoneGameManager)

 public:
  // The scene's manager, from its waking (reset with every world).
  static inline engine::Ref<SkipstoneGameManager> ins;

  engine::Ref<Player> player;
  engine::Ref<LevelGenerator> levelGenerator;
  engine::Ref<GameTheme> gameTheme;
  engine::Ref<Pool> roundRingPool;
  engine::Ref<GameController> gameController;

  // PERFECT up to perfectDistance, GOOD to goodDistance, COOL to
  // coolDistance (each bound included), else BAD.
  static HitRating RatingOf(float distance);

  void InitGame();
  void Replay();
  void StartGame();
  // A ring in the theme colour, the rating of the distance, the controller's
  // touch bonus for it (taken before this landing counts) added through
  // updateScore (no change in bot play), and its rating popup.
  void AddScore(float distance);
  // Plays the music, waits until its time is past the level data's
  // startTime, then starts the ball.
  engine::Routine StartRoutine();

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ResetGame();
  // Fills the ring pool, before the music starts, to the rings the chart can
  // show at once: the landings within one ring's life at its densest, and
  // one more on its way back.
  void FillRingPool();
};

}  // namespace Skipstone
