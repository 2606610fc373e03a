#pragma once
// KovraWeekClear: the panel that closes a story week, in the game scene's
// HUD ("GameUI/WeekClear") and in the result scene ("WeekClear"). The HUD or
// the result scene shows it when Next is pressed after a week's last song.
//
// - Before its first frame, outside a try week, it marks the week
//   completed (LevelController::SetWeekCompleteStatus for the current mode
//   and week).
// - Each showing while isInfoShown is false starts the reveal (UpdateInfo)
//   from the beginning; hiding the panel ends a running reveal. Times from
//   the showing: 0.5 s the text is emptied; 1.5 s the title line; 2.0 s the
//   score line (week score and best week score); 2.5 s the coin line and
//   the next week: when clearing newly unlocks one (still locked, with
//   songs, not a try week) its notice and, with a map, ScrollToWeek (w, 0.5)
//   at 3.5 s, the unlock animation at 4.5 s and the end at 5.0 s; otherwise,
//   with a map, ScrollToWeek at 3.5 s (0.5 s long in a try week, which ends
//   there, else 1.0 s) and the clear pulse at 4.5 s. Without a map the
//   reveal ends at 2.5 s, or 3.0 s after a notice. The title, the score
//   line and a notice each come with "confirmMenu". The end sets
//   isInfoShown.
// - The best week score is the larger of the week score and the stored
//   best "week-" + the current song's week id (prefixed with the event id);
//   without a current song it is the week score.
// - Continue (OnClickContinue) runs onContinue, the clear-week control of
//   the scene that hosts the panel (it pays the week's coins and moves on).
//   It takes one press per showing: btnContinue turns non-interactable on
//   the press and interactable again when the panel is next shown, so a
//   second tap cannot pay the coins twice.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/story/WeekProgressionUI.h"

class KovraWeekClear : public engine::Component {
  ENGINE_COMPONENT(KovraWeekClear)

 public:
  static constexpr const char* kRevealSound = "confirmMenu";
  static constexpr const char* kHighlightColor = "#FBEF73";

  engine::Ref<engine::Text> txtResult;
  engine::Ref<engine::GameObject> gUnlockWeek;
  engine::Ref<engine::Text> txtResult2;
  bool isInfoShown = false;
  engine::Ref<WeekProgressionUI> weekProgressionUI;
  engine::Ref<engine::GameObject> coinObject;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Button> btnContinue;
  std::function<void()> onContinue;

  void OnEnable() override;
  void Start() override;
  void OnClickContinue();

  engine::Routine UpdateInfo();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  bool continued_ = false;
};
