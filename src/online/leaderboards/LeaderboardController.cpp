#include "online/leaderboards/LeaderboardController.h"

#include <string>

#include "app/SceneLoading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "online/GameModeLeaderboardRegistry.h"
#include "online/leaderboards/LeaderboardItemController.h"
#include "save/IProfileStore.h"
#include "save/PlayerDataPrefs.h"
#include "save/StoreRegistry.h"
#include "util/GameExtensions.h"

namespace {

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
  map.Remap(leaderboardContainer);
  map.Remap(somethingWentWrong);
  map.Remap(playerNamePopup);
}

void LeaderboardController::Start() {
  SceneController::Start();
  if (background) background->color = backgroundColor;
  PlayerNamePopup* popup = playerNamePopup.get();
  if (StoreRegistry::Instance().GetProfileStore().HasPlayerName() || !popup) {
    RequestLeaderboard();
    return;
  }
  EndOverlay();
  engine::Ref<LeaderboardController> self(this);
  popup->onPlayerNameChanged = [self](std::string name) {
    if (LeaderboardController* controller = self.get()) controller->OnPlayerNameChanged(name);
  };
  popup->onClose = [self] {
    if (LeaderboardController* controller = self.get()) controller->RequestLeaderboard();
  };
  popup->Show();
}

void LeaderboardController::OnPlayerNameChanged(const std::string&) { RequestLeaderboard(); }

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
  if (engine::Transform* container = leaderboardContainer.get()) {
    for (int i = 0; i < container->childCount(); ++i) {
      engine::GameObject* row = container->GetChild(i)->gameObject();
      if (row->GetComponent<LeaderboardItemController>()) engine::Destroy(row);
    }
  }
  for (size_t i = 0; i < players.size(); ++i) BindToUI(players[i], static_cast<int>(i) + 1);
  if (gameMode != GameMode::StoryMode) return;
  engine::Ref<LeaderboardController> self(this);
  GameModeLeaderboardRegistry::GetGameModeLeaderboard(gameMode)->PostScore(
      PlayerDataPrefs::GetHighScore(GameMode::StoryMode, kStorySongKey),
      [self](const std::vector<LeaderboardPlayer>& posted) {
        if (LeaderboardController* controller = self.get()) controller->OnPlayersLoaded(posted);
      },
      nullptr);
}

void LeaderboardController::BindToUI(const LeaderboardPlayer& player, int rank) {
  engine::GameObject* prefab = leaderboardPlayerPrefab.get();
  engine::Transform* container = leaderboardContainer.get();
  if (!prefab || !container) return;
  engine::GameObject* row = engine::Instantiate(*prefab);
  row->set_name(std::string(kRowPrefix) + std::to_string(rank));
  row->SetActive(true);
  if (auto* item = row->GetComponent<LeaderboardItemController>()) item->Show(player, rank);
  GameExtensions::SetParentAndResetScale(row->transform(), container);
}

void LeaderboardController::OnLoadFailed() {
  EndOverlay();
  if (SomethingWentWrong* warning = somethingWentWrong.get()) warning->ShowWarning(std::string(kLoadFailedMessage));
}

void LeaderboardController::OnBackButtonClicked() { LoadScene(std::string(SCENE_MODE_SELECT)); }
