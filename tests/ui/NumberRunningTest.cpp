// The number ticker as frame timelines at 60 frames a second.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "ui/NumberRunning.h"

namespace {

// Puts a Text and a ticker on one object, runs timed counts and compares the label's text frame by
// frame. SetUp must finish before Start, because the ticker finds its label in the frame SetUp
// runs. Start launches a run whose callback writes into the fixture, and RunToEnd then steps
// frames and collects the label.
class NumberRunningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* go = engine::GameObject::NewUI("Score");
    label_ = go->AddComponent<engine::Text>();
    ticker_ = go->AddComponent<NumberRunning>();
    app_.RunFrame();  // Start takes the label on the object
  }
  void Start(double from, double to, float duration) {
    ticker_->startRun(from, to, duration, [this] {
      ++calls_;
      labelAtCallback_ = label_->text;
    });
  }
  // The label after each frame until the run ends (and one frame more).
  std::vector<std::string> RunToEnd(int limit = 5000) {
    // The limit stops the loop if a run never ends. The extra frame after the loop is not
    // recorded, so the last entry is the label from the frame in which isRunning turned false.
    std::vector<std::string> shown;
    while (ticker_->isRunning && static_cast<int>(shown.size()) < limit) {
      app_.RunFrame();
      shown.push_back(label_->text);
    }
    app_.RunFrame();
    return shown;
  }

  engine::testing::HeadlessEngine app_;
  engine::Text* label_ = nullptr;
  NumberRunning* ticker_ = nullptr;
  int calls_ = 0;
  std::string labelAtCallback_;
};

// Row one: 1000 in 1 s at 60 frames is 16.67 a frame, cut to 16. After 62 frames the label shows
// 992, and since 1008 would pass the target, frame 63 shows 1000. Row two mirrors it downwards:
// -8.33 becomes -8, and 500 - 62 * 8 = 4. Rows three and four expect a step of 1 where the
// quotient would come to 0, so the count still moves.
TEST(NumberRunning, Timelines) {
  struct Case {
    double from, to;
    float duration, timeScale;
    int step;              // the fixed step
    size_t frames;         // frames until the end value shows
    const char* first;     // label after the first frame
    const char* beforeEnd; // label in the frame before the end
    const char* end;
  };
  const Case cases[] = {
      {0, 1000, 1, 1, 16, 63, "16", "992", "1000"},
      {500, 0, 1, 1, -8, 63, "492", "4", "0"},
      {0, 10, 1, 1, 1, 10, "1", "9", "10"},
      {0, 1000, 1, 0, 1, 1000, "1", "999", "1000"},
      {500, 0, 0, 1, 0, 1, "0", "", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to << " in " << c.duration << " s at scale "
                                      << c.timeScale);
    engine::testing::HeadlessEngine app;
    auto* go = engine::GameObject::NewUI("Score");
    auto* label = go->AddComponent<engine::Text>();
    auto* ticker = go->AddComponent<NumberRunning>();
    // The scale has to be set before the frame below, since that frame produces the length
    // startRun divides by.
    engine::Time::set_timeScale(c.timeScale);
    app.RunFrame();  // gives the frame length startRun reads
    int calls = 0;
    std::string atCallback;
    ticker->startRun(c.from, c.to, c.duration, [&] {
      ++calls;
      atCallback = label->text;
    });
    // A zero duration gives no meaningful quotient, so the 0 in that row's step column is a filler
    // and is not compared.
    if (c.duration > 0) {
      EXPECT_EQ(ticker->stepPerFrame, c.step);
    }
    EXPECT_EQ(label->text, "");  // startRun writes nothing
    std::vector<std::string> shown;
    // The cap of 5000 lies well above the longest row, which takes 1000 frames.
    while (ticker->isRunning && shown.size() < 5000) {
      app.RunFrame();
      shown.push_back(label->text);
    }
    // Fatal on purpose: front() and back() below need at least one entry, and each row expects one
    // or more frames.
    ASSERT_EQ(shown.size(), c.frames);
    EXPECT_EQ(shown.front(), c.first);
    EXPECT_EQ(shown.back(), c.end);
    // The zero-duration run ends in its first frame, so it has no earlier label to compare.
    if (shown.size() > 1) {
      EXPECT_EQ(shown[shown.size() - 2], c.beforeEnd);
    }
    EXPECT_EQ(atCallback, shown.size() > 1 ? c.beforeEnd : "");  // the callback runs before the last write
    // Three idle frames show that the finished run neither calls back again nor touches the label.
    app.RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label->text, c.end);
  }
}

TEST_F(NumberRunningTest, EveryStepIsWholeAndTheLastLandsOnTheEnd) {
  Start(0, 1000, 1);
  const std::vector<std::string> shown = RunToEnd();
  // The last entry is left out because it is the target itself: entry 61 is 16 * 62 = 992, while
  // entry 62 is 1000 and not 1008. Writing i + 1 < size also keeps an empty list from wrapping the
  // unsigned size.
  for (size_t i = 0; i + 1 < shown.size(); ++i) EXPECT_EQ(shown[i], std::to_string(16 * (i + 1)));
  // numFrom is the running value, so it has reached the target once the run is over.
  EXPECT_EQ(ticker_->numFrom, 1000);
}

// With nothing to count, the callback fires inside startRun, before any frame. The run stays open
// for one frame so that the label still gets its "5", and that closing frame must not call back a
// second time.
TEST_F(NumberRunningTest, EqualValuesCallBackOnceAtTheStart) {
  Start(5, 5, 1);
  EXPECT_EQ(calls_, 1);
  EXPECT_TRUE(ticker_->isRunning);
  const std::vector<std::string> shown = RunToEnd();
  EXPECT_EQ(shown, (std::vector<std::string>{"5"}));
  EXPECT_EQ(calls_, 1);
}

TEST_F(NumberRunningTest, FormatsWithPrefixSuffixAndGroupedThousands) {
  ticker_->setPrefix("+");
  ticker_->setSuffic(" pts");
  // A zero duration writes the end value directly, so the fraction survives instead of being cut
  // to a whole number.
  Start(0, 0.5, 0);
  RunToEnd();
  EXPECT_EQ(label_->text, "+0.5 pts");
  // Turned on between runs: the prefix and suffix set earlier stay in force for the second run.
  ticker_->isDotFormat = true;
  Start(0, 1234567, 0);
  RunToEnd();
  EXPECT_EQ(label_->text, "+1,234,567 pts");
}

TEST_F(NumberRunningTest, SetTextIsOverwrittenByTheNextFrameOfARun) {
  Start(0, 100, 1);
  app_.RunFrame();
  // setText changes the label at once but not the ticker's own number, so the running count writes
  // over it one frame later.
  ticker_->setText("paused?");
  EXPECT_EQ(label_->text, "paused?");
  app_.RunFrame();
  EXPECT_NE(label_->text, "paused?");
}

TEST_F(NumberRunningTest, ARestartReplacesTheRunWithoutItsCallback) {
  Start(0, 1000, 1);
  app_.RunFrames(5);
  int second = 0;
  // Five frames in, the first run stands at 80. The new run starts from its own 10 and drops the
  // old callback, so calls_ stays 0 while the new callback fires once.
  ticker_->startRun(10, 20, 1, [&] { ++second; });
  RunToEnd();
  EXPECT_EQ(calls_, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(label_->text, "20");
}

TEST_F(NumberRunningTest, AHugeQuotientIsClampedToTheIntRange) {
  // 1e300 / 60 is far beyond an int, and converting such a double is undefined in C++, so the
  // quotient has to be limited before it is converted.
  Start(0, 1e300, 1);
  EXPECT_EQ(ticker_->stepPerFrame, std::numeric_limits<int>::max());
  Start(0, -1e300, 1);
  EXPECT_EQ(ticker_->stepPerFrame, std::numeric_limits<int>::min());
  // Even the largest negative step is tiny beside -1e300, so the run must still be open after a
  // frame.
  app_.RunFrame();
  EXPECT_TRUE(ticker_->isRunning);
}

TEST(NumberRunning, WithoutALabelTheRunStillEnds) {
  engine::testing::HeadlessEngine app;
  // The object has no Text, so the ticker must count and finish without a label to write to. At a
  // step of 1, going from 0 to 3 takes three of the five frames below.
  auto* ticker = engine::GameObject::New("Bare")->AddComponent<NumberRunning>();
  app.RunFrame();
  int calls = 0;
  ticker->startRun(0, 3, 1, [&] { ++calls; });
  app.RunFrames(5);
  EXPECT_FALSE(ticker->isRunning);
  EXPECT_EQ(calls, 1);
}

}  // namespace
