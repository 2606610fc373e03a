// Every activity type of the model: the event each builds (new on every
// call, over the same payload objects), which are one-shot, how the bus
// treats them beside the challenge handlers, and that the progress and
// broken-challenge reports complete no achievement.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AchievementFixture.h"
#include "achievements/ActivityHandlerId.h"
#include "achievements/ChallengeAchievementActivity.h"
#include "achievements/ChallengeBrokenActivity.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/GameResultActivity.h"
#include "achievements/GeneralAchievement.h"
#include "achievements/HiddenAchievement.h"
#include "achievements/IGameActivityHandler.h"
#include "achievements/LostGameAchievement.h"
#include "achievements/ResultRecordEvent.h"
#include "achievements/SongProgressActivity.h"
#include "modes/challenge/ChallengeAchievement.h"
#include "modes/challenge/IChallenge.h"

using namespace achievement_test;

namespace {

// A challenge that is never broken and matches nothing. The tests need only its identity as a
// payload, so its answers play no part.
class NoChallenge : public IChallenge {
 public:
  bool IsBroke(const GameResultRecord&) override { return false; }
  bool Match(const IGameActivity&) override { return false; }
};

// Stands for the live challenge text: takes the progress reports only and
// notes the score each one shows when it is handled.
class ProgressHandler : public engine::Component, public IGameActivityHandler {
  ENGINE_COMPONENT(ProgressHandler)
  ACTIVITY_HANDLER(ProgressHandler, SongProgressActivity)

 public:
  const std::string& Id() const override { return id_.value(); }
  void Handle(const std::shared_ptr<GameActivityBase>& activity) override {
    // The score is read here, at delivery, and not when the report was pushed. An activity of
    // another type would be noted as -1, which makes a wrong delivery visible.
    auto* progress = dynamic_cast<SongProgressActivity*>(activity.get());
    seen.push_back(progress ? progress->MatchRecorder()->Score() : -1);
  }
  void Dispose() override { GameActivityCenter::Instance()->Unregister(*this); }

  std::vector<int> seen;

 private:
  ActivityHandlerId id_;
};

// Builds a new event on each call and gives null when the activity produces an event of another
// type. Callers assert on the result before using it.
template <class Event>
std::shared_ptr<Event> EventOf(const IGameActivity& activity) {
  return std::dynamic_pointer_cast<Event>(activity.ToGameEvent());
}

TEST(GameActivityTypes, EventsAreNewOnEveryCallOverTheSamePayload) {
  engine::testing::HeadlessEngine app;
  // The activities are given the record as a pointer to const, while the test's other helpers hand
  // out a writable one. Both point at one object, so nothing is copied.
  std::shared_ptr<const GameResultRecord> record = Record("song1");
  const SongFinishedActivity finished(record);
  const GameRecordActivity lost(record);
  struct Case {
    const char* name;
    // A reference, so the rows do not copy the activities. Both are locals that live until the end
    // of the test.
    const IGameActivity& activity;
    bool oneShot;
  };
  // A lost game and a finished song build the same event type over the same record, so the
  // one-shot flag is what separates them here.
  for (const Case& c : {Case{"game record", lost, true}, Case{"song finished", finished, false}}) {
    auto first = EventOf<GameResultActivity>(c.activity), second = EventOf<GameResultActivity>(c.activity);
    ASSERT_TRUE(first && second) << c.name;
    // Both events are alive while they are compared, so different addresses mean two objects. With
    // the first already released, the second could have landed at the same place.
    EXPECT_NE(first, second) << c.name;
    EXPECT_EQ(first->SharedRecord(), record) << c.name;
    EXPECT_EQ(second->SharedRecord(), record) << c.name;
    EXPECT_EQ(c.activity.IsOneShot(), c.oneShot) << c.name;
  }

  const SongProgressActivity progress(record);
  auto progressEvent = EventOf<ResultRecordEvent>(progress);
  ASSERT_TRUE(progressEvent);
  EXPECT_EQ(progressEvent->Record(), record);
  // The first event is still held by progressEvent, so the temporary built here cannot share its
  // address unless the activity handed out a stored event.
  EXPECT_NE(progressEvent, EventOf<ResultRecordEvent>(progress));
  EXPECT_FALSE(progress.IsOneShot());

  auto challenge = std::make_shared<NoChallenge>();
  const ChallengeBrokenActivity broken(challenge, record);
  auto brokenEvent = EventOf<ChallengeBrokenEvent>(broken);
  ASSERT_TRUE(brokenEvent);
  EXPECT_EQ(brokenEvent->MatchRecorder(), record);
  // The event carries the very challenge it was built with, so a receiver can tell by address
  // which challenge is meant.
  EXPECT_EQ(brokenEvent->Challenge(), challenge);
  EXPECT_FALSE(broken.IsOneShot());

  auto challengeAchievement = std::make_shared<ChallengeAchievement>();
  const ChallengeAchievementActivity carried(challengeAchievement);
  auto carriedEvent = EventOf<ChallengeAchievementEvent>(carried);
  ASSERT_TRUE(carriedEvent);
  EXPECT_EQ(carriedEvent->ChallengeAchievement(), challengeAchievement);
  EXPECT_NE(carriedEvent, EventOf<ChallengeAchievementEvent>(carried));
  EXPECT_FALSE(carried.IsOneShot());

  auto empty = ResultRecordEvent::Empty(), other = ResultRecordEvent::Empty();
  // Both records are checked before they are compared, since two null pointers would be equal and
  // say nothing about sharing.
  ASSERT_TRUE(empty->Record() && other->Record());
  EXPECT_NE(empty->Record(), other->Record()) << "a new record on every read";
  // An empty event still has a record with a score of 0, so a reader of it needs no null check. As
  // no two of them share a record, writing to one cannot leak into another.
  EXPECT_EQ(empty->Record()->Score(), 0);
}

TEST(GameActivityTypes, BesideOnlyAProgressHandlerTheLostGameIsDroppedAndTheFinishedSongWaits) {
  engine::testing::HeadlessEngine app;
  auto* handler = engine::GameObject::New("Live")->AddComponent<ProgressHandler>();
  GameActivityCenter* center = GameActivityCenter::Instance();
  center->Register(*handler);
  // The lost game is one-shot and the only handler takes progress reports, so the first frame
  // drops it. The finished song is then the single pending activity.
  center->PushActivity(Lost());
  auto finished = Finished();
  center->PushActivity(finished);
  app.RunFrames(1);
  EXPECT_EQ(center->pendingCount(), 1u);
  // Further frames show that the song is neither dropped later nor handed to the wrong handler in
  // the end.
  app.RunFrames(3);
  EXPECT_EQ(center->pendingCount(), 1u) << "the finished song waits for its handler";
  EXPECT_TRUE(handler->seen.empty()) << "nothing delivered to the progress handler";
}

TEST(GameActivityTypes, TwoProgressReportsOnOneRecordBothShowTheValuesWrittenAfterThePush) {
  engine::testing::HeadlessEngine app;
  auto* handler = engine::GameObject::New("Live")->AddComponent<ProgressHandler>();
  GameActivityCenter* center = GameActivityCenter::Instance();
  center->Register(*handler);
  auto record = Record("song1");
  // Set before the pushes so that a report which copied the score would show 10 instead of the
  // later value.
  record->SetScore(10);
  center->PushActivity(std::make_shared<SongProgressActivity>(record));
  // A second activity over the same record is a separate push. The duplicate rule goes by the
  // activity object, not by its record, so both reports arrive.
  center->PushActivity(std::make_shared<SongProgressActivity>(record));
  // Written after both pushes and before the frame. The activities hold the record and not its
  // values, so both show 250, and a handler that needs the score at the time of the push cannot
  // get it from them.
  record->SetScore(250);
  app.RunFrames(1);
  EXPECT_EQ(handler->seen, (std::vector<int>{250, 250}));
}

TEST(GameActivityTypes, ProgressAndBrokenChallengeReportsCompleteNoAchievement) {
  AchievementWorld w;
  // No filter is set on any of the four, so the refusal below comes from the type of the activity
  // and not from a condition this test configured.
  auto general = std::make_shared<GeneralAchievement>();
  general->id = "general";
  auto lostGame = std::make_shared<LostGameAchievement>();
  lostGame->id = "lostGame";
  auto hidden = std::make_shared<HiddenAchievement>();
  hidden->id = "hidden";
  auto challenge = std::make_shared<ChallengeAchievement>();
  challenge->id = "challenge";
  std::shared_ptr<const GameResultRecord> record = Record("song1");
  // Built directly and never pushed: Match is asked on its own, without the bus or a handler
  // between.
  const SongProgressActivity progress(record);
  const ChallengeBrokenActivity broken(std::make_shared<NoChallenge>(), record);
  for (const std::shared_ptr<BaseAchievement>& achievement :
       std::vector<std::shared_ptr<BaseAchievement>>{general, lostGame, hidden, challenge}) {
    EXPECT_FALSE(achievement->Match(&progress)) << achievement->Id();
    EXPECT_FALSE(achievement->Match(&broken)) << achievement->Id();
    // Checked after both calls, so neither report may have marked the achievement as collected on
    // the way to answering false.
    EXPECT_FALSE(achievement->Collected()) << achievement->Id();
  }
}

}  // namespace
