// The two judges of a running challenge song on the activity bus: the
// challenge event handler (broken progress, finished songs, the got-over
// marks and the analytics events) and the live text, over the shipped
// sample map's playing pair (c1, a1: "Miss < 3").
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ChallengeFixture.h"
#include "achievements/ActivityHandlerId.h"
#include "achievements/ChallengeBrokenActivity.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/IGameActivityHandler.h"
#include "achievements/ResultRecordEvent.h"
#include "achievements/SongFinishedActivity.h"
#include "achievements/SongProgressActivity.h"
#include "achievements/filters/MissFilter.h"
#include "achievements/filters/ScoreFilter.h"
#include "achievements/filters/SongFilter.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/UIFactory.h"
#include "modes/challenge/ChallengeEventHandler.h"
#include "modes/challenge/ChallengeGameLiveUpdate.h"
#include "modes/challenge/EmptyChallenge.h"

using namespace challenge_test;

namespace {

// What the live text shows for a1 before any progress: an empty record has 0 misses, and 0 is
// below 3, so the condition is green.
constexpr const char* kMissZeroGreen = "<color=#00FF00>Miss < 3: 0</color>";

// Counts the challenge-broken activities that reach the bus's handlers.
class BrokenProbe : public engine::Component, public IGameActivityHandler {
  ENGINE_COMPONENT(BrokenProbe)
  ACTIVITY_HANDLER(BrokenProbe, ChallengeBrokenActivity)

 public:
  const std::string& Id() const override { return id_.value(); }
  void Handle(const std::shared_ptr<GameActivityBase>& activity) override {
    // The same object is kept, not a copy, so the tests can compare its record and challenge by
    // pointer.
    received.push_back(std::dynamic_pointer_cast<ChallengeBrokenActivity>(activity));
    // The frame number shows when the activity arrived, which the test compares with the frame
    // that delivered the progress.
    frames.push_back(engine::World::Current()->time().frameCount);
  }
  // Takes the probe off the bus again, so that the bus keeps no reference to a handler that is
  // gone.
  void Dispose() override { GameActivityCenter::Instance()->Unregister(*this); }
  // Registers when the component starts, not when it is added, so a frame has to run before the
  // probe hears anything.
  void Start() override { GameActivityCenter::Instance()->Register(*this); }

  std::vector<std::shared_ptr<ChallengeBrokenActivity>> received;
  std::vector<int64_t> frames;

 private:
  ActivityHandlerId id_;
};

// The song id is filled in too, because an achievement can hold a song condition next to its miss
// condition.
std::shared_ptr<GameResultRecord> Record(int misses, const std::string& song = "song1") {
  auto record = std::make_shared<GameResultRecord>();
  record->SetSongId(song);
  record->SetMissCount(misses);
  return record;
}

// The members are built in the order written: the engine comes first because the play state and
// objects need its world, and the map comes before the lookup made from it. Destruction runs the
// other way round, so the engine goes last.
struct Judges : ::testing::Test {
  engine::testing::HeadlessEngine app;
  LevelController* level = play_state_test::MakePlayState(Catalogue());
  std::shared_ptr<ChallengeRoadMap> map = SampleMap();
  // If the sample map could not be read, the lookup stays empty and a test fails at its first at()
  // instead of dereferencing null.
  std::map<std::string, std::shared_ptr<BaseChallenge>> challenges = map ? ById(*map) : decltype(challenges){};
  ChallengeEventHandler* handler = nullptr;
  BrokenProbe* probe = nullptr;

  // Sets the static playing pair the judges ask for. Tests of the case without a pair leave this
  // call out.
  void PlayA1() { challenges.at("c1")->SetPlaying(AchievementOf(*challenges.at("c1"), "a1")); }
  void AddHandler() {
    handler = engine::GameObject::New("Handler")->AddComponent<ChallengeEventHandler>();
    probe = engine::GameObject::New("Probe")->AddComponent<BrokenProbe>();
    // Lets both components start and register; an activity delivered before that would miss them.
    app.RunFrame();
  }
  // Pushing queues the activity, and handlers see it when a later frame runs. Each push therefore
  // needs a RunFrame before its effect can be checked.
  void Push(std::shared_ptr<GameActivityBase> activity) { GameActivityCenter::Instance()->PushActivity(std::move(activity)); }
  int Events(const std::string& event) { return Count(scene_flow_test::DesignEvents(), event); }
  bool GotOver() { return Marks().IsGotOver("c1", "a1"); }
  bool ByAds() { return Marks().IsGotOverByAds("c1", "a1"); }
};

}  // namespace

TEST_F(Judges, ProgressBreaksTheChallengeAtTheThirdMissOnly) {
  PlayA1();
  AddHandler();
  struct Case {
    int misses;
    int progressInFrame;
    int broken;
  };
  // 2 misses still satisfy "Miss < 3" and 3 do not. The last case shows that the handler does not
  // remember a break: two failing progress activities in one frame give two broken activities and
  // two events.
  for (const Case c : {Case{2, 1, 0}, Case{3, 1, 1}, Case{3, 2, 2}}) {
    SCOPED_TRACE("misses " + std::to_string(c.misses) + " x" + std::to_string(c.progressInFrame));
    probe->received.clear();
    probe->frames.clear();
    // The event log keeps the counts of earlier cases, so the difference is what this case added.
    const int before = Events("IChallengeEvent:OnBrokeChallenge:c1:a1:playing");
    auto record = Record(c.misses);
    for (int i = 0; i < c.progressInFrame; ++i) Push(std::make_shared<SongProgressActivity>(record));
    app.RunFrame();  // the progress is delivered
    const int64_t deliveredAt = app.world().time().frameCount;
    EXPECT_TRUE(probe->received.empty()) << "pushed during a delivery: a later frame";
    // The first of these frames delivers the broken activities; the second would reveal any that
    // come late.
    app.RunFrames(2);
    // Has to stop the test on a mismatch, since the loop below reads the received entries.
    ASSERT_EQ(static_cast<int>(probe->received.size()), c.broken);
    for (size_t i = 0; i < probe->received.size(); ++i) {
      EXPECT_EQ(probe->received[i]->MatchRecorder(), record) << "the very record of the progress";
      EXPECT_EQ(probe->received[i]->Challenge(), challenges.at("c1"));
      // The handler pushes while the bus is delivering, and such a push waits for the next round.
      // With the progress delivered in frame n, the break arrives in n + 1, not within the same
      // frame.
      EXPECT_EQ(probe->frames[i], deliveredAt + 1);
    }
    EXPECT_EQ(Events("IChallengeEvent:OnBrokeChallenge:c1:a1:playing") - before, c.broken);
  }
  // Breaking a challenge writes no mark; that is left to a finished song.
  EXPECT_FALSE(GotOver());
}

TEST_F(Judges, AFinishedSongGetsThePairOverOrSendsTheEndGameEvent) {
  PlayA1();
  AddHandler();
  // Set beforehand so both outcomes can be seen on it: the failed song leaves it in place, and the
  // won song removes it.
  Marks().SetGotOverByAds("c1", "a1");
  Push(std::make_shared<SongFinishedActivity>(Record(4)));
  app.RunFrames(2);
  EXPECT_EQ(Events("IChallengeEvent:OnBrokeChallenge:c1:a1:endGame"), 1);
  EXPECT_FALSE(GotOver());
  EXPECT_TRUE(ByAds()) << "a miss writes no mark";

  Push(std::make_shared<SongFinishedActivity>(Record(0)));
  app.RunFrames(2);
  EXPECT_TRUE(GotOver());
  EXPECT_FALSE(ByAds()) << "a win clears the by-ads mark";
  EXPECT_EQ(Events("IChallengeEvent:OnChallengeCollected:c1:a1"), 1);
  EXPECT_EQ(Events("IChallengeEvent:OnBrokeChallenge:c1:a1:endGame"), 1) << "no second :endGame";
  EXPECT_TRUE(probe->received.empty()) << "a finished song breaks nothing";
}

TEST_F(Judges, AnEmptyChallengeNeverGetsOver) {
  auto empty = std::make_shared<EmptyChallenge>();
  empty->id = "empty";
  // Borrows a1 from c1, whose condition 0 misses would satisfy. The refusal therefore comes from
  // the challenge and not from the achievement.
  empty->SetPlaying(AchievementOf(*challenges.at("c1"), "a1"));
  AddHandler();
  for (int misses : {0, 5}) Push(std::make_shared<SongFinishedActivity>(Record(misses)));
  app.RunFrames(2);
  // Both songs count as failed, the one with 0 misses included.
  EXPECT_EQ(Events("IChallengeEvent:OnBrokeChallenge:empty:a1:endGame"), 2);
  EXPECT_FALSE(Marks().IsGotOver("empty", "a1"));
}

TEST_F(Judges, WithoutAPlayingPairTheHandlerWarnsOnceAndDoesNothing) {
  AddHandler();
  for (int misses : {3, 4}) Push(std::make_shared<SongProgressActivity>(Record(misses)));
  Push(std::make_shared<SongFinishedActivity>(Record(0)));
  // One frame more than delivery needs, so a broken activity pushed during it would have reached
  // the probe.
  app.RunFrames(3);
  EXPECT_TRUE(probe->received.empty());
  EXPECT_TRUE(scene_flow_test::DesignEvents().empty());
  int warnings = 0;
  // The comparison adds 1 for each matching line. Three activities ask for the missing pair, yet
  // the warning is logged once.
  for (const auto& line : app.logs().lines()) warnings += line.text == BaseChallenge::kNoPlayingWarning;
  EXPECT_EQ(warnings, 1);
}

TEST_F(Judges, TwoHandlersHaveTheirOwnIds) {
  AddHandler();
  auto* second = engine::GameObject::New("Second")->AddComponent<ChallengeEventHandler>();
  EXPECT_NE(second->Id(), handler->Id());
  EXPECT_EQ(second->Id().size(), 36u);
  // Taken before the frame, because adding the component does not register it yet; starting does.
  // The first handler is already counted here.
  const size_t before = GameActivityCenter::Instance()->handlerCount();
  app.RunFrame();
  EXPECT_EQ(GameActivityCenter::Instance()->handlerCount(), before + 1);
}

namespace {

struct Live : Judges {
  ChallengeGameLiveUpdate* live = nullptr;
  engine::Text* text = nullptr;

  void AddLive() {
    // The label begins with a text no condition produces, so an empty label later proves that the
    // component wrote to it.
    text = engine::NewLabel("Live", nullptr, {400, 80}, {}, "stale", 20);
    live = text->gameObject()->AddComponent<ChallengeGameLiveUpdate>();
    // Assigned before the frame runs, since the component writes its first text when it starts.
    live->txtChallengeGameInformation = text;
    app.RunFrame();
  }
  // Puts a made-up achievement with the given filters on c1, for conditions the sample map does
  // not offer.
  void Play(std::vector<std::shared_ptr<BaseAchievementFilter>> filters) {
    auto achievement = std::make_shared<ChallengeAchievement>();
    achievement->id = "probe";
    achievement->filters = std::move(filters);
    challenges.at("c1")->SetPlaying(achievement);
  }
};

}  // namespace

TEST_F(Live, StartsFromAnEmptyRecordOfTheAchievementsConditions) {
  auto score = std::make_shared<ScoreFilter>();
  // An empty record has a score of 0, and 0 is not above 1000, so this condition starts out red
  // where the miss condition starts out green.
  score->score = 1000;
  score->compareModes = CompareMode::MORE_THAN;
  auto song = std::make_shared<SongFilter>();
  // This filter has no line to show from a result record, so the text comes out empty.
  song->songId = "song1";
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<BaseAchievementFilter>> filters;  // none: a1 of the sample map
    const char* text;
  };
  const Case cases[] = {
      {"a1", {}, kMissZeroGreen},
      {"score above 1000", {score}, "<color=#FF0000>Score > 1000: 0</color>"},
      {"no record filter", {song}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.filters.empty()) PlayA1(); else Play(c.filters);
    AddLive();
    EXPECT_EQ(text->text, c.text);
    // Removed at once and not at the end of the frame, so the next case starts with a single live
    // text on the bus.
    engine::DestroyImmediate(text->gameObject());
  }
}

TEST_F(Live, FollowsTheSharedRecordOfEachProgressOnly) {
  PlayA1();
  AddLive();
  auto record = Record(1);
  Push(std::make_shared<SongProgressActivity>(record));
  record->SetMissCount(2);  // written after the push: the delivery reads it
  app.RunFrames(2);
  EXPECT_EQ(text->text, "<color=#00FF00>Miss < 3: 2</color>");
  // 5 misses would turn the text red, so either of these two activities would be noticed if it got
  // through.
  Push(std::make_shared<SongFinishedActivity>(Record(5)));
  Push(std::make_shared<ChallengeBrokenActivity>(challenges.at("c1"), Record(5)));
  app.RunFrames(2);
  EXPECT_EQ(text->text, "<color=#00FF00>Miss < 3: 2</color>") << "only progress reaches the text";

  const size_t registered = GameActivityCenter::Instance()->handlerCount();
  engine::DestroyImmediate(text->gameObject());
  // Destroying the label takes its handler off the bus immediately, without a frame in between.
  EXPECT_EQ(GameActivityCenter::Instance()->handlerCount(), registered - 1);
}

TEST_F(Live, StaysEmptyWithoutAPlayingAchievement) {
  AddLive();
  EXPECT_EQ(text->text, "");
  // 3 misses would be red under a1; with no playing achievement there is nothing to apply them to.
  Push(std::make_shared<SongProgressActivity>(Record(3)));
  app.RunFrames(2);
  EXPECT_EQ(text->text, "");
}

TEST(ResultRecordEvent, EveryReadOfEmptyIsANewEventOverANewRecord) {
  const auto first = ResultRecordEvent::Empty();
  const auto second = ResultRecordEvent::Empty();
  // Both results are still held here, so different addresses do mean different objects.
  EXPECT_NE(first, second);
  EXPECT_NE(first->Record(), second->Record());
  EXPECT_EQ(first->Record()->MissCount(), 0);
}
