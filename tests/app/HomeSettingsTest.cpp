// The settings screen from the home screen: its button stands clear of every
// other home control; the screen opens over Home and takes every touch over
// it, its music switch acts at once, and its Close gives Home back.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "HomeFixture.h"
#include "app/scenes/HomeScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "media/AudioManager2.h"
#include "save/GameIntroStore.h"
#include "save/SettingsPanel.h"
#include "save/StoreRegistry.h"

namespace {

using home_test::Launch;

// The home controls a player presses, the support and leaderboard ones
// shown or not.
constexpr std::string_view kHomeControls[] = {"Play",     "Store",         "PrivacyPolicy",    "CoinView",
                                               "LoginBonusButton", "SupportButton", "LeaderboardButton",
                                               "HomeCloudBanner"};

// A part of the home canvas, active or not.
engine::GameObject* Part(std::string_view name) {
  engine::GameObject* canvas = engine::Find("Canvas");
  engine::Transform* part = canvas ? canvas->transform()->Find(name) : nullptr;
  return part ? part->gameObject() : nullptr;
}

engine::Rect ScreenRectOf(std::string_view name) {
  const engine::GameObject* part = Part(name);
  return part ? engine::RectTransformUtility::ScreenRect(part->rectTransform()) : engine::Rect{};
}

// What a touch at the centre of `name` reaches first.
const engine::GameObject* TakerAtCentreOf(Launch& launch, std::string_view name) {
  const engine::RaycastResult hit = launch.app.world().Service<engine::EventSystem>().Raycast(ScreenRectOf(name).center());
  return hit.isValid() ? hit.gameObject.get() : nullptr;
}

void TapOn(Launch& launch, std::string_view name) { launch.app.Tap(ScreenRectOf(name).center()); }

// Home ready for a player: no intro left to show, overlay down, login
// popup closed.
void ReachHome(Launch& launch) {
  SettingsPanel::Register();
  for (const char* url : {"Video/intro_a.mp4", "Video/intro_b.mp4"})
    StoreRegistry::Instance().GetGameIntroStore().SetShown(GameIntroData{url, 0, 0});
  launch.EnterHome();
  ASSERT_GT(launch.RunUntilOverlayDown(), 0);
  if (engine::GameObject* login = Part("LoginBonusPopup/Panel/Close"); login && login->activeInHierarchy())
    TapOn(launch, "LoginBonusPopup/Panel/Close");
  launch.app.RunFor(0.5);
}

TEST(HomeSettings, TheButtonStandsClearOfEveryOtherHomeControl) {
  Launch launch;
  ReachHome(launch);
  const engine::Rect button = ScreenRectOf("SettingsButton");
  ASSERT_GT(button.width, 0);
  const engine::Rect screen{0, 0, 540, 960};
  EXPECT_TRUE(screen.Contains({button.xMin(), button.yMin()}) && screen.Contains({button.xMax(), button.yMax()}));
  for (std::string_view control : kHomeControls) {
    SCOPED_TRACE(control);
    ASSERT_NE(Part(control), nullptr);
    EXPECT_FALSE(button.Overlaps(ScreenRectOf(control)));
  }
  const engine::GameObject* taker = TakerAtCentreOf(launch, "SettingsButton");
  ASSERT_NE(taker, nullptr);
  EXPECT_TRUE(taker->transform()->IsChildOf(Part("SettingsButton")->transform())) << "taken by " << engine::ObjectPath(*taker);
}

TEST(HomeSettings, TheScreenOpensOverHomeTakesEveryTouchActsAndClosesBackToHome) {
  Launch launch;
  ReachHome(launch);
  engine::GameObject* panel = Part(SettingsPanel::kPath);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf()) << "hidden until asked for";

  TapOn(launch, "SettingsButton");
  ASSERT_TRUE(panel->activeInHierarchy());
  for (std::string_view control : kHomeControls) {
    SCOPED_TRACE(control);
    const engine::GameObject* taker = TakerAtCentreOf(launch, control);
    ASSERT_NE(taker, nullptr);
    EXPECT_TRUE(taker->transform()->IsChildOf(panel->transform())) << "taken by " << taker->name();
  }

  TapOn(launch, "SettingsPanel/Music");
  engine::PreferenceStore& store = engine::PreferenceStore::Default();
  EXPECT_EQ(store.GetInt("isBgMusicOn", -1), 0);
  EXPECT_EQ(store.GetFloat("MUSIC_VOLUME_KEY", -1), 0.0f);
  ASSERT_NE(AudioManager2::Instance(), nullptr);
  EXPECT_EQ(AudioManager2::Instance()->musicVolume(), 0.0f) << "the music channel is off at once";

  TapOn(launch, "SettingsPanel/Close");
  EXPECT_FALSE(panel->activeSelf());
  const engine::GameObject* taker = TakerAtCentreOf(launch, "Play");
  ASSERT_NE(taker, nullptr);
  EXPECT_TRUE(taker->transform()->IsChildOf(Part("Play")->transform())) << "Home is back as it was";
  EXPECT_EQ(launch.app.logs().Count(engine::LogLevel::Error), 0);
}

}  // namespace
