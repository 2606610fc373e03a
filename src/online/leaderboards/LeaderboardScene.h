#pragma once
// LeaderboardScene: builds the "Leaderboard" screen: a camera; a canvas with
// "Background", the scroll view "List" whose "Content" holds the rows, the
// inactive row template "LeaderboardRow" ("Order", "Name", "Score",
// "Background"), "PlayerNameButton" ("PlayerName", "Edit"), "Back",
// "SomethingWentWrong" (inactive), "PlayerNamePopup" (inactive; "NameField",
// "Save", "Close") and a toast holder; and the LeaderboardController.
//
// BuildButton: the "LeaderboardButton" other screens carry, opening the
// screen for `mode` on `tint` (hidden while cloud calls are off).
#include <string_view>

#include "app/GameMode.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

class LeaderboardScene {
 public:
  static constexpr std::string_view kName = "Leaderboard";

  LeaderboardScene() = delete;
  static void Build();
  static void Register();
  static void BuildButton(engine::Transform* parent, GameMode mode, engine::Color tint, engine::Vec2 position);
};
