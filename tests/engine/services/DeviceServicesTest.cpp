// Haptics and store review: the small device services.
#include <gtest/gtest.h>

#include "engine/services/Haptics.h"
#include "engine/services/StoreReview.h"
#include "engine/testing/HeadlessEngine.h"

namespace {

using engine::HapticCall;
using engine::Haptics;

TEST(Haptics, RecordsCallsThroughTheSwitchWithoutADeviceHeadless) {
  engine::testing::HeadlessEngine engine;
  Haptics::Vibrate(40, 0.5f);
  Haptics::Impact(engine::HapticImpact::Heavy);
  Haptics::Vibrate(-5, 3.0f);  // clamped
  Haptics::Cancel();
  EXPECT_FALSE(Haptics::hasDevice());
  EXPECT_EQ(Haptics::calls(), (std::vector<HapticCall>{{HapticCall::Kind::Vibrate, 40, 0.5f},
                                                       {HapticCall::Kind::Vibrate, 35, 1.0f},
                                                       {HapticCall::Kind::Vibrate, 1, 1.0f},
                                                       {HapticCall::Kind::Cancel, 0, 0}}));

  Haptics::ClearCalls();
  Haptics::SetEnabled(false);
  EXPECT_FALSE(Haptics::enabled());
  Haptics::Vibrate(100);
  Haptics::Impact(engine::HapticImpact::Light);
  EXPECT_TRUE(Haptics::calls().empty());
  Haptics::SetEnabled(true);
  Haptics::Impact(engine::HapticImpact::Light);
  EXPECT_EQ(Haptics::calls().size(), 1u);
}

TEST(Haptics, KeepsTheMostRecentCallsAndCountsEveryOne) {
  engine::testing::HeadlessEngine engine;
  const int total = static_cast<int>(Haptics::kRecentCalls) + 10;
  for (int i = 1; i <= total; ++i) Haptics::Vibrate(i);
  EXPECT_EQ(Haptics::callCount(), static_cast<uint64_t>(total));
  const std::vector<HapticCall> kept = Haptics::calls();
  ASSERT_EQ(kept.size(), Haptics::kRecentCalls);
  EXPECT_EQ(kept.front().durationMs, 11) << "the oldest kept call comes first";
  EXPECT_EQ(kept.back().durationMs, total);

  Haptics::ClearCalls();
  EXPECT_EQ(Haptics::callCount(), 0u);
  Haptics::Cancel();
  EXPECT_EQ(Haptics::calls(), (std::vector<HapticCall>{{HapticCall::Kind::Cancel, 0, 0}}));
}

TEST(Haptics, EachWorldStartsClean) {
  {
    engine::testing::HeadlessEngine engine;
    Haptics::Vibrate(10);
  }
  engine::testing::HeadlessEngine engine;
  EXPECT_TRUE(Haptics::calls().empty());
}

TEST(StoreReview, RequestIsLoggedAndCompletesOnTheNextFrame) {
  engine::testing::HeadlessEngine engine;
  auto op = engine::StoreReview::RequestReview();
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine.logs().Count(engine::LogLevel::Info, "StoreReview"), 1);
  engine.RunFrame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->reachedStore());
  EXPECT_EQ(engine::StoreReview::requestCount(), 1);
}

}  // namespace
