/*
 * Watches the notes in play and pauses the song when one of them calls for a lesson. Update runs
 * the frame checks, while misses arrive through a subscription made in Start; both paths end in a
 * Start...Lesson method that pauses the game and shows a hint. The game resumes either through
 * OnTouchBox or through the close callback of a dialogue. The controller's game state ties these
 * together: checks and misses count only in PLAYING, touches only in PAUSE_TUTORIAL.
 */
#include "hud/TutorialController.h"

#include "app/GameConstants.h"
#include "engine/assets/DataResources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Dialog.h"
#include "gameplay/GameController.h"
#include "ui/GameObjectPool.h"

namespace {

void LogLesson(std::string_view lesson) {
  std::string line(TutorialController::kLessonLinePrefix);
  line += lesson;
  engine::Log::Info(line);
}

}  // namespace

void TutorialController::Start() {
  GameController* game = gameObject()->GetComponent<GameController>();
  // The controller on the same object is preferred over the global one. With neither, game_ stays
  // empty, nothing is subscribed and IsPlaying stays false, so Update does nothing.
  if (!game) game = GameController::THIS.get();
  if (!game) return;
  game_ = engine::Ref<GameController>(game);
  engine::Ref<TutorialController> self(this);
  touchHandler_ = game->onTouchBox.Add([self](BoxBase* box) {
    if (self) self->OnTouchBox(box);
  });
  missHandler_ = game->onMissOrWrongTapBox.Add([self](BoxBase* box) {
    if (self) self->OnMissOrWrongTapBox(box);
  });
  GameConstants::ISOPNINTU = 0;
}

void TutorialController::OnDestroy() {
  touchHandler_.reset();
  missHandler_.reset();
}

void TutorialController::Update() { CheckLessons(); }

bool TutorialController::IsPlaying() const {
  return game_ && game_->gameState() == GameController::GameState::PLAYING;
}

void TutorialController::OnTouchBox(BoxBase* /*box*/) {
  // Ordinary touches during play stop here, so they neither resume anything nor set ISOPNINTU.
  if (!game_ || game_->gameState() != GameController::GameState::PAUSE_TUTORIAL) return;
  game_->ResumeTutorial();
  DestroyHint();
  GameConstants::ISOPNINTU = 1;
}

void TutorialController::OnMissOrWrongTapBox(BoxBase* /*box*/) {
  if (!IsPlaying() || missShown) return;
  missShown = true;
  LogLesson("wrong-tap");
  game_->PauseTutorial();
  StartScriptedLesson(kWarningTemplate, 0, kWrongTapScript);
}

void TutorialController::CheckLessons() {
  if (!IsPlaying()) return;
  const engine::Transform* line = game_->GetPerfectArea(false);
  // Worked example: with the line at y -3 and an OBOXT of 1, reachY_ is -2, so a falling note at
  // -1.5 is skipped and one at -2 is still tested. Without a line hasReachY_ is false and no note
  // is skipped by height.
  reachY_ = line ? line->position().y + GameConstants::OBOXT : 0;
  hasReachY_ = line != nullptr;
  // Index loops: the pools' lists are read, never copied, every frame.
  if (const GameObjectPool* shorts = game_->boxSquarePool.get()) {
    // The first note that starts a lesson ends the whole check, so the long notes are not looked
    // at in that frame either.
    for (size_t i = 0; i < shorts->inUseObjects.size(); ++i)
      if (BoxBase* box = shortNotes_.At(*shorts, i); box && CheckShortNote(*box)) return;
  }
  if (longNoteShown) return;
  if (const GameObjectPool* longs = game_->boxSquareLongPool.get()) {
    for (size_t i = 0; i < longs->inUseObjects.size(); ++i)
      if (BoxBase* box = longNotes_.At(*longs, i); box && CheckLongNote(*box)) return;
  }
}

// Both lessons of a note need it within OBOXT above the line or lower, so a
// falling note higher up is passed over without the controller's tests.
bool TutorialController::IsOutOfReach(const BoxBase& box) const {
  // Notes that move upwards are exempt, as a height above the line does not mean they are still to
  // come.
  return hasReachY_ && !box.isNoteDownToUp && box.transform()->position().y > reachY_;
}

// The flags are read first: most notes on screen are ruled out without a
// look at their position.
bool TutorialController::CheckShortNote(BoxBase& box) {
  if (box.isOpponent) {
    // The cheap flags stand before the height and line tests, so once this lesson has run,
    // opponent notes cost almost nothing.
    if (opponentNoteShown || GameConstants::ISOPNINTU < 1 || IsOutOfReach(box) || !game_->IsBoxTouchLine(&box))
      return false;
    StartOpponentLesson(box);
    return true;
  }
  // No flag limits this lesson: if the player touches a different note, the one still untouched
  // past the line starts it again after the game resumes.
  if (box.isTouched || IsOutOfReach(box) || !game_->IsBoxOverLine(&box, GameConstants::OBOXT * 0.5f)) return false;
  StartTapLesson(box);
  return true;
}

bool TutorialController::CheckLongNote(BoxBase& box) {
  if (box.isTouched || longNoteShown || box.isOpponent || IsOutOfReach(box) || !game_->IsBoxTouchLine(&box))
    return false;
  StartLongNoteLesson(box);
  return true;
}

void TutorialController::StartTapLesson(BoxBase& box) {
  LogLesson("tap");
  game_->PauseTutorial();
  ShowHint(kHandTemplate, box.transform()->position().x);
}

void TutorialController::StartOpponentLesson(BoxBase& box) {
  // Set before the dialogue is opened, so the lesson counts as shown even when its template fails
  // to load.
  opponentNoteShown = true;
  LogLesson("opponent-note");
  game_->PauseTutorial();
  Dialog* dialog = OpenDialog();
  ShowHint(kWarningTemplate, box.transform()->position().x);
  // The callback keeps references to the icon and to this controller and tests both, since either
  // may be gone by the time the dialogue closes. The old sorting order is read before it is
  // raised, so that closing can restore it.
  engine::Ref<engine::SpriteRenderer> icon = box.icon;
  const int order = icon ? icon->sortingOrder : 0;
  if (icon) icon->sortingOrder = kOpponentIconOrder;
  if (!dialog) return;
  engine::Ref<TutorialController> self(this);
  // No script is assigned here, unlike in StartScriptedLesson, so the dialogue keeps the text
  // asset its template came with.
  dialog->Load("", [self, icon, order] {
    if (!self) return;
    if (icon) icon->sortingOrder = order;
    self->EndDialogLesson();
  });
}

void TutorialController::StartLongNoteLesson(BoxBase& box) {
  longNoteShown = true;
  LogLesson("long-note");
  game_->PauseTutorial();
  StartScriptedLesson(kHandTemplate, box.transform()->position().x, kLongNoteScript);
}

void TutorialController::StartScriptedLesson(std::string_view hintTemplate, float x, std::string_view script) {
  Dialog* dialog = OpenDialog();
  // Shown before the dialogue is tested, so a missing dialogue template still leaves the player a
  // hint.
  ShowHint(hintTemplate, x);
  if (!dialog) return;
  dialog->dialogTextAsset = engine::Resources::Load<engine::TextAsset>(std::string(script));
  engine::Ref<TutorialController> self(this);
  dialog->Load("", [self] {
    if (self) self->EndDialogLesson();
  });
}

void TutorialController::EndDialogLesson() {
  if (game_) game_->ResumeTutorial();
  DestroyHint();
}

void TutorialController::ShowHint(std::string_view templatePath, float x) {
  // Runs before the load, so a failed load leaves no hint instead of the previous lesson's.
  DestroyHint();
  auto hint = engine::Resources::Load<engine::Template>(std::string(templatePath));
  if (!hint) {
    engine::Log::Warning("Tutorial: no hint template " + std::string(templatePath));
    return;
  }
  engine::GameObject* copy = engine::Instantiate(*hint, nullptr);
  copy->transform()->set_position({x, TapAreaY(), 0});
  hintObject = engine::Ref<engine::GameObject>(copy);
}

void TutorialController::DestroyHint() {
  if (hintObject) engine::Destroy(hintObject.get());
  // Clearing the reference makes a second call harmless, as when a touch removes the hint and the
  // dialogue closes later.
  hintObject = {};
}

Dialog* TutorialController::OpenDialog() {
  auto box = engine::Resources::Load<engine::Template>(std::string(kDialogTemplate));
  if (!box) {
    engine::Log::Warning("Tutorial: no dialogue template " + std::string(kDialogTemplate));
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*box, nullptr);
  // Can also be null, when the copy holds no Dialog; callers treat that like a missing template
  // and set no close callback.
  return copy->GetComponentInChildren<Dialog>(true);
}

float TutorialController::TapAreaY() const {
  // Falls back to height 0 when there is no controller or no tap area.
  return game_ && game_->tTapArea ? game_->tTapArea->position().y : 0.0f;
}
