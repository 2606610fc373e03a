#pragma once
// DTUGameController: the note-up game controller, in which the notes rise
// from the lanes' start below the screen to a hit line at the top. The
// scene lays the lines out (NoteUpLayout); the base places the bottom tap
// area, where a finger still presses (world y at most 0), and the second
// tap area, which is this mode's hit line. Everything that knows which way
// the boxes travel is answered here against that top line: the container
// moves up, a box reaches the line from below, passes it when its body has
// risen beyond it and leaves play past the exit line above, and a touch
// takes the highest box under its x first. Spawning, timing, judging,
// scoring, health, pause and results stay the base's. Home leads to mode
// select instead of the song list.
//
// Decision: the hit windows are those of the falling layout turned over,
// except the loose window's lower bound, which adds the box's body (a box
// is taken at most 0.7 units past the line, at the default tunables, and a
// long box never by the loose test).
// Decision: the hit line stands at "PLINEPOSY" unless its lane squares
// would reach into the HUD's top band (the score line, the time bar with
// its texts, the pause button: the HUD's play objects in the upper half of
// its canvas, shown or not); then it stands lower, its squares kHudClearance
// under the band's lowest edge, as the falling layout's line stands clear
// above the health bar. It is worked out from the canvas's own layout and
// the camera, so it holds on every screen shape and from the first
// placement on, before the notes' travel distance is measured.
#include <vector>

#include "engine/routine/Routine.h"
#include "gameplay/GameController.h"

class DTUGameController : public GameController {
  ENGINE_COMPONENT(DTUGameController)

 public:
  static constexpr float kHomeDelaySeconds = 1;
  static constexpr int kReceptorOrder = 106;
  static constexpr int kSecondLayerOrder = 105;
  static constexpr float kHudClearance = 0.1f;

  // The second tap area, whatever the argument.
  engine::Transform* GetPerfectArea(bool downToUp) override;
  void SetPerfectArea() override;
  void MoveBoxes() override;
  // The base's re-laying, then the container at up x boxSpeed x timeMoved.
  void ResetBoxesContainer() override;
  // The box has risen to the line (L <= y); the base's line handler runs.
  bool isTriggerPerfect(BoxBase* box) override;
  // The box's body and the touch margin are above the line: y - body - k s > L.
  bool IsBoxPassTouchArea(BoxBase* box) override;
  bool IsBoxOverLine(BoxBase* box, float margin) override;
  bool isTriggerExitBottom1(BoxBase* box) override;
  bool isTriggerEnterBottom1(BoxBase* box) override;
  bool isTriggerEnterTop(BoxBase* box) override;
  // Strict window: the head at most half a head below the line, the body's
  // end not yet above it.
  bool IsTouchOnBox(engine::Vec3 point, BoxBase* box, bool isLongPool, bool includeTouched) override;
  // Loose window: L <= y + k s and L >= y - m + body, m = k s for a short
  // box and 0 for a long one.
  bool IsTouchNearBox(engine::Vec3 point, BoxBase* box, bool isLongPool, bool includeTouched) override;
  // The tagged pools are searched for a press only, as short boxes; the
  // highest box first among equal priorities.
  const std::vector<engine::Ref<BoxBase>>& GetBoxesNearPerfectArea(engine::Vec3 point, bool forHold,
                                                                   bool includeTouched) override;
  bool IsHasNoteDownToUp() override { return true; }
  // The bottom tap area's receptors over its second layer (106 and 105),
  // when it carries a TapAreaController.
  void OnTapAreaChanged() override;
  // 1 s (scaled), then "ModeSelect2" through the interstitial flow.
  engine::Routine GoToHomeCor() override;

 protected:
  // The hit line's height kept clear of the HUD's top band, then the base's move.
  void UpdateTapAreaPosition(float duration) override;

 private:
  // The world y under which the HUD's top band leaves the play field
  // free; none (infinity) without a HUD or a camera.
  float HudTopBandBottom() const;
};
