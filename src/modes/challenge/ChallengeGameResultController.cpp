/*
 * Picks the challenge result panel to open and the scene that loads behind it. The outcome comes
 * from DataTransaction, the playing pair from BaseChallenge's static fields, and the panels from
 * the scene's builder, which fills both references.
 */
#include "modes/challenge/ChallengeGameResultController.h"

#include "app/LevelController.h"
#include "engine/core/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "hud/DataTransaction.h"
#include "modes/challenge/BaseChallenge.h"

void ChallengeGameResultController::ShowGameResult() {
  DataTransaction* handOver = DataTransaction::Instance();
  if (!handOver) return;
  if (handOver->gameResult == ChallengeResult::CHALLENGE_BROKEN) {
    // The return below stands outside this check, so a broken game without a broken panel opens
    // nothing and does not fall through to the win-or-lose panel.
    if (ChallengeBrokenGameResult* panel = challengeBrokenGameResult.get())
      panel->Show(BaseChallenge::PlayingChallenge, BaseChallenge::PlayingChallengeAchievement,
                  handOver->onBrokeChallengeContext);
    return;
  }
  if (ChallengeGameResult* panel = challengeGameResult.get())
    panel->Show(BaseChallenge::PlayingChallenge, BaseChallenge::PlayingChallengeAchievement,
                handOver->onFinishedSongActivity);
}

void ChallengeGameResultController::StartLoadNextLevel() {
  // A repeated call keeps the load that is already held and starts no second one.
  if (pendingLoad) return;
  pendingLoad = engine::SceneManager::LoadSceneAsync(LevelController::GetSceneGameChallengeName());
  pendingLoad->allowSceneActivation = false;
}

void ChallengeGameResultController::RemapReferences(const engine::CloneMap& map) {
  GameResultSceneController::RemapReferences(map);
  map.Remap(challengeBrokenGameResult);
  map.Remap(challengeGameResult);
}
