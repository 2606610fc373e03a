// The handler on the hub: nothing earned by the bot or over custom times,
// the rewards of everything one activity completes granted together 4 s
// later, and nothing granted while rewards are off or nobody takes them.
#include <gtest/gtest.h>

#include "AchievementFixture.h"
#include "achievements/AchievementEventHandler.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/GeneralAchievement.h"
#include "achievements/filters/NoneVolatineCountableFilter.h"
#include "app/GameConstants.h"
#include "rewards/core/RewardSystem.h"

using namespace achievement_test;

namespace {

// Only the id is set, because the grants below are compared by id and order.
std::shared_ptr<RewardData> Reward(const std::string& id) {
  auto reward = std::make_shared<RewardData>();
  reward->id = id;
  return reward;
}

struct HandlerWorld : AchievementWorld {
  explicit HandlerWorld(bool withRewardSystem = true) {
    for (const char* id : {"TwoJiverModeAchievement", "ShottingModeAchievement", "SkipstoneModeAchievement",
                           "ChallengeAchievement", "NodeUpModeAchievement"})
      Store().SetCollected(id);
    // "A" and "B" have no filters, so one finished song completes both. Their two rewards and one
    // reward give the expected grant a1, a2, b1.
    auto a = std::make_shared<GeneralAchievement>();
    a->id = "A";
    a->rewards = {Reward("a1"), Reward("a2")};
    auto b = std::make_shared<GeneralAchievement>();
    b->id = "B";
    b->rewards = {Reward("b1")};
    auto counted = std::make_shared<GeneralAchievement>();
    counted->id = "counted";
    auto counter = std::make_shared<NoneVolatineCountableFilter>();
    // The probe always answers yes, so each handled activity adds one towards ten and nothing
    // completes. The counter therefore shows whether an activity reached the filters at all.
    counter->count = 10;
    counter->targets = {std::make_shared<ProbeFilter>()};
    counted->filters = {counter};
    collection->allAchievements = {a, b, counted};
    if (withRewardSystem) rewards = engine::GameObject::New("RewardSystem")->AddComponent<RewardSystem>();
    handler = engine::GameObject::New("AchievementEvents")->AddComponent<AchievementEventHandler>();
    // Set before the first frame runs, so the handler has its collection by the time it starts and
    // registers.
    handler->achievementCollection = collection;
    app.RunFrames(1);  // the handler registers when it starts
  }

  // Pushing only queues the activity; the frame that follows lets a registered handler take it.
  // With no handler it stays pending.
  void Deliver(std::shared_ptr<GameActivityBase> activity) {
    GameActivityCenter::Instance()->PushActivity(std::move(activity));
    app.RunFrames(1);
  }

  // Gives the list of the latest grant only, so a later empty grant replaces an earlier full one.
  // Without a reward system the result is empty.
  std::vector<std::string> Granted() const {
    std::vector<std::string> ids;
    if (rewards)
      for (const auto& r : rewards->lastReceivedRewards()) ids.push_back(r->Id());
    return ids;
  }

  // Built by its initialiser before the constructor body runs, so the body can fill it at once.
  std::shared_ptr<AchievementCollection> collection = std::make_shared<AchievementCollection>();
  RewardSystem* rewards = nullptr;
  AchievementEventHandler* handler = nullptr;
};

}  // namespace

TEST(AchievementEventHandler, EarnsNothingForTheBotOrCustomTimes) {
  struct Case {
    const char* name;
    bool bot;
    int start, end;
  };
  // Each case switches on one reason for refusal and leaves the others at zero or false, so each
  // reason is shown to be enough alone.
  for (const Case& c : {Case{"bot play", true, 0, 0}, Case{"custom start 1", false, 1, 0},
                        Case{"custom end 5", false, 0, 5}}) {
    SCOPED_TRACE(c.name);
    HandlerWorld w;
    w.level->isBotPlay = c.bot;
    w.level->startTimeCustom = c.start;
    w.level->endTimeCustom = c.end;
    w.Deliver(Finished());
    w.Deliver(Action("cheer"));
    // The handler must still take the activities off the queue. Left pending, they could be
    // handled later under other settings.
    EXPECT_EQ(GameActivityCenter::Instance()->pendingCount(), 0u) << "taken all the same";
    EXPECT_FALSE(Store().IsCollected("A"));
    // Stays at 0 after two deliveries, so a refused activity does not even advance a counting
    // filter.
    EXPECT_EQ(Store().GetCounter("counted"), 0);
    // Five seconds runs past the 4 s delay, so a grant that had been scheduled would be in the log
    // by now.
    w.app.RunFor(5);
    EXPECT_FALSE(w.app.logs().Contains("RewardSystem: received"));
  }
}

TEST(AchievementEventHandler, GrantsEveryRewardOfTheCallTogetherFourSecondsLater) {
  HandlerWorld w;
  w.Deliver(Finished());
  EXPECT_TRUE(Store().IsCollected("A"));
  EXPECT_TRUE(Store().IsCollected("B"));
  EXPECT_EQ(Store().GetCounter("counted"), 1);
  // 3.9 s and then 0.2 s more make 4.1 s, which brackets the delay: nothing just before it,
  // everything just after.
  w.app.RunFor(3.9);
  EXPECT_FALSE(w.app.logs().Contains("RewardSystem: received"));
  w.app.RunFor(0.2);
  EXPECT_EQ(w.Granted(), (std::vector<std::string>{"a1", "a2", "b1"}));
  EXPECT_TRUE(w.app.logs().Contains("RewardSystem: received 3 rewards"));
}

// What a call completes is owed in saved data until the grant: a game that
// ends within the 4 s leaves it for the next start (OwedRewardGrants).
TEST(AchievementEventHandler, TheRewardsAreOwedInSavedDataUntilTheGrant) {
  HandlerWorld w;
  w.Deliver(Finished());
  EXPECT_EQ(Store().OwedRewardIds(), (std::vector<std::string>{"A", "B"})) << "nothing owed for no reward";
  // value_or turns a missing entry into an empty text, so the search fails as an ordinary
  // expectation. The quotes around a2 make it match a whole id.
  EXPECT_NE(Store().GetOwedRewards("A").value_or("").find("\"a2\""), std::string::npos);
  w.app.RunFor(4.1);
  EXPECT_EQ(w.Granted(), (std::vector<std::string>{"a1", "a2", "b1"}));
  EXPECT_TRUE(Store().OwedRewardIds().empty());
}

TEST(AchievementEventHandler, RewardsOnWithNothingCompletedGrantAnEmptyList) {
  HandlerWorld w;
  w.Deliver(Finished());
  w.app.RunFor(4.1);
  w.Deliver(Finished());  // A and B are collected now
  w.app.RunFor(4.1);
  // The first grant left three ids in this list. Finding it empty shows that the second call did
  // grant, with nothing in it, and replaced them.
  EXPECT_TRUE(w.Granted().empty());
  EXPECT_TRUE(w.app.logs().Contains("RewardSystem: received 0 rewards"));
}

TEST(AchievementEventHandler, RewardsOffOrNoRewardSystemGrantNothing) {
  {
    SCOPED_TRACE("ISRAE 0");
    HandlerWorld w;
    // Set after the world is built, because building one puts the tunables back to their defaults.
    GameConstants::IS_REWARD_ACHIEVEMENT_ENABLED = 0;
    w.Deliver(Finished());
    EXPECT_TRUE(Store().IsCollected("A"));
    // The achievement is collected but nothing is owed, so no later start could pay these rewards
    // either.
    EXPECT_TRUE(Store().OwedRewardIds().empty());
    GameConstants::IS_REWARD_ACHIEVEMENT_ENABLED = 1;  // switched on later: still nothing for that call
    w.app.RunFor(5);
    EXPECT_FALSE(w.app.logs().Contains("RewardSystem: received"));
  }
  {
    SCOPED_TRACE("no reward system");
    HandlerWorld w(false);
    w.Deliver(Finished());
    EXPECT_TRUE(Store().IsCollected("A"));
    // A reward system must exist when the activity is handled for anything to be owed. One that
    // disappears afterwards is another case: its list waits for the next one made.
    EXPECT_TRUE(Store().OwedRewardIds().empty());
    engine::GameObject::New("RewardSystem")->AddComponent<RewardSystem>();  // too late for that call
    w.app.RunFor(5);
    EXPECT_FALSE(w.app.logs().Contains("RewardSystem: received"));
  }
}

TEST(AchievementEventHandler, UnregistersWhenDestroyed) {
  HandlerWorld w;
  engine::Destroy(w.handler->gameObject());
  w.app.RunFrames(1);
  EXPECT_EQ(GameActivityCenter::Instance()->handlerCount(), 0u);
  w.Deliver(Finished());
  // One activity still waits although a frame has run, which shows that nobody took it.
  EXPECT_EQ(GameActivityCenter::Instance()->pendingCount(), 1u);
}

// The grant runs on the hub's kept object: leaving the scene (the handler
// gone) within the 4 s still pays, to the reward system of that moment or,
// when there is none then, to the next one made.
TEST(AchievementEventHandler, TheDelayedGrantOutlivesTheHandler) {
  {
    SCOPED_TRACE("handler destroyed at 2 s");
    HandlerWorld w;
    w.Deliver(Finished());
    w.app.RunFor(2);
    engine::Destroy(w.handler->gameObject());
    // 2 s and 1.9 s make 3.9 s since delivery, still short of the grant; the 0.2 s below carries
    // it past 4 s.
    w.app.RunFor(1.9);
    EXPECT_FALSE(w.app.logs().Contains("RewardSystem: received"));
    w.app.RunFor(0.2);
    EXPECT_EQ(w.Granted(), (std::vector<std::string>{"a1", "a2", "b1"}));
  }
  {
    SCOPED_TRACE("no reward system at 4 s: the one made at 6 s takes the list");
    HandlerWorld w;
    w.Deliver(Finished());
    w.app.RunFor(1);
    engine::Destroy(w.rewards->gameObject());
    // The component goes with its object, so the pointer is cleared before Granted could follow
    // it.
    w.rewards = nullptr;
    w.app.RunFor(5);
    EXPECT_FALSE(w.app.logs().Contains("RewardSystem: received"));
    w.rewards = engine::GameObject::New("RewardSystem")->AddComponent<RewardSystem>();
    w.app.RunFrames(2);
    EXPECT_EQ(w.Granted(), (std::vector<std::string>{"a1", "a2", "b1"}));
    w.app.RunFor(5);
    int grants = 0;
    // Adds one for each line that reports a grant. The total must be 1: the waiting list is paid
    // once and not again during the extra 5 s.
    for (const auto& line : w.app.logs().lines()) grants += line.text.starts_with("RewardSystem: received");
    EXPECT_EQ(grants, 1);
  }
}

TEST(AchievementEventHandler, TheRewardsSwitchIsReadWhenTheActivityIsHandled) {
  HandlerWorld w;
  w.Deliver(Finished());
  // Switched off between handling and grant. The list was settled when the activity was handled,
  // so it is still paid in full.
  GameConstants::IS_REWARD_ACHIEVEMENT_ENABLED = 0;
  w.app.RunFor(4.1);
  GameConstants::IS_REWARD_ACHIEVEMENT_ENABLED = 1;
  EXPECT_EQ(w.Granted(), (std::vector<std::string>{"a1", "a2", "b1"}));
}

TEST(AchievementEventHandler, HasAnIdOfItsOwnAndDisposeUnregistersIt) {
  HandlerWorld w;
  auto* second = engine::GameObject::New("Second")->AddComponent<AchievementEventHandler>();
  // Instantiate copies a live component, so this checks that the copy gets a new id instead of
  // taking over the original's.
  auto* copy = engine::Instantiate(*w.handler->gameObject())->GetComponent<AchievementEventHandler>();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(w.handler->Id(), second->Id());
  EXPECT_NE(w.handler->Id(), copy->Id());
  EXPECT_NE(second->Id(), copy->Id());
  // Handlers register when they start, so the two new ones are counted only after a frame.
  w.app.RunFrames(1);
  EXPECT_EQ(GameActivityCenter::Instance()->handlerCount(), 3u);
  w.handler->Dispose();
  // No frame runs in between: Dispose must unregister within the call itself.
  EXPECT_EQ(GameActivityCenter::Instance()->handlerCount(), 2u);
}
