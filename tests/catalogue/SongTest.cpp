// The song record: per-difficulty map names, bundle paths and URLs, prices,
// copies, unlock keys and its log line.
#include <gtest/gtest.h>

#include <string>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"

namespace {

using engine::PreferenceStore;

// app_ is declared before song_, so the engine is up before the song is built and outlives it at
// teardown. Each test runs on a fresh fixture object, so prices and URLs set on song_ do not carry
// over.
class SongRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    // GetMapName() takes no difficulty. The tests steer it through this controller's
    // gameDifficultMode, so the controller has to exist before a song is asked for its map name.
    level_ = engine::World::Current()->BuildWithHooksHeld(
        [] { return engine::GameObject::New("Play state")->AddComponent<LevelController>(); });
    song_.id = "abc";
    song_.isIncludeInBuild = false;
    // Just the normal entry is filled, which leaves the other difficulties to the fallback.
    song_.SaveAssetUrl("https://cdn.test/abc", Difficulty::normal);
  }
  std::string Data() const { return app_.dataFolder().string(); }

  engine::testing::HeadlessEngine app_;
  LevelController* level_ = nullptr;
  Song song_;
};

struct DifficultyCase {
  Difficulty difficulty;
  const char* mapName;
};

// Map name and bundle path part ways here. For hard the name is "abc-hard", yet the path ends in
// "abc", because the file follows the entry that supplies the URL and hard has none yet. Hell has
// no name of its own and shares "abc-hard".
TEST_F(SongRecord, OnlyANormalUrlServesEveryDifficulty) {
  for (const DifficultyCase& c : {DifficultyCase{Difficulty::easy, "abc-easy"}, DifficultyCase{Difficulty::normal, "abc"},
                                  DifficultyCase{Difficulty::hard, "abc-hard"}, DifficultyCase{Difficulty::hell, "abc-hard"}}) {
    SCOPED_TRACE(static_cast<int>(c.difficulty));
    level_->gameDifficultMode = c.difficulty;
    EXPECT_EQ(song_.GetMapName(), c.mapName);
    EXPECT_EQ(song_.AbsoluteAssetBundlePath(c.difficulty), Data() + "/bundles/abc");
    EXPECT_EQ(song_.AssetUrl(), "https://cdn.test/abc");
    EXPECT_TRUE(song_.NeedToDownloadAsset());
  }
  // With its own entry hard moves to its own file. Hell still resolves to "abc": it shares hard's
  // map name but not hard's URL.
  song_.SaveAssetUrl("https://cdn.test/abc-hard", Difficulty::hard);
  EXPECT_EQ(song_.AbsoluteAssetBundlePath(Difficulty::hard), Data() + "/bundles/abc-hard");
  EXPECT_EQ(song_.AbsoluteAssetBundlePath(Difficulty::hell), Data() + "/bundles/abc") << "hell has no URL of its own";
}

TEST_F(SongRecord, PathsAndUrlsNeverComeFromUnsafeIdsOrMissingNormalEntries) {
  // The normal URL from SetUp is still saved, so the empty path is due to the id alone: a
  // separator, a leading dot or no text at all.
  for (const char* id : {"../x", "a/b", "", ".hidden", "a\\b"}) {
    song_.id = id;
    EXPECT_EQ(song_.AbsoluteAssetBundlePath(Difficulty::normal), "") << id;
  }
  Song noNormal;
  noNormal.id = "abc";
  // The fallback goes to the normal entry and nowhere else: a lone hard entry serves hard, while
  // easy gets an empty path and URL.
  noNormal.songUrlCollection.songUrls = {{Difficulty::hard, "https://cdn.test/h"}};
  EXPECT_EQ(noNormal.AbsoluteAssetBundlePath(Difficulty::easy), "");
  EXPECT_EQ(noNormal.songUrlCollection.AssetUrl(Difficulty::easy), "");
  EXPECT_EQ(noNormal.AbsoluteAssetBundlePath(Difficulty::hard), Data() + "/bundles/abc-hard");
}

TEST_F(SongRecord, PricesCopiesAndBuiltInSongs) {
  song_.numCoinUnlock = -1;
  EXPECT_EQ(song_.GetUnlockCoinCost(), 120);
  // Zero is a real price and is kept, whereas the -1 above is replaced by 120.
  song_.numCoinUnlock = 0;
  EXPECT_EQ(song_.GetUnlockCoinCost(), 0);

  song_.speedMultipleEasy = 0.5f;
  song_.speedMultiple = 1.5f;
  song_.speedMultipleHard = 2.0f;
  song_.speedMultipleHell = 2.5f;
  song_.numCoinBonusNormal = 30;
  song_.numCoinBonusHard = 40;
  song_.unlockType = SongUnlockType::BY_COIN;
  // Copying is selective: the id and the four speeds come across, while the coin bonuses, unlock
  // type and URLs do not.
  const Song copy(song_);
  EXPECT_EQ(copy.GetSpeedMultiple(Difficulty::easy), 0.5f);
  EXPECT_EQ(copy.GetSpeedMultiple(Difficulty::normal), 1.5f);
  EXPECT_EQ(copy.GetSpeedMultiple(Difficulty::hard), 2.0f);
  EXPECT_EQ(copy.GetSpeedMultiple(Difficulty::hell), 2.5f);
  // -1 is expected even for normal and hard, whose bonuses were 30 and 40 on the source.
  for (Difficulty d : {Difficulty::easy, Difficulty::normal, Difficulty::hard, Difficulty::hell})
    EXPECT_EQ(copy.GetCoinBonus(d), -1);
  EXPECT_EQ(copy.unlockType, SongUnlockType::BY_ADS);
  EXPECT_EQ(copy.id, "abc");
  EXPECT_FALSE(copy.isIncludeInBuild);
  EXPECT_EQ(copy.AssetUrl(), "");
  EXPECT_FALSE(copy.NeedToDownloadAsset()) << "a copy has no URLs";

  song_.isIncludeInBuild = true;
  EXPECT_FALSE(song_.NeedToDownloadAsset()) << "built in, whatever its URLs";
}

TEST_F(SongRecord, UnlockKeysAndRemoteSwitches) {
  EXPECT_EQ(Song::NoteUpKey(GameMode::FreePlay, "abc"), "unlock-note_up-abc");
  EXPECT_EQ(Song::NoteUpKey(GameMode::StoryMode, "abc"), "StoryMode-unlock-note_up-abc");
  EXPECT_FALSE(song_.IsNoteUpUnlocked(GameMode::StoryMode));
  song_.UnlockNoteUp(GameMode::StoryMode);
  EXPECT_EQ(PreferenceStore::Default().GetInt("StoryMode-unlock-note_up-abc"), 1);
  EXPECT_TRUE(song_.IsNoteUpUnlocked(GameMode::StoryMode));
  EXPECT_FALSE(song_.IsNoteUpUnlocked(GameMode::FreePlay));
  // At 0 this switch opens note-up in each mode, including FreePlay, which was locked just above.
  // The character swap is still locked afterwards, so it does not follow this switch.
  GameConstants::ISLOCKNTUP = 0;
  for (GameMode mode : {GameMode::FreePlay, GameMode::StoryMode, GameMode::EventMode, GameMode::FreePlayNoteUp})
    EXPECT_TRUE(song_.IsNoteUpUnlocked(mode));

  EXPECT_FALSE(song_.IsCharacterSwapUnlocked());
  song_.UnlockCharacterSwap();
  // Unlike the story mode's note-up key, this one has no mode in it.
  EXPECT_EQ(PreferenceStore::Default().GetInt("IsUnlockChar2abc"), 1);
  EXPECT_TRUE(song_.IsCharacterSwapUnlocked());
  Song tutorial;
  tutorial.id = std::string(Song::TutorialId);
  EXPECT_TRUE(tutorial.IsCharacterSwapUnlocked()) << "a default-unlock id";
}

TEST_F(SongRecord, ServerSongsAndTheLogLine) {
  const Song server("abc", "abcf", "A", "S", false, false, true, true);
  server.LogInfo();
  EXPECT_TRUE(app_.logs().Contains(
      "id :: abc - fileID :: abcf - songName :: A - singer :: S - unlock :: False - isOnline :: False - "
      "hasSongData :: True"));
  const Song accented("v", "", "Tiếng Việt", "Ca sĩ", true, true, false, false);
  // Despite their names, these two fields hold the text with its accents stripped.
  EXPECT_EQ(accented.songNameUnicode, "Tieng Viet");
  EXPECT_EQ(accented.singerUnicode, "Ca si");
  EXPECT_TRUE(accented.unlock && accented.IsOnline && !accented.hasSongData && !accented.hasVocal);
}

}  // namespace
