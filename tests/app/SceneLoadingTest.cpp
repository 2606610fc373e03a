// The loading overlay: its template, the climbing percentage, the hide after
// animTime of game time (and a raise during it), custom texts, the random
// picture, the scene switch, and the bare overlay without a template.
#include <gtest/gtest.h>

#include <set>

#include "SceneFlowFixture.h"
#include "engine/core/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "util/RandomUtil.h"

using namespace scene_flow_test;
using engine::LogLevel;

namespace {

class LoadingOverlay : public SceneFlowWorld {
 protected:
  void SetUp() override {
    SceneFlowWorld::SetUp();
    RegisterFlowScene("One");
    RegisterFlowScene("Two");
    Enter("One");
    overlay = &Overlay();
    app.RunFrame();  // its Start
  }
  bool ContentShown() { return overlay->content && overlay->content->activeSelf(); }
  // Reads the label back as a number, "42%" giving 42. It works only while the label shows a
  // percentage; std::stoi throws on a custom text that starts with letters.
  int ShownNumber() {
    const std::string text = overlay->shownText();
    EXPECT_EQ(text.back(), '%');
    return std::stoi(text.substr(0, text.size() - 1));
  }
  SceneLoading* overlay = nullptr;
};

TEST_F(LoadingOverlay, TheTemplateIsATopOverlayThatStartsDown) {
  engine::Canvas* canvas = overlay->gameObject()->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay);
  EXPECT_GT(canvas->sortingOrder, UiTemplates::kLoadingSortingOrder);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(ContentShown());
  EXPECT_FLOAT_EQ(overlay->animTime, 0.2f);
  // These are the steps the climb draws from, which is why the next test expects each change to
  // lie between 0 and 5.
  EXPECT_EQ(overlay->progressSteps, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5}));
  EXPECT_GE(overlay->loadingSprites.size(), 2u);
  EXPECT_LE(overlay->loadingSprites.size(), 3u);
  EXPECT_TRUE(overlay->loadingImage);
  EXPECT_EQ(SceneLoading::Instance(), overlay) << "one overlay";
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 0);
}

TEST_F(LoadingOverlay, ThePercentageClimbsInSmallStepsAndNeverPasses99) {
  overlay->StartLoading();
  EXPECT_EQ(overlay->shownText(), "0%");
  EXPECT_TRUE(OverlayShown());
  EXPECT_TRUE(ContentShown());
  // Collects the distinct changes from frame to frame. The set is sorted, so its first element is
  // the smallest change, which must not be negative, and its last the largest.
  std::set<int> steps;
  int last = 0;
  for (int frame = 0; frame < 400; ++frame) {
    app.RunFrame();
    const int now = ShownNumber();
    steps.insert(now - last);
    last = now;
  }
  EXPECT_EQ(last, 99);
  EXPECT_GE(*steps.begin(), 0);
  EXPECT_LE(*steps.rbegin(), 5);
  EXPECT_GT(steps.size(), 3u) << "the steps vary";
}

// Game time moves 1/64 s a frame here. Twelve frames after EndLoading give 0.1875 s, just short of
// the 0.2 s of animTime, and two more give 0.21875 s, just past it. A hide timed in unscaled time
// would be over by the seventh frame.
TEST_F(LoadingOverlay, EndingShows100AndHidesAnimTimeOfGameTimeLater) {
  engine::Time::set_timeScale(0.5f);
  int hides = 0;
  overlay->onHide.AddListener([&hides] { ++hides; });
  overlay->StartLoading();
  app.RunFrames(5);
  overlay->EndLoading();
  EXPECT_EQ(overlay->progress, 100);
  // Checked before any frame runs: onHide fires inside EndLoading, when the hiding begins, and not
  // when the overlay has gone down.
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(app.logs().Count(LogLevel::Info, "On hide sceneloading"), 1);
  app.RunFrame();
  EXPECT_EQ(overlay->shownText(), "100%") << "the next frame writes it";
  app.RunFrames(11);  // 0.1875 s of game time
  EXPECT_EQ(overlay->shownText(), "100%") << "the label keeps 100% while hiding";
  EXPECT_TRUE(OverlayShown());
  app.RunFrames(2);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(ContentShown());
}

// Three frames are about 0.09 s, so the second raise falls inside the 0.2 s hide. The following
// second runs past the moment that hide would have ended, and a hide left pending would take the
// raised overlay down.
TEST_F(LoadingOverlay, ARaiseWhileHidingKeepsTheOverlayUp) {
  overlay->StartLoading();
  overlay->EndLoading();
  app.RunFrames(3);
  overlay->StartLoading();
  app.RunFor(1);
  EXPECT_TRUE(OverlayShown());
  EXPECT_TRUE(ContentShown());
  EXPECT_TRUE(overlay->isLoading());
}

TEST_F(LoadingOverlay, ACustomTextStaysAndLaterRaisesShowAFixedZero) {
  overlay->StartLoading();
  app.RunFrames(10);
  overlay->ShowCustomLoadingText("Downloading map A...40%");
  app.RunFrames(30);
  EXPECT_EQ(overlay->shownText(), "Downloading map A...40%");
  overlay->EndLoading();
  // 10 frames are 0.31 s, so the hide has finished and the next raise is a fresh one, unlike in
  // the test above.
  app.RunFrames(10);
  overlay->StartLoading();
  app.RunFrames(30);
  EXPECT_EQ(overlay->shownText(), "0%") << "hasCustomText is never cleared";
  EXPECT_TRUE(overlay->hasCustomText);
}

TEST_F(LoadingOverlay, EveryPictureIsDrawnOverManyRaises) {
  RandomUtil::Seed(7);
  // Cut to two pictures, as the template may give two or three and the expected set names exactly
  // these. The fixed seed makes the 50 draws the same on every run.
  overlay->loadingSprites.resize(2);
  std::set<engine::Sprite*> shown;
  for (int raise = 0; raise < 50; ++raise) {
    overlay->StartLoading();
    shown.insert(overlay->loadingImage->sprite.get());
  }
  EXPECT_EQ(shown, (std::set<engine::Sprite*>{overlay->loadingSprites[0].get(), overlay->loadingSprites[1].get()}));
}

TEST_F(LoadingOverlay, ItStaysUpAcrossASceneSwitch) {
  RandomUtil::Seed(3);
  overlay->StartLoading();
  engine::SceneManager::LoadScene("Two");
  ASSERT_TRUE(RunUntilActive("Two"));
  app.RunFrames(40);
  EXPECT_EQ(SceneLoading::Instance(), overlay);
  EXPECT_TRUE(OverlayShown());
  // The climb is a random draw, so the seed above keeps this result the same on every run.
  EXPECT_GT(ShownNumber(), 0) << "still climbing";
}

// Uses a plain engine instead of the fixture, whose SetUp registers the template and enters a
// scene.
TEST(LoadingOverlayTemplate, WithoutTheTemplateABareKeptOverlayServesEveryCaller) {
  engine::testing::HeadlessEngine app{kFrame};
  engine::Template::Unregister("SceneLoadingCanvas");
  SceneLoading* overlay = SceneLoading::Instance();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(SceneLoading::Instance(), overlay);
  // Instance has been called twice by now, so a single error shows that the second call returned
  // the kept overlay and did not try the template again.
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "SceneLoadingCanvas"), 1) << "one error";
  overlay->StartLoading();
  app.RunFrames(3);
  EXPECT_TRUE(overlay->bg->activeSelf());
  overlay->EndLoading();
  app.RunFor(0.5);
  EXPECT_FALSE(overlay->bg->activeSelf());
  EXPECT_EQ(overlay->shownText(), "100%");
}

}  // namespace
