#pragma once
// LeaderboardController: the "Leaderboard" screen: the top players of the
// mode a leaderboard button chose (`gameMode`, story mode until one does),
// on that button's tint.
//
// Set-up (Start): tint the background; when the player still has no name
// (the stored name is "Anonymous") and the scene has a name popup, end the
// loading overlay and open the popup; otherwise request the list at once,
// the overlay staying up until it answers. The popup's exchange requests the
// list once: a save hides the popup before it reports the new name, so the
// close that every exchange ends with is the one request, and the name
// report that follows it adds none (two loads would answer twice, and each
// answer would post the story total before either post was answered).
//
// Each answer ends the overlay and shows the rows in `leaderboardList`, a
// recycling list view that builds only the rows in view from the row
// template ("Row" + rank, rank 1 first, in the board's order; the board
// holds at most 100). In story mode the best story total is then offered to
// the board, whose answer shows the rows once more; the board refuses the
// same total the second time. A failed load ends the overlay, keeps the
// rows and shows kLoadFailedMessage. Back goes to mode select.
#include <string_view>
#include <vector>

#include "app/GameMode.h"
#include "app/SceneController.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "online/LeaderboardPlayer.h"
#include "online/support/PlayerNamePopup.h"
#include "ui/SomethingWentWrong.h"

class LeaderboardController : public SceneController {
  ENGINE_COMPONENT(LeaderboardController)

 public:
  static constexpr std::string_view kLoadFailedMessage = "Could not load the leaderboard, please try again later!";
  static constexpr std::string_view kStorySongKey = "mode-story";
  static constexpr std::string_view kRowPrefix = "Row";

  static inline GameMode gameMode = GameMode::StoryMode;
  static inline engine::Color backgroundColor{0, 0, 0, 0};

  engine::Ref<engine::Image> background;
  engine::Ref<engine::GameObject> leaderboardPlayerPrefab;
  engine::Ref<engine::RecyclingListView> leaderboardList;
  // The list view's cell container: the rows in view are its active children.
  engine::Ref<engine::Transform> leaderboardContainer;
  engine::Ref<SomethingWentWrong> somethingWentWrong;
  engine::Ref<PlayerNamePopup> playerNamePopup;

  void Start() override;

  void RequestLeaderboard();
  void OnPlayersLoaded(const std::vector<LeaderboardPlayer>& players);
  void OnLoadFailed();
  void OnPlayerNameChanged(const std::string& name);
  // Fills a row of the list for the player at `rank` (from 1).
  void BindToUI(engine::GameObject& row, const LeaderboardPlayer& player, int rank);
  void OnBackButtonClicked();

  void RemapReferences(const engine::CloneMap& map) override;

  // The static choice back to its start values (each world starts with them).
  static void ResetChoice();

 private:
  void OnPopupClosed();

  std::vector<LeaderboardPlayer> shown_;
  bool closeRequested_ = false;
};
