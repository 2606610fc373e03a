/*
 * Runs the leaderboard screen from the name question to the filled rows. Start either requests the
 * board or waits for the popup, whose callbacks lead to the same RequestLeaderboard. Loaded and
 * posted answers both arrive in OnPlayersLoaded, which keeps the players in shown_ for the list to
 * read row by row. The callbacks hold a Ref to the controller and do nothing once it no longer
 * resolves.
 */
#include "online/leaderboards/LeaderboardController.h"

#include <string>
#include <utility>

#include "app/SceneLoading.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "online/GameModeLeaderboardRegistry.h"
#include "online/leaderboards/LeaderboardItemController.h"
#include "save/IProfileStore.h"
#include "save/PlayerDataPrefs.h"
#include "save/StoreRegistry.h"

namespace {

// The initializer runs during static initialization and exists for its side effect, the registered
// reset; the constant only gives it a place to run.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { LeaderboardController::ResetChoice(); });
  return true;
}();

void EndOverlay() {
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
}

}  // namespace

void LeaderboardController::ResetChoice() {
  gameMode = GameMode::StoryMode;
  backgroundColor = engine::Color{0, 0, 0, 0};
}

void LeaderboardController::RemapReferences(const engine::CloneMap& map) {
  SceneController::RemapReferences(map);
  map.Remap(background);
  map.Remap(leaderboardPlayerPrefab);
  map.Remap(leaderboardList);
  map.Remap(leaderboardContainer);
  map.Remap(somethingWentWrong);
  map.Remap(playerNamePopup);
}

void LeaderboardController::Start() {
  SceneController::Start();
  if (background) background->color = backgroundColor;
  PlayerNamePopup* popup = playerNamePopup.get();
  // Without a popup there is no way to ask for a name, so the board is requested anyway.
  if (StoreRegistry::Instance().GetProfileStore().HasPlayerName() || !popup) {
    RequestLeaderboard();
    return;
  }
  // Nothing is loading while the popup waits for the player, so the overlay must not stay up until
  // an answer.
  EndOverlay();
  engine::Ref<LeaderboardController> self(this);
  popup->onPlayerNameChanged = [self](std::string name) {
    if (LeaderboardController* controller = self.get()) controller->OnPlayerNameChanged(name);
  };
  popup->onClose = [self] {
    if (LeaderboardController* controller = self.get()) controller->OnPopupClosed();
  };
  popup->Show();
}

void LeaderboardController::OnPopupClosed() {
  // Set before the request, so that a name report following this close finds it and asks no second
  // time.
  closeRequested_ = true;
  RequestLeaderboard();
}

// The exchange reads and clears the flag together, so one close absorbs at most one report. A
// report with no close before it makes the request itself.
void LeaderboardController::OnPlayerNameChanged(const std::string&) {
  // A save reports its name right after the close that already asked.
  if (std::exchange(closeRequested_, false)) return;
  RequestLeaderboard();
}

// A board that already holds players answers inside this call, so OnPlayersLoaded may have run by
// the time it returns.
void LeaderboardController::RequestLeaderboard() {
  engine::Ref<LeaderboardController> self(this);
  GameModeLeaderboardRegistry::GetGameModeLeaderboard(gameMode)->LoadLeaderboard(
      [self](const std::vector<LeaderboardPlayer>& players) {
        if (LeaderboardController* controller = self.get()) controller->OnPlayersLoaded(players);
      },
      [self] {
        if (LeaderboardController* controller = self.get()) controller->OnLoadFailed();
      });
}

void LeaderboardController::OnPlayersLoaded(const std::vector<LeaderboardPlayer>& players) {
  EndOverlay();
  // The copy must be in place before ReloadData, since the data source reads shown_ and can be
  // asked for rows long after the answer's own list is gone.
  shown_ = players;
  if (engine::RecyclingListView* list = leaderboardList.get()) {
    engine::Ref<LeaderboardController> self(this);
    list->dataSource = [self](engine::GameObject* row, int index) {
      LeaderboardController* controller = self.get();
      // An index outside the present list leaves the row as it is; index 0 is bound as rank 1.
      if (!controller || !row || index < 0 || index >= static_cast<int>(controller->shown_.size())) return;
      controller->BindToUI(*row, controller->shown_[index], index + 1);
    };
    list->ReloadData(static_cast<int>(shown_.size()));
  }
  if (gameMode != GameMode::StoryMode) return;
  engine::Ref<LeaderboardController> self(this);
  // The answer re-enters OnPlayersLoaded and so posts again, which ends because the board stores
  // the score before it answers. With 0 stored and a best of 500, the first post stores 500; the
  // second finds 500 >= 500 and returns without a callback. A failed post is ignored and the
  // loaded rows stay.
  GameModeLeaderboardRegistry::GetGameModeLeaderboard(gameMode)->PostScore(
      PlayerDataPrefs::GetHighScore(GameMode::StoryMode, kStorySongKey),
      [self](const std::vector<LeaderboardPlayer>& posted) {
        if (LeaderboardController* controller = self.get()) controller->OnPlayersLoaded(posted);
      },
      nullptr);
}

void LeaderboardController::BindToUI(engine::GameObject& row, const LeaderboardPlayer& player, int rank) {
  row.set_name(std::string(kRowPrefix) + std::to_string(rank));
  if (auto* item = row.GetComponent<LeaderboardItemController>()) item->Show(player, rank);
}

void LeaderboardController::OnLoadFailed() {
  EndOverlay();
  if (SomethingWentWrong* warning = somethingWentWrong.get()) warning->ShowWarning(std::string(kLoadFailedMessage));
}

void LeaderboardController::OnBackButtonClicked() { LoadScene(std::string(SCENE_MODE_SELECT)); }
