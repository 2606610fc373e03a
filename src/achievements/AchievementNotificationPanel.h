#pragma once
// AchievementNotificationPanel: builds the achievement notification panel,
// "AchievementNotification" (hidden until its first notification): "Items",
// the container; "Templates" (inactive) with "Item": "Icon",
// "SecondaryIcon", "Title", "Content". Nothing of it draws a backdrop or
// takes touches, so the screen under it stays usable. Placements:
//  - Top: 480 x 110 rows in a column from the top of the screen (a screen
//    whose top holds nothing a first visit reveals);
//  - Result: 236 x 76 cells, two a row, over the band kResultBandSize at
//    kResultBandPosition (canvas units from the centre), which the result
//    and week-clear panels leave between their caption, score and coin
//    lines above and their buttons below; two rows fill it.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class AchievementNotificationController;

class AchievementNotificationPanel {
 public:
  AchievementNotificationPanel() = delete;

  static constexpr const char* kName = "AchievementNotification";
  static constexpr engine::Vec2 kResultBandSize{480, 160};
  static constexpr engine::Vec2 kResultBandPosition{0, 0};

  enum class Placement { Top, Result };

  static AchievementNotificationController* Build(engine::Transform* canvas, Placement placement = Placement::Top);
};
