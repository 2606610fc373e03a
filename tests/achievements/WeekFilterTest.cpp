// The week filters over a catalogue whose week 3 holds s1, s2 and s3 (singer
// Gamma): matching by number and by id, texts and pictures, the story-week
// clear kept in the store across games, the presets from remote values and
// a mode-unlock achievement completed through the real handler.
#include <gtest/gtest.h>

#include "AchievementFixture.h"
#include "achievements/AchievementCollection.h"
#include "achievements/AchievementEventHandler.h"
#include "achievements/AchievementNotificationItemController.h"
#include "achievements/AchievementNotificationPanel.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/GeneralAchievement.h"
#include "achievements/filters/MissFilter.h"
#include "achievements/filters/StoryModeWeekFilter.h"
#include "achievements/filters/WeekFilter.h"
#include "app/GameConstants.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "engine/store/PreferenceStore.h"

using namespace achievement_test;

namespace {

// Checks how a finished game is matched to a week and when a story week counts as cleared. A Game
// lists the few values that matter, RecordOf and EventOf turn it into what a filter receives, and
// the story filter saves passed songs in the store, where Saved reads them back. A match needs
// both a game flagged as clearing the week and a saved list that covers the week's songs, so the
// order of Match calls matters. The preset tests set the remote constants first and then read the
// presets.
struct WeekWorld : AchievementWorld {
  WeekWorld() {
    level->listSong.clear();
    for (const char* id : {"s1", "s2", "s3"}) {
      auto song = std::make_shared<Song>(id, id, std::string("Name ") + id, "Gamma", true, false, true, true);
      song->week = 3;
      song->weekId = "w3";
      level->listSong.push_back(song);
    }
    // Only s1 gets an icon, and the tests expect that very sprite as the picture of the week.
    level->listSong[0]->opCharacterIcon = std::make_shared<engine::Sprite>();
  }
};

// The defaults describe a story game of week 3 without misses that does not clear the week, so a
// test names just what differs. Designated initializers must follow the order of these fields, so
// moving a field breaks the calls.
struct Game {
  const char* song;
  GameMode mode = GameMode::StoryMode;
  bool clear = false;
  int32_t misses = 0;
  int32_t week = 3;
  bool tryWeek = false;
};

std::shared_ptr<GameResultRecord> RecordOf(const Game& game) {
  auto record = Record(game.song);
  record->SetWeek(game.week);
  record->SetGameMode(game.mode);
  record->SetIsClearWeek(game.clear);
  record->SetMissCount(game.misses);
  record->SetIsTryWeek(game.tryWeek);
  return record;
}
std::shared_ptr<IGameEvent> EventOf(const Game& game) { return std::make_shared<GameResultActivity>(RecordOf(game)); }

std::shared_ptr<StoryModeWeekFilter> Story(std::shared_ptr<MissFilter> missFilter = nullptr) {
  auto filter = StoryModeWeekFilter::Create(3);
  if (missFilter) filter->missFilter = std::move(missFilter);
  // Saved asks the store with this same id, so the two must stay equal.
  filter->SetAchievementId("story");
  return filter;
}

std::vector<std::string> Saved() { return Store().GetNoMissedSongsInWeek("story", 3); }

}  // namespace

TEST(WeekFilter, MatchesTheRecordsWeekByNumberOrById) {
  WeekWorld w;
  auto two = WeekFilter::Create(2);
  // Song x is not in the catalogue and the mode is free play: only the week number of the record
  // counts here.
  EXPECT_TRUE(two->Match(EventOf({.song = "x", .mode = GameMode::FreePlay, .week = 2})));
  EXPECT_FALSE(two->Match(EventOf({.song = "x", .week = 3})));
  EXPECT_FALSE(two->Match(Action("a")->ToGameEvent()));
  EXPECT_FALSE(two->Match(nullptr));

  auto byId = WeekFilter::Create(0);
  byId->useWeekId = true;
  byId->weekId = "w3";
  // The record's number is 9, so the match below can come only from the week id.
  auto record = RecordOf({.song = "x", .week = 9});
  record->SetWeekId("w3");
  EXPECT_TRUE(byId->Match(std::make_shared<GameResultActivity>(record)));
  // The number is taken from the catalogue, where the songs with id w3 have week 3. An id that no
  // song carries gives 0.
  EXPECT_EQ(byId->Week(), 3);
  byId->weekId = "none";
  EXPECT_EQ(byId->Week(), 0);
}

TEST(WeekFilter, DescribesReplacesAndShowsTheWeek) {
  WeekWorld w;
  auto byId = StoryModeWeekFilter::Create(0);
  byId->weekFilter->useWeekId = true;
  byId->weekFilter->weekId = "w3";
  // A positive number is written as an ordinal, 1 as 1st, while a week id, 0 and -1 are put into
  // the text as they are.
  const std::pair<std::string, std::string> descriptions[] = {
      {WeekFilter::Create(1)->Description(), "Play at 1st week"},
      {byId->weekFilter->Description(), "Play at w3 week"},
      {byId->Description(), "Play at w3 week and unlock it in the Story Mode"},
      {WeekFilter::Create(0)->Description(), "Play at 0 week"},
      {WeekFilter::Create(-1)->Description(), "Play at -1 week"},
  };
  for (const auto& [text, expected] : descriptions) EXPECT_EQ(text, expected);

  auto three = WeekFilter::Create(3);
  EXPECT_EQ(three->ReplaceKeywords("~singer~ and ~singer~, week ~week~"), "Gamma and Gamma, week 3");
  // No song belongs to week 5, so even ~week~ stays unreplaced although the filter knows its
  // number.
  EXPECT_EQ(WeekFilter::Create(5)->ReplaceKeywords("~singer~ ~week~"), "~singer~ ~week~");
  EXPECT_EQ(three->Icon(), w.level->listSong[0]->opCharacterIcon);
  EXPECT_EQ(WeekFilter::Create(5)->Icon(), nullptr);
  EXPECT_EQ(Story()->Icon(), w.level->listSong[0]->opCharacterIcon);
  EXPECT_TRUE(three->IsAvatarAchievementFilter());
  EXPECT_EQ(three->Progress().Target(), 0);
}

TEST(StoryModeWeekFilter, ClearsTheWeekOnceEverySongWasFinished) {
  WeekWorld w;
  auto story = Story();
  EXPECT_FALSE(story->Match(EventOf({.song = "s1"})));
  EXPECT_FALSE(story->Match(EventOf({.song = "s2"})));
  EXPECT_EQ(Saved(), (std::vector<std::string>{"s1", "s2"}));
  // The current song counts too: s1 and s2 were saved before, s3 completes the three, and the
  // clear flag lets the match through.
  EXPECT_TRUE(story->Match(EventOf({.song = "s3", .clear = true})));
}

TEST(StoryModeWeekFilter, ASongOverTheMissLimitIsDroppedUntilReplayed) {
  WeekWorld w;
  // The limit is exclusive: 2 misses keep a song and 4 drop it.
  auto story = Story(MissFilter::Create(3, CompareMode::LESS_THAN));
  story->Match(EventOf({.song = "s1"}));
  story->Match(EventOf({.song = "s2", .misses = 2}));
  // A bad replay also takes back the earlier good one, so s2 leaves the saved list and only s1
  // remains.
  EXPECT_FALSE(story->Match(EventOf({.song = "s2", .misses = 4})));
  EXPECT_EQ(Saved(), std::vector<std::string>{"s1"});
  // The clear flag alone is not enough while s2 is missing from the list.
  EXPECT_FALSE(story->Match(EventOf({.song = "s3", .clear = true})));
  // The replay puts s2 back and the list is complete, but this game does not carry the clear flag,
  // so the match has to wait for one that does.
  EXPECT_FALSE(story->Match(EventOf({.song = "s2"})));
  EXPECT_TRUE(story->Match(EventOf({.song = "s3", .clear = true})));
}

TEST(StoryModeWeekFilter, OtherModesAndTryWeeksChangeNothing) {
  // Each of these games has the clear flag and the one song still missing, so it would complete
  // the week if its mode or its try flag were ignored.
  const Game games[] = {
      {.song = "s1", .mode = GameMode::StoryModeNoteUp, .clear = true},
      {.song = "s1", .mode = GameMode::TwoJiver, .clear = true},
      {.song = "s1", .clear = true, .tryWeek = true},
  };
  for (const Game& game : games) {
    // A new world for each game keeps the saved songs of one case out of the next.
    WeekWorld w;
    Store().SaveNoMissedStoryModeSong("story", 3, "s2");
    Store().SaveNoMissedStoryModeSong("story", 3, "s3");
    EXPECT_FALSE(Story()->Match(EventOf(game)));
    EXPECT_EQ(Saved(), (std::vector<std::string>{"s2", "s3"}));
  }
}

TEST(StoryModeWeekFilter, AStaleSavedIdDoesNotStandForACurrentSong) {
  WeekWorld w;
  // The saved list is a comma-separated string under a key that ends in the week number. With s3
  // added it has three entries, as many as the week has songs, yet s2 is missing. Comparing sizes
  // would wrongly clear the week; the ids themselves must be checked.
  engine::PreferenceStore::Default().SetString("NoMissedSongsInWeekKey_3", "old,s1");
  EXPECT_FALSE(Story()->Match(EventOf({.song = "s3", .clear = true})));
  EXPECT_EQ(engine::PreferenceStore::Default().FindString("NoMissedSongsInWeekKey_3"), "old,s1,s3");
  // Each call to Story makes a new filter, so the progress must come from the store and not from
  // the filter object.
  EXPECT_TRUE(Story()->Match(EventOf({.song = "s2", .clear = true})));
}

TEST(WeekPresets, TakeTheRemoteWeekCappedAtTheCatalogueOnEveryRead) {
  AchievementWorld w;  // weeks 1 and 2
  GameConstants::CHMUW = 3;
  auto first = WeekFilter::ChallengeWeekFilter();
  // The remote value 3 is cut to 2, the highest week in this catalogue.
  EXPECT_EQ(first->week, 2);
  // Each read builds a new filter, so a change made to one does not reach the next reader.
  EXPECT_NE(first.get(), WeekFilter::ChallengeWeekFilter().get());
  // The note-up preset does not follow the challenge constant and stays at 0.
  EXPECT_EQ(WeekFilter::NoteUpWeekFilter()->week, 0);

  GameConstants::TFMUW = 1;
  auto twoPlayer = StoryModeWeekFilter::UnlockTwoJiverFilter();
  twoPlayer->SetAchievementId("TwoJiverModeAchievement");
  EXPECT_EQ(twoPlayer->weekFilter->week, 1);
  EXPECT_FALSE(twoPlayer->Match(EventOf({.song = "song2", .clear = true, .week = 2})));
  // One clearing game is enough, since song1 is the only song of week 1.
  EXPECT_TRUE(twoPlayer->Match(EventOf({.song = "song1", .clear = true, .week = 1})));
  EXPECT_NE(StoryModeWeekFilter::UnlockTwoJiverFilter()->weekFilter.get(), twoPlayer->weekFilter.get());
}

TEST(WeekPresets, TheChallengeUnlockCompletesThroughTheHandler) {
  AchievementWorld w;
  auto one = w.level->listSong[0];
  // A second song in week 1 means that the first game alone cannot complete the week.
  auto extra = std::make_shared<Song>("song1b", "song1b", "Song One B", "First Singer", true, false, true, true);
  extra->week = 1;
  w.level->listSong = {one, extra, w.level->listSong[1]};
  GameConstants::CHMUW = 1;
  // Marked as collected beforehand, these unlocks cannot complete during the test and add items of
  // their own to the panel.
  for (const char* id : {"TwoJiverModeAchievement", "ShottingModeAchievement", "SkipstoneModeAchievement",
                         "NodeUpModeAchievement"})
    Store().SetCollected(id);
  auto collection = std::make_shared<AchievementCollection>();
  auto* panel = engine::World::Current()->BuildWithHooksHeld(
      [] { return AchievementNotificationPanel::Build(engine::NewCanvas("Canvas")->transform()); });
  auto* handler = engine::GameObject::New("AchievementEvents")->AddComponent<AchievementEventHandler>();
  // Collection and panel are both set before the first frame runs, so the handler has them when it
  // starts to work.
  handler->achievementCollection = collection;
  handler->achievementNotificationController = panel;
  w.app.RunFrames(1);
  // Counts just the active children that carry an item controller; the container may hold others.
  auto items = [&] {
    std::vector<AchievementNotificationItemController*> shown;
    engine::Transform* container = panel->collectedAchievementContainer.get();
    for (int i = 0; i < container->childCount(); ++i)
      if (auto* item = container->GetChild(i)->gameObject()->GetComponent<AchievementNotificationItemController>())
        if (item->gameObject()->activeSelf()) shown.push_back(item);
    return shown;
  };
  // The activity only goes into the center here. The frame that follows gives the handler its
  // chance to process it, so the checks after a call see the result.
  auto deliver = [&](const char* song, bool clear) {
    auto record = RecordOf({.song = song, .clear = clear, .week = 1});
    GameActivityCenter::Instance()->PushActivity(std::make_shared<SongFinishedActivity>(record));
    w.app.RunFrames(1);
  };
  deliver("song1", false);
  EXPECT_FALSE(Store().IsCollected("ChallengeAchievement"));
  EXPECT_TRUE(items().empty());
  // The unfinished week has already left its trace in the store, which the next game builds on.
  EXPECT_EQ(Store().GetNoMissedSongsInWeek("ChallengeAchievement", 1), std::vector<std::string>{"song1"});
  deliver("song1b", true);
  EXPECT_TRUE(Store().IsCollected("ChallengeAchievement"));
  // The item is looked for one frame after the achievement was collected.
  w.app.RunFrames(1);
  ASSERT_EQ(items().size(), 1u);
  EXPECT_EQ(items()[0]->txtTitle->text, "Challenge mode is unlocked");
  EXPECT_EQ(items()[0]->txtContent->text, "You unlock Challenge mode! Let's enjoy!");
  deliver("song1b", true);
  w.app.RunFrames(1);
  EXPECT_EQ(items().size(), 1u) << "a second clear completes nothing";
  const auto events = DesignEvents();
  // The clearing game was delivered twice, but the event may be sent only once.
  EXPECT_EQ(std::count(events.begin(), events.end(), "ICustomGameEvent:OnCollectedAchievement:ChallengeAchievement"), 1);
  auto preset = GeneralAchievement::ChallengeAchievement();
  // The icon is loaded once per world and shared by every read.
  EXPECT_EQ(preset->Icon(), GeneralAchievement::NodeUpModeAchievement()->Icon());
}

// The shipped first week holds the tutorial, which no general achievement
// accepts: the week is complete once its other songs are saved, and a week
// of the tutorial alone never completes.
TEST(WeekPresets, TheTutorialIsLeftOutOfTheWeekCount) {
  AchievementWorld w;
  auto tutorial = std::make_shared<Song>(std::string(Song::TutorialId), std::string(Song::TutorialId), "Tutorial",
                                         "Guide", true, false, true, true);
  tutorial->week = 0;
  auto one = w.level->listSong[0];
  one->week = 0;
  w.level->listSong = {tutorial, one, w.level->listSong[1]};
  // Week 0 is a real week here, so 0 must not be read as "no week".
  GameConstants::CHMUW = 0;
  auto unlock = GeneralAchievement::ChallengeAchievement();
  const SongFinishedActivity tutorialGame(RecordOf({.song = "tutorial", .week = 0}));
  const SongFinishedActivity clearingGame(RecordOf({.song = "song1", .clear = true, .week = 0}));
  EXPECT_FALSE(unlock->Match(&tutorialGame));
  EXPECT_TRUE(Store().GetNoMissedSongsInWeek("ChallengeAchievement", 0).empty()) << "the tutorial is refused";
  // The week lists two songs, but with the tutorial left out song1 is the only one needed.
  EXPECT_TRUE(unlock->Match(&clearingGame));
  EXPECT_EQ(Store().GetNoMissedSongsInWeek("ChallengeAchievement", 0), std::vector<std::string>{"song1"});
  // No handler runs in this test: the achievement's own Match stores it as collected.
  EXPECT_TRUE(Store().IsCollected("ChallengeAchievement"));

  // Only the filter is asked here: it counts the week as the achievement would.
  one->week = 1;
  // With song1 moved away, the tutorial is the only song of week 0. The number of songs to finish
  // is then zero, and an empty requirement must not count as fulfilled.
  auto alone = StoryModeWeekFilter::Create(0);
  alone->SetAchievementId("alone");
  EXPECT_FALSE(alone->Match(EventOf({.song = "tutorial", .clear = true, .week = 0})));
}
