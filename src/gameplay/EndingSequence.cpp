/*
 * Readies and plays the stage animations that end a game. Prepare runs first and stores the list
 * in the game's currentAnimations, which Play reads after its opening wait. When Prepare returns
 * false, it has left that list and isStartAllowed as they were.
 */
#include "gameplay/EndingSequence.h"

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "gameplay/GameController.h"
#include "gameplay/InterstitialGate.h"
#include "gameplay/MapData.h"
#include "hud/GameUI.h"
#include "media/AudioManager2.h"
#include "save/PlayerDataPrefs.h"

namespace {

constexpr float kWaitBeforeAnimations = 1;

void AppendTutorialDialog(GameController& game, std::string_view path,
                          std::vector<engine::Ref<engine::GameObject>>& animations) {
  if (!PlayerDataPrefs::isFirstLaunchGame) return;
  // Cleared before the template is loaded, so a missing dialog uses up the first launch as well.
  PlayerDataPrefs::isFirstLaunchGame = false;
  game.isTutorialEnding = true;
  auto dialog = engine::Resources::Load<engine::Template>(std::string(path));
  if (!dialog) {
    engine::Log::Error("Tutorial dialog '" + std::string(path) + "' is missing; the tutorial ends without it");
    return;
  }
  engine::Transform* stage = game.mapData ? game.mapData->transform() : nullptr;
  animations.emplace_back(engine::Instantiate(*dialog, stage));
}

}  // namespace

bool EndingSequence::Prepare(GameController& game, std::string_view dialogPath,
                             std::vector<engine::Ref<engine::GameObject>>& animations) {
  AppendTutorialDialog(game, dialogPath, animations);
  if (animations.empty()) return false;
  game.isStartAllowed = false;
  game.currentAnimations = animations;
  return true;
}

// The game may be destroyed while the routine waits, so the Ref is tested again after each
// co_await before it is used.
engine::Routine EndingSequence::Play(engine::Ref<GameController> game, std::function<void()> finish) {
  if (!game) co_return;
  InterstitialGate::ShowBanner();
  if (game->gameUI) game->gameUI->StartAnimation();
  // Copied rather than moved, since the routine calls `finish` itself at the end.
  game->onAnimationsDone = finish;
  game->FocusCharacter(nullptr);
  if (game->mapData && game->mapData->backgroundMusicEnd) {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGMusic(game->mapData->backgroundMusicEnd, true);
  }
  co_await engine::WaitForSeconds(kWaitBeforeAnimations);
  if (!game) co_return;
  co_await game->PlayAnimationList(game->currentAnimations);
  if (!game) co_return;
  if (finish) finish();
}
