// VideoEvent: listener order, removal (also while raising), throwing
// listeners, argument-less listeners, and copies starting empty.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "engine/video/VideoEvent.h"

namespace {

using engine::VideoEvent;

TEST(VideoEventTest, ListenersRunInOrderWithTheArguments) {
  VideoEvent<int, const std::string&> event;
  std::vector<std::string> seen;
  const engine::Subscription a =
      event.AddListener([&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
  const engine::Subscription b = event.AddListener([&] { seen.push_back("b"); });  // takes nothing: ignores the arguments
  event.Invoke(7, "x");
  EXPECT_EQ(seen, (std::vector<std::string>{"a7x", "b"}));
}

TEST(VideoEventTest, RemovedListenersDoNotRunEvenWhenRemovedWhileRaising) {
  VideoEvent<> event;
  std::vector<int> seen;
  engine::Subscription second, added;
  // The handles are captured by reference because second is assigned only after this listener is
  // added; it must be set before Invoke() for the reset to remove anything.
  const engine::Subscription first = event.AddListener([&] {
    seen.push_back(1);
    second.reset();
    // The guard adds the extra listener once, so the second raise does not add another.
    if (!added) added = event.AddListener([&] { seen.push_back(9); });  // waits for the next raise
  });
  second = event.AddListener([&] { seen.push_back(2); });
  engine::Subscription third = event.AddListener([&] { seen.push_back(3); });
  event.Invoke();
  // The 2 was removed before its turn came and the 9 was added during the raise, which leaves 1
  // and 3.
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));

  seen.clear();
  third.reset();
  third.reset();  // an empty handle reaches nothing
  event.Invoke();
  EXPECT_EQ(seen, (std::vector<int>{1, 9}));

  event.RemoveAllListeners();
  EXPECT_EQ(event.listenerCount(), 0u);
  seen.clear();
  event.Invoke();
  EXPECT_TRUE(seen.empty());
}

TEST(VideoEventTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
  engine::testing::LogCapture logs;
  VideoEvent<> event;
  int ran = 0;
  const engine::Subscription throwing = event.AddListener([] { throw std::runtime_error("listener broke"); });
  const engine::Subscription counting = event.AddListener([&] { ++ran; });
  event.Invoke();
  EXPECT_EQ(ran, 1);
  // The exception does not leave Invoke(); its text turns up once in the log, as an error.
  EXPECT_EQ(logs.Count(engine::LogLevel::Error, "listener broke"), 1);
}

TEST(VideoEventTest, DestroyingTheEventInsideAListenerStopsRaising) {
  auto event = std::make_unique<VideoEvent<>>();
  int after = 0;
  // This frees the event while its own Invoke() is still running, so Invoke() must not go on to
  // the second listener. Both subscriptions outlive the event and are destroyed after it.
  const engine::Subscription ending = event->AddListener([&] { event.reset(); });
  const engine::Subscription counting = event->AddListener([&] { ++after; });
  event->Invoke();
  EXPECT_EQ(after, 0);
}

TEST(VideoEventTest, ACopyStartsWithoutListeners) {
  VideoEvent<> event;
  int ran = 0;
  const engine::Subscription original = event.AddListener([&] { ++ran; });
  VideoEvent<> copy = event;
  EXPECT_EQ(copy.listenerCount(), 0u);
  copy.Invoke();
  EXPECT_EQ(ran, 0);
  // Adding 10 rather than 1 tells the two lists apart: had this listener reached the original as
  // well, ran would end at 11.
  const engine::Subscription copied = copy.AddListener([&] { ran += 10; });
  event.Invoke();
  EXPECT_EQ(ran, 1);  // the original kept its own list
}

}  // namespace
