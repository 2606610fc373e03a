// GameController: skipping the stage's animation sequences (start, end and
// lose lists) with the HUD's skip button.
#include <vector>

#include "gameplay/GameController.h"
#include "gameplay/InGameAnimationControl.h"
#include "gameplay/MapData.h"
#include "hud/GameUI.h"

// Skipping marks animations in the current list as played, then restarts the routine over that
// same list. The marking stops at the first unplayed entry that can't be ignored, so later entries
// stay unmarked. The restarted pass hides marked entries and runs the rest, then ends the HUD
// animation and calls the done callback. With a played A, ignorable B, non-ignorable C and
// ignorable D, a skip hides A and B and resumes at C.
void GameController::SkipAnimation() {
  if (!IsCoroutineRunning(animationRoutine)) return;
  for (const auto& animation : currentAnimations) {
    if (!animation) continue;
    InGameAnimationControl& control = InGameAnimationControl::On(*animation);
    if (control.isPlayed) continue;
    if (!control.canIgnore) break;
    control.isPlayed = true;
  }
  StopCoroutine(animationRoutine);
  animationRoutine = StartCoroutine(ResumeAnimations());
}

engine::Routine GameController::ResumeAnimations() {
  // The controller may be destroyed during the wait, so this reference is tested before any member
  // is touched again.
  engine::Ref<GameController> self(this);
  co_await PlayAnimationList(currentAnimations);
  if (!self) co_return;
  if (gameUI) gameUI->EndAnimation();
  if (onAnimationsDone) onAnimationsDone();
}

// The list is taken by value: the loop spans suspensions, and a change to the caller's list must
// not disturb its iteration.
engine::Routine GameController::PlayAnimationList(std::vector<engine::Ref<engine::GameObject>> animations) {
  engine::Ref<GameController> self(this);
  for (const auto& animation : animations) {
    if (!animation) continue;
    if (InGameAnimationControl::On(*animation).isPlayed) {
      animation->SetActive(false);
      continue;
    }
    co_await RunAnimation(animation);
    if (!self) co_return;
  }
}

// Unlike SkipAnimation, this ignores canIgnore and hides active objects from all three lists,
// leaving isPlayed untouched.
void GameController::SkipAnimationOld() {
  if (onAnimationsDone) onAnimationsDone();
  StopCoroutine(animationRoutine);
  if (mapData) {
    for (const auto* list : {&mapData->listStartAnimation, &mapData->listEndAnimation, &mapData->listLoseAnimation})
      for (const auto& animation : *list)
        if (animation && animation->activeSelf()) animation->SetActive(false);
  }
  if (gameUI) gameUI->EndAnimation();
}
