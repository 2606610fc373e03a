#pragma once
// LeaderboardButtonController: a button that opens the "Leaderboard" screen
// for `gameMode` on the tint `leaderboardBackgroundColor`. It is shown only
// while cloud calls are switched on ("ISCLLAPI" above 0).
//
// OnClicked copies the mode and tint to LeaderboardController, begins the
// open routine and sends "INavigationMenu:click:Leaderboard_" + the mode.
// The open routine runs once per button (`isOpening`): it starts the held
// load of the scene, plays "confirmMenu", waits `delayBeforeLoading`, raises
// the loading overlay, waits `delayLoading` (both game time), then lets the
// scene activate: at once while fewer games than GameConstants::TPGSCSA have
// been played, otherwise after the interstitial flow (on its "no ad" answer
// or when the ad closes).
#include <memory>
#include <string>

#include "app/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class SceneLoadOperation;
}

class LeaderboardButtonController : public engine::Component {
  ENGINE_COMPONENT(LeaderboardButtonController)

 public:
  static constexpr std::string_view kNavigationPrefix = "Leaderboard_";

  engine::Color leaderboardBackgroundColor{1, 1, 1, 1};
  GameMode gameMode = GameMode::StoryMode;
  bool isOpening = false;
  std::shared_ptr<engine::SceneLoadOperation> sceneLoad;
  float delayBeforeLoading = 0;
  float delayLoading = 1.0f;

  void Start() override;
  void OnClicked();

 private:
  engine::Routine OpenScene(std::string scene);
  void AllowActivation();
};
