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
  event.AddListener([&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
  event.AddListener([&] { seen.push_back("b"); });  // takes nothing: ignores the arguments
  event.Invoke(7, "x");
  EXPECT_EQ(seen, (std::vector<std::string>{"a7x", "b"}));
}

TEST(VideoEventTest, RemovedListenersDoNotRunEvenWhenRemovedWhileRaising) {
  VideoEvent<> event;
  std::vector<int> seen;
  int second = 0;
  event.AddListener([&] {
    seen.push_back(1);
    event.RemoveListener(second);
    event.AddListener([&] { seen.push_back(9); });  // waits for the next raise
  });
  second = event.AddListener([&] { seen.push_back(2); });
  int third = event.AddListener([&] { seen.push_back(3); });
  event.Invoke();
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));

  seen.clear();
  event.RemoveListener(third);
  event.RemoveListener(12345);  // unknown ids are ignored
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
  event.AddListener([] { throw std::runtime_error("listener broke"); });
  event.AddListener([&] { ++ran; });
  event.Invoke();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error, "listener broke"), 1);
}

TEST(VideoEventTest, DestroyingTheEventInsideAListenerStopsRaising) {
  auto event = std::make_unique<VideoEvent<>>();
  int after = 0;
  event->AddListener([&] { event.reset(); });
  event->AddListener([&] { ++after; });
  event->Invoke();
  EXPECT_EQ(after, 0);
}

TEST(VideoEventTest, ACopyStartsWithoutListeners) {
  VideoEvent<> event;
  int ran = 0;
  event.AddListener([&] { ++ran; });
  VideoEvent<> copy = event;
  EXPECT_EQ(copy.listenerCount(), 0u);
  copy.Invoke();
  EXPECT_EQ(ran, 0);
  copy.AddListener([&] { ran += 10; });
  event.Invoke();
  EXPECT_EQ(ran, 1);  // the original kept its own list
}

}  // namespace
