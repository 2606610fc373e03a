#pragma once
// TutorialController: the lessons of the tutorial game, added by the game
// controller to its own object (the first-launch game and the first story
// song). When it starts it listens to the controller's onTouchBox and
// onMissOrWrongTapBox (and stops listening when it is destroyed) and sets
// the live tunable ISOPNINTU to 0; the first touch that ends a tutorial
// pause sets it to 1, which lets the opponent's notes show and opens the
// opponent-note lesson. Neither write reaches the preference store.
//
// Four lessons freeze the song with the controller's tutorial pause and show
// one hint (a hand or a warning marker, templates instantiated at the world
// root at the note's x on the tap area's height):
// - tap: a player note left untouched half of OBOXT below the hit line (every
//   such note; the pause holds until a note is touched);
// - opponent note: after the tap lesson, an opponent note on the line (once;
//   the note's icon is drawn on top while its dialogue is open);
// - long note: an untouched player long note on the line (once, with the
//   long-note dialogue);
// - wrong tap: the first miss or wrong tap while playing (once, with the
//   wrong-tap dialogue, the marker at x 0).
// A touch on a note ends a lesson at once, even with its dialogue open; the
// dialogue's later close only removes what hint is then current.
//
// Decisions:
// - The frame checks run only while the game is PLAYING: after game over the
//   tutorial pause has no effect, and the tap lesson would hold every frame.
// - Once a lesson has paused the game no other lesson starts in that frame,
//   and a new hint destroys a remaining one before it takes its place, so at
//   most one hint exists.
// - A falling note more than OBOXT above the hit line is passed over before
//   the controller's line tests, which could not hold for it: the check of a
//   frame stays cheap with many notes on screen.
// - A dialogue template or script that cannot be loaded leaves the game in
//   the tutorial pause until a note is touched.
// - Each lesson start writes the info line "Tutorial lesson: <lesson>".
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "hud/PooledBoxes.h"

class BoxBase;
class Dialog;
class GameController;
class GameObjectPool;

class TutorialController : public engine::Component {
  ENGINE_COMPONENT(TutorialController)

 public:
  static constexpr std::string_view kHandTemplate = "tutorial-hand";
  static constexpr std::string_view kWarningTemplate = "tutorial-warning";
  static constexpr std::string_view kDialogTemplate = "tutorial-opponent-note";
  static constexpr std::string_view kLongNoteScript = "dialogText/tutorial-long-note";
  static constexpr std::string_view kWrongTapScript = "dialogText/tutorial-wrong-tap";
  static constexpr std::string_view kLessonLinePrefix = "Tutorial lesson: ";
  // The opponent's note is drawn above the hint and the other notes while
  // its lesson runs.
  static constexpr int kOpponentIconOrder = 200;

  engine::Ref<engine::GameObject> hintObject;
  bool opponentNoteShown = false;
  bool longNoteShown = false;
  bool missShown = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  virtual void OnTouchBox(BoxBase* box);
  virtual void OnMissOrWrongTapBox(BoxBase* box);

  // The lesson checks of one frame; nothing unless the game is PLAYING.
  void CheckLessons();

 private:
  bool IsPlaying() const;
  // Checks one short note; true when it started a lesson.
  bool CheckShortNote(BoxBase& box);
  bool CheckLongNote(BoxBase& box);
  bool IsOutOfReach(const BoxBase& box) const;
  void StartTapLesson(BoxBase& box);
  void StartOpponentLesson(BoxBase& box);
  void StartLongNoteLesson(BoxBase& box);
  // The hint at `x` and a lesson dialogue that plays `script`; its close
  // ends the lesson.
  void StartScriptedLesson(std::string_view hintTemplate, float x, std::string_view script);
  // Replaces the hint with a copy of `templatePath` at (x, tap area y, 0).
  void ShowHint(std::string_view templatePath, float x);
  void DestroyHint();
  // A copy of the lesson dialogue box, or none when its template is missing.
  Dialog* OpenDialog();
  // The close callback of a lesson dialogue: resume, then drop the hint.
  void EndDialogLesson();
  float TapAreaY() const;

  engine::Ref<GameController> game_;
  engine::Subscription touchHandler_;
  engine::Subscription missHandler_;
  // The highest y of this frame at which a falling note can be due.
  float reachY_ = 0;
  bool hasReachY_ = false;
  PooledBoxes shortNotes_;
  PooledBoxes longNotes_;
};
