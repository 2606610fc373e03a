// The small video components: colours replayed along a video, the video's
// start and end notifications, the main camera.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/video/VideoPlayer.h"
#include "media/AutoSetMainCamera.h"
#include "media/ColorFromVideo.h"
#include "media/VideoPlayerListener.h"

namespace {

// Uses EXPECT rather than ASSERT because a fatal assertion returns without a value, which a
// function with a result cannot do. A missing file is therefore reported and the player comes back
// without a url.
engine::VideoPlayer* GeneratedVideo(engine::GameObject* object) {
  auto path = engine::Resources::Locate("Video/intro_a.mp4", {""});
  EXPECT_TRUE(path) << "the generated intro video";
  auto* player = object->AddComponent<engine::VideoPlayer>();
  // The video stays still until the test calls Play, so all its times count from a known start.
  player->playOnAwake = false;
  if (path) player->set_url(path->string());
  return player;
}

TEST(ColorFromVideo, ReplaysTheColoursPassedAndEndsAtTheLastTime) {
  engine::testing::HeadlessEngine app;
  auto* object = engine::GameObject::New("Backdrop");
  auto* video = GeneratedVideo(object);
  auto* sprite = object->AddComponent<engine::SpriteRenderer>();
  auto* tint = object->AddComponent<ColorFromVideo>();
  const engine::Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
  tint->videoPlayer = engine::Ref<engine::VideoPlayer>(video);
  tint->targetSpriteRenderer = engine::Ref<engine::SpriteRenderer>(sprite);
  tint->Colors = {red, green, blue};
  // Each time belongs to the colour at the same index and is when that colour's turn ends, so red
  // shows only once 1.0 s has passed.
  tint->ColorTimes = {1.0, 2.0, 3.0};
  video->Play();

  std::vector<std::pair<double, engine::Color>> changes;
  engine::Color last = sprite->color;
  // The frame limit ends the loop if the video's time never moves. Otherwise it runs to 3.6 s,
  // past the last time, so that a change to blue would be seen.
  for (int frame = 0; frame < 400 && video->time() < 3.6; ++frame) {
    app.RunFrame();
    // Only changes are recorded, with the video time at which they were seen. That can be slightly
    // after the listed time, hence the 0.1 s windows below.
    if (!(sprite->color == last)) {
      last = sprite->color;
      changes.emplace_back(video->time(), last);
    }
  }
  ASSERT_EQ(changes.size(), 2u) << "the first two colours, never the last";
  EXPECT_EQ(changes[0].second, red);
  EXPECT_GT(changes[0].first, 1.0);
  EXPECT_LT(changes[0].first, 1.1);
  EXPECT_EQ(changes[1].second, green);
  EXPECT_GT(changes[1].first, 2.0);
  EXPECT_LT(changes[1].first, 2.1);
  // After the last time the sprite keeps the colour it had and does not go back to its first one.
  EXPECT_EQ(sprite->color, green);
}

TEST(VideoPlayerListener, RaisesStartAndStopAtTheEndOfTheClip) {
  engine::testing::HeadlessEngine app;
  auto* object = engine::GameObject::New("Video");
  auto* video = GeneratedVideo(object);
  auto* listener = object->AddComponent<VideoPlayerListener>();
  listener->videoPlayer = engine::Ref<engine::VideoPlayer>(video);
  int started = 0, stopped = 0;
  listener->OnVideoStart.AddListener([&] { ++started; });
  listener->OnVideoStop.AddListener([&] { ++stopped; });
  // A frame runs before Play so that the listener has started and does not miss the beginning.
  app.RunFrame();
  video->Play();
  // Long enough for the clip to reach its end within the run, and each event must come exactly
  // once.
  app.RunFor(5.5);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(stopped, 1);
}

TEST(AutoSetMainCamera, PointsItsVideoAtTheMainCameraAndIsHarmlessWithout) {
  engine::testing::HeadlessEngine app;
  auto* cameraObject = engine::GameObject::New("Main Camera");
  cameraObject->set_tag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  auto* holder = engine::GameObject::New("Holder");
  // Inactive until videoPlayer is set, because the component does its work when the object comes
  // up and would find no video to point.
  holder->SetActive(false);
  auto* video = holder->AddComponent<engine::VideoPlayer>();
  auto* autoSet = holder->AddComponent<AutoSetMainCamera>();
  autoSet->videoPlayer = engine::Ref<engine::VideoPlayer>(video);
  holder->SetActive(true);
  EXPECT_EQ(video->targetCamera.get(), engine::Camera::main());
  // Comparing with main alone would also pass if both were null, so the target is checked against
  // the camera made here too.
  EXPECT_EQ(video->targetCamera.get(), camera);
  engine::GameObject::New("Bare")->AddComponent<AutoSetMainCamera>();  // no video player: nothing happens
}

}  // namespace
