/*
 * Decides whether a mode's button is usable and, if not, turns its click into a warning. Start
 * does the work once: it finds the button on its own object, sets the lock icon, and for a locked
 * mode replaces the click actions. Subclasses supply the required week and the warning text
 * through the two virtual methods.
 */
#include "rewards/lockers/ModeLocker.h"

#include <algorithm>

#include "app/GameMode.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/log/Log.h"
#include "util/GameExtensions.h"

// Capped so that a lock does not ask for a week beyond the last: tunable 9 with GetMaxWeek() 7
// gives 7. Without a LevelController the tunable is used as it is.
int ModeLocker::RequiredWeekOf(int tunable) {
  const LevelController* level = LevelController::ins.get();
  return level ? std::min(tunable, level->GetMaxWeek()) : tunable;
}

std::string ModeLocker::GetRequiredWeekName() const {
  const int week = GetRequiredWeek();
  if (const LevelController* level = LevelController::ins.get()) {
    const auto songs = level->GetWeekSong(week);
    if (!songs.empty() && songs.front()) return songs.front()->singer;
  }
  // The ordinal form exists from 1 on; a lower week keeps its plain number.
  return week >= 1 ? "Week " + GameExtensions::ToOrdinal(week) : "Week " + std::to_string(week);
}

// Reaching the required week is not enough: with week 3 required, 3 unlocked is still locked and 4
// opens the mode. Without a LevelController the count is 0, which locks any mode requiring week 0
// or later.
bool ModeLocker::IsLocked() const {
  const LevelController* level = LevelController::ins.get();
  const int unlocked = level ? level->GetMaxWeekUnlocked(GameMode::StoryMode) : 0;
  return unlocked <= GetRequiredWeek();
}

void ModeLocker::ShowLockedWarning() {
  if (SomethingWentWrong* warning = modeWarning.get())
    warning->ShowWarning("Clear " + GetRequiredWeekName() + " in STORY MODE to unlock this mode");
}

void ModeLocker::ShowLockedWarningWith(std::string_view description) {
  if (SomethingWentWrong* warning = modeWarning.get())
    warning->ShowWarning("Clear " + GetRequiredWeekName() + " in STORY MODE to unlock.\n----------------\n<color=#1AA200>" +
                         std::string(description) + "</color>");
}

void ModeLocker::Start() {
  modeButton = engine::Ref<engine::Button>(gameObject()->GetComponent<engine::Button>());
  const bool locked = IsLocked();
  if (engine::GameObject* icon = lockIcon.get()) icon->SetActive(locked);
  const LevelController* level = LevelController::ins.get();
  engine::Log::Info("Mode locker " + std::string(TypeName()) + ": " + (locked ? "locked" : "unlocked") +
                    " (required week " + std::to_string(GetRequiredWeek()) + ", story week " +
                    std::to_string(level ? level->GetMaxWeekUnlocked(GameMode::StoryMode) : 0) + ")");
  if (!IsLocked()) return;
  engine::Button* button = modeButton.get();
  if (!button) return;
  button->colors.normalColor = kLockedColour;
  // Must come before AddListener, or it would remove the warning's own listener as well.
  GameExtensions::RemoveAllClickListeners(button);
  // The listener tests a Ref instead of keeping a bare pointer, so a click after the locker is
  // gone does nothing.
  engine::Ref<ModeLocker> self(this);
  button->onClick.AddListener([self] {
    if (ModeLocker* locker = self.get()) locker->ShowLockedWarning();
  });
}
