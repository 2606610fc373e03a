// Fired actions and broken challenges as game events.
#include <gtest/gtest.h>

#include "AchievementFixture.h"
#include "achievements/AchievementEventHandler.h"
#include "achievements/ChallengeBrokenActivity.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/GeneralAchievement.h"
#include "achievements/filters/ActionEventFilter.h"
#include "modes/challenge/IChallenge.h"

using namespace achievement_test;

namespace {

// Answers no to everything: the test below needs a challenge only as an object whose identity can
// be compared.
class NoChallenge : public IChallenge {
 public:
  bool IsBroke(const GameResultRecord&) override { return false; }
  bool Match(const IGameActivity&) override { return false; }
};

}  // namespace

// Two separately made actions with the id "Cheer" both match, so object identity plays no part.
// The comparison is case-sensitive, and an event of another kind is refused.
TEST(ActionEvent, FiltersCompareTheIdOnly) {
  AchievementWorld w;
  ActionEventFilter filter;
  filter.eventId = "Cheer";
  EXPECT_TRUE(filter.Match(Action("Cheer")->ToGameEvent()));
  EXPECT_TRUE(filter.Match(Action("Cheer")->ToGameEvent())) << "another asset with the same id";
  EXPECT_FALSE(filter.Match(Action("cheer")->ToGameEvent()));
  EXPECT_FALSE(filter.Match(Finished()->ToGameEvent()));
  EXPECT_EQ(filter.Description(), "Hit Cheer");
}

TEST(ActionEvent, WaitsForAnAchievementHandlerAndIsTakenInBotPlay) {
  for (bool bot : {false, true}) {
    SCOPED_TRACE(bot ? "bot play" : "played");
    AchievementWorld w;
    w.level->isBotPlay = bot;
    auto collection = std::make_shared<AchievementCollection>();
    auto cheer = std::make_shared<ActionEventFilter>();
    cheer->eventId = "cheer";
    auto achievement = std::make_shared<GeneralAchievement>();
    achievement->id = "cheered";
    achievement->filters = {cheer};
    collection->allAchievements = {achievement};
    // Pushed while no handler exists, so the activity has to stay queued over the three frames
    // below.
    GameActivityCenter::Instance()->PushActivity(Action("cheer"));
    w.app.RunFrames(3);
    EXPECT_EQ(GameActivityCenter::Instance()->pendingCount(), 1u);
    auto* handler = engine::GameObject::New("AchievementEvents")->AddComponent<AchievementEventHandler>();
    // The collection is set before the next frame runs, so the waiting action meets it when the
    // handler takes the queue.
    handler->achievementCollection = collection;
    w.app.RunFrames(2);
    // The queue empties in both passes. Bot play differs only in the result: the action is used
    // up, but "cheered" is not collected.
    EXPECT_EQ(GameActivityCenter::Instance()->pendingCount(), 0u);
    EXPECT_EQ(Store().IsCollected("cheered"), !bot);
  }
}

// Every conversion makes a separate event, while the record and the challenge inside are shared
// and not copied, which the pointer comparisons check.
TEST(ChallengeBrokenActivity, EachEventIsNewOnTheSameObjects) {
  AchievementWorld w;
  std::shared_ptr<const GameResultRecord> record = Record("song1");
  auto challenge = std::make_shared<NoChallenge>();
  ChallengeBrokenActivity activity(challenge, record);
  const auto first = std::dynamic_pointer_cast<ChallengeBrokenEvent>(activity.ToGameEvent());
  const auto second = std::dynamic_pointer_cast<ChallengeBrokenEvent>(activity.ToGameEvent());
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->MatchRecorder(), record);
  EXPECT_EQ(second->MatchRecorder(), record);
  EXPECT_EQ(first->Challenge(), challenge);
  EXPECT_FALSE(activity.IsOneShot());
}
