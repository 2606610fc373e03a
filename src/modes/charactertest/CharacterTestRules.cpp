/*
 * Holds the win bonus and the delayed way out of a character-test game, as free functions that
 * either controller can call with its own result or target scene.
 */
#include "modes/charactertest/CharacterTestRules.h"

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "gameplay/GameController.h"
#include "gameplay/InterstitialGate.h"

namespace CharacterTestRules {

int CoinBonus(ChallengeResult result) {
  if (result != ChallengeResult::WIN) return 0;
  const auto song = LevelController::ins ? LevelController::ins->GetCurrentSong() : nullptr;
  if (!song) return 0;
  const int bonus = song->GetCoinBonus(LevelController::CurrentDifficulty());
  return bonus == -1 ? GameConstants::NCOINBESCT : bonus;
}

engine::Routine LeaveFor(engine::Ref<GameController> game, std::string scene) {
  co_await engine::WaitForSeconds(kLeaveDelaySeconds);
  // The controller may be destroyed during the wait, and the reference is then empty; the callback
  // below checks again because it may run later still.
  if (!game) co_return;
  if (LevelController* level = LevelController::ins.get()) level->eventId.clear();
  InterstitialGate::Then("GoToHome", [game, scene] {
    if (game) game->ChangeScene(scene);
  });
}

}  // namespace CharacterTestRules
