#pragma once
// AchievementCenterController: the achievement panel of the mode-select
// screen. ShowAchievementList opens it with its list rebuilt and reports the
// navigation click "Achievement"; the screen hides it whenever it opens a
// sub-screen, and the panel's own close control hides it too.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AchievementListController;

class AchievementCenterController : public engine::Component {
  ENGINE_COMPONENT(AchievementCenterController)

 public:
  static constexpr std::string_view kNavigationItem = "Achievement";

  engine::Ref<AchievementListController> achievementListController;

  // Bound to the screen's "Achievements" button.
  void ShowAchievementList();
  void Show();
  void Hide();

  void RemapReferences(const engine::CloneMap& map) override;
};
