// The two-player song cell: its own lock state per mode, no best score, the
// side popup in place of a start (after a download too), the ad unlock that
// opens the popup, and the popup's start of the two-player game.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "TwoJiverCellFixture.h"
#include "app/SceneLoading.h"
#include "catalogue/CatalogueFixture.h"
#include "engine/assets/AssetPackService.h"
#include "save/PlayerDataPrefs.h"

namespace {

using play_state_test::Store;
using select_test::Count;
using select_test::DesignEvents;
using two_jiver_test::TwoJiverCellWorld;

class TwoJiverSongUITest : public TwoJiverCellWorld {};

// Online the price is the song's own costAds; offline it is NATUSONG and costAds is ignored, so 5
// against 3 gives 3. Watched ads come off the displayed count but not off the total: 3 needed with
// 1 watched shows x2 while totalNumAdsToUnlock stays 3. Both the current and the legacy two-player
// keys count, and the free-play keys change nothing.
TEST_F(TwoJiverSongUITest, TheLockStateIsTheTwoPlayerModesOwn) {
  struct Case {
    const char* name;
    bool online;
    int costAds;
    int adsToUnlock;  // "NATUSONG"
    bool unlockFlag;
    const char* key;  // an int key set to `value` first
    int value;
    bool unlocked;
    int adsNeeded;
    // Empty for the unlocked rows, where the ad button's text is not checked.
    std::optional<int> adsLeft;  // the ad button's count while locked
  };
  const Case cases[] = {
      {"online without price", true, 0, 3, false, nullptr, 0, true, 0, std::nullopt},
      {"online priced", true, 2, 3, false, nullptr, 0, false, 2, 2},
      {"offline, no ads needed", false, 5, 0, false, nullptr, 0, true, 0, std::nullopt},
      {"offline priced", false, 5, 3, false, nullptr, 0, false, 3, 3},
      {"two-player unlock", false, 0, 3, false, "unlock_song_TwoJiver_song1", 1, true, 3, std::nullopt},
      {"legacy two-player unlock", false, 0, 3, false, "unlock_song_song1-2jiver", 1, true, 3, std::nullopt},
      {"free-play unlock", false, 0, 3, false, "unlock_song_FreePlay_song1", 1, false, 3, 3},
      {"two-player ads", false, 0, 3, false, "ads_song_TwoJiver_song1", 1, false, 3, 2},
      {"legacy two-player ads", false, 0, 3, false, "ads_song_song1-2jiver", 2, false, 3, 1},
      {"free-play ads", false, 0, 3, false, "ads_song_FreePlay_song1", 2, false, 3, 3},
      {"nothing left to pay", false, 0, 3, true, nullptr, 0, false, 3, 0},
  };
  StartAds();
  OpenTwoPlayer();
  for (const Case& c : cases) {
    // The store carries over from row to row, so each one starts by removing all six keys.
    // Otherwise the unlock written by the fifth row would also unlock the locked rows after it.
    for (const char* key : {"unlock_song_TwoJiver_song1", "unlock_song_song1-2jiver", "unlock_song_FreePlay_song1",
                            "ads_song_TwoJiver_song1", "ads_song_song1-2jiver", "ads_song_FreePlay_song1"})
      Store().DeleteKey(key);
    // Constants, song fields and the stored key are all in place before List, because the cell is
    // checked straight after it without another refresh.
    GameConstants::NATUSONG = c.adsToUnlock;
    built->IsOnline = c.online;
    built->costAds = c.costAds;
    built->unlock = c.unlockFlag;
    built->unlockType = SongUnlockType::BY_ADS;
    if (c.key) Store().SetInt(c.key, c.value);
    List(built);
    EXPECT_EQ(select_test::Active(twoJiverCell->unlockGroup), c.unlocked) << c.name;
    EXPECT_EQ(twoJiverCell->totalNumAdsToUnlock, c.adsNeeded) << c.name;
    if (c.adsLeft) {
      EXPECT_EQ(AdsText(), "x" + std::to_string(*c.adsLeft)) << c.name;
    }
    EXPECT_EQ(twoJiverCell->indexTxt->text, "1") << c.name << ": the list's own texts stay";
    EXPECT_FALSE(HighScoreShown()) << c.name;
  }
}

TEST_F(TwoJiverSongUITest, PlayOnASongInTheBuildOpensTheSidePopupWithoutTheOverlay) {
  StartAds();
  OpenTwoPlayer();
  List(built);
  // The popup must be closed beforehand, or the check after Play could pass on a popup that was
  // already open.
  ASSERT_FALSE(PopupShown());
  twoJiverCell->Play();
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(popup->currentSongUI.get(), twoJiverCell);
  EXPECT_FALSE(SceneLoading::Instance()->isLoading());
  // Two seconds give a scene change started by mistake the time to show itself.
  app.RunFor(2);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::SCENE_LEVEL_SELECT_TWO_JIVER)
      << "the popup, not the cell, starts the game";
  EXPECT_EQ(Count(DesignEvents(), "TwoJiverFreePlay:PlaySong:song1"), 0);
}

TEST_F(TwoJiverSongUITest, AFetchedSongKeepsTheOverlayUntilThePopupIsOpen) {
  // A song outside the build whose stage comes in its week's asset pack.
  auto packed = PackedSong();
  StartAds();
  OpenTwoPlayer();
  List(packed);
  twoJiverCell->Play();
  // The fetch cannot finish within the call, so right after Play the overlay is up and the popup
  // is not. Both are then expected to swap.
  EXPECT_TRUE(SceneLoading::Instance()->isLoading()) << "the fetch runs behind the overlay";
  EXPECT_FALSE(PopupShown());
  ASSERT_TRUE(app.RunUntil([&] { return PopupShown(); }, 200));
  // Checked at the first moment the popup is seen open, so the overlay must not linger over it.
  EXPECT_FALSE(SceneLoading::Instance()->isLoading());
}

TEST_F(TwoJiverSongUITest, EveryWatchedAdOpensThePopupAndTheLastUnlocks) {
  GameConstants::NATUSONG = 3;
  StartAds();
  OpenTwoPlayer();
  List(built);
  ASSERT_EQ(AdsText(), "x3");
  for (int ad = 1; ad <= 3; ++ad) {
    // The popup opened by the previous ad is closed first; left open, it would satisfy the check
    // below without the new ad doing anything.
    popup->Hide();
    twoJiverCell->viewAdsToUnlock();
    // The stored count marks an ad as finished, and it rises by exactly one per pass. The two
    // frames after it leave room for the popup to open.
    ASSERT_TRUE(app.RunUntil([&] { return Store().GetInt("ads_song_TwoJiver_song1", 0) == ad; }, 60)) << ad;
    app.RunFrames(2);
    EXPECT_TRUE(PopupShown()) << ad;
    EXPECT_EQ(Count(DesignEvents(), "TwoJiverFreePlay:WatchAds:song1"), ad);
    // After ads 1 and 2 the button shows x2 and x1 and the song stays locked. The third ad unlocks
    // it, so its outcome is checked after the loop instead.
    if (ad < 3) {
      EXPECT_EQ(AdsText(), "x" + std::to_string(3 - ad));
      EXPECT_FALSE(select_test::Active(twoJiverCell->unlockGroup));
    }
  }
  // The unlock is stored under the two-player key alone; the same song stays locked in free play.
  EXPECT_EQ(Store().GetInt("unlock_song_TwoJiver_song1", 0), 1);
  EXPECT_EQ(Store().GetInt("unlock_song_FreePlay_song1", 0), 0);
  EXPECT_TRUE(select_test::Active(twoJiverCell->unlockGroup));
  EXPECT_TRUE(select_test::TextShown(std::string(SongUI::kUnlockSuccessToast)));
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:WatchAds:song1"), 0);
}

TEST_F(TwoJiverSongUITest, ThePopupsPlayStartsTheTwoPlayerGameOnTheChosenSide) {
  StartAds();
  OpenTwoPlayer();
  List(built);
  // Both values stand in for leftovers of an earlier game. The start must clear the bot option but
  // keep the difficulty, which is a setting of the level and not of one song.
  level->gameDifficultMode = Difficulty::hard;
  level->isBotPlay = true;
  twoJiverCell->Play();
  popup->SelectCharacter2();
  popup->PlaySong();
  // No frame has run since PlaySong, so the mode, song, side and event are all settled inside the
  // call. Only the scene change takes time, behind the overlay.
  EXPECT_EQ(level->gameMode, GameMode::TwoJiver);
  EXPECT_EQ(level->GetCurrentSong()->id, "song1");
  EXPECT_FALSE(level->isSelectPlayer1);
  EXPECT_FALSE(level->isBotPlay) << "no song option of an earlier game leaks in";
  EXPECT_EQ(level->gameDifficultMode, Difficulty::hard);
  EXPECT_TRUE(SceneLoading::Instance()->isLoading());
  EXPECT_EQ(Count(DesignEvents(), "TwoJiverFreePlay:PlaySong:song1"), 1);
  // The free-play event must not be sent too, or one start would be counted in both modes.
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:PlaySong:song1"), 0);
  ASSERT_TRUE(RunUntilActive(std::string(SceneController::SCENE_GAME_TWO_JIVER)));
}

}  // namespace
