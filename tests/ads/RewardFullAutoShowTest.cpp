// The auto-shown rewarded interstitial: its countdown, its ad and its events.
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/RewardFullAutoShow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

using namespace ads_test;
using engine::AdKind;

namespace {

// Builds the auto-show object inactive with a countdown label and counts its two events; the tests
// then activate it and read what follows. Each test declares its AdsWorld first, so the helper is
// destroyed before that world. The event handlers capture this, so an instance must stay where it
// was built: a copy's counters would not move.
struct AutoShow {
  RewardFullAutoShow* show = nullptr;
  TimeCountDown* countdown = nullptr;
  int autoRuns = 0, skips = 0;
  std::vector<engine::Subscription> listening;
  // Made inactive, so the test decides when it is enabled.
  AutoShow() {
    auto* object = engine::GameObject::New("RewardFullAutoShow");
    object->SetActive(false);
    show = object->AddComponent<RewardFullAutoShow>();
    auto* label = engine::NewLabel("CountDown", object->transform(), {100, 40}, {}, "", 20);
    countdown = label->gameObject()->AddComponent<TimeCountDown>();
    countdown->text = engine::Ref<engine::Text>(label);
    show->txtCountDown = engine::Ref<TimeCountDown>(countdown);
    listening.push_back(show->onAutoRun.Add([this] { ++autoRuns; }));
    listening.push_back(show->onSkip.Add([this] { ++skips; }));
  }
  bool active() const { return show->gameObject()->activeSelf(); }
};

TEST(RewardFullAutoShow, WithNoAdReadyItSkipsAtOnceAndAsksForOne) {
  AdsWorld w([](engine::LocalAdsProvider& a) { a.Configure(AdKind::RewardedInterstitial, AdsWorld::Failing()); });
  AutoShow s;
  s.show->gameObject()->SetActive(true);
  EXPECT_EQ(s.skips, 1);
  EXPECT_FALSE(s.active());
  EXPECT_FALSE(s.countdown->isRunning) << "no countdown is seen";
}

TEST(RewardFullAutoShow, CountsDownThenShowsTheAdAndARewardRaisesAutoRunOnce) {
  AdsWorld w;
  AutoShow s;
  ASSERT_TRUE(w.Ready(AdKind::RewardedInterstitial, "local/rewarded-interstitial"));
  s.show->gameObject()->SetActive(true);
  // The texts shown while it is up, each once.
  std::vector<std::string> seen{s.countdown->text->text};
  // The loop ends early once the object hides itself; 300 frames is only the upper bound. A text
  // is recorded when it differs from the last one, so a digit that stays for many frames gives one
  // entry.
  for (int frame = 0; frame < 5 * 60 && s.active(); ++frame) {
    w.app.RunFrame();
    // Active is asked again because the frame just run may have hidden the object.
    if (s.active() && s.countdown->text->text != seen.back()) seen.push_back(s.countdown->text->text);
  }
  // The countdown's own last step shows 0 until the time falls below it.
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 3), (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_FALSE(s.active()) << "hidden once the ad is asked for";
  EXPECT_EQ(Events("ad").size(), 1u);
  ASSERT_TRUE(w.app.RunUntil([&] { return s.autoRuns > 0; }, 60));
  // The extra time would let a second event for the same reward show up.
  w.app.RunFor(1);
  EXPECT_EQ(s.autoRuns, 1);
  EXPECT_EQ(s.skips, 0);
}

TEST(RewardFullAutoShow, SkipDuringTheCountdownAsksForNoAdAndAnotherEnableStartsFrom3) {
  AdsWorld w;
  AutoShow s;
  s.show->gameObject()->SetActive(true);
  w.app.RunFor(1.2);
  s.show->Skip();
  EXPECT_EQ(s.skips, 1);
  // Longer than the whole countdown from 3, so one that Skip had failed to stop would have reached
  // its end and asked for the ad.
  w.app.RunFor(4);
  EXPECT_TRUE(Events("ad").empty()) << "no ad was asked for";
  s.show->gameObject()->SetActive(true);
  EXPECT_EQ(s.countdown->time, 3);
}

}  // namespace
