// The two-position popup base: where it jumps, what it never deactivates,
// and the timed re-show.
#include <gtest/gtest.h>

#include "PopupToastTestSupport.h"
#include "engine/time/Time.h"
#include "ui/Popup.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// Builds a panel with a popup and two marker objects, then checks where the panel stands after
// each call. The markers are assigned while hooks are held, so the popup has both before its Awake
// runs, and SetUp's one frame gets Start out of the way.
class PopupTest : public popup_toast_test::PopupToastTest {
 protected:
  Popup* popup = nullptr;
  GameObject* panel = nullptr;
  engine::RectTransform* shown = nullptr;
  engine::RectTransform* hidden = nullptr;

  void SetUp() override {
    PopupToastTest::SetUp();
    popup = Build([&] {
      shown = UiObject("ShowPos", root(), {10, 10}, {0, 100})->rectTransform();
      // Inside the screen on purpose: hiding moves, it never deactivates.
      hidden = UiObject("HidePos", root(), {10, 10}, {0, -300})->rectTransform();
      panel = UiObject("Panel", root(), {300, 200}, {0, 100});  // laid out at the shown place
      auto* p = panel->AddComponent<Popup>();
      p->showPos = shown;
      p->hidePos = hidden;
      return p;
    });
    app.RunFrame();  // Start
  }
  // Reads the panel, not the markers, in the same units in which the markers were placed.
  Vec2 At() const { return panel->rectTransform()->anchoredPosition(); }
};

TEST_F(PopupTest, StartsNotShownAndJumpsBetweenTheMarkers) {
  EXPECT_FALSE(popup->isShow()) << "even when laid out at the shown place";
  EXPECT_EQ(popup->popup.get(), panel) << "popup defaults to its own object";
  EXPECT_EQ(At(), (Vec2{0, 100}));

  popup->hidePopup();
  EXPECT_EQ(At(), (Vec2{0, -300}));
  EXPECT_FALSE(popup->isShow());
  EXPECT_TRUE(panel->activeSelf()) << "hidePopup never deactivates";

  // Deactivated from outside, the panel must be switched on again by showPopup as well as moved.
  panel->SetActive(false);
  popup->showPopup();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(At(), (Vec2{0, 100}));
  EXPECT_TRUE(popup->isShow());

  // A free move to a place that is neither marker: the panel goes there with z at 0, while the
  // shown state and both markers stay untouched.
  popup->MoveGuiElement({40, -300});
  EXPECT_EQ(At(), (Vec2{40, -300}));
  EXPECT_FLOAT_EQ(panel->transform()->localPosition().z, 0);
  EXPECT_TRUE(popup->isShow()) << "the state of the last show or hide, not the place";
  EXPECT_EQ(shown->anchoredPosition(), (Vec2{0, 100}));
  EXPECT_EQ(hidden->anchoredPosition(), (Vec2{0, -300}));
}

TEST_F(PopupTest, ReShowHidesAtOnceAndShowsAFifthOfASecondOfScaledTimeLater) {
  // The second pass starts from hidden, so the re-show must not depend on the popup having been
  // visible.
  for (bool fromShown : {true, false}) {
    SCOPED_TRACE(fromShown ? "from shown" : "from hidden");
    if (fromShown) popup->showPopup();
    else popup->hidePopup();
    popup->ReShow();
    EXPECT_EQ(At(), (Vec2{0, -300}));
    EXPECT_FALSE(popup->isShow());

    // 32 frames at scale 0 must not use up any of the pause.
    engine::Time::set_timeScale(0);
    popup_toast_test::RunSecondsOf(app, 1);
    EXPECT_FALSE(popup->isShow()) << "the pause is scaled time";
    // Time runs again from here. The pause is 0.2 s, so six frames of 1/32 s fall short of it and
    // the seventh passes it.
    engine::Time::set_timeScale(1);
    app.RunFrames(6);  // 0.1875 s
    EXPECT_FALSE(popup->isShow());
    app.RunFrame();  // 0.21875 s
    EXPECT_TRUE(popup->isShow());
    EXPECT_EQ(At(), (Vec2{0, 100}));
  }
}

TEST_F(PopupTest, AReShowEndsWithItsObject) {
  popup->ReShow();
  // Deactivating the object drops the pending show, and activating it again does not bring it
  // back, even after a full second.
  panel->SetActive(false);
  panel->SetActive(true);
  popup_toast_test::RunSecondsOf(app, 1);
  EXPECT_FALSE(popup->isShow());
}

}  // namespace
