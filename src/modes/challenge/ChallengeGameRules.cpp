/*
 * Answers questions about the end of a challenge game from state held elsewhere: the hand-over in
 * DataTransaction, the playing achievement and the current level. Those objects are looked up on
 * each use and may be missing, in which case the answer falls back to no bonus or to mode select.
 * The only state kept here is the ended flag.
 */
#include "modes/challenge/ChallengeGameRules.h"

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "app/SceneController.h"
#include "app/SceneLoading.h"
#include "catalogue/Song.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/InterstitialGate.h"
#include "hud/DataTransaction.h"
#include "media/AudioManager2.h"
#include "modes/challenge/BaseChallenge.h"

namespace {

bool ended = false;

// Runs once during static initialisation and hooks the flag into the world reset, so an ending
// noted in one world does not carry over into the next.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { ended = false; });
  return true;
}();

}  // namespace

int ChallengeGameRules::CoinBonus(ChallengeResult result) {
  if (result != ChallengeResult::WIN) return 0;
  const auto& achievement = BaseChallenge::PlayingChallengeAchievement;
  DataTransaction* handOver = DataTransaction::Instance();
  if (!achievement || !handOver || !handOver->onFinishedSongActivity) return 0;
  // A win alone does not pay: the achievement is matched again here against the finished activity.
  if (!achievement->Match(handOver->onFinishedSongActivity.get())) return 0;
  LevelController* level = LevelController::ins.get();
  auto song = level ? level->GetCurrentSong() : nullptr;
  if (!song) return 0;
  const int bonus = song->GetCoinBonus(level->gameDifficultMode);
  // Only -1 selects the constant. A song bonus of 0 stays 0, and one of 30 is paid as 30.
  return bonus == -1 ? GameConstants::NCOINBESC : bonus;
}

// Loads no scene itself. A missing audio manager or overlay is skipped, and the banner is asked
// for either way.
void ChallengeGameRules::PrepareLeave() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  InterstitialGate::ShowBanner();
}

std::string ChallengeGameRules::ModeSelectTarget() {
  std::string target(SceneController::SCENE_MODE_SELECT);
  LevelController* level = LevelController::ins.get();
  if (!level || level->eventId.empty()) return target;
  // The event id comes with event data: only a scene this build knows is
  // loaded, anything else would fail and leave the overlay up.
  if (engine::SceneRegistry::Has(level->eventId)) return level->eventId;
  engine::Log::Error("Challenge game: event scene '" + level->eventId + "' is unknown; going to " + target);
  return target;
}

void ChallengeGameRules::NoteEnded() {
  (void)kResetRegistered;
  ended = true;
}

bool ChallengeGameRules::HasEnded() { return ended; }
