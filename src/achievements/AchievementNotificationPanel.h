#pragma once
// AchievementNotificationPanel: builds the achievement notification panel,
// "AchievementNotification" (hidden until its first notification): "Items",
// the container; "Templates" (inactive) with "Item": "Icon",
// "SecondaryIcon", "Title", "Content". Nothing of it draws a backdrop or
// takes touches, so the screen under it stays usable.
//
// The panel covers the band its scene gives it, a rectangle (canvas units,
// its centre from the canvas centre) that holds none of the scene's
// controls. Items are kItemSize cells, `columns` a row, from the band's top;
// when more rows come than the band holds, the whole grid shows smaller so
// that every item stays inside the band (GridFitToBox). kResultBand, between
// a result's lines and its buttons, holds the nine items of a first week
// clear at full size.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class AchievementNotificationController;

class AchievementNotificationPanel {
 public:
  AchievementNotificationPanel() = delete;

  static constexpr const char* kName = "AchievementNotification";
  static constexpr engine::Vec2 kItemSize{172, 72};
  static constexpr engine::Vec2 kItemSpacing{6, 6};

  struct Band {
    engine::Vec2 size;
    engine::Vec2 position;
    int columns;
  };
  // Screen rows 332 to 560 of the 960: three rows of three.
  static constexpr Band kResultBand{{528, 228}, {0, 34}, 3};

  static AchievementNotificationController* Build(engine::Transform* canvas, Band band = kResultBand);
};
