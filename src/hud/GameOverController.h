#pragma once
// GameOverController: the game-over panel of the HUD, shown after a lost
// song once the lose animations have run.
//
// Each time the panel is shown: on a stage with its own game-over animation
// (MapData::animCustomGameOver) the default objects are hidden; otherwise
// the character sprite starts at `charPosStart` (world position, set by the
// HUD), glides to the world origin in 1 s, and the Next button, at scale 0
// until then, grows to 0.6 in 0.5 s. Either way the stage's in-game text
// animations are hidden.
//
// The first showing in a scene may post the story total: only in
// StoryMode, for a song of week 1 or later, and only when the hand-over's
// topPercent (still the previous finished game's, 0 before any) is below 6
// or the story leaderboard already holds players. Later showings post
// nothing.
//
// Next (OnClickNextBtn) acts once per showing: on a custom-animation stage
// it fires "Confirm" and closes 1 s of game time later (CloseGameOver),
// otherwise it hides the panel and runs the revive check at once.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class GameOverController : public engine::Component {
  ENGINE_COMPONENT(GameOverController)

 public:
  static constexpr float kGlideSeconds = 1.0f;
  static constexpr float kNextPopSeconds = 0.5f;
  static constexpr float kNextScale = 0.6f;
  static constexpr float kCloseDelaySeconds = 1.0f;
  static constexpr const char* kConfirmTrigger = "Confirm";

  std::vector<engine::Ref<engine::GameObject>> listGameOverObject;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> charSprite;
  engine::Ref<engine::Transform> btnNext;
  engine::Vec3 charPosStart{};

  void OnEnable() override;

  void OnClickNextBtn();
  void ShowBtnNext();
  // Hides the panel, runs the revive check, hides the custom animation.
  void CloseGameOver();
  // "Confirm" on `animator`, when it has that trigger.
  void FireConfirm();

  void RemapReferences(const engine::CloneMap& map) override;

  // The story-total post of the rule above, for the current game; the
  // result panel posts by the same rule.
  static void PostStoryScore();

 private:

  bool hasPosted_ = false;
  bool nextPressed_ = false;
};
