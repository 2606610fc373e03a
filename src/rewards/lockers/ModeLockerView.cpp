/*
 * Adds a locker and a padlock picture to each special mode's button and builds the one panel they
 * warn through. Attach creates the panel first because every Lock call stores a pointer to it.
 * Lock only prepares the parts; whether a mode is locked is decided later, in ModeLocker::Start.
 */
#include "rewards/lockers/ModeLockerView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "rewards/lockers/ChallengeModeLocker.h"
#include "rewards/lockers/CharacterTestModeLocker.h"
#include "rewards/lockers/NodeUpModeLocker.h"
#include "rewards/lockers/ShottingGameModeLocker.h"
#include "rewards/lockers/SkipstoneModeLocker.h"
#include "rewards/lockers/TwoJiverModeLocker.h"
#include "ui/PanelColours.h"

using engine::Color;
using engine::GameObject;

namespace {

SomethingWentWrong* BuildWarning(engine::Transform* canvas) {
  GameObject* root = engine::NewUIObject("ModeWarning", canvas, {0, 0});
  root->rectTransform()->StretchToParent();
  root->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0.6f};  // takes touches: the screen below waits
  auto* warning = root->AddComponent<SomethingWentWrong>();
  GameObject* panel = engine::NewUIObject("Panel", root->transform(), {480, 320});
  panel->AddComponent<engine::Image>()->color = Color{0.16f, 0.14f, 0.24f, 1};
  // Starts empty, since the wording depends on which locker opens the panel.
  warning->txtContent = engine::NewLabel("Text", panel->transform(), {440, 200}, {0, 40}, "", 24);
  engine::Button* close =
      engine::NewButton("Close", panel->transform(), {160, 60}, {0, -115}, PanelColours::kButton, "OK", 26);
  close->onClick.AddPersistentListener("SomethingWentWrong.Hide", warning, &SomethingWentWrong::Hide);
  root->SetActive(false);
  return warning;
}

// Locker decides the required week and the text, buttonName only where it is attached; the name
// must match the child under modes exactly.
template <class Locker>
void Lock(engine::Transform* modes, const char* buttonName, SomethingWentWrong* warning) {
  engine::Transform* button = modes->Find(buttonName);
  // The Button must sit on this very object, because ModeLocker::Start looks for it there.
  if (!button || !button->gameObject()->GetComponent<engine::Button>()) {
    engine::Log::Warning(std::string("Mode lockers: no button '") + buttonName + "' to lock");
    return;
  }
  // The caption runs nearly to the button's ends: the lock sits on its top
  // right corner, over the border, clear of the text.
  GameObject* icon = engine::NewUIObject("Lock", button, ModeLockerView::kLockSize, ModeLockerView::kLockPosition);
  auto* picture = icon->AddComponent<engine::Image>();
  picture->sprite = engine::Resources::Load<engine::Sprite>(std::string(ModeLockerView::kLockSprite));
  // Without the drawn picture a plain yellow mark still tells the lock.
  if (!picture->sprite) picture->color = Color{1, 0.85f, 0.2f, 1};
  // The picture covers part of the button, so it must let touches through to it.
  picture->raycastTarget = false;
  // Hidden until the locker's Start shows it for a locked mode.
  icon->SetActive(false);
  auto* locker = button->gameObject()->AddComponent<Locker>();
  // Both references have to be set before the locker starts, as Start reads lockIcon; modeWarning
  // is read on a click.
  locker->lockIcon = icon;
  locker->modeWarning = warning;
}

}  // namespace

void ModeLockerView::Attach(engine::Transform* canvas, engine::Transform* modes) {
  // Built before the check on modes, so the canvas gets its closed panel even when there are no
  // buttons to lock.
  SomethingWentWrong* warning = BuildWarning(canvas);
  if (!modes) return;
  Lock<NodeUpModeLocker>(modes, "NoteUp", warning);
  Lock<TwoJiverModeLocker>(modes, "TwoJiver", warning);
  Lock<ChallengeModeLocker>(modes, "Challenge", warning);
  Lock<SkipstoneModeLocker>(modes, "Skipstone", warning);
  Lock<ShottingGameModeLocker>(modes, "Shotting", warning);
  Lock<CharacterTestModeLocker>(modes, "CharacterTest", warning);
}
