// Video streams: the local implementation over a VideoPlayer, and the fake.
#include <string>
#include <vector>

#include "VideoPlayerFixture.h"
#include "engine/core/Objects.h"
#include "engine/video/FakeVideoStream.h"
#include "engine/video/LocalVideoStream.h"

namespace videotest {
namespace {

using engine::FakeVideoStream;
using engine::LocalVideoStream;
using engine::VideoStream;

struct StreamEvents {
  int ready = 0, seeks = 0;
  std::vector<std::string> errors;
  std::vector<engine::Subscription> listening;
  void Attach(VideoStream& s) {
    listening.push_back(s.ready.AddListener([this] { ++ready; }));
    listening.push_back(s.seekCompleted.AddListener([this] { ++seeks; }));
    listening.push_back(s.loadError.AddListener([this](const std::string& m) { errors.push_back(m); }));
  }
};

// ------------------------------------------------------------- local

class LocalVideoStreamTest : public VideoPlayerFixture {
 protected:
  LocalVideoStream& NewStream() {
    auto* s = engine::GameObject::New("Stream")->AddComponent<LocalVideoStream>();
    events.Attach(*s);
    return *s;
  }
  StreamEvents events;
};

TEST_F(LocalVideoStreamTest, PreloadGetsReadySeeksAndPlaysThroughItsPlayer) {
  LocalVideoStream& s = NewStream();
  s.url = videos().mp4;
  s.Preload();
  ASSERT_NE(s.videoPlayer(), nullptr);
  EXPECT_EQ(s.videoPlayer()->gameObject(), s.gameObject());
  EXPECT_FALSE(s.videoPlayer()->playOnAwake);
  EXPECT_FALSE(s.isReady());

  Step();
  EXPECT_EQ(events.ready, 1);
  EXPECT_TRUE(s.isReady());
  EXPECT_NEAR(s.length(), 1.0, 0.02);

  s.Seek(0.5);
  EXPECT_EQ(s.time(), 0.5);
  Step();
  EXPECT_EQ(events.seeks, 1);
  EXPECT_EQ(Shown(*s.videoPlayer()), 15);

  s.set_playbackSpeed(2);
  s.Play();
  Step(4);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.5 + 8 * kFrameStep, 1e-5);
  EXPECT_EQ(Shown(*s.videoPlayer()), FrameAt(s.time()));
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(events.errors.empty());
}

TEST_F(LocalVideoStreamTest, UsesThePlayerAlreadyOnItsObject) {
  auto* go = engine::GameObject::New("Stream");
  auto* player = go->AddComponent<engine::VideoPlayer>();
  auto* s = go->AddComponent<LocalVideoStream>();
  s->Preload(videos().mp4);
  EXPECT_EQ(s->videoPlayer(), player);
  EXPECT_EQ(go->GetComponents<engine::VideoPlayer>().size(), 1u);
}

TEST_F(LocalVideoStreamTest, AnOnlineAddressFailsUnlessResolvedToALocalFile) {
  LocalVideoStream& s = NewStream();
  s.Preload("https://video.example/intro");
  Step();
  ASSERT_EQ(events.errors.size(), 1u);
  EXPECT_NE(events.errors[0].find("only local files"), std::string::npos) << events.errors[0];
  EXPECT_FALSE(s.isReady());

  s.resolveAddress = [&](const std::string& address) {
    return address == "https://video.example/intro" ? "file://" + videos().spacedPath : std::string();
  };
  s.Preload();  // the configured address again, now resolved
  Step();
  EXPECT_EQ(events.ready, 1);
  EXPECT_EQ(Shown(*s.videoPlayer()), 0);

  s.Preload("https://video.example/other");  // resolves to nothing
  Step();
  EXPECT_EQ(events.errors.size(), 2u);
  EXPECT_FALSE(s.isReady());
}

TEST_F(LocalVideoStreamTest, PreloadingAgainRaisesReadyOncePerPreload) {
  LocalVideoStream& s = NewStream();
  s.Preload(videos().mp4);
  Step();
  s.Preload(videos().webm);
  Step();
  s.Preload(videos().mp4);
  Step();
  EXPECT_EQ(events.ready, 3);
  EXPECT_EQ(s.videoPlayer()->prepareCompleted.listenerCount(), 1u);
}

// ------------------------------------------------------------- fake

TEST(FakeVideoStreamTest, ReadyLateFailingAndNeverReady) {
  struct Case {
    const char* name;
    void (*configure)(FakeVideoStream&);
    int readyAt, errorAt;  // frame numbers after Preload; 0 = never
  };
  const Case cases[] = {
      {"ready", [](FakeVideoStream& s) { s.SetReady(); }, 1, 0},
      {"late", [](FakeVideoStream& s) { s.SetLate(5); }, 5, 0},
      {"failing", [](FakeVideoStream& s) { s.SetFailing("stream gone", 3); }, 0, 3},
      {"never ready", [](FakeVideoStream& s) { s.SetNeverReady(); }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World world;
    auto* s = engine::GameObject::New("Stream")->AddComponent<FakeVideoStream>();
    c.configure(*s);
    int readyAt = 0, errorAt = 0, frame = 0;
    std::string message;
    const engine::Subscription readying = s->ready.AddListener([&] { readyAt = frame; });
    const engine::Subscription failing = s->loadError.AddListener([&](const std::string& m) {
      errorAt = frame;
      message = m;
    });
    s->Preload("https://video.example/intro");
    EXPECT_FALSE(s->isReady());
    for (frame = 1; frame <= 60; ++frame) world.RunFrame(1.0 / 60);
    EXPECT_EQ(readyAt, c.readyAt);
    EXPECT_EQ(errorAt, c.errorAt);
    EXPECT_EQ(s->isReady(), c.readyAt > 0);
    if (c.errorAt) {
      EXPECT_EQ(message, "stream gone");
    }
    EXPECT_EQ(s->url, "https://video.example/intro");
  }
}

TEST(FakeVideoStreamTest, SeekLandsAndTimeRunsWhilePlayingUpToTheLength) {
  engine::World world;
  auto* s = engine::GameObject::New("Stream")->AddComponent<FakeVideoStream>();
  s->fakeLength = 3;
  s->seekFrames = 2;
  int seeks = 0;
  const engine::Subscription seeking = s->seekCompleted.AddListener([&] { ++seeks; });
  s->Preload("https://video.example/a");
  s->Seek(1.5);
  s->Play();
  EXPECT_FALSE(s->isPlaying());  // not before it is ready
  world.RunFrame(0.1);           // ready; the seek is counted from here
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(seeks, 0);
  world.RunFrame(0.1);
  EXPECT_EQ(seeks, 1);
  EXPECT_NEAR(s->time(), 1.5, 1e-6);  // held until the seek landed
  for (int i = 0; i < 10; ++i) world.RunFrame(0.1);
  EXPECT_NEAR(s->time(), 2.5, 1e-4);
  for (int i = 0; i < 10; ++i) world.RunFrame(0.1);
  EXPECT_EQ(s->time(), 3);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->calls, (std::vector<std::string>{"Preload https://video.example/a", "Seek 1.5", "Play"}));
}

}  // namespace
}  // namespace videotest
