// The beat clock and the beat pulse: when ticks come, who receives them,
// and the shape of a pulse.
#include <gtest/gtest.h>

#include <vector>

#include "ui/ToolkitTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BPMTick.h"
#include "ui/ImageScaleTick.h"

using toolkit_test::BeatRecorder;

namespace {

// Checks a beat clock that sends its bpm to the objects in a list, and an image pulse that is one
// such receiver. The clock tests run frames of 0.125 s and record in which of them a tick arrives.
// The pulse tests use the engine's default frame and read the scale at the peak and back at rest.
// The last test joins the two, with the clock starting the pulse through the same list.
constexpr double kStep = 0.125;  // exact in binary: beat boundaries fall on known frames

class BPMTickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = engine::GameObject::New("Clock")->AddComponent<BPMTick>();
    clock_->bpm = 120;
  }
  // Making a listener does not register it: each test adds the object to the clock itself.
  BeatRecorder* Listener(const char* name) {
    return engine::GameObject::New(name)->AddComponent<BeatRecorder>();
  }
  // Frames (1-based) in which `recorder` was ticked, over `frames` frames.
  std::vector<int> TickFrames(BeatRecorder* recorder, int frames) {
    std::vector<int> at;
    for (int f = 1; f <= frames; ++f) {
      // Only growth counts as a tick, so earlier ticks do not matter and frame numbers start again
      // at 1 on every call.
      const size_t before = recorder->bpms.size();
      app_.RunFrame();
      if (recorder->bpms.size() > before) at.push_back(f);
      EXPECT_LE(recorder->bpms.size(), before + 1) << "frame " << f;
    }
    return at;
  }

  engine::testing::HeadlessEngine app_{kStep};
  BPMTick* clock_ = nullptr;
};

TEST_F(BPMTickTest, TicksOnTheFirstFrameThenEveryHalfSecondAt120Bpm) {
  BeatRecorder* listener = Listener("Listener");
  clock_->Add(listener->gameObject());
  // A beat lasts 0.5 s, or four frames. Frame 4 ends at exactly 0.5 s and does not tick; frame 5,
  // at 0.625 s, is the first one past the boundary.
  EXPECT_EQ(TickFrames(listener, 16), (std::vector<int>{1, 5, 9, 13}));
  EXPECT_FLOAT_EQ(clock_->timePerBeat, 0.5f);
  EXPECT_EQ(listener->bpms, (std::vector<int>{120, 120, 120, 120}));
}

TEST_F(BPMTickTest, ALongFrameGivesOneTickAndBeatsPassedOverAreNotMadeUp) {
  BeatRecorder* listener = Listener("Listener");
  clock_->Add(listener->gameObject());
  app_.RunFrame();  // 0.125 s: the first beat
  // Raised above 1.2 so that the long step below reaches the clock whole.
  app_.world().time().maximumDeltaTime = 5;
  app_.backend().set_frameStep(1.2);
  app_.RunFrame();  // to 1.325 s: beats 2 and 3 passed, one tick
  EXPECT_EQ(listener->bpms.size(), 2u);
  app_.backend().set_frameStep(kStep);
  // From 1.325 s the next frames end at 1.45 s and 1.575 s, so the second is the first past 1.5 s.
  // The long frame has not shifted the beat grid.
  EXPECT_EQ(TickFrames(listener, 3), (std::vector<int>{2}));  // the next beat begins after 1.5 s
}

TEST_F(BPMTickTest, TimePerBeatFollowsTheBpmEveryFrame) {
  BeatRecorder* listener = Listener("Listener");
  clock_->Add(listener->gameObject());
  app_.RunFrame();
  clock_->bpm = 60;
  // One frame has already run, so frame 7 ends at exactly 1 s without a tick and frame 8, at 1.125
  // s, brings it. Frame 16 ends at 2.125 s.
  EXPECT_EQ(TickFrames(listener, 16), (std::vector<int>{8, 16}));  // beats after 1 s and 2 s
  EXPECT_FLOAT_EQ(clock_->timePerBeat, 1.0f);
  EXPECT_EQ(listener->bpms.back(), 60);
}

TEST_F(BPMTickTest, SkipsInactiveDeadAndListenerlessEntries) {
  BeatRecorder* active = Listener("Active");
  BeatRecorder* hidden = Listener("Hidden");
  BeatRecorder* gone = Listener("Gone");
  auto* plain = engine::GameObject::New("Plain");
  clock_->AddRange({active->gameObject(), hidden->gameObject(), gone->gameObject()});
  clock_->listTick.push_back(plain);  // placed in the list directly, as scene data may
  hidden->gameObject()->SetActive(false);
  engine::DestroyImmediate(gone->gameObject());
  app_.RunFrame();
  EXPECT_EQ(active->bpms.size(), 1u);
  EXPECT_TRUE(hidden->bpms.empty());
  // Ticking skips entries but does not prune them: the three from AddRange, the destroyed one
  // included, and the one pushed directly are all still there.
  EXPECT_EQ(clock_->listTick.size(), 4u);
}

TEST_F(BPMTickTest, AddIgnoresDuplicatesAndNonListenersAndRemoveTakesOut) {
  BeatRecorder* listener = Listener("Listener");
  auto* plain = engine::GameObject::New("Plain");
  clock_->Add(listener->gameObject());
  clock_->Add(listener->gameObject());
  clock_->Add(plain);
  clock_->Add(nullptr);
  ASSERT_EQ(clock_->listTick.size(), 1u);
  // Removing an object that was never in the list must leave the listener in place.
  clock_->Remove(plain);
  EXPECT_EQ(clock_->listTick.size(), 1u);
  clock_->Remove(listener->gameObject());
  EXPECT_TRUE(clock_->listTick.empty());
  app_.RunFrame();
  EXPECT_TRUE(listener->bpms.empty());
}

// Scale x after `frames` more frames.
float ScaleAfter(engine::testing::HeadlessEngine& app, engine::Transform* t, int frames) {
  app.RunFrames(frames);
  return t->localScale().x;
}

TEST(ImageScaleTick, APulseGoesToThePeakAndBackWhateverTheBpm) {
  for (int bpm : {60, 120, 300}) {
    SCOPED_TRACE(bpm);
    engine::testing::HeadlessEngine app;  // 60 frames a second: 0.1 s is six frames
    auto* go = engine::GameObject::New("Pulse");
    auto* pulse = go->AddComponent<ImageScaleTick>();
    pulse->scale = {1.2f, 1.2f};
    // This is the length of one leg, not of the whole pulse: six frames up and six frames down.
    pulse->time = 0.1f;
    app.RunFrame();
    go->transform()->set_localScale({1.1f, 1.1f, 1});  // mid-pulse of an earlier beat
    pulse->Tick(bpm);
    // A tick in mid-pulse drops to the rest scale at once instead of starting from 1.1, and z goes
    // to 0 although it was 1.
    EXPECT_EQ(go->transform()->localScale(), (engine::Vec3{1, 1, 0}));
    // Each call moves time on, so the three checks fall 3, 6 and 12 frames after the tick: about
    // halfway up, at the peak, and back at rest. The halfway value is held only loosely.
    EXPECT_NEAR(ScaleAfter(app, go->transform(), 3), 1.15f, 0.03f);
    EXPECT_NEAR(ScaleAfter(app, go->transform(), 3), 1.2f, 1e-4f);
    EXPECT_NEAR(ScaleAfter(app, go->transform(), 6), 1.0f, 1e-4f);
    EXPECT_EQ(go->transform()->localScale().z, 0);
    EXPECT_EQ(go->transform()->localScale().y, go->transform()->localScale().x);
  }
}

TEST(ImageScaleTick, TheBeatClockDrivesThePulse) {
  engine::testing::HeadlessEngine app;
  auto* go = engine::GameObject::New("Pulse");
  // Set before the component is added, because the rest scale is taken from the object at that
  // moment; the check below passes before any frame has run.
  go->transform()->set_localScale({2, 2, 1});
  auto* pulse = go->AddComponent<ImageScaleTick>();
  pulse->scale = {3, 3};
  pulse->time = 0.1f;
  EXPECT_EQ(pulse->restScale, (engine::Vec2{2, 2}));
  auto* clock = engine::GameObject::New("Clock")->AddComponent<BPMTick>();
  clock->bpm = 120;
  clock->Add(go);
  app.RunFrame();  // the first beat snaps to rest
  EXPECT_EQ(go->transform()->localScale(), (engine::Vec3{2, 2, 0}));
  // The next beat is 0.5 s away, about 30 frames, so these 12 frames see one whole pulse without a
  // second tick.
  EXPECT_NEAR(ScaleAfter(app, go->transform(), 6), 3.0f, 1e-4f);
  EXPECT_NEAR(ScaleAfter(app, go->transform(), 6), 2.0f, 1e-4f);
}

}  // namespace
