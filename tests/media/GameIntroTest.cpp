// The home screen's intro videos: each shown once, in order, over launches.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/video/FakeVideoStream.h"
#include "media/GameIntroController.h"
#include "media/GameIntroDataConfig.h"
#include "media/YoutubeVideoPlayer.h"

namespace {

// What plays the intro: a stream that the test controls, a player without
// a stream, or no player at all.
enum class IntroVideo { Stream, PlayerWithoutStream, NoPlayer };

// One launch of the home screen with intros A and B.
struct Home {
  engine::GameObject* root = nullptr;
  GameIntroController* intro = nullptr;
  engine::FakeVideoStream* stream = nullptr;
  engine::GameObject* container = nullptr;
  engine::GameObject* menu = nullptr;

  // Builds the screen as it stands before an intro, container hidden and menu shown, which is also
  // the state each ending must restore. The arguments set intro A's start and end; B is fixed.
  explicit Home(int startA = 0, int endA = 0, IntroVideo video = IntroVideo::Stream) {
    root = engine::GameObject::New("Home");
    container = engine::GameObject::New("IntroContainer", root->transform());
    container->SetActive(false);
    menu = engine::GameObject::New("Menu", root->transform());
    auto* videoObject = engine::GameObject::New("IntroVideo", container->transform());
    if (video == IntroVideo::Stream) {
      stream = videoObject->AddComponent<engine::FakeVideoStream>();
      // The full length matters when an intro has no end of its own: started at 5 s, it runs 25 s.
      stream->fakeLength = 30;
      // A late stream isn't ready at once, so tests must wait for IsPreloaded before playing.
      stream->SetLate(3);
    }
    intro = root->AddComponent<GameIntroController>();
    intro->gameIntroDataConfig = std::make_shared<GameIntroDataConfig>();
    // Each entry is address, start and end in seconds. An end of 0 plays to the end of the video,
    // while B runs from 1 to 4, a span of 3 s.
    intro->gameIntroDataConfig->listGameIntroData = {{"Video/intro_a.mp4", startA, endA}, {"Video/intro_b.mp4", 1, 4}};
    // Without a player the controller's reference stays empty, though the video object still
    // exists.
    if (video != IntroVideo::NoPlayer)
      intro->youtubeVideoPlayer = engine::Ref<YoutubeVideoPlayer>(videoObject->AddComponent<YoutubeVideoPlayer>());
    intro->gameIntroContainer = engine::Ref<engine::GameObject>(container);
    intro->objectsDisableWhenPlay = {engine::Ref<engine::GameObject>(menu)};
  }
};

// Reads the mark under the controller's own key. An address with no mark yet reads as 0, the same
// as not shown.
int Shown(const std::string& url) { return engine::PreferenceStore::Default().GetInt("gameintro-" + url, 0); }

TEST(GameIntro, EachIntroPlaysOnceOverThreeLaunches) {
  engine::testing::HeadlessEngine app;
  for (const char* expected : {"Video/intro_a.mp4", "Video/intro_b.mp4", ""}) {
    // Each pass builds a new home screen on the same engine, so what one launch passes to the next
    // is the stored mark.
    Home home;
    home.intro->PreloadGameIntro();
    if (!*expected) {
      EXPECT_FALSE(home.intro->HasGameIntroAvailable());
      EXPECT_TRUE(home.intro->IsPreloaded()) << "nothing to wait for";
      EXPECT_TRUE(home.menu->activeSelf());
      EXPECT_FALSE(home.container->activeSelf());
      break;
    }
    ASSERT_TRUE(home.intro->HasGameIntroAvailable());
    EXPECT_EQ(home.stream->url, expected);
    EXPECT_TRUE(home.container->activeSelf());
    EXPECT_FALSE(home.menu->activeSelf());
    // Preloading alone must not mark the intro, or a launch that ended before playback would lose
    // it.
    EXPECT_EQ(Shown(expected), 0);
    ASSERT_TRUE(app.RunUntil([&] { return home.intro->IsPreloaded(); }, 60));
    home.intro->PlayGameIntro();
    EXPECT_EQ(Shown(expected), 1) << "marked once playback starts";
    app.RunFrames(3);
    EXPECT_TRUE(home.stream->isPlaying());
    // The old screen goes before the next launch builds its own, so its intro can't keep running
    // beside the new one.
    engine::DestroyImmediate(home.root);
  }
}

TEST(GameIntro, ASkippedIntroStaysShownAndAFullOneEndsAfterItsSpan) {
  engine::testing::HeadlessEngine app;
  {
    Home home(5, 0);
    home.intro->PreloadGameIntro();
    ASSERT_TRUE(app.RunUntil([&] { return home.intro->IsPreloaded(); }, 60));
    home.intro->PlayGameIntro();
    // 24.9 s and then 0.2 s more put the two checks on either side of the 25 s end.
    app.RunFor(24.9);
    EXPECT_TRUE(home.intro->isPlaying);
    EXPECT_TRUE(home.container->activeSelf());
    app.RunFor(0.2);
    EXPECT_FALSE(home.intro->isPlaying) << "25 s: the video's 30 s less the start at 5 s";
    EXPECT_FALSE(home.container->activeSelf());
    EXPECT_TRUE(home.menu->activeSelf());
    engine::DestroyImmediate(home.root);
  }
  Home home;
  home.intro->PreloadGameIntro();
  // A was marked by the block above, so B is next although this is a new screen.
  ASSERT_EQ(home.stream->url, "Video/intro_b.mp4");
  ASSERT_TRUE(app.RunUntil([&] { return home.intro->IsPreloaded(); }, 60));
  home.intro->PlayGameIntro();
  // Skipping after 1 s of B's 3 s leaves 2 s in which a finish step could still be waiting.
  app.RunFor(1);
  home.intro->SkipGameIntro();
  EXPECT_FALSE(home.intro->isPlaying);
  EXPECT_FALSE(home.container->activeSelf());
  EXPECT_TRUE(home.menu->activeSelf());
  EXPECT_EQ(Shown("Video/intro_b.mp4"), 1);
  // The home screen may hide the menu again (another panel); the intro's end,
  // which the skip cut off, must not bring it back later.
  home.menu->SetActive(false);
  // 4 s runs well past the moment B would have ended by itself.
  app.RunFor(4);
  EXPECT_FALSE(home.menu->activeSelf()) << "the finish step ran after the skip";
  EXPECT_FALSE(home.container->activeSelf());
}

TEST(GameIntro, AFailingStreamGivesTheHomeScreenBack) {
  engine::testing::HeadlessEngine app;
  Home home;
  home.stream->SetFailing("no such video", 2);
  home.intro->PreloadGameIntro();
  app.RunFrames(4);
  // A failed preload counts as done, so a home screen waiting on this flag doesn't hang.
  EXPECT_TRUE(home.intro->IsPreloaded());
  // Playing after the failure must start nothing and leave no mark.
  home.intro->PlayGameIntro();
  EXPECT_FALSE(home.intro->isPlaying);
  EXPECT_EQ(Shown("Video/intro_a.mp4"), 0) << "not marked";
  EXPECT_TRUE(home.menu->activeSelf()) << "the home objects are shown again";
  EXPECT_FALSE(home.container->activeSelf());
}

// However the preload fails, the home screen comes back the same way and
// the intro stays on offer for the next launch.
TEST(GameIntro, AFailedPreloadEndsTheSameWithOrWithoutAStream) {
  struct Case {
    const char* what;
    IntroVideo video;
  };
  const Case cases[] = {
      {"a stream that fails", IntroVideo::Stream},
      {"a player without a stream", IntroVideo::PlayerWithoutStream},
      {"no player", IntroVideo::NoPlayer},
  };
  for (const Case& c : cases) {
    // Names the case in any failure message, since all cases share the same checks.
    SCOPED_TRACE(c.what);
    engine::testing::HeadlessEngine app;
    Home home(0, 0, c.video);
    // The stream pointer is null in the two cases without one; those fail because there is nothing
    // to play.
    if (home.stream) home.stream->SetFailing("no such video", 2);
    home.intro->PreloadGameIntro();
    // An intro is on offer because the list has an unmarked entry, whether or not anything can
    // play it.
    ASSERT_TRUE(home.intro->HasGameIntroAvailable());
    app.RunFrames(4);
    EXPECT_TRUE(home.intro->IsPreloaded()) << "the home screen does not wait for it";
    // Already restored before PlayGameIntro is called: the failed preload itself gives the screen
    // back.
    EXPECT_FALSE(home.container->activeSelf());
    EXPECT_TRUE(home.menu->activeSelf());
    home.intro->PlayGameIntro();
    EXPECT_FALSE(home.intro->isPlaying);
    // Two more frames would reveal a container shown, or a menu hidden, with a delay.
    app.RunFrames(2);
    EXPECT_FALSE(home.container->activeSelf());
    EXPECT_TRUE(home.menu->activeSelf());
    EXPECT_EQ(Shown("Video/intro_a.mp4"), 0) << "not marked";
  }
}

TEST(GameIntro, TheGeneratedConfigListsTwoLocalIntros) {
  engine::testing::HeadlessEngine app;
  auto config = GameIntroDataConfig::Load();
  ASSERT_TRUE(config);
  // The size is asserted first because the checks below index entry 1.
  ASSERT_EQ(config->listGameIntroData.size(), 2u);
  EXPECT_EQ(config->listGameIntroData[1].url, "Video/intro_b.mp4");
  EXPECT_EQ(config->listGameIntroData[1].endTime, 4);
}

}  // namespace
