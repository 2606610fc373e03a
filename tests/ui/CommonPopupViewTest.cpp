// The common popup as the screens build it: the no-network picture that
// download failures show, and its parts laid out apart, the shown buttons
// side by side in the middle, whatever their number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/CommonPopup.h"
#include "ui/CommonPopupView.h"

namespace {

// The longest message the popup shows: a song download's failure.
const std::string kMessage(SceneController::kDownloadFailMessage);

// Parts hang under different parents, so they are compared by their boxes on the screen and not by
// their local positions.
engine::Rect ScreenRect(const engine::Component* part) {
  return engine::RectTransformUtility::ScreenRect(part->gameObject()->rectTransform());
}

TEST(CommonPopupView, ShowsTheNoNetworkPictureWithItsPartsApartAndTheButtonsCentred) {
  engine::testing::HeadlessEngine app;
  engine::World::Current()->BuildWithHooksHeld(
      [] { CommonPopupView::Build(engine::NewCanvas("Canvas")->transform()); });
  app.RunFrame();
  // The instance is read only after a frame has run on the built popup, and the asserts stop the
  // test before a missing popup or picture is used.
  CommonPopup* popup = CommonPopup::ins.get();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->iconNoWifi, nullptr) << "the drawn picture is assigned";
  const CommonPopup::Action none;
  // One popup is shown four times over, each time through the overload that takes that number of
  // label and action pairs, so every pass starts from the state the last one left.
  for (int shown = 1; shown <= 4; ++shown) {
    SCOPED_TRACE(std::to_string(shown) + " buttons");
    switch (shown) {
      case 1: popup->ShowWithIcon("Oops", kMessage, popup->iconNoWifi, "OK", none, false); break;
      case 2: popup->ShowWithIcon("Oops", kMessage, popup->iconNoWifi, "OK", none, "Contact Us", none, false); break;
      case 3:
        popup->ShowWithIcon("Oops", kMessage, popup->iconNoWifi, "A", none, "B", none, "C", none, false);
        break;
      default:
        popup->ShowWithIcon("Oops", kMessage, popup->iconNoWifi, "A", none, "B", none, "C", none, "D", none,
                            false);
    }
    app.RunFrame();
    ASSERT_TRUE(popup->icon->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->icon->sprite, popup->iconNoWifi);

    EXPECT_TRUE(popup->messageText->Layout().fits) << "the download failure's message reads whole";
    std::vector<engine::Rect> parts{ScreenRect(popup->titleText.get()), ScreenRect(popup->icon.get()),
                                    ScreenRect(popup->messageText.get())};
    float centres = 0;
    for (const engine::Ref<engine::Button>* button : {&popup->button1, &popup->button2, &popup->button3, &popup->button4}) {
      // A popup with fewer buttons still owns all four, so the hidden ones are left out of both
      // the overlap check and the average.
      if (!(*button)->gameObject()->activeSelf()) continue;
      parts.push_back(ScreenRect(button->get()));
      centres += parts.back().center().x;
    }
    // Title, picture and message make three, so four buttons give seven parts and 21 pairs to
    // compare below.
    ASSERT_EQ(parts.size(), 3u + shown);
    for (size_t a = 0; a < parts.size(); ++a)
      for (size_t b = a + 1; b < parts.size(); ++b) EXPECT_FALSE(parts[a].Overlaps(parts[b])) << a << " and " << b;
    // The message's centre stands for the panel's. The mean of the button centres must meet it:
    // two buttons at 300 and 500 average 400, whatever their widths.
    const float panelCentre = ScreenRect(popup->messageText.get()).center().x;
    EXPECT_NEAR(centres / shown, panelCentre, 0.5f) << "the row is centred";
  }
}

}  // namespace
