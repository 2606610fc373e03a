// VideoPlayer on the headless clock: preparing, playing, looping, seeking,
// speed and time scale, late-frame policy, stop/restart, and lifecycle.
#include <chrono>
#include <fstream>
#include <thread>

#include "VideoPlayerFixture.h"
#include "engine/core/Objects.h"
#include "engine/video/VideoPlayerService.h"

namespace videotest {
namespace {

using engine::VideoPlayer;
using engine::VideoTimeSource;

// ------------------------------------------------------------- per container

class VideoFileTest : public VideoPlayerFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  // The parameter is a const char*, so it is wrapped in a string to compare the text and not the
  // pointers.
  std::string File() const { return std::string(GetParam()) == "mp4" ? videos().mp4 : videos().webm; }
};

TEST_P(VideoFileTest, PrepareShowsTheFirstPictureAndReportsTheVideo) {
  VideoPlayer& p = NewPlayer(File());
  p.Prepare();
  // Prepare() only asks for the video; the prepared state and its event come with the next world
  // step.
  EXPECT_FALSE(p.isPrepared());
  EXPECT_TRUE(log.events.empty());  // never raised inside the call

  Step();
  EXPECT_TRUE(p.isPrepared());
  EXPECT_EQ(log.events, std::vector<std::string>{"prepared"});
  EXPECT_NEAR(p.length(), 1.0, 0.02);
  EXPECT_EQ(p.frameCount(), 30);
  EXPECT_DOUBLE_EQ(p.frameRate(), 30);
  EXPECT_EQ(p.targetTexture()->width(), 64);
  EXPECT_EQ(p.targetTexture()->height(), 48);
  EXPECT_EQ(Shown(p), 0);
  EXPECT_EQ(p.frame(), 0);

  Step(5);  // prepared, not playing: the picture and the clock hold
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.time(), 0);
  EXPECT_EQ(Shown(p), 0);
}

TEST_P(VideoFileTest, PlayShowsThePictureOfEachFrameThenEnds) {
  VideoPlayer& p = NewPlayer(File());
  p.Play();
  EXPECT_TRUE(p.isPlaying());
  Step();  // the first picture lands; the clock starts with the next frame
  EXPECT_EQ(log.events, (std::vector<std::string>{"prepared", "started"}));
  EXPECT_EQ(p.time(), 0);

  uint64_t version = p.targetTexture()->version();
  // The clock was still at 0 after the first step, so step k of this loop brings it to k/30 s and
  // shows frame k.
  for (int k = 1; k < 30; ++k) {
    Step();
    ASSERT_NEAR(p.time(), k * kFrameStep, 1e-5);
    ASSERT_EQ(Shown(p), k) << "at " << p.time() << " s";
    ASSERT_EQ(p.frame(), k);
    ASSERT_GT(p.targetTexture()->version(), version);  // uploaded again
    version = p.targetTexture()->version();
  }
  EXPECT_EQ(log.Count("loop"), 0);
  // The thirtieth step after the first picture brings the clock to 30/30 = 1 s, the length of the
  // video.
  Step();  // the clock reaches the end
  EXPECT_EQ(log.events, (std::vector<std::string>{"prepared", "started", "loop"}));
  EXPECT_FALSE(p.isPlaying());
  EXPECT_DOUBLE_EQ(p.time(), p.length());
  EXPECT_EQ(Shown(p), 29);  // the last picture stays

  // Staying at the end must not raise the event again on later steps.
  Step(10);
  EXPECT_EQ(log.Count("loop"), 1);
}

TEST_P(VideoFileTest, LoopingVideoGoesOnFromTheStart) {
  VideoPlayer& p = NewPlayer(File());
  p.set_isLooping(true);
  p.Play();
  Step();
  // 75 steps of 1/30 s are 2.5 s of a one-second video: the end is passed twice and the clock
  // stands at 0.5 s. The step before the loop only landed the first picture.
  for (int i = 0; i < 75; ++i) {
    Step();
    ASSERT_EQ(Shown(p), FrameAt(p.time())) << "after " << i + 1 << " frames, at " << p.time() << " s";
  }
  EXPECT_EQ(log.Count("loop"), 2);
  EXPECT_TRUE(p.isPlaying());
  EXPECT_NEAR(p.time(), 0.5, 1e-3);
  EXPECT_EQ(log.Count("started"), 1);
}

INSTANTIATE_TEST_SUITE_P(Containers, VideoFileTest, ::testing::Values("mp4", "webm"));

// ------------------------------------------------------------- seeking

using VideoPlayerTest = VideoPlayerFixture;

TEST_F(VideoPlayerTest, SeekShowsThePictureAtTheTarget) {
  VideoPlayer& p = NewPlayer(videos().mp4);
  p.sendFrameReadyEvents = true;
  std::vector<int64_t> pictures;
  const engine::Subscription listening = p.frameReady.AddListener([&](VideoPlayer&, int64_t frame) { pictures.push_back(frame); });
  p.Prepare();
  Step();
  struct Case {
    double target, time;
    int frame;
  };
  // The frame is the target times 30, rounded down: 0.95 s gives 28.5, so 28. A target of 5.0 is
  // clamped to 1.0 s, where the product would be 30, but the last picture is 29 and that one
  // stays.
  const Case cases[] = {
      {0.5, 0.5, 15}, {0.2, 0.2, 6},  // forward, then back
      {0.0, 0.0, 0},  {0.95, 0.95, 28},
      {0.99, 0.99, 29}, {5.0, 1.0, 29},  // past the end: clamped to the length
      {-1.0, 0.0, 0},
  };
  int seeks = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    // Emptied for each case, so the check below sees just the pictures reported for this seek.
    pictures.clear();
    p.set_time(c.target);
    EXPECT_NEAR(p.time(), c.time, 1e-3);  // reads the target at once
    EXPECT_EQ(log.Count("seek"), seeks);  // lands with the next frame
    Step();
    EXPECT_EQ(log.Count("seek"), ++seeks);
    EXPECT_EQ(Shown(p), c.frame);
    EXPECT_EQ(p.frame(), c.frame);
    EXPECT_EQ(pictures, std::vector<int64_t>{c.frame});  // no picture on the way from the key frame
    EXPECT_NEAR(p.time(), c.time, 1e-3);  // paused: stays there
  }
}

TEST_F(VideoPlayerTest, SeekWhilePlayingGoesOnFromTheTarget) {
  VideoPlayer& p = NewPlayer(videos().mp4);
  p.Play();
  // One step lands picture 0 and the other ten move the clock, hence frame 10. The same sum
  // explains the step counts in the tests below.
  Step(11);
  EXPECT_EQ(Shown(p), 10);
  p.set_time(0.1);
  Step();  // lands; the clock holds for it
  EXPECT_EQ(log.Count("seek"), 1);
  EXPECT_NEAR(p.time(), 0.1, 1e-6);
  EXPECT_EQ(Shown(p), 3);
  // Three steps add 0.1 s to the target of 0.1 s, and 0.2 s is frame 6. The seek does not count as
  // a new start.
  Step(3);
  EXPECT_NEAR(p.time(), 0.2, 1e-5);
  EXPECT_EQ(Shown(p), 6);
  EXPECT_EQ(log.Count("started"), 1);
}

TEST_F(VideoPlayerTest, TimeSetBeforePreparingIsWherePlaybackStarts) {
  VideoPlayer& p = NewPlayer(videos().mp4);
  // The length is not known yet, but the time is kept and read back; preparing then seeks to it,
  // so "seek" follows "prepared".
  p.set_time(0.5);
  EXPECT_EQ(p.time(), 0.5);
  p.Prepare();
  Step();
  EXPECT_EQ(log.events, (std::vector<std::string>{"prepared", "seek"}));
  EXPECT_EQ(Shown(p), 15);
}

TEST_F(VideoPlayerTest, RepeatedSeeksInOneFrameLandOnTheLast) {
  VideoPlayer& p = NewPlayer(videos().mp4);
  p.Prepare();
  Step();
  // Both targets are set before the world steps, so the second replaces the first: one seek event,
  // and frame 9 (0.3 s) rather than 24 (0.8 s).
  p.set_time(0.8);
  p.set_time(0.3);
  Step();
  EXPECT_EQ(log.Count("seek"), 1);
  EXPECT_EQ(Shown(p), 9);
}

// ------------------------------------------------------------- clock

TEST_F(VideoPlayerTest, ClockFollowsSpeedTimeScaleAndTimeSource) {
  struct Case {
    const char* name;
    float speed, timeScale;
    VideoTimeSource source;
    // The clock gains frame time x speed, and game time is also multiplied by the time scale. At
    // double speed ten steps give 20/30 s; a negative speed counts as 0.
    double expected;  // seconds after 10 frames of 1/30 s
  };
  const Case cases[] = {
      {"double speed", 2, 1, VideoTimeSource::GameTime, 20 * kFrameStep},
      {"half speed", 0.5f, 1, VideoTimeSource::GameTime, 5 * kFrameStep},
      {"negative speed is still", -1, 1, VideoTimeSource::GameTime, 0},
      {"paused game", 1, 0, VideoTimeSource::GameTime, 0},
      {"paused game, unscaled clock", 1, 0, VideoTimeSource::UnscaledGameTime, 10 * kFrameStep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have left the scale at 0. It is changed only after the first picture has
    // landed, so the cases start alike.
    world.time().timeScale = 1;
    VideoPlayer& p = NewPlayer(videos().mp4);
    p.set_playbackSpeed(c.speed);
    p.timeSource = c.source;
    p.Play();
    Step();
    world.time().timeScale = c.timeScale;
    Step(10);
    EXPECT_NEAR(p.time(), c.expected, 1e-5);
    EXPECT_EQ(Shown(p), FrameAt(p.time()));
    // Removes this case's player, so it does not run on beside the next one.
    engine::DestroyImmediate(p.gameObject());
  }
}

TEST_F(VideoPlayerTest, LateFramesAreSkippedOrWaitedFor) {
  // Frames of 0.1 s: three video frames pass in each.
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skip on drop" : "show every frame");
    VideoPlayer& p = NewPlayer(videos().mp4);
    p.set_skipOnDrop(skip);
    p.sendFrameReadyEvents = true;
    std::vector<int64_t> shown;
    const engine::Subscription listening = p.frameReady.AddListener([&](VideoPlayer&, int64_t frame) { shown.push_back(frame); });
    p.Play();
    // Lands picture 0 without moving the clock, so the four steps that follow are the ones that
    // can be late.
    Step(1, 0.1);
    Step(4, 0.1);
    if (skip) {
      // Each step moves the clock 0.1 s, or three frames, and only the newest due picture is
      // shown.
      EXPECT_EQ(shown, (std::vector<int64_t>{0, 3, 6, 9, 12}));
      EXPECT_NEAR(p.time(), 0.4, 1e-5);
    } else {
      // Each step shows just the next picture, so four steps reach frame 4. The clock is held back
      // to match: at most 5/30 s, where 0.4 s of frame time has passed.
      EXPECT_EQ(shown, (std::vector<int64_t>{0, 1, 2, 3, 4}));
      EXPECT_LE(p.time(), 5 * kFrameStep + 1e-6);  // at most one frame ahead of the picture
    }
    EXPECT_EQ(Shown(p), shown.back());
    engine::DestroyImmediate(p.gameObject());
  }
}

// ------------------------------------------------------------- stop and restart

TEST_F(VideoPlayerTest, StopReleasesTheVideoAndPlayStartsOver) {
  VideoPlayer& p = NewPlayer(videos().mp4);
  p.Play();
  Step(11);
  p.Stop();
  EXPECT_FALSE(p.isPrepared());
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.time(), 0);
  // Nothing from the stopped playback may arrive late, so the count of "prepared" stays at 1 over
  // these steps.
  Step(3);
  EXPECT_EQ(log.Count("prepared"), 1);

  p.Play();
  Step();
  // Stop() let go of the video, so Play() has to prepare again and raises the event a second time.
  EXPECT_EQ(log.Count("prepared"), 2);
  EXPECT_EQ(Shown(p), 0);
  Step(4);
  EXPECT_EQ(Shown(p), 4);
}

TEST_F(VideoPlayerTest, PlayAfterTheEndStartsOver) {
  VideoPlayer& p = NewPlayer(videos().mp4);
  p.Play();
  // One step for the first picture and thirty for the 1 s of video put the player exactly at its
  // end.
  Step(31);
  ASSERT_EQ(log.Count("loop"), 1);
  ASSERT_FALSE(p.isPlaying());

  p.Play();
  EXPECT_TRUE(p.isPlaying());
  EXPECT_EQ(p.time(), 0);
  // As on a first play, this step lands picture 0 and the clock holds; the next three reach frame
  // 3.
  Step();
  EXPECT_EQ(Shown(p), 0);
  Step(3);
  EXPECT_EQ(Shown(p), 3);
  EXPECT_EQ(log.Count("seek"), 0);  // starting over is not a seek of the caller's
  // Playing again after the end counts as a new start, unlike looping or seeking, which leave this
  // count at 1.
  EXPECT_EQ(log.Count("started"), 2);
}

TEST_F(VideoPlayerTest, LoopingSwitchedOnAtTheLastMomentStillLoops) {
  VideoPlayer& p = NewPlayer(videos().mp4);
  p.Play();
  // One step lands picture 0 and 29 more reach the last picture, at 29/30 s, one step short of the
  // end.
  Step(30);  // the decoder has reached the end without looping
  p.set_isLooping(true);
  Step(12);
  EXPECT_EQ(log.Count("loop"), 1);
  EXPECT_TRUE(p.isPlaying());
  EXPECT_EQ(Shown(p), FrameAt(p.time()));
  // With no held step the time would be 41/30 - 1 = 0.37 s; the check is looser and lets the clock
  // wait a few steps for the restart.
  EXPECT_GT(p.time(), 0.2);
}

TEST_F(VideoPlayerTest, PlayOnAwakePlaysWhenTheComponentStarts) {
  // Built by hand, because NewPlayer switches playOnAwake off.
  auto* go = engine::GameObject::New("Video");
  auto* p = go->AddComponent<VideoPlayer>();
  p->set_url(videos().mp4);  // set after the component was added, before its Start
  Step(3);
  EXPECT_TRUE(p->isPlaying());
  // Calling Play() before stepping would show frame 2 after three steps; starting through the
  // component takes one step more.
  EXPECT_EQ(Shown(*p), 1);
}

TEST_F(VideoPlayerTest, InactivePlayerHoldsStill) {
  VideoPlayer& p = NewPlayer(videos().mp4);
  p.Play();
  Step(6);
  double before = p.time();
  p.gameObject()->SetActive(false);
  Step(10);
  EXPECT_EQ(p.time(), before);
  p.gameObject()->SetActive(true);
  // Only this one step is added: the ten steps spent inactive are not caught up.
  Step();
  EXPECT_NEAR(p.time(), before + kFrameStep, 1e-5);
  EXPECT_EQ(Shown(p), FrameAt(p.time()));
}

TEST_F(VideoPlayerTest, CopyHasTheSettingsButPlaysOnItsOwn) {
  VideoPlayer& original = NewPlayer(videos().mp4);
  original.set_isLooping(true);
  original.set_playbackSpeed(2);
  original.Prepare();
  Step();
  VideoPlayer* copy = engine::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->url(), original.url());
  EXPECT_TRUE(copy->isLooping());
  EXPECT_EQ(copy->playbackSpeed(), 2);
  EXPECT_FALSE(copy->isPrepared());
  // Each player needs its own texture, since the two show different frames after the same step
  // below.
  EXPECT_NE(copy->targetTexture(), original.targetTexture());
  // The original has the fixture's listeners attached; the copy has none, so its events do not
  // reach the log.
  EXPECT_EQ(copy->prepareCompleted.listenerCount(), 0u);

  copy->Prepare();
  // Seeking the original while the copy prepares shows that neither moves the other: one lands on
  // frame 15, the other on frame 0.
  original.set_time(0.5);
  Step();
  EXPECT_EQ(Shown(original), 15);
  EXPECT_EQ(Shown(*copy), 0);
}

// ------------------------------------------------------------- listeners

TEST_F(VideoPlayerTest, ListenerMayDestroyThePlayer) {
  struct Case {
    const char* name;
    // Picks the event to test from a player. The lambdas below capture nothing, so they convert to
    // this plain function pointer.
    engine::VideoEvent<VideoPlayer&>& (*event)(VideoPlayer&);
  };
  const Case cases[] = {
      {"prepareCompleted", [](VideoPlayer& p) -> engine::VideoEvent<VideoPlayer&>& { return p.prepareCompleted; }},
      {"started", [](VideoPlayer& p) -> engine::VideoEvent<VideoPlayer&>& { return p.started; }},
      {"seekCompleted", [](VideoPlayer& p) -> engine::VideoEvent<VideoPlayer&>& { return p.seekCompleted; }},
      {"loopPointReached", [](VideoPlayer& p) -> engine::VideoEvent<VideoPlayer&>& { return p.loopPointReached; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VideoPlayer& p = NewPlayer(videos().mp4);
    // After the steps p may refer to a destroyed player, so the test asks this handle, which turns
    // false once the player is gone.
    engine::Ref<VideoPlayer> ref(&p);
    int after = 0;
    // Added before the counting listener, so that one would be next in line if raising went on.
    const engine::Subscription destroying = c.event(p).AddListener([](VideoPlayer& self) { engine::DestroyImmediate(self.gameObject()); });
    const engine::Subscription counting = c.event(p).AddListener([&] { ++after; });
    // Starting 0.1 s before the end brings all four events within the ten steps: the video is
    // prepared, the seek lands, playback starts, and three frames later the end is reached.
    p.set_time(0.9);
    p.Play();
    Step(10);
    EXPECT_FALSE(ref);
    EXPECT_EQ(after, 0);  // raising stopped with the player
  }
}

TEST_F(VideoPlayerTest, FrameReadyListenerMayDestroyThePlayer) {
  VideoPlayer& p = NewPlayer(videos().mp4);
  engine::Ref<VideoPlayer> ref(&p);
  p.sendFrameReadyEvents = true;
  const engine::Subscription listening = p.frameReady.AddListener([](VideoPlayer& self, int64_t frame) {
    // Frame 2 is shown on the third step, so the last two of the five run without the player.
    if (frame == 2) engine::DestroyImmediate(self.gameObject());
  });
  p.Play();
  Step(5);
  EXPECT_FALSE(ref);
}

// ------------------------------------------------------------- failures

TEST_F(VideoPlayerTest, UnplayableSourcesRaiseErrorReceived) {
  std::string garbage = videos().folder + "/garbage.mp4";
  std::string empty = videos().folder + "/empty.mp4";
  {
    // Both streams are temporaries, so each file is closed at its semicolon, before a player opens
    // it. They lie in the videos' folder and are deleted with it.
    std::ofstream(garbage, std::ios::binary) << std::string(4096, '\x5a') << "not a video";
    std::ofstream{empty};
  }
  struct Case {
    const char* name;
    std::string url;
    const char* reason;
  };
  // The reason must appear in both the event and the log. "pipe:0" is looked up as a file name and
  // reported missing, and the word in the online address's query must not turn up in the log.
  const Case cases[] = {
      {"missing file", videos().folder + "/missing.mp4", "no video file"},
      {"a folder", videos().folder, "no video file"},
      {"garbage bytes", garbage, "cannot open"},
      {"empty file", empty, "cannot open"},
      {"no video stream", videos().audioOnly, "no video stream"},
      {"online address", "http://127.0.0.1:9/clip.mp4?token=secret", "only local files"},
      {"pipe protocol", "pipe:0", "no video file"},
      {"no url", "", "no video url"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both logs are shared by all the cases, so they are emptied for the exact counts below to
    // hold.
    log.events.clear();
    logs.Clear();
    VideoPlayer& p = NewPlayer(c.url);
    p.Play();
    Step(5);
    // Five steps give a single event: the failed open is reported once, not again each frame, and
    // neither "prepared" nor "started" is raised.
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_TRUE(log.events[0].starts_with("error: ")) << log.events[0];
    EXPECT_NE(log.events[0].find(c.reason), std::string::npos) << log.events[0];
    EXPECT_FALSE(p.isPrepared());
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, c.reason), 1);
    EXPECT_FALSE(logs.Contains("secret"));
    engine::DestroyImmediate(p.gameObject());
  }
}

TEST_F(VideoPlayerTest, ChangingTheUrlAfterAnErrorPlaysTheNewVideo) {
  VideoPlayer& p = NewPlayer(videos().folder + "/missing.mp4");
  p.Play();
  Step();
  ASSERT_EQ(log.Count("error"), 1);
  // A new url clears the way for another try: Play() prepares this video, and four steps land
  // picture 0 and move on to frame 3.
  p.set_url(videos().mp4);
  p.Play();
  Step(4);
  EXPECT_TRUE(p.isPrepared());
  EXPECT_EQ(Shown(p), 3);
}

// ------------------------------------------------------------- real-time mode

TEST_F(VideoPlayerTest, WithoutWaitingForTheDecoderItNeverShowsAFramePastTheClock) {
  // Steps no longer wait for decoding, so a picture arrives when the decoder has it and the number
  // of steps to the end is not fixed.
  world.Service<engine::VideoPlayerService>().waitForDecoder = false;
  VideoPlayer& p = NewPlayer(videos().mp4);
  p.Play();
  // Runs until the end is reached; the cap of 5000 steps stops the test from hanging if it never
  // is.
  for (int i = 0; i < 5000 && log.Count("loop") == 0; ++i) {
    Step();
    if (p.isPrepared()) {
      // Less or equal, not equal: the picture may lag behind the clock but must not run ahead of
      // it.
      ASSERT_LE(Shown(p), FrameAt(p.time()));
    }
    // The world's clock moves by fixed steps whatever the real time, so this pause is what gives
    // the decoder time to work.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(log.events, (std::vector<std::string>{"prepared", "started", "loop"}));
}

}  // namespace
}  // namespace videotest
