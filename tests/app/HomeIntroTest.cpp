// The intro video on the home screen, over the generated intro list: shown
// on the first visit of a launch, played once preloaded, marked shown, and
// gone again at its end; a launch with every intro shown keeps the home
// objects up.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "app/scenes/HomeScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "media/GameIntroController.h"
#include "save/GameIntroStore.h"
#include "save/StoreRegistry.h"

namespace {

using home_test::Launch;

// A part of the home canvas, active or not.
engine::GameObject* Part(std::string_view name) {
  engine::GameObject* canvas = engine::Find("Canvas");
  engine::Transform* part = canvas ? canvas->transform()->Find(name) : nullptr;
  return part ? part->gameObject() : nullptr;
}
engine::GameObject* IntroArea() { return Part(HomeScene::kIntroName); }
engine::GameObject* Title() { return Part("Title"); }

TEST(HomeIntro, TheFirstIntroPlaysOverTheHomeScreenAndEndsWithItsVideo) {
  Launch launch;
  launch.EnterHome();
  GameIntroController* intro = GameIntroController::ins.get();
  ASSERT_NE(intro, nullptr) << "the home scene has the controller";
  ASSERT_TRUE(intro->HasGameIntroAvailable());
  EXPECT_EQ(intro->currentIntro->url, "Video/intro_a.mp4");
  EXPECT_TRUE(launch.app.logs().Contains("preloading the intro Video/intro_a.mp4"));
  ASSERT_TRUE(IntroArea() && Title());
  EXPECT_TRUE(IntroArea()->activeSelf());
  EXPECT_FALSE(Title()->activeSelf());

  ASSERT_GT(launch.RunUntilOverlayDown(), 0);
  ASSERT_TRUE(launch.app.RunUntil([&] { return intro->isPlaying; }, 32 * 2));
  GameIntroData first{"Video/intro_a.mp4", 0, 0};
  EXPECT_TRUE(StoreRegistry::Instance().GetGameIntroStore().HasShown(first));
  launch.app.RunFor(1);
  const auto* picture = Part("Intro/Video")->GetComponent<engine::RawImage>();
  ASSERT_TRUE(picture && picture->texture);
  EXPECT_EQ(picture->texture->width(), 160) << "the video's frames reach the intro area";

  ASSERT_TRUE(launch.app.RunUntil([&] { return !intro->isPlaying; }, 32 * 6)) << "the intro lasts 5 s";
  EXPECT_FALSE(IntroArea()->activeSelf());
  EXPECT_TRUE(Title()->activeSelf());
  EXPECT_EQ(launch.app.logs().Count(engine::LogLevel::Error), 0);
}

TEST(HomeIntro, WithEveryIntroShownTheHomeObjectsStayUp) {
  Launch launch;
  for (const char* url : {"Video/intro_a.mp4", "Video/intro_b.mp4"})
    StoreRegistry::Instance().GetGameIntroStore().SetShown(GameIntroData{url, 0, 0});
  launch.EnterHome();
  ASSERT_TRUE(GameIntroController::ins);
  EXPECT_FALSE(GameIntroController::ins->HasGameIntroAvailable());
  ASSERT_GT(launch.RunUntilOverlayDown(), 0);
  EXPECT_FALSE(IntroArea()->activeSelf());
  EXPECT_TRUE(Title()->activeSelf());
  EXPECT_FALSE(launch.app.logs().Contains("preloading the intro"));
}

}  // namespace
