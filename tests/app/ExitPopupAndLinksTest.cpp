// The home screen's small parts: the exit popup on the back key, the
// version label, the privacy-policy button and the store link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "app/ExitGamePopup.h"
#include "app/GameConstants.h"
#include "app/PrivacyPolicyUI.h"
#include "app/scenes/ExitGamePopupView.h"
#include "app/scenes/HomeScene.h"
#include "engine/core/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/Text.h"

using namespace home_test;
using engine::KeyCode;
using engine::Vec2;

namespace {

// Fixture for the tests that drive a real home screen by key presses and taps. Each test gets its
// own launch and its own record of opened links, so a link opened by one test cannot satisfy
// another.
class HomeParts : public ::testing::Test {
 protected:
  void SetUp() override {
    // Zero removes the wait for an app-open ad, so the overlay ends with the preload. It is set
    // here, after the launch member exists, because a new world puts the constants back to their
    // defaults.
    GameConstants::TIMEWLAOA = 0;
    // The opener only records the address and reports success, so no browser is started and a test
    // can compare the exact list of links.
    engine::LinkOpener::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }

  // Home with its overlay gone and the first launch's intro skipped.
  void OpenHome() {
    launch.EnterHome();
    // A failed assertion here leaves only this helper, and the calling test carries on with a home
    // screen that is not ready.
    ASSERT_GT(launch.RunUntilOverlayDown(), 0);
    launch.app.RunFor(0.5);
    launch.SkipIntro();
  }
  // A tap at a position in canvas units from the centre of the 540 x 960 screen.
  void TapAt(Vec2 position) { launch.app.Tap({270 + position.x, 480 + position.y}); }
  // The result is false when there is no popup object, when its gShow is unset and when it is
  // hidden. A test that expects false therefore has to check separately that the popup exists.
  bool PopupOpen() {
    auto* popup = engine::FindObjectOfType<ExitGamePopup>();
    return popup && popup->gShow && popup->gShow->activeSelf();
  }

  Launch launch;
  std::vector<std::string> opened;
};

TEST_F(HomeParts, BackOpensTheExitPopupOnlyNoClosesItAndYesAsksToQuit) {
  OpenHome();
  ASSERT_NE(engine::FindObjectOfType<ExitGamePopup>(), nullptr);
  EXPECT_FALSE(PopupOpen());

  launch.app.PressKey(KeyCode::Escape);
  EXPECT_TRUE(PopupOpen());
  launch.app.PressKey(KeyCode::Escape);
  EXPECT_TRUE(PopupOpen()) << "a second back press keeps it open";

  TapAt(ExitGamePopupView::kNoPosition);
  EXPECT_FALSE(PopupOpen());
  EXPECT_FALSE(launch.app.backend().quitRequested());

  // The No tap has closed the popup, so it must be opened again before Yes can be reached.
  launch.app.PressKey(KeyCode::Escape);
  ASSERT_TRUE(PopupOpen());
  TapAt(ExitGamePopupView::kYesPosition);
  EXPECT_TRUE(launch.app.backend().quitRequested());
}

TEST_F(HomeParts, TheVersionLabelShowsTheGameVersionNotTheBuildVersion) {
  // The build version is set to a text that differs from GAME_VERSION, so a label showing 4.0.0
  // cannot have taken it from the platform.
  engine::Platform::Get().appVersion = "9.9.9";
  OpenHome();
  engine::GameObject* label = engine::Find("Canvas/Version");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<engine::Text>()->text, "version 4.0.0");
}

TEST(HomePrivacyPolicy, TheButtonShowsOnlyWithAPolicyLinkAndOpensIt) {
  for (const std::string link : {"", "https://example.com/policy"}) {
    SCOPED_TRACE(link);
    Launch launch;
    GameConstants::TIMEWLAOA = 0;
    GameConstants::POLICYURL = link;
    std::vector<std::string> opened;
    engine::LinkOpener::SetOpener([&](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    launch.EnterHome();
    ASSERT_GT(launch.RunUntilOverlayDown(), 0);
    launch.app.RunFor(0.5);
    // The argument true makes the search include inactive objects. Without it the pass with an
    // empty link would find nothing, as the button's object is switched off there.
    auto* policy = engine::FindObjectOfType<PrivacyPolicyUI>(true);
    ASSERT_NE(policy, nullptr);
    EXPECT_EQ(policy->gameObject()->activeSelf(), !link.empty());
    launch.SkipIntro();
    // The tap is made in both passes: with no link the same spot must open nothing.
    launch.app.Tap({270 + HomeScene::kPrivacyPosition.x, 480 + HomeScene::kPrivacyPosition.y});
    EXPECT_EQ(opened, link.empty() ? std::vector<std::string>{} : std::vector<std::string>{link});
  }
}

TEST_F(HomeParts, TheStoreButtonOpensTheStorePageAndNothingButWebLinks) {
  struct Case {
    std::string storeUrl;
    bool opens;
  };
  // The first case copies STORE_URL before the loop overwrites it, so later writes do not change
  // what that case expects.
  const Case cases[] = {
      {GameConstants::STORE_URL, true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
  };
  OpenHome();
  ASSERT_EQ(GameConstants::STORE_URL, "https://store.example.com/store/apps/details?id=com.example.rhythmbattle");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storeUrl);
    opened.clear();
    // The address changes while home is already open, so the button has to read it at the tap and
    // not when the scene is built.
    GameConstants::STORE_URL = c.storeUrl;
    TapAt(HomeScene::kStorePosition);
    EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.storeUrl} : std::vector<std::string>{});
  }
}

}  // namespace
