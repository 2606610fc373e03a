// GameStatic: the mode key makers, the last-unlocked record, the unlock
// counter, the song-info store and the two song lookups over the play state.
#include <gtest/gtest.h>

#include <optional>

#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "PlayStateFixture.h"
#include "save/PlayerDataPrefs.h"
#include "select/ListSongController.h"

using namespace play_state_test;

namespace {

// Puts the component on a new object in the current world, so an engine must already be running
// when this is called.
GameStatic* AddGameStatic() { return engine::GameObject::New("Statics")->AddComponent<GameStatic>(); }

}  // namespace

TEST(GameStatic, KeyMakersPutTheModeTextAroundTheId) {
  EXPECT_EQ(GameStatic::MakeKeyForSkipstoneMode("abc"), "-2jiverabc");
  EXPECT_EQ(GameStatic::MakeKeyForTwoJiverMode("abc"), "abc-2jiver");
  EXPECT_EQ(GameStatic::MakeKeyForShottingGameMode("abc"), "shotting-abc");
  EXPECT_EQ(GameStatic::MakeKeyForCharacterTestMode("abc", "bf"), "ctest-bf-abc");
  // An empty character id keeps both of its dashes, so the key has two in a row and the song id
  // still starts after the second separator.
  EXPECT_EQ(GameStatic::MakeKeyForCharacterTestMode("abc", ""), "ctest--abc");
  EXPECT_EQ(GameStatic::PREFIX_SKIPSTONE, "skipstone-");
  EXPECT_EQ(GameStatic::PREFIX_NOTE_UP, "note-up");
}

TEST(GameStatic, TheLastUnlockedListKeepsItsLimit) {
  // An empty optional means that the key was never written, which is a different start from a
  // stored empty text.
  struct Case {
    int32_t limit;
    std::optional<std::string> stored;
    std::vector<std::string> unlocks;
    std::string expected;
  };
  // Each unlock appends the id and drops at most one from the front: with limit 2, "a,b" and then
  // c gives "b,c". A stored list that is already too long is not cut down to the limit, so "a,b,c"
  // and then x gives "b,c,x". Repeated ids are kept, and a limit of 0 still keeps the newest id.
  const Case cases[] = {
      {2, "a,b", {"c"}, "b,c"},
      {2, "a,b", {"c", "c"}, "c,c"},
      {2, std::nullopt, {"x"}, "x"},
      {2, "a", {"x"}, "a,x"},
      {1, "a", {"x"}, "x"},
      {2, "a,b,c", {"x"}, "b,c,x"},
      {0, std::nullopt, {"x", "y"}, "y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    engine::testing::HeadlessEngine app;
    // The limit is set after the engine is made, since a new world would put it back to its
    // default.
    GameConstants::LAST_SONGS_UNLOCK_LIMIT = c.limit;
    if (c.stored) Store().SetString("last_songs_unlock", *c.stored);
    GameStatic* statics = AddGameStatic();
    for (const auto& id : c.unlocks) statics->setLastSongsUnlock(id);
    EXPECT_EQ(Store().GetString("last_songs_unlock"), c.expected);
  }
}

TEST(GameStatic, EveryWriteReachesTheStoreFile) {
  engine::testing::HeadlessEngine app;
  GameStatic* statics = AddGameStatic();
  EXPECT_EQ(statics->getTotalNumberSongUnlock(), 0);
  statics->countTotalNumberSongUnlock();
  statics->countTotalNumberSongUnlock();
  statics->setLastSongsUnlock("s1");
  GameStatic::setSongInfo("s1", R"({"song_id":"s1"})");
  EXPECT_EQ(statics->getTotalNumberSongUnlock(), 2);

  // A second store opened on the same path knows only what is in the file. Reading through the
  // first store would also succeed if the values were still held in memory.
  engine::PreferenceStore fresh(Store().path());
  EXPECT_EQ(fresh.GetInt("total_number_song_unlock"), 2);
  EXPECT_EQ(fresh.GetString("last_songs_unlock"), "s1");
  EXPECT_EQ(fresh.GetString("song_info_s1"), R"({"song_id":"s1"})");
}

// The song id is the end of the stored key, and a song with no record reads as 0 stars.
TEST(GameStatic, StarsAreReadPerSong) {
  engine::testing::HeadlessEngine app;
  Store().SetInt("high_score_star_s1", 3);
  EXPECT_EQ(GameStatic::getHighScoreStar("s1"), 3);
  EXPECT_EQ(GameStatic::getHighScoreStar("s2"), 0);
}

// The row is the index of the first locked song minus one, but never below 0: a lock at index 2
// gives row 1, and a lock at index 0 gives row 0. With nothing locked the answer is also 0, so the
// caller cannot tell these two cases apart.
TEST(GameStatic, TheFirstLockedSongChoosesTheRowBeforeIt) {
  struct Case {
    const char* name;
    std::vector<bool> unlocked;
    int row;
  };
  const Case cases[] = {
      {"third locked", {true, true, false}, 1},
      {"first locked", {false, true, true}, 0},
      {"none locked", {true, true, true}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::HeadlessEngine app;
    GameConstants::NATUSONG = 1;  // songs are locked until unlocked
    LevelController* level = MakePlayState(MakeWeeks(1, 3));
    // Only the songs marked true are written as unlocked. The others are left without a record,
    // which counts as locked under the setting above.
    for (size_t i = 0; i < c.unlocked.size(); ++i)
      if (c.unlocked[i]) PlayerDataPrefs::SetSongUnlocked(GameMode::FreePlay, level->listSong[i]->id, 1);
    EXPECT_EQ(AddGameStatic()->getFirstSongLock(GameMode::FreePlay), c.row);
  }
}

TEST(GameStatic, SongsAreFoundByExactIdInThePlayStatesList) {
  engine::testing::HeadlessEngine app;
  GameStatic* statics = AddGameStatic();
  EXPECT_EQ(statics->getSongByID("twin"), nullptr) << "no play state yet";

  auto first = MakeSong("twin", 0);
  auto second = MakeSong("twin", 1);
  // Two songs share the id, with another song ahead of them. The lookup must return the earlier
  // twin, and a mere prefix such as "twi" must not match.
  MakePlayState(MakeCatalogue({MakeSong("other", 0), first, second}));
  EXPECT_EQ(statics->getSongByID("twin"), first);
  EXPECT_EQ(statics->getSongByID("twi"), nullptr);
  EXPECT_EQ(statics->getSongByID("missing"), nullptr);
}

// A copied scene keeps its game inside the copy: the copy's gameController is
// the copied controller, while a song list outside the copied tree stays the
// one it was.
TEST(GameStatic, ACopyPointsAtTheGameCopiedWithIt) {
  engine::testing::HeadlessEngine app;
  engine::GameObject* scene = engine::GameObject::New("Scene");
  auto* statics = scene->AddComponent<GameStatic>();
  // The game is a child of the scene and so is copied with it, while the song list is made as a
  // separate root and is not.
  engine::GameObject* game = engine::GameObject::New("Game", scene->transform());
  statics->gameController = game->AddComponent<GameController>();
  statics->listSongController = engine::GameObject::New("Songs")->AddComponent<ListSongController>();

  engine::GameObject* copy = engine::Instantiate(*scene);
  const auto* copied = copy->GetComponent<GameStatic>();
  ASSERT_NE(copied, nullptr);
  ASSERT_EQ(copy->transform()->childCount(), 1);
  // The reference has to be redirected to the controller under the copy's own child. If it were
  // carried over unchanged, the copy would drive the original's game.
  EXPECT_EQ(copied->gameController.get(), copy->transform()->GetChild(0)->gameObject()->GetComponent<GameController>());
  EXPECT_NE(copied->gameController.get(), statics->gameController.get());
  EXPECT_EQ(copied->listSongController, statics->listSongController);
}
