// The banner area: the strip it reserves and the elements it lifts.
#include <gtest/gtest.h>

#include "ads/BannerArea.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"

namespace {

// The engine is declared first, so it exists before the objects are made. The pointers own nothing
// and refer to objects in its scene, so they are good only as long as this Screen.
struct Screen {
  engine::testing::HeadlessEngine app;
  engine::GameObject* canvas = nullptr;
  BannerArea* area = nullptr;
  engine::RectTransform* button = nullptr;
  Screen() {
    // A canvas 1080 units wide: a screen of 1080 pixels at constant pixel size.
    app.backend().set_screenSize({1080, 1920});
    canvas = engine::NewCanvas("Canvas")->gameObject();
    button = engine::NewUIObject("Button", canvas->transform(), {200, 80})->rectTransform();
    // Both anchors lie on the canvas's bottom edge, so offsetMin().y is the height of the button's
    // lower edge above it.
    button->set_anchorMin({0.5f, 0});
    button->set_anchorMax({0.5f, 0});
    engine::GameObject* strip = engine::NewUIObject("BannerArea", canvas->transform(), {1080, 10}, {0, 20});
    area = strip->AddComponent<BannerArea>();
    area->listReposition.emplace_back(button);
  }
};

TEST(BannerArea, ReservesTheBannersHeightPlusMarginAndLiftsListedElements) {
  struct Case {
    float ratio, reserved;
  };
  // At a width of 1080 the first ratio gives 168 units, plus a margin of 10 makes 178. The strip
  // starts 20 units up, so its height is 158. With no banner the margin alone remains, and the
  // height becomes 10 - 20 = -10.
  for (Case c : {Case{168.0f / 1080.0f, 178}, Case{0, 10}}) {
    SCOPED_TRACE(c.ratio);
    Screen s;
    BannerArea::heightDevideWidth = c.ratio;
    s.app.RunFrames(1);
    EXPECT_NEAR(s.button->offsetMin().y, c.reserved, 1e-3);
    EXPECT_NEAR(s.area->gameObject()->rectTransform()->rect().height, c.reserved - 20, 1e-3)
        << "anchored 20 units up";
  }
}

TEST(BannerArea, AppliesAnUnchangedRatioOnceAndCatchesUpWhenActiveAgain) {
  Screen s;
  BannerArea::heightDevideWidth = 0.1f;
  s.app.RunFrames(1);
  // Moves the button away by hand. If the area applied its ratio again, the button would be back
  // at 1080 * 0.1 + 10 = 118.
  s.button->set_offsetMin({0, 0});
  s.app.RunFrames(2);
  EXPECT_EQ(s.button->offsetMin().y, 0) << "an unchanged ratio is not applied again";
  s.area->Hide();
  BannerArea::heightDevideWidth = 0.2f;
  s.app.RunFrames(2);
  EXPECT_EQ(s.button->offsetMin().y, 0) << "inactive: no change";
  s.area->Show();
  s.app.RunFrames(1);
  // The ratio set while the area was hidden is picked up at the first active frame: 216 + 10 =
  // 226.
  EXPECT_NEAR(s.button->offsetMin().y, 1080 * 0.2f + 10, 1e-3);
}

}  // namespace
