// The play state's week table and graph, unlocking, week counts and the
// end-of-week test.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/BannerAds.h"
#include "app/GameConstants.h"
#include "engine/testing/HeadlessEngine.h"
#include "PlayStateFixture.h"
#include "save/PlayerDataPrefs.h"

using namespace play_state_test;
using engine::LogLevel;

namespace {

// Keeps the table's order, so the comparisons below check the sequence of the weeks as well as
// their ids.
std::vector<std::string> WeekIds(const std::vector<WeekInfo>& weeks) {
  std::vector<std::string> ids;
  for (const auto& w : weeks) ids.push_back(w.weekId);
  return ids;
}

using Ids_ = std::vector<std::string>;

}  // namespace

// When the catalogue brings no relationships, each week leads to the one after it in the week
// table and may unlock it. The first week has no predecessor and the last no successor.
TEST(LevelControllerWeeks, WithoutCatalogueRelationshipsTheWeeksFormAChain) {
  engine::testing::HeadlessEngine app;
  auto catalogue = MakeWeeks(3, 2);
  // Index 2 is the first song of week 1, at two songs per week. The week takes its name from that
  // song's singer.
  catalogue->listSong[2]->singer = "first singer of week 1";
  LevelController* level = MakePlayState(catalogue);

  // The checks that follow index into the table, so the test has to stop here if the size is
  // wrong.
  ASSERT_EQ(level->weeksInfo.size(), 3u);
  EXPECT_EQ(WeekIds(level->weeksInfo), (Ids_{"w0", "w1", "w2"}));
  EXPECT_EQ(level->weeksInfo[1].week, 1);
  EXPECT_EQ(level->weeksInfo[1].weekName, "first singer of week 1");

  ASSERT_EQ(level->listWeekRelationships.size(), 3u);
  const WeekRelationship& first = *level->listWeekRelationships[0];
  const WeekRelationship& last = *level->listWeekRelationships[2];
  EXPECT_EQ(first.weekId, "w0");
  EXPECT_EQ(first.nextWeeksId, Ids_{"w1"});
  EXPECT_EQ(first.nextWeeksIdCanUnlock, Ids_{"w1"});
  EXPECT_TRUE(first.previousWeeksId.empty());
  EXPECT_TRUE(last.nextWeeksId.empty());
  EXPECT_TRUE(last.nextWeeksIdCanUnlock.empty());
  EXPECT_EQ(last.previousWeeksId, Ids_{"w1"});

  EXPECT_EQ(LevelController::GetNextWeeks(0), std::vector<int>{1});
  EXPECT_EQ(LevelController::GetNextWeekId(1), "w2");
  EXPECT_EQ(LevelController::GetNextWeekIdCanUnlock(1), "w2");
  EXPECT_EQ(LevelController::GetNextWeekCanUnlock(0), 1);
  // A known week with no successor and a week with no record are answered differently: week 2
  // gives -1 and an empty id, while week 9, which is not in the table, gives 10.
  EXPECT_EQ(LevelController::GetNextWeek(2), -1) << "the last week leads nowhere";
  EXPECT_EQ(LevelController::GetNextWeekId(2), "");
  EXPECT_EQ(LevelController::GetNextWeeks(9), std::vector<int>{10}) << "a week with no record: the next number";
}

TEST(LevelControllerWeeks, AWeekWithoutSongsIsSkippedByTheChain) {
  engine::testing::HeadlessEngine app;
  auto catalogue = MakeWeeks(3, 1);
  catalogue->listSong[1]->isFreePlayOnly = true;  // week 1 has no story song
  LevelController* level = MakePlayState(catalogue);
  EXPECT_EQ(WeekIds(level->weeksInfo), (Ids_{"w0", "w1", "w2"})) << "built from the free-play list";

  // Changing the mode rebuilds the song list, but the week table still dates from creation. It
  // takes PrepareListSong to build the table again, this time from the story list, which has no
  // song of week 1.
  level->SetGameMode(GameMode::StoryMode);
  level->PrepareListSong(catalogue);  // a catalogue installed while the story list is in force
  EXPECT_EQ(WeekIds(level->weeksInfo), (Ids_{"w0", "w2"}));
  // Neighbours come from the table and not from adding 1 to the number, so week 0 leads straight
  // to week 2.
  EXPECT_EQ(level->listWeekRelationships[0]->nextWeeksId, Ids_{"w2"});
  EXPECT_EQ(level->listWeekRelationships[1]->previousWeeksId, Ids_{"w0"});
}

// nextWeeksId is sorted by week number, but nextWeeksIdCanUnlock keeps the catalogue's order
// because its first entry has a meaning of its own: GetNextWeekCanUnlock returns it, here 5 and
// not the smaller 3. The sorting happens in the catalogue's record, so whoever holds that record
// sees it change.
TEST(LevelControllerWeeks, ACatalogueRecordIsSortedByWeekNumberInPlace) {
  engine::testing::HeadlessEngine app;
  auto catalogue = MakeWeeks(6, 1);
  auto record = MakeRelationship("w0", {"w5", "w3"}, {"w5", "w3"});
  catalogue->weeksRelationships = {record};
  LevelController* level = MakePlayState(catalogue);

  EXPECT_EQ(level->listWeekRelationships[0], record) << "the catalogue's own record";
  EXPECT_EQ(record->nextWeeksId, (Ids_{"w3", "w5"}));
  EXPECT_EQ(record->nextWeeksIdCanUnlock, (Ids_{"w5", "w3"})) << "unlock order is kept";
  EXPECT_EQ(LevelController::GetNextWeeks(0), (std::vector<int>{3, 5}));
  EXPECT_EQ(LevelController::GetNextWeeksCanUnlock(0), (std::vector<int>{5, 3}));
  EXPECT_EQ(LevelController::GetNextWeekCanUnlock(0), 5);
  // A catalogue record replaces the default only for its own week, so w1 still leads to w2.
  EXPECT_EQ(level->listWeekRelationships[1]->nextWeeksId, Ids_{"w2"}) << "other weeks keep the chain";
}

// Ids that match no week are removed from the three lists of a record, and what remains is sorted
// as usual, so ghost, w2, w1 becomes w1, w2.
TEST(LevelControllerWeeks, UnknownWeekIdsInACatalogueRecordAreDroppedWithAWarning) {
  engine::testing::HeadlessEngine app;
  auto catalogue = MakeWeeks(3, 1);
  auto record = MakeRelationship("w0", {"ghost", "w2", "w1"}, {"ghost", "w1"});
  record->previousWeeksId = {"ghost", "nobody"};
  // ghost now occurs four times across two records, one of them for a week that does not exist,
  // yet it may be reported only once.
  catalogue->weeksRelationships = {record, MakeRelationship("unused", {"ghost"}, {})};
  LevelController* level = MakePlayState(catalogue);

  EXPECT_EQ(record->nextWeeksId, (Ids_{"w1", "w2"}));
  EXPECT_EQ(record->nextWeeksIdCanUnlock, Ids_{"w1"});
  EXPECT_TRUE(record->previousWeeksId.empty());
  EXPECT_EQ(app.logs().Count(LogLevel::Warning, "\"ghost\""), 1) << "one warning per id";
  EXPECT_EQ(app.logs().Count(LogLevel::Warning, "\"nobody\""), 1);

  level->StartGame(GameMode::StoryMode, "s0-0", false);
  // Unlocking follows the cleaned list. With ghost gone w1 comes first, so play moves to its only
  // song, at index 1.
  LevelController::CheckAndUnlockNextWeek(0);
  EXPECT_EQ(Store().GetInt("WeekUnlock-w1-StoryMode"), 1);
  EXPECT_EQ(level->currentSongId, 1);
}

// Every week in the unlock list is opened, but play moves only to the first of them. The list is
// w2, w1, so both are stored as unlocked and the current song becomes s2-0, not s1-0.
TEST(LevelControllerWeeks, UnlockingMovesToTheFirstUnlockableSuccessor) {
  engine::testing::HeadlessEngine app;
  auto catalogue = MakeWeeks(4, 2);
  catalogue->weeksRelationships = {MakeRelationship("w0", {"w1", "w2"}, {"w2", "w1"})};
  LevelController* level = MakePlayState(catalogue);
  level->StartGame(GameMode::StoryModeNoteUp, "s0-1", false);

  LevelController::CheckAndUnlockNextWeek(0);
  EXPECT_EQ(Store().GetInt("WeekUnlock-w2-StoryModeNoteUp"), 1);
  EXPECT_EQ(Store().GetInt("WeekUnlock-w1-StoryModeNoteUp"), 1);
  EXPECT_FALSE(Store().HasKey("WeekUnlock-w2-StoryMode")) << "only the mode being played";
  EXPECT_EQ(IdOf(level->GetCurrentSong()), "s2-0");

  level->StartGame(GameMode::StoryModeNoteUp, "s3-1", false);
  // Taken after StartGame, so that only what the unlock itself writes can make a difference.
  const auto before = Store().Keys();
  LevelController::CheckAndUnlockNextWeek(3);
  EXPECT_EQ(Store().Keys(), before) << "the last week unlocks nothing";
  // s3-1 is the last of eight songs, index 7. With no successor the selection stays where it is.
  EXPECT_EQ(level->currentSongId, 7);
}

TEST(LevelControllerWeeks, ASuccessorWithoutSongsInTheListIsUnlockedButNotEntered) {
  engine::testing::HeadlessEngine app;
  auto catalogue = MakeWeeks(2, 1);
  catalogue->listSong[1]->isFreePlayOnly = true;  // week 1 is not in the story list
  LevelController* level = MakePlayState(catalogue);
  level->StartGame(GameMode::StoryMode, "s0-0", false);
  ASSERT_EQ(level->listSong.size(), 1u);

  // The week table was built at creation from the free-play list, so w1 is known and can be
  // unlocked. The story list has no song of it to move to, so the current song stays at 0.
  LevelController::CheckAndUnlockNextWeek(0);
  EXPECT_EQ(Store().GetInt("WeekUnlock-w1-StoryMode"), 1);
  EXPECT_EQ(level->currentSongId, 0);
}

TEST(LevelControllerWeeks, WeekCountsIncludeBannersAndStopAtTheRemoteLimit) {
  engine::testing::HeadlessEngine app;
  auto catalogue = MakeWeeks(10, 1);
  for (int w = 0; w < 10; ++w) catalogue->listSong[w]->singer = "singer " + std::to_string(w);
  // The banner list is static and shared by the whole program, so assign replaces whatever it held
  // instead of adding to it.
  BannerAds::listWeekBanner.assign(3, BannerData{});
  LevelController* level = MakePlayState(catalogue);

  // The counts are really the highest week numbers, starting from 0: ten local weeks give 9, and
  // the three banners raise the overall figure to 12.
  EXPECT_EQ(level->GetMaxWeekLocal(), 9);
  EXPECT_EQ(level->GetMaxWeek(), 12);
  level->currentWeek = 11;
  EXPECT_EQ(level->GetWeekBannerIndex(), 2);
  const auto names = level->GetListWeekName();
  ASSERT_EQ(names.size(), 9u);
  EXPECT_EQ(names.front(), "singer 0");
  EXPECT_EQ(names.back(), "singer 8") << "the last local week is not listed";

  // The limit works at once, without rebuilding the table. It is the highest week number allowed,
  // not a count, so 3 leaves the four weeks 0 to 3.
  GameConstants::MAXWSIGAME = 3;
  EXPECT_EQ(level->GetMaxWeekLocal(), 3);
  const auto infos = level->GetWeekInfos();
  ASSERT_EQ(infos.size(), 4u);
  EXPECT_EQ(infos.back().week, 3);
}

TEST(LevelControllerWeeks, TheFirstWeekIsUnlockedAtCreationInBothStoryKinds) {
  engine::testing::HeadlessEngine app;
  LevelController* level = MakePlayState(MakeWeeks(3, 1));
  EXPECT_TRUE(level->IsWeekUnlocked(GameMode::StoryMode, 0));
  EXPECT_TRUE(level->IsWeekUnlocked(GameMode::StoryModeNoteUp, 0));
  EXPECT_FALSE(level->IsWeekUnlocked(GameMode::StoryMode, 1));
  EXPECT_FALSE(level->IsWeekUnlocked(GameMode::StoryMode, 40)) << "not in the table";
  EXPECT_EQ(level->GetMaxWeekUnlocked(GameMode::StoryMode), 0);
  // 0 is the answer both when week 0 is the highest unlocked and when no week is, so it does not
  // prove that week 0 is open. IsWeekUnlocked does.
  EXPECT_EQ(level->GetMaxWeekUnlocked(GameMode::FreePlay), 0) << "none unlocked";

  // Week 1 is still locked. The maximum is the highest unlocked week and does not require the ones
  // below it to be open.
  level->SetWeekUnlockStatus(GameMode::StoryMode, 2, 1);
  EXPECT_EQ(level->GetMaxWeekUnlocked(GameMode::StoryMode), 2);
  level->SetWeekCompleteStatus(GameMode::StoryMode, 1, 1);
  // Week 40 is not in the table, so there is no id to build a key from and nothing is stored. The
  // single WeekComplete key counted at the end confirms it.
  level->SetWeekCompleteStatus(GameMode::StoryMode, 40, 1);
  EXPECT_TRUE(level->IsWeekCompleted(GameMode::StoryMode, 1));
  EXPECT_FALSE(level->IsWeekCompleted(GameMode::StoryMode, 40));
  EXPECT_EQ(Store().GetInt("WeekComplete-w1-StoryMode"), 1);
  EXPECT_EQ(KeysStartingWith("WeekComplete-").size(), 1u);
}

TEST(LevelControllerWeeks, UnlockWeekOpensEveryWeekUpToItInBothStoryKinds) {
  engine::testing::HeadlessEngine app;
  LevelController* level = MakePlayState(MakeWeeks(4, 1));
  // The argument is included: week 2 opens and week 3 stays locked. The call also moves the stored
  // current unlocked week to 2, and it writes both story kinds although the play state is in
  // neither.
  LevelController::UnlockWeek(2);
  for (GameMode mode : {GameMode::StoryMode, GameMode::StoryModeNoteUp}) {
    EXPECT_TRUE(level->IsWeekUnlocked(mode, 2)) << ToString(mode);
    EXPECT_FALSE(level->IsWeekUnlocked(mode, 3)) << ToString(mode);
  }
  EXPECT_EQ(LevelController::GetCurrentWeekUnlock(), 2);
}

// The note-up story mode adds a suffix to the key and the event mode puts the event id in front,
// so progress in one does not overwrite another.
TEST(LevelControllerWeeks, TheCurrentUnlockedWeekIsKeptPerStoryKindAndEvent) {
  struct Case {
    GameMode mode;
    const char* eventId;
    const char* key;
  };
  const Case cases[] = {{GameMode::StoryModeNoteUp, "", "current-week-unlock_note-up"},
                        {GameMode::StoryMode, "", "current-week-unlock"},
                        {GameMode::EventMode, "EventTest", "EventTestcurrent-week-unlock"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    engine::testing::HeadlessEngine app;
    LevelController* level = MakePlayState(MakeWeeks(2, 1));
    level->gameMode = c.mode;
    level->eventId = c.eventId;
    // Creation stores keys of its own, such as the first week's unlock, so only what appears after
    // this point may be credited to the setter.
    const auto before = Store().Keys();
    LevelController::SetCurrentWeekUnlock(4);

    auto after = Store().Keys();
    // Removes the keys that existed before and leaves the new ones. Comparing the remainder with
    // one key shows that the right key was written and that no other mode's key was added along
    // with it.
    std::erase_if(after, [&](const std::string& k) { return std::ranges::find(before, k) != before.end(); });
    EXPECT_EQ(after, Ids_{c.key});
    // The catalogue has only weeks 0 and 1, so this also shows that the setter stores the number
    // without limiting it to existing weeks.
    EXPECT_EQ(Store().GetInt(c.key), 4);
    EXPECT_EQ(LevelController::GetCurrentWeekUnlock(), 4);
  }
}

// In the story modes a week counts as clear when the current song is the last of its week, either
// because the next song belongs to another week, as after s0-1, or because the list ends, as after
// s1-1.
TEST(LevelControllerWeeks, AWeekIsClearOnItsLastSongOnlyInTheStoryModes) {
  engine::testing::HeadlessEngine app;
  LevelController* level = MakePlayState(MakeWeeks(2, 2));
  level->StartGame(GameMode::FreePlay, "s1-1", false);
  EXPECT_FALSE(level->IsClearWeek()) << "free play, even on the last song";

  level->StartGame(GameMode::StoryMode, "s0-0", false);
  EXPECT_FALSE(level->IsClearWeek());
  level->StartGame(GameMode::StoryMode, "s0-1", false);
  EXPECT_TRUE(level->IsClearWeek());
  level->StartGame(GameMode::StoryMode, "s1-1", false);
  EXPECT_TRUE(level->IsClearWeek()) << "the last song of the list";
}

TEST(LevelControllerWeeks, LookupsOfMissingWeeksGiveTheEmptyAnswer) {
  engine::testing::HeadlessEngine app;
  LevelController* level = MakePlayState(MakeWeeks(2, 1));
  EXPECT_EQ(level->GetWeekIdByWeek(1), "w1");
  EXPECT_EQ(level->GetWeekIdByWeek(7), "");
  EXPECT_EQ(level->GetWeekByWeekId("w1"), 1);
  // 0 is also the number of a real week, so a caller cannot tell an unknown id from the first week
  // by this answer. The lookup the other way gives an empty id instead.
  EXPECT_EQ(level->GetWeekByWeekId("nope"), 0);
}

// A missing catalogue and one without songs must behave alike, since every later step then works
// on the same empty lists and tables.
TEST(LevelControllerWeeks, AnEmptyCatalogueGivesEmptyTablesAndUnlocksNothing) {
  for (bool withCatalogue : {false, true}) {
    SCOPED_TRACE(withCatalogue ? "catalogue without songs" : "no catalogue");
    engine::testing::HeadlessEngine app;
    LevelController* level = MakePlayState(withCatalogue ? MakeCatalogue({}) : nullptr);
    EXPECT_TRUE(level->listAllSong.empty());
    EXPECT_TRUE(level->listSong.empty());
    EXPECT_TRUE(level->weeksInfo.empty());
    EXPECT_TRUE(level->listWeekRelationships.empty());
    // -1 keeps having no week apart from having only week 0.
    EXPECT_EQ(level->GetMaxWeekLocal(), -1);
    EXPECT_TRUE(level->GetListWeekName().empty());
    // Creation normally unlocks the first week. Here there is no first week, so no key may be
    // written.
    EXPECT_TRUE(KeysStartingWith("WeekUnlock-").empty());
    EXPECT_FALSE(level->IsClearWeek());
    level->StartGame(GameMode::StoryMode, "", false);
    EXPECT_EQ(level->NextSong(), nullptr);
    LevelController::CheckAndUnlockNextWeek(0);
    // Neither NextSong nor the unlock call may move the selection when there is no song to move
    // to.
    EXPECT_EQ(level->currentSongId, 0);
    bool answered = false;
    // The callback has to run before LoadMapData returns, because the next line reads the result
    // straight away. With nothing to preload it still reports success, so that a caller waiting
    // for the answer can go on.
    level->LoadMapData(false, [&](bool ok) { answered = ok; });
    EXPECT_TRUE(answered) << "no week, nothing to preload";
  }
}
