// The real-time countdown as frame timelines at 60 frames a second.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "ui/TimeCountDown.h"

namespace {

// What a run showed: the label each time it changed, the ticks, and the
// frames (counted from StartRun) of the changes and of the end.
struct Timeline {
  // Starts with the text found right after StartRun, so it is never empty once Start has run, and
  // Run may compare against its last entry.
  std::vector<std::string> labels;
  // Runs parallel to labels, with 0 for the starting text.
  std::vector<int> labelFrames;
  std::vector<int> ticks;
  // Gets one entry per end callback, so its size shows whether the end came once, more often or
  // not at all.
  std::vector<bool> ends;
  int endFrame = -1;
};

class TimeCountDownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* go = engine::GameObject::NewUI("Countdown");
    label_ = go->AddComponent<engine::Text>();
    countdown_ = go->AddComponent<TimeCountDown>();
    app_.RunFrame();  // Start takes the label on the object
  }
  // Starts a run that records into timeline_. Only the labels are reset: ticks, ends and frame_
  // carry over, so a second Start in one test goes on from the earlier counts.
  void Start(int seconds) {
    countdown_->StartRun(
        seconds,
        [this](bool done) {
          timeline_.ends.push_back(done);
          timeline_.endFrame = frame_;
        },
        [this](int second) { timeline_.ticks.push_back(second); });
    // StartRun writes the starting value at once, so the label can be read here before any frame
    // has run.
    timeline_.labels = {label_->text};
    timeline_.labelFrames = {0};
  }
  // Runs frames while the run goes on (and `extra` more), noting label changes.
  void Run(int extra = 0, int limit = 2000) {
    // Starting at -1 lets the frame that finds the run stopped bring this to 0. Run(0) therefore
    // returns right after that frame, and Run(5) runs five more.
    int after = -1;
    while (frame_ < limit && after < extra) {
      // Counted before the frame runs, so an end callback fired inside RunFrame records the number
      // of the frame in progress.
      ++frame_;
      app_.RunFrame();
      if (label_->text != timeline_.labels.back()) {
        timeline_.labels.push_back(label_->text);
        timeline_.labelFrames.push_back(frame_);
      }
      if (!countdown_->isRunning) ++after;
    }
  }

  engine::testing::HeadlessEngine app_;
  engine::Text* label_ = nullptr;
  TimeCountDown* countdown_ = nullptr;
  Timeline timeline_;
  int frame_ = 0;
};

TEST_F(TimeCountDownTest, FromThreeShowsEachSecondThenEndsOnTheNextFrame) {
  Start(3);
  Run(30);
  EXPECT_EQ(timeline_.labels, (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_EQ(timeline_.ticks, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(timeline_.ends, (std::vector<bool>{true}));
  // The step that writes 0 does not end the run; the end callback comes one frame later.
  EXPECT_EQ(timeline_.endFrame, timeline_.labelFrames.back() + 1);
  // Each step comes one interval after the previous one, up to a frame late.
  for (size_t i = 1; i < timeline_.labelFrames.size(); ++i)
    EXPECT_NEAR(timeline_.labelFrames[i] - timeline_.labelFrames[i - 1], 60, 1) << i;
  EXPECT_EQ(label_->text, "0");
  EXPECT_EQ(countdown_->GetTime(), 0);
}

TEST_F(TimeCountDownTest, FromZeroShowsMinusOneBeforeItEnds) {
  Start(0);
  Run(5);
  // A remaining time of exactly zero does not end the run yet. One more interval passes, its step
  // shows and ticks -1, and the next frame ends it.
  EXPECT_EQ(timeline_.labels, (std::vector<std::string>{"0", "-1"}));
  EXPECT_EQ(timeline_.ticks, (std::vector<int>{-1}));
  EXPECT_EQ(timeline_.endFrame, timeline_.labelFrames.back() + 1);
}

TEST_F(TimeCountDownTest, ANegativeStartEndsOnTheNextFrameWithoutAStep) {
  Start(-2);
  Run(5);
  EXPECT_EQ(timeline_.labels, (std::vector<std::string>{"-2"}));
  EXPECT_TRUE(timeline_.ticks.empty());
  // A time already below zero ends the run on the first frame, before any interval has passed.
  EXPECT_EQ(timeline_.endFrame, 1);
}

TEST_F(TimeCountDownTest, StopEndsTicksAndTheEndAndKeepsTheLabel) {
  Start(3);
  // Long enough for the step at 1 s but not the one at 2 s, hence the single tick 2. The 5 s after
  // Stop would have been enough to finish the run.
  app_.RunFor(1.5);
  countdown_->Stop();
  app_.RunFor(5);
  EXPECT_EQ(label_->text, "2");
  EXPECT_EQ(timeline_.ticks, (std::vector<int>{2}));
  EXPECT_TRUE(timeline_.ends.empty());
}

TEST_F(TimeCountDownTest, AnEndCallbackThatRestartsCountsTheNewRunNormally) {
  std::vector<int> ticks;
  int ends = 0;
  countdown_->StartRun(
      1,
      [&](bool) {
        // Restarts from inside the end callback of the run that is just finishing. The counter
        // lets only the first end do this, and the second run brings callbacks of its own.
        if (++ends == 1) countdown_->StartRun(2, [&](bool) { ++ends; }, [&](int s) { ticks.push_back(s); });
      },
      [&](int s) { ticks.push_back(s); });
  std::vector<std::string> labels{label_->text};
  for (int f = 0; f < 400 && ends < 2; ++f) {
    app_.RunFrame();
    if (label_->text != labels.back()) labels.push_back(label_->text);
  }
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(ticks, (std::vector<int>{0, 1, 0}));
  // The label goes straight from 0 to 2, because the restart writes its starting value at once.
  EXPECT_EQ(labels, (std::vector<std::string>{"1", "0", "2", "1", "0"}));
}

TEST_F(TimeCountDownTest, AQuarterSecondIntervalRewritesFourTimesASecondAndTicksOncePerSecond) {
  countdown_->updateInterval = 0.25f;
  Start(10);
  int steps = 0;
  // lastUpdateTime changes when a step is taken, so the loop detects steps by it even when the
  // displayed number stays the same.
  double last = countdown_->lastUpdateTime;
  for (int f = 0; f < 130; ++f) {  // a little over 2 s
    app_.RunFrame();
    if (countdown_->lastUpdateTime != last) {
      ++steps;
      last = countdown_->lastUpdateTime;
      // The label rounds up: with 9.75 s left it still reads 10.
      EXPECT_EQ(label_->text, std::to_string(static_cast<int>(std::ceil(countdown_->time))));
      countdown_->setText("*");  // the next step writes it over
    }
  }
  // 130 frames are about 2.17 s, which holds eight steps of 0.25 s; a ninth would be due at 2.25
  // s.
  EXPECT_EQ(steps, 8);
  EXPECT_EQ(timeline_.ticks, (std::vector<int>{9, 8}));
}

TEST_F(TimeCountDownTest, OneLongFrameSubtractsAllOfItAndTicksOnce) {
  Start(10);
  app_.backend().set_frameStep(5);
  app_.RunFrame();
  EXPECT_EQ(label_->text, "5");
  // The single step takes the whole 5 s off. The seconds jumped over, 9 to 6, get no ticks of
  // their own.
  EXPECT_EQ(timeline_.ticks, (std::vector<int>{5}));
}

TEST_F(TimeCountDownTest, DurationWordsAndPrefixAndSuffix) {
  countdown_->isTimeFormat = true;
  Start(3);
  Run(2);
  EXPECT_EQ(timeline_.labels, (std::vector<std::string>{"3sec", "2sec", "1sec", "0sec"}));
  countdown_->isTimeFormat = false;
  countdown_->prefixTxt = "T-";
  countdown_->endTxt = "!";
  Start(75);
  EXPECT_EQ(label_->text, "T-75!");
  countdown_->isTimeFormat = true;
  // Replaces the run begun just above without a Stop, and passes empty callbacks.
  countdown_->StartRun(75, nullptr, nullptr);
  EXPECT_EQ(label_->text, "T-1m 15sec!");
}

TEST_F(TimeCountDownTest, AFrozenLabelStillTicksAndEnds) {
  Start(1);
  // Frozen after StartRun has written the 1, so that text stays while the count goes on
  // underneath.
  countdown_->setUpdateTextFlag(false);
  Run(2);
  EXPECT_EQ(label_->text, "1");
  ASSERT_FALSE(timeline_.ticks.empty());
  EXPECT_EQ(timeline_.ticks.front(), 0);
  EXPECT_EQ(timeline_.ends.size(), 1u);
}

TEST_F(TimeCountDownTest, CountsOnAtTimeScaleZero) {
  // Game time stands still from here on, so the steps must come from real time.
  engine::Time::set_timeScale(0);
  Start(2);
  Run(2);
  EXPECT_EQ(timeline_.labels, (std::vector<std::string>{"2", "1", "0"}));
  EXPECT_EQ(timeline_.ends.size(), 1u);
}

TEST(TimeCountDown, GetTimeTruncatesTowardZero) {
  engine::testing::HeadlessEngine app;
  auto* countdown = engine::GameObject::New("C")->AddComponent<TimeCountDown>();
  // Truncation differs from the label's rounding up: 2.4 s left gives 2 here, while a label would
  // read 3. Between -1 and 0 the result is 0, so GetTime alone cannot tell that the time has
  // dipped below zero.
  for (auto [left, whole] : {std::pair{2.4, 2}, {2.7, 2}, {-0.4, 0}, {-0.03, 0}, {-1.02, -1}}) {
    countdown->time = left;
    EXPECT_EQ(countdown->GetTime(), whole) << left;
  }
}

TEST(TimeCountDown, APositiveSceneTimeStartsByItselfFromItsWholePart) {
  engine::testing::HeadlessEngine app;
  auto* go = engine::GameObject::NewUI("C");
  auto* label = go->AddComponent<engine::Text>();
  auto* countdown = go->AddComponent<TimeCountDown>();
  // Set before the first frame, so Start finds it and begins the run without a StartRun call. The
  // fraction is dropped: 5.7 counts from 5.
  countdown->time = 5.7;
  app.RunFrame();
  EXPECT_TRUE(countdown->isRunning);
  EXPECT_EQ(label->text, "5");
  EXPECT_EQ(countdown->lastSecond, 5);
}

TEST(TimeCountDown, ARunBeforeALabelIsBoundStillTicksAndEnds) {
  engine::testing::HeadlessEngine app;
  auto* countdown = engine::GameObject::New("NoLabel")->AddComponent<TimeCountDown>();
  std::vector<int> ticks;
  int ends = 0;
  // Called before any frame and on an object with no Text, so the run has no label to write to.
  countdown->StartRun(2, [&](bool) { ++ends; }, [&](int s) { ticks.push_back(s); });
  app.RunFor(4);
  // Stops the test here if there are too few ticks, since the next lines index into the list.
  ASSERT_GE(ticks.size(), 2u);
  EXPECT_EQ(ticks[0], 1);
  EXPECT_EQ(ticks[1], 0);
  EXPECT_EQ(ends, 1);
}

}  // namespace
