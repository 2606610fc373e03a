// The play state's song lists: unlock prices, week order and its stability
// across rebuilds, the default difficulty, the per-mode lists, the stage
// event's week replacement and the lookups.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/GameConstants.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/RemoteConfig.h"
#include "PlayStateFixture.h"
#include "save/IProfileStore.h"
#include "save/StoreRegistry.h"
#include "util/RandomUtil.h"

using namespace play_state_test;
using engine::LogLevel;

namespace {

// "A0" BY_ADS 0, "C120" BY_COIN 120, "E77" BY_EVENT 77 ... one per song.
std::string Prices(const SongData& data) {
  // Songs are written in catalogue order, so a single string comparison checks type, price and
  // position together.
  std::string out;
  for (const auto& song : data.listSong) {
    // The enum's numeric value is the index, so these letters must stay in the order of
    // SongUnlockType, and a new unlock type needs a letter here too.
    static const char kinds[] = {'L', 'A', 'C', 'E'};
    if (!out.empty()) out += ' ';
    out += kinds[static_cast<int>(song->unlockType)] + std::to_string(song->numCoinUnlock);
  }
  return out;
}

// Tests that use this create the component before the play state and then fire onRemoteConfigLoad
// by hand, which stands in for a finished remote load.
RemoteConfig* AddRemoteConfig() { return engine::GameObject::New("Remote config")->AddComponent<RemoteConfig>(); }

}  // namespace

// Positions count from 0. The first song keeps what it had, each position divisible by the spacing
// costs coins, and the rest are opened by ads. The price is base + step * (position / spacing -
// 1), so the defaults give 120 at position 5 and 120 + 60 = 180 at position 10. With the coin
// switch at 0 or below, the coin positions turn into ad songs as well.
TEST(LevelControllerSongLists, UnlockPricesFollowTheRemoteSpacingAndCoinSwitch) {
  struct Case {
    const char* name;
    std::function<void()> configure;
    const char* prices;  // the twelve catalogue songs after creation
  };
  const Case cases[] = {
      {"defaults", [] {}, "E77 A0 A0 A0 A0 C120 A0 A0 A0 A0 C180 A0"},
      {"coin system off", [] { GameConstants::IS_COIN_SYSTEM_ENABLED = 0; },
       "E77 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0"},
      {"coin system negative", [] { GameConstants::IS_COIN_SYSTEM_ENABLED = -1; },
       "E77 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0"},
      {"no spacing", [] { GameConstants::NSBSMUBC = 0; }, "E77 E77 E77 E77 E77 E77 E77 E77 E77 E77 E77 E77"},
      {"every third, base 100, step 10",
       [] {
         // Spacing 3 prices positions 3, 6 and 9 at 100, 110 and 120.
         GameConstants::NSBSMUBC = 3;
         GameConstants::NCOINUES = 100;
         GameConstants::NCIFESNU = 10;
       },
       "E77 A0 A0 C100 A0 A0 C110 A0 A0 C120 A0 A0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::HeadlessEngine app;
    c.configure();
    auto catalogue = MakeWeeks(4, 3);
    // E77 is a marker that the pricing does not produce itself, so a song still showing it was
    // left alone. That is how the first song and the zero-spacing case are recognised.
    for (auto& song : catalogue->listSong) {
      song->unlockType = SongUnlockType::BY_EVENT;
      song->numCoinUnlock = 77;
    }
    // The returned play state is not needed, because the prices are written into the catalogue's
    // own song records.
    MakePlayState(catalogue);
    EXPECT_EQ(Prices(*catalogue), c.prices);
  }
}

// Each digit names a week counting from 1, so 213 puts week 1 first, then week 0, then week 2.
// Weeks without a digit follow in catalogue order. The weeks are then numbered afresh without
// gaps, so f goes from week 5 to 4.
TEST(LevelControllerSongLists, WeekOrderComesFromTheRemoteDigitsAndRenumbersFromZero) {
  engine::testing::HeadlessEngine app;
  GameConstants::SDWEEKSRT = 213;
  // Weeks 0 and 1 are each split in two here. A week named by a digit is gathered from the whole
  // catalogue, which is why e ends up right behind b.
  auto catalogue = MakeCatalogue({MakeSong("a", 0), MakeSong("b", 1), MakeSong("c", 2), MakeSong("d", 3),
                                  MakeSong("e", 1), MakeSong("f", 5), MakeSong("g", 0)});
  LevelController* level = MakePlayState(catalogue);

  EXPECT_EQ(Ids(level->listAllSong), (std::vector<std::string>{"b", "e", "a", "g", "c", "d", "f"}));
  EXPECT_EQ(Weeks(level->listAllSong), (std::vector<int>{0, 0, 1, 1, 2, 3, 4}));
  EXPECT_EQ(catalogue->listSong[0], level->listAllSong[2]) << "the catalogue's own records, not copies";
  EXPECT_EQ(catalogue->listSong[0]->week, 1) << "the new number is written into the catalogue";
  EXPECT_EQ(Ids(level->listSong), Ids(level->listAllSong)) << "free play lists every song";
}

// Numbers are handed out per run of neighbouring songs with the same week. Song y separates x from
// z, so z gets 2 although it shares week 10 with x.
TEST(LevelControllerSongLists, TwoRunsOfOneCatalogueWeekGetTwoNumbers) {
  engine::testing::HeadlessEngine app;
  // Weeks 10 and 11 are named by no digit, so they follow in catalogue order.
  LevelController* level = MakePlayState(MakeCatalogue({MakeSong("x", 10), MakeSong("y", 11), MakeSong("z", 10)}));
  EXPECT_EQ(Ids(level->listAllSong), (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_EQ(Weeks(level->listAllSong), (std::vector<int>{0, 1, 2}));
}

// The first build overwrites the week numbers in the catalogue, so a rebuild must not apply the
// digits to them again. After it, c and d carry 0 and a and b carry 1; reading 213 against those
// numbers would bring a and b to the front.
TEST(LevelControllerSongLists, RebuildsOnRemoteLoadsKeepTheOrderAndNumbers) {
  engine::testing::HeadlessEngine app;
  GameConstants::SDWEEKSRT = 213;
  RemoteConfig* remote = AddRemoteConfig();
  auto catalogue = MakeCatalogue({MakeSong("a", 0), MakeSong("b", 0), MakeSong("c", 1), MakeSong("d", 1),
                                  MakeSong("e", 2), MakeSong("f", 3)});
  LevelController* level = MakePlayState(catalogue);
  const std::vector<std::string> order = {"c", "d", "a", "b", "e", "f"};
  const std::vector<int> numbers = {0, 0, 1, 1, 2, 3};

  for (int load = 0; load < 3; ++load) {
    SCOPED_TRACE("rebuild " + std::to_string(load + 1));
    // The first pass checks the list as creation built it; the later passes check it after a
    // remote load.
    if (load > 0) remote->onRemoteConfigLoad.Invoke();
    EXPECT_EQ(Ids(level->listAllSong), order);
    EXPECT_EQ(Weeks(level->listAllSong), numbers);
    EXPECT_EQ(Ids(level->listSong), order);
  }
}

// The remote value is cast to a difficulty only when it lies in 0 to 3. Anything else, such as 7
// or -1, falls back to normal and logs one warning naming the rejected value.
TEST(LevelControllerSongLists, DefaultDifficultyComesFromTheRemoteValueAndIsChecked) {
  struct Case {
    int32_t remote;
    Difficulty expected;
    int warnings;
  };
  const Case cases[] = {{7, Difficulty::normal, 1}, {-1, Difficulty::normal, 1}, {2, Difficulty::hard, 0},
                        {3, Difficulty::hell, 0},   {0, Difficulty::easy, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    engine::testing::HeadlessEngine app;
    // Has to be set before MakePlayState, since the default difficulty is read during creation.
    GameConstants::DGDMODE = c.remote;
    LevelController* level = MakePlayState(MakeWeeks(2, 2));
    EXPECT_EQ(level->gameDifficultMode, c.expected);
    EXPECT_EQ(app.logs().Count(LogLevel::Warning, "default difficulty " + std::to_string(c.remote)), c.warnings);
  }
}

TEST(LevelControllerSongLists, EachRemoteLoadPutsTheDefaultDifficultyBack) {
  engine::testing::HeadlessEngine app;
  RemoteConfig* remote = AddRemoteConfig();
  LevelController* level = MakePlayState(MakeWeeks(2, 2));
  level->gameDifficultMode = Difficulty::easy;  // the player's choice
  GameConstants::DGDMODE = 2;                   // fresh remote value
  // The handler reads DGDMODE when it runs, so the new value must already be in place. The load
  // replaces the player's choice as well as the old default.
  remote->onRemoteConfigLoad.Invoke();
  EXPECT_EQ(level->gameDifficultMode, Difficulty::hard);
}

// The four songs cover each combination of the two flags. StoryMode drops the free-play-only
// songs, FreePlayNoteUp those without a note-up mode, and StoryModeNoteUp both.
// FreePlayNoteUpLandscape does not filter in spite of its name.
TEST(LevelControllerSongLists, EachModeBuildsItsOwnList) {
  engine::testing::HeadlessEngine app;
  auto plain = MakeSong("plain", 0);
  auto freeOnly = MakeSong("free-only", 0);
  freeOnly->isFreePlayOnly = true;
  auto noNoteUp = MakeSong("no-note-up", 1);
  noNoteUp->hasNoteUpMode = false;
  auto freeOnlyNoNoteUp = MakeSong("free-only-no-note-up", 1);
  freeOnlyNoNoteUp->isFreePlayOnly = true;
  freeOnlyNoNoteUp->hasNoteUpMode = false;
  LevelController* level = MakePlayState(MakeCatalogue({plain, freeOnly, noNoteUp, freeOnlyNoNoteUp}),
                                         MakeCatalogue({MakeSong("event-a", 0), MakeSong("event-b", 1)}));
  // Can be assigned after creation, because the list is read from this catalogue when
  // UpdateListSong runs.
  level->songDataCharacterTest = MakeCatalogue({MakeSong("char-test", 0)});

  const std::vector<std::string> all = {"plain", "free-only", "no-note-up", "free-only-no-note-up"};
  struct Case {
    GameMode mode;
    std::vector<std::string> ids;
  };
  const Case cases[] = {
      {GameMode::StoryMode, {"plain", "no-note-up"}},
      {GameMode::StoryModeNoteUp, {"plain"}},
      {GameMode::FreePlayNoteUp, {"plain", "free-only"}},
      {GameMode::EventMode, {"event-a", "event-b"}},
      {GameMode::CharacterTest, {"char-test"}},
      {GameMode::FreePlay, all},
      {GameMode::Challenge, all},
      {GameMode::SkipstoneFreePlay, all},
      {GameMode::FreePlayShottingGame, all},
      {GameMode::TwoJiver, all},
      {GameMode::Food, all},
      {GameMode::CharacterTestV2, all},
      {GameMode::FreePlayLandscape, all},
      {GameMode::FreePlayNoteUpLandscape, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.mode));
    // Writing the field does not rebuild anything, so UpdateListSong has to follow. SetGameMode
    // does both, but only when the mode changes.
    level->gameMode = c.mode;
    level->UpdateListSong();
    EXPECT_EQ(Ids(level->listSong), c.ids);
  }
  // The list still holds the four songs of the previous case, so this also checks that it is
  // emptied when there is nothing to fill it with.
  level->eventSongData.reset();
  level->gameMode = GameMode::EventMode;
  level->UpdateListSong();
  EXPECT_TRUE(level->listSong.empty()) << "no event catalogue, no event songs";
}

TEST(LevelControllerSongLists, SetGameModeRebuildsOnlyOnAChange) {
  engine::testing::HeadlessEngine app;
  LevelController* level = MakePlayState(MakeWeeks(2, 2));
  level->listSong.clear();  // a marker: a rebuild would refill it
  // A new play state is already in free play, so this call changes nothing and the emptied list
  // stays empty.
  level->SetGameMode(GameMode::FreePlay);
  EXPECT_TRUE(level->listSong.empty());
  level->SetGameMode(GameMode::StoryMode);
  EXPECT_EQ(level->gameMode, GameMode::StoryMode);
  EXPECT_EQ(level->listSong.size(), 4u);
}

// The part before the colon is a week id or the word all, and the part after it lists song ids.
// Ids without a song are skipped. For w1:d,a the songs of week 1 are replaced where they stood,
// giving a b, d a, d; d and a then appear twice, which is allowed. If no listed id exists, the
// week vanishes from the list. Without a colon, or with an unknown week, the list stays as it was
// and a warning is logged.
TEST(LevelControllerSongLists, AStageEventReplacesOneWeekOrTheWholeList) {
  struct Case {
    const char* text;
    std::vector<std::string> ids;
    int warnings;
  };
  const Case cases[] = {
      {"all:c,a", {"c", "a"}, 0},
      {"all:c,ghost,a", {"c", "a"}, 0},
      {"w1:d,a", {"a", "b", "d", "a", "d"}, 0},
      {"w0:d", {"d", "c", "d"}, 0},
      {"w1:ghost", {"a", "b", "d"}, 0},
      {"w1:c:ignored", {"a", "b", "c", "d"}, 0},
      {"nocolon", {"a", "b", "c", "d"}, 1},
      {"nope:x", {"a", "b", "c", "d"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::testing::HeadlessEngine app;
    LevelController* level =
        MakePlayState(MakeCatalogue({MakeSong("a", 0), MakeSong("b", 0), MakeSong("c", 1), MakeSong("d", 2)}));
    level->ChangeListSongWeek(c.text);
    EXPECT_EQ(Ids(level->listSong), c.ids);
    EXPECT_EQ(app.logs().Count(LogLevel::Warning, "ChangeListSongWeek"), c.warnings);
  }
}

TEST(LevelControllerSongLists, ThePendingRefreshWaitsOutsideTheGameAndResultScenes) {
  engine::testing::HeadlessEngine app;
  LevelController* level = MakePlayState(MakeWeeks(1, 1));
  for (const char* scene : {"Game", "GameDownToUp", "GameResult", "LevelSelect2"}) {
    SCOPED_TRACE(scene);
    // With no refresh pending the answer is false in each scene, LevelSelect2 included.
    level->needUpdateListSong = false;
    EXPECT_FALSE(level->CanUpdateNeedSongInScene(scene));
    level->needUpdateListSong = true;
    // string_view makes this a comparison of the text. Two plain char pointers would be compared
    // by address.
    EXPECT_EQ(level->CanUpdateNeedSongInScene(scene), std::string_view(scene) == "LevelSelect2");
  }
}

// GetCurrentSongIndex accepts a partial id and returns the first song containing it, while GetSong
// wants the exact id. Code that needs one particular song cannot use them interchangeably:
// tutorial gives index 0, tutorial-long, from the first and the song at index 1 from the second.
TEST(LevelControllerSongLists, LookupsFindSongsAndNeverReadOutsideTheList) {
  engine::testing::HeadlessEngine app;
  auto vocal = MakeSong("tutorial-long", 0);
  auto instrumental = MakeSong("tutorial", 0);
  // CharacterTestV2 leaves out songs without vocals, so this song is missing from the week lists
  // asked for in that mode.
  instrumental->hasVocal = false;
  LevelController* level = MakePlayState(MakeCatalogue({vocal, instrumental, MakeSong("other", 1, "wx")}));

  EXPECT_EQ(level->GetCurrentSongIndex("tutorial"), 0) << "a part of a longer id that comes first";
  EXPECT_EQ(level->GetCurrentSongIndex("missing"), -1);
  EXPECT_EQ(IdOf(level->GetSong("tutorial")), "tutorial") << "exact id";
  EXPECT_EQ(level->GetSong("tutor"), nullptr);
  EXPECT_EQ(Ids(level->GetWeekSong(0)), (std::vector<std::string>{"tutorial-long", "tutorial"}));
  EXPECT_EQ(Ids(level->GetWeekSong(0, GameMode::CharacterTestV2)), (std::vector<std::string>{"tutorial-long"}));
  EXPECT_EQ(Ids(level->GetWeekSong("wx")), (std::vector<std::string>{"other"}));
  EXPECT_EQ(Ids(level->GetWeekSong("wx", GameMode::CharacterTestV2)), (std::vector<std::string>{"other"}));

  level->currentSongId = 1;
  EXPECT_EQ(IdOf(level->GetCurrentSong()), "tutorial");
  EXPECT_EQ(IdOf(level->GetNextSong()), "other");
  // Index 2 is the last of three songs. GetNextSong gives null there and does not wrap round to
  // the start.
  level->currentSongId = 2;
  EXPECT_EQ(level->GetNextSong(), nullptr);
  // 3 is the first index past the end and the one most easily let through by a wrong comparison;
  // -2 and 40 lie further out on either side.
  for (int outside : {-2, 3, 40}) {
    level->currentSongId = outside;
    EXPECT_EQ(level->GetCurrentSong(), nullptr) << outside;
  }

  // The fixed seed makes the draws the same on each run. Sixty draws are plenty for three songs,
  // so one missing from the set means the draw cannot reach it.
  RandomUtil::Seed(7);
  level->currentSongId = 1;
  std::set<std::string> drawn;
  for (int i = 0; i < 60; ++i) drawn.insert(IdOf(level->SetRandomSong()));
  EXPECT_EQ(drawn, (std::set<std::string>{"tutorial-long", "tutorial", "other"}));
  EXPECT_EQ(level->currentSongId, 1) << "drawing selects nothing";

  // With an empty list even index 0 is outside, and a random draw has no range to pick from.
  level->listSong.clear();
  level->currentSongId = 0;
  EXPECT_EQ(level->GetCurrentSong(), nullptr);
  EXPECT_EQ(level->GetNextSong(), nullptr);
  EXPECT_EQ(level->SetRandomSong(), nullptr);
}

// The prefix depends on the mode in force at the time of the call, so one song id gives different
// keys in different modes. Only these two modes add one; TwoJiver uses the bare id although the
// skipstone prefix looks related to it.
TEST(LevelControllerSongLists, SongKeysCarryTheModePrefixOfShootingAndSkipstone) {
  engine::testing::HeadlessEngine app;
  LevelController* level = MakePlayState(MakeWeeks(1, 1));
  const std::pair<GameMode, const char*> cases[] = {{GameMode::FreePlayShottingGame, "shotting-abc"},
                                                    {GameMode::SkipstoneFreePlay, "-2jiverabc"},
                                                    {GameMode::TwoJiver, "abc"},
                                                    {GameMode::StoryMode, "abc"}};
  for (const auto& [mode, key] : cases) {
    level->gameMode = mode;
    EXPECT_EQ(level->GetSongIdKey("abc"), key) << ToString(mode);
  }
}

TEST(LevelControllerSongLists, ClearingCachedAssetsForgetsEverySongsAssetTime) {
  engine::testing::HeadlessEngine app;
  IProfileStore& profile = StoreRegistry::Instance().GetProfileStore();
  LevelController* level = MakePlayState(MakeWeeks(2, 1));
  for (const char* id : {"s0-0", "s1-0"}) profile.SetSongAssetTime(id, engine::DateTime{2024, 1, 2, 3, 4, 0, 1});
  // Makes sure there is something to delete. Without it, the check for an empty result could pass
  // on a store that never held these keys.
  ASSERT_EQ(KeysStartingWith("SongAssetKey_").size(), 2u);

  EXPECT_TRUE(level->ClearAllCachedSongAssets());
  EXPECT_TRUE(KeysStartingWith("SongAssetKey_").empty());

  // True means that nothing failed, not that something was deleted, so a missing catalogue also
  // gives true.
  level->songData.reset();
  EXPECT_TRUE(level->ClearAllCachedSongAssets()) << "no catalogue: nothing to delete";
}

// The remote key's derived rules over catalogues of the size they name.
TEST(LevelControllerSongLists, WeekDigitsThreeOneTwoOverFiveWeeksThenTheUnnamedOnes) {
  engine::testing::HeadlessEngine app;
  // The digits list which week comes next, not where each week goes: 3, 1, 2 puts week 2 first,
  // then weeks 0 and 1. Read as positions, 312 would give w1, w2, w0. The order 213 cannot show
  // this difference because it is the same either way.
  GameConstants::SDWEEKSRT = 312;
  LevelController* level = MakePlayState(MakeCatalogue(
      {MakeSong("w0", 0), MakeSong("w1", 1), MakeSong("w2", 2), MakeSong("w3", 3), MakeSong("w4", 4)}));
  EXPECT_EQ(Ids(level->listAllSong), (std::vector<std::string>{"w2", "w0", "w1", "w3", "w4"}));
}

TEST(LevelControllerSongLists, TheDefaultPricingStepPricesPositionsFiveTenAndFifteenInCoins) {
  engine::testing::HeadlessEngine app;
  // Four weeks of four songs give positions 0 to 15, just enough to reach a third coin price: 120
  // + 2 * 60 = 240.
  auto catalogue = MakeWeeks(4, 4);
  for (auto& song : catalogue->listSong) {
    song->unlockType = SongUnlockType::BY_EVENT;
    song->numCoinUnlock = 77;
  }
  MakePlayState(catalogue);
  EXPECT_EQ(Prices(*catalogue), "E77 A0 A0 A0 A0 C120 A0 A0 A0 A0 C180 A0 A0 A0 A0 C240");
}
