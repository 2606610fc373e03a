/*
 * Takes the starting difficulty from the play state, then moves it in a ring: each button works
 * out a wrapped number and passes it to one shared step.
 */
#include "select/SelectMode.h"

#include "ads/AdsManager.h"
#include "app/LevelController.h"

void SelectMode::Start() {
  currentDifficultMode = LevelController::CurrentDifficulty();
  UpdateTextDifficultMode();
  if (onValueChanged) onValueChanged();
}

void SelectMode::RemapReferences(const engine::CloneMap& map) {
  for (auto& visual : listDifficultMode) map.Remap(visual);
}

void SelectMode::NextMode() {
  int next = static_cast<int>(currentDifficultMode) + 1;
  // A stored number below the range (never written by this class) still
  // lands on a difficulty.
  if (next < 0) next = kDifficultyCount - 1;
  // From the last difficulty, 3 + 1 = 4 wraps to 0.
  if (next >= kDifficultyCount) next = 0;
  Step(next);
}

void SelectMode::PreviousMode() {
  int previous = static_cast<int>(currentDifficultMode) - 1;
  // From the first, 0 - 1 = -1 wraps to 3; a stored 7 gives 6, which is also out of range and
  // lands on 3.
  if (previous < 0 || previous >= kDifficultyCount) previous = kDifficultyCount - 1;
  Step(previous);
}

// The new value is stored first, so the visuals and the listener both read it.
void SelectMode::Step(int next) {
  currentDifficultMode = static_cast<Difficulty>(next);
  UpdateTextDifficultMode();
  if (onValueChanged) onValueChanged();
  if (AdsManager* ads = AdsManager::ins.get()) ads->ShowAdsAndLoading(false, {}, {});
}

void SelectMode::UpdateTextDifficultMode() {
  for (size_t i = 0; i < listDifficultMode.size(); ++i)
    if (engine::GameObject* visual = listDifficultMode[i].get())
      visual->SetActive(static_cast<int>(i) == static_cast<int>(currentDifficultMode));
}
