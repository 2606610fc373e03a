/*
 * Compares the play time with the trigger time and runs the actions when it has passed. Update
 * goes through CheckAndTrigger like outside callers do, while SkipAll uses the trigger up
 * silently.
 */
#include "gameplay/TimeMusicTrigger.h"

#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "ui/DoTrigger.h"
#include "util/RandomUtil.h"

void TimeMusicTrigger::CheckAndTrigger(float time) {
  if (!IsDue(time)) return;
  // Set first, so an action that calls back into this trigger finds it already spent.
  isTriggered = true;
  FireActions();
}

void TimeMusicTrigger::SkipAll(float time) {
  if (IsDue(time)) isTriggered = true;
}

void TimeMusicTrigger::Update() {
  if (isTriggered) return;
  GameController* game = GameController::THIS.get();
  if (!game || !game->musicController) return;
  CheckAndTrigger(game->musicController->GetCurrentTimePlay());
}

void TimeMusicTrigger::FireActions() {
  if (numTriggerRandom < 1) {
    DoTrigger::Fire(triggers);
  } else {
    std::vector<engine::Ref<DoTrigger>> chosen = RandomUtil::TakeRandom(triggers, numTriggerRandom);
    // With 3 triggers and a request for 5, distinct picks run out, so at most 3 is stored.
    numTriggerRandom = static_cast<int>(chosen.size());
    DoTrigger::Fire(std::move(chosen));
  }
  onTrigger.Invoke();
}

void TimeMusicTrigger::RemapReferences(const engine::CloneMap& map) {
  for (auto& trigger : triggers) map.Remap(trigger);
}
