#pragma once
// TwoJiverSongUIDetail: the side popup of the two-player song list. A
// two-player cell opens it for its song; the players pick the side of the
// first player (side 1: the song's own character, side 2: its opponent) or
// leave it to a roll, then start the game through the cell.
//
// The side is LevelController::isSelectPlayer1 (true = side 1), not a field
// here: it lives for the process, so the popup reopens on the side chosen
// last, for any song. The chosen side's mark is on and its icon upright;
// the other icon is turned upside down in the screen plane.
//
// A roll chooses side 1, then flips side every kRollStepSeconds for n steps
// in all, n uniform in [kMinRollSteps, kMaxRollSteps] from the shared random
// source, and holds kRollEndSeconds more; so it ends on side 1 for an odd
// n, and takes 2.0 to 3.5 s. While it runs, the side buttons, play and the
// random button itself are ignored (a second roll would only restart the
// sequence the players are watching).
//
// The scene's popup registers itself in `ins` before its first frame, so
// the popup object must be active when the scene starts; `container`, the
// visible part, stays hidden until Show.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

class TwoJiverSongUI;

class TwoJiverSongUIDetail : public engine::Component {
  ENGINE_COMPONENT(TwoJiverSongUIDetail)

 public:
  static constexpr int kMinRollSteps = 15;
  static constexpr int kMaxRollSteps = 30;
  static constexpr float kRollStepSeconds = 0.1f;
  static constexpr float kRollEndSeconds = 0.5f;
  static constexpr float kUpsideDownDegrees = 180;

  static inline engine::Ref<TwoJiverSongUIDetail> ins;

  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::Image> character1;
  engine::Ref<engine::Image> character2;
  engine::Ref<engine::GameObject> selectCharacter1;
  engine::Ref<engine::GameObject> selectCharacter2;
  engine::Ref<TwoJiverSongUI> currentSongUI;
  bool isRolling = false;

  void Start() override;
  // A roll cut short with the popup's object ends with it; its flag must
  // not keep the buttons dead.
  void OnDisable() override;

  void Show(TwoJiverSongUI& songUI);
  void Hide();
  void SelectCharacter1();
  void SelectCharacter2();
  void SelectRandomCharacter();
  void PlaySong();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ChooseSide1();
  void ChooseSide2();
  void ShowSide();
  engine::Routine RollRandomSide();
};
