#pragma once
// SelectMode: the difficulty switch held by the mode-select screen, every
// song cell and the song-option popup. It keeps the chosen difficulty, shows
// the one visual of it, and steps forwards or backwards through the four
// difficulties with wrap-around. It never writes the play state: its owners
// copy `currentDifficultMode` into LevelController::gameDifficultMode when
// they start a game or leave their screen.
//
// Start takes the play state's difficulty (normal without a play state), so
// a new screen shows the stored choice, not a default. Every step gives the
// ad manager a chance at a non-main interstitial (its own gates decide);
// without an AdsManager nothing is asked.
#include <functional>
#include <vector>

#include "app/Difficulty.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SelectMode : public engine::Component {
  ENGINE_COMPONENT(SelectMode)

 public:
  static constexpr int kDifficultyCount = 4;

  Difficulty currentDifficultMode = Difficulty::normal;
  // One visual per difficulty, by the difficulty's number; missing ones are skipped.
  std::vector<engine::Ref<engine::GameObject>> listDifficultMode;
  // Called after every change and once at Start; may be empty.
  std::function<void()> onValueChanged;

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Button handlers: one step forwards (both) or backwards.
  void NextMode();
  void OnClickCurrentMode() { NextMode(); }
  void PreviousMode();

  // Shows entry i of listDifficultMode exactly when i is the current difficulty.
  void UpdateTextDifficultMode();

 private:
  void Step(int next);
};
