// The song cell: its lock state per unlock type, the unlock by ads and by
// coins, the download before an action, the start of a game and the
// favourite mark.
#include <gtest/gtest.h>

#include "online/NetworkConnectionStatus.h"

#include <functional>

#include "SongCellFixture.h"
#include "app/SceneLoading.h"
#include "engine/scene/SceneManager.h"
#include "save/PlayerDataPrefs.h"
#include "select/SelectGameNoteDirection.h"
#include "select/SwapCharacterSelect.h"
#include "ui/TabHeader.h"

using namespace select_test;
using play_state_test::Store;

namespace {

// Drives one song cell through its lock display, its unlocks by ads and coins, the download step
// and the start of a game. A test first sets preferences, constants and ad behaviour, then calls
// StartAds and Open, then binds a song to the cell with Show, and only then triggers an action.
// Results are read back from the preference store, the cell's objects, the logged design events
// and the active scene. The song "built" needs no download, "remote" does, and "plain" has no
// note-up chart. A refused action must leave the player on "LevelSelect2".
class SongCell : public SongCellWorld {};

TEST_F(SongCell, TheLockStateFollowsTheUnlockType) {
  // This is set before Open so that the cell being opened has the option button checked below.
  withOptionCell = true;
  StartAds();
  Open();
  struct Case {
    SongUnlockType type;
    bool unlocked;
    bool ads, coins;
  };
  const Case cases[] = {
      {SongUnlockType::ALL, false, true, true},      {SongUnlockType::BY_ADS, false, true, false},
      {SongUnlockType::BY_COIN, false, false, true}, {SongUnlockType::BY_EVENT, false, false, false},
      {SongUnlockType::ALL, true, false, false},     {SongUnlockType::BY_ADS, true, false, false},
      {SongUnlockType::BY_COIN, true, false, false}, {SongUnlockType::BY_EVENT, true, false, false},
  };
  for (const Case& c : cases) {
    // Makes one number out of both inputs for the failure message: a type with value 2 reads 21
    // when unlocked and 20 when locked.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.unlocked);
    built->unlockType = c.type;
    built->numCoinUnlock = -1;
    // Clearing the text each time proves that Show writes it in every case, instead of leaving it
    // over from the case before.
    cell->guildText->text = "";
    // The 2 is the number of ads still to watch, which the cell prints as "x2", and the 3 is the
    // total.
    Show(built, c.unlocked, 2, 3);
    EXPECT_EQ(Active(cell->unlockButton), c.ads);
    EXPECT_EQ(Active(cell->unlockByCoinObject), c.coins);
    EXPECT_EQ(Active(cell->iconLock), !c.unlocked);
    EXPECT_EQ(Active(cell->unlockGroup), c.unlocked);
    EXPECT_EQ(Active(cell->songOption), c.unlocked) << "the option button shows only while unlocked";
    EXPECT_EQ(cell->favoriteStar->gameObject()->activeSelf(), c.unlocked);
    EXPECT_EQ(cell->mainBackground->color, c.unlocked ? SongCellTemplates::kUnlockedColour
                                                      : SongCellTemplates::kLockedColour);
    EXPECT_EQ(cell->guildText->text, "Difficult");
    if (c.ads) {
      EXPECT_EQ(AdsText(), "x2");
    }
    if (c.coins) {
      EXPECT_EQ(cell->numCoinNeedText->text, "120") << "a price of -1 reads NCOINUES";
    }
  }
  // The shared price is read on each Show, so a change after Open takes effect at once. A song's
  // own price wins over it: 40 is shown although the shared price is 75.
  GameConstants::NCOINUES = 75;
  built->unlockType = SongUnlockType::ALL;
  Show(built, false, 1, 3);
  EXPECT_EQ(cell->numCoinNeedText->text, "75");
  built->numCoinUnlock = 40;
  Show(built, false, 1, 3);
  EXPECT_EQ(cell->numCoinNeedText->text, "40");
}

TEST_F(SongCell, SetInfoFillsTheTextsStarsAndBestScore) {
  // The score is stored before the cell is filled, because SetInfo reads it from the preferences
  // by mode and song id.
  PlayerDataPrefs::UpdateHighScore(GameMode::FreePlay, "song1", 4321);
  StartAds();
  Open();
  // Two stars of three are lit, so Stars[0] and Stars[1] are active and Stars[2] is not. The first
  // true is the favourite mark.
  cell->SetInfo("7", built, 2, 0, true, true, 0);
  EXPECT_EQ(cell->indexTxt->text, "7");
  EXPECT_EQ(cell->songNameTxt->text, "First");
  EXPECT_EQ(cell->singerTxt->text, "Singer One");
  EXPECT_EQ(cell->songID, "song1");
  ASSERT_EQ(cell->Stars.size(), 3u);
  EXPECT_TRUE(Active(cell->Stars[0]));
  EXPECT_TRUE(Active(cell->Stars[1]));
  EXPECT_FALSE(Active(cell->Stars[2]));
  EXPECT_TRUE(cell->favoriteStar->active);
  engine::Transform* label = cell->transform()->Find(SongUI::kHighScorePath);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->gameObject()->activeSelf());
  EXPECT_TRUE(TextShown("Highscore: 4,321"));

  // Filling the same cell with another song must undo what the first one showed: the best score,
  // the favourite mark and the direction chooser. Otherwise a reused row would carry them over to
  // the next song.
  cell->SetInfo("8", plain, 0, 0, false, true, 0);
  EXPECT_FALSE(label->gameObject()->activeSelf()) << "a song never finished hides its best score";
  EXPECT_FALSE(cell->favoriteStar->active);
  EXPECT_FALSE(cell->selectGameNoteDirection->gameObject()->activeSelf());
}

TEST_F(SongCell, TheFavouriteMarkTogglesItsKey) {
  StartAds();
  Open();
  Show(built, true);
  cell->toggleLikeSong();
  // The default of -1 separates a key that was never written from a stored 0, which matters for
  // the second toggle: it writes 0 and does not just drop the key.
  EXPECT_EQ(Store().GetInt("favorite_song_FreePlay_song1", -1), 1);
  EXPECT_TRUE(cell->favoriteStar->active);
  cell->toggleLikeSong();
  EXPECT_EQ(Store().GetInt("favorite_song_FreePlay_song1", -1), 0);
  EXPECT_FALSE(cell->favoriteStar->active);
}

// --- unlock by ads -----------------------------------------------------------------

class AdUnlock : public SongCellWorld {
 protected:
  void SetUp() override {
    SongCellWorld::SetUp();
    // Three watched ads unlock a song in these tests; the helper below and the expected counts
    // depend on this number.
    GameConstants::NATUSONG = 3;
  }
  // Keeps the stored count and the row in step: after 1 watched ad the row shows 2 left. The
  // unlock continues from the stored count, so setting only the row would not be enough.
  void ShowLockedAfter(int watched) {
    PlayerDataPrefs::SetSongAdsWatched(GameMode::FreePlay, "song1", watched);
    Show(built, false, 3 - watched, 3);
  }
};

TEST_F(AdUnlock, AnAdThatLeavesAdsToWatchCountsAndPlaysTheSong) {
  StartAds();
  Open();
  ShowLockedAfter(1);
  EXPECT_EQ(AdsText(), "x2");
  cell->viewAdsToUnlock();
  // The ad runs over several frames, so the count is waited for and not read right after the call.
  ASSERT_TRUE(app.RunUntil([&] { return Store().GetInt("ads_song_FreePlay_song1") == 2; }, 60));
  EXPECT_EQ(AdsText(), "x1");
  EXPECT_FALSE(Active(cell->unlockGroup)) << "still locked";
  EXPECT_EQ(Store().GetInt("unlock_song_FreePlay_song1", 0), 0);
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:WatchAds:song1"), 1);
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:PlaySong:song1"), 1) << "every watched ad plays the song";
  ASSERT_TRUE(RunUntilActive("Game"));
  EXPECT_EQ(level->GetCurrentSong()->id, "song1");
}

TEST_F(AdUnlock, TheLastAdUnlocksTheSongAndRecordsIt) {
  // Two older entries are stored first to show the limit of the list: adding "song1" to "a,b"
  // drops the oldest and leaves "b,song1".
  Store().SetString("last_songs_unlock", "a,b");
  StartAds();
  Open();
  // With 2 of 3 ads already watched, this one is the last, so the count reaches 3 and the unlock
  // follows in the same step.
  ShowLockedAfter(2);
  cell->viewAdsToUnlock();
  ASSERT_TRUE(app.RunUntil([&] { return Store().GetInt("unlock_song_FreePlay_song1") == 1; }, 60));
  EXPECT_EQ(Store().GetInt("ads_song_FreePlay_song1"), 3);
  EXPECT_EQ(Store().GetString("last_songs_unlock"), "b,song1");
  EXPECT_EQ(Store().GetInt("total_number_song_unlock"), 1);
  EXPECT_TRUE(TextShown("Unlock song success!"));
  EXPECT_TRUE(Active(cell->unlockGroup));
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:WatchAds:song1"), 1);
  // Unlocks are stored under a key that includes the mode, so the same song is asked for again
  // under another mode.
  EXPECT_FALSE(PlayerDataPrefs::IsSongUnlocked(GameMode::SkipstoneFreePlay, *built))
      << "a free-play unlock leaves the other modes locked";
  EXPECT_TRUE(RunUntilActive("Game"));
}

// The ad is credited to the song the row showed when it started: a row
// recycled for another song while the ad runs is left as it is and starts
// nothing.
TEST_F(AdUnlock, TheAdCountsForTheSongItWasStartedFor) {
  struct Case {
    const char* name;
    int watchedBefore;
    bool rowReused;
  };
  engine::LocalAdBehaviour slow;
  // Keeps the ad on screen long enough for the row to be given another song while it runs.
  slow.showFrames = 30;
  ads->Configure(engine::AdKind::Rewarded, slow);
  StartAds();
  // The row kept for its song last: it starts a game.
  for (const Case& c : {Case{"row reused, ads left", 1, true}, Case{"row reused, last ad", 2, true},
                        Case{"same row", 1, false}}) {
    SCOPED_TRACE(c.name);
    // The store outlives each turn of the loop, so the keys of the previous case are removed to
    // start from a clean count.
    for (const char* key : {"ads_song_FreePlay_song1", "unlock_song_FreePlay_song1"}) Store().DeleteKey(key);
    Open();
    // Events pile up over the whole test. Each case takes a snapshot here and counts only what was
    // added since then.
    const auto eventsBefore = DesignEvents();
    const auto added = [&](const std::string& event) {
      return Count(DesignEvents(), event) - Count(eventsBefore, event);
    };
    ShowLockedAfter(c.watchedBefore);
    cell->viewAdsToUnlock();
    app.RunFrames(2);
    ASSERT_EQ(Store().GetInt("ads_song_FreePlay_song1"), c.watchedBefore) << "the ad is still on";
    // The row now belongs to "plain" with 3 ads left, which is why "x3" is expected further down.
    if (c.rowReused) Show(plain, false, 3, 3);
    // The credit must go to "song1" even when the row already shows another song, so the id has to
    // be fixed when the ad starts and not read from the cell when it ends.
    ASSERT_TRUE(app.RunUntil([&] { return Store().GetInt("ads_song_FreePlay_song1") == c.watchedBefore + 1; }, 60));
    app.RunFrames(2);
    // Starting from 2 the ad makes 3 and unlocks; starting from 1 it makes 2 and does not. The
    // unlock and its toast happen even if the row was reused, as the player did earn them.
    const bool unlocked = c.watchedBefore + 1 == 3;
    EXPECT_EQ(Store().GetInt("unlock_song_FreePlay_song1", 0), unlocked ? 1 : 0);
    EXPECT_EQ(TextShown("Unlock song success!"), unlocked);
    EXPECT_EQ(added("FreePlay:WatchAds:song1"), 1);
    if (!c.rowReused) {
      EXPECT_EQ(AdsText(), "x1");
      EXPECT_EQ(added("FreePlay:PlaySong:song1"), 1);
      EXPECT_TRUE(RunUntilActive("Game"));
      continue;
    }
    EXPECT_EQ(cell->songID, "plain");
    EXPECT_EQ(AdsText(), "x3") << "the row of the other song is left as it is";
    EXPECT_FALSE(Active(cell->unlockGroup));
    EXPECT_FALSE(Store().HasKey("ads_song_FreePlay_plain"));
    EXPECT_FALSE(Store().HasKey("unlock_song_FreePlay_plain"));
    // Neither difference can be negative, so a sum of 0 means that neither song was played.
    EXPECT_EQ(added("FreePlay:PlaySong:song1") + added("FreePlay:PlaySong:plain"), 0);
    // A game start waits 1 s before it loads its scene, so 2 s are enough to reveal one that
    // should not have begun.
    app.RunFor(2);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "LevelSelect2") << "nothing started";
  }
}

TEST_F(AdUnlock, WithNoAdNothingIsCountedAndTheOverlayEnds) {
  // Has to come before StartAds, which makes the first ad requests.
  NoAds();
  StartAds();
  Open();
  ShowLockedAfter(1);
  // The overlay is raised by hand so that the refused ad has something to end.
  Overlay().StartLoading();
  cell->viewAdsToUnlock();
  app.RunFrames(2);
  EXPECT_TRUE(app.logs().Contains("No ads avaiable now"));
  EXPECT_FALSE(Overlay().isLoading());
  EXPECT_TRUE(TextShown("No ads! Please try again later!"));
  EXPECT_EQ(Store().GetInt("ads_song_FreePlay_song1"), 1);
  EXPECT_EQ(AdsText(), "x2");
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:WatchAds:song1"), 0);
  app.RunFor(2);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "LevelSelect2");
}

TEST_F(AdUnlock, WithoutAdsTheCountAdvancesAndTheLastStepStaysOnTheList) {
  GameConstants::unlockWithoutAds = true;
  StartAds();
  Open();
  ShowLockedAfter(1);
  cell->viewAdsToUnlock();
  // Without an ad the count moves inside the call itself, so it is read with no frame in between.
  EXPECT_EQ(Store().GetInt("ads_song_FreePlay_song1"), 2);
  EXPECT_EQ(AdsText(), "x1");
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:PlaySong:song1"), 1) << "a step with ads left plays";

  Open();  // a fresh list: the game start above is not waited for
  // One ad is left, so this step unlocks. Unlike the step before it, and unlike an unlock by a
  // real ad, it does not start the song.
  ShowLockedAfter(2);
  cell->viewAdsToUnlock();
  EXPECT_EQ(Store().GetInt("unlock_song_FreePlay_song1"), 1);
  EXPECT_EQ(Store().GetInt("total_number_song_unlock"), 1);
  EXPECT_TRUE(Active(cell->unlockGroup));
  app.RunFor(2);
  EXPECT_FALSE(TextShown("Unlock song success!")) << "no toast";
  // The 1 still comes from the first step, so the last step added no play event.
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:PlaySong:song1"), 1) << "and no play";
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "LevelSelect2");
  EXPECT_EQ(ads->interstitialLoads, interstitialLoadsAtStart);
}

// --- coins and downloads ---------------------------------------------------------------

class CoinUnlock : public SongCellWorld {};

TEST_F(CoinUnlock, TooFewCoinsFetchAndSpendNothing) {
  remote->unlockType = SongUnlockType::BY_COIN;
  remote->numCoinUnlock = 50;
  // One coin short of the price. The song is one that needs a download, so the empty request list
  // shows that the balance is checked before anything is fetched.
  PlayerDataPrefs::SetCoin(49);
  StartAds();
  Open();
  Show(remote, false);
  cell->OnClickUnlockByCoin();
  app.RunFrames(3);
  EXPECT_TRUE(TextShown("Not enough coin to unlock!"));
  EXPECT_TRUE(fake->requests().empty()) << "nothing downloaded";
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), 49);
  EXPECT_FALSE(PlayerDataPrefs::IsSongUnlocked(GameMode::FreePlay, *remote));
}

TEST_F(CoinUnlock, TheWholeBalanceUnlocksASongInTheBuildWithoutTheOverlay) {
  built->unlockType = SongUnlockType::BY_COIN;
  built->numCoinUnlock = 50;
  // Exactly the price is enough, and the balance goes down to 0.
  PlayerDataPrefs::SetCoin(50);
  StartAds();
  Open();
  Show(built, false);
  int hides = 0;
  // Counting hides catches an overlay that is raised and hidden again within the click, which
  // checking isLoading afterwards would not show.
  Overlay().onHide.AddListener([&hides] { ++hides; });
  cell->OnClickUnlockByCoin();
  EXPECT_FALSE(Overlay().isLoading()) << "a song in the build never raises the overlay";
  EXPECT_EQ(hides, 0);
  // For a song in the build the payment, the unlock and the refresh of the row are all done when
  // the call returns. Only the toast needs a frame to appear.
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), 0);
  EXPECT_EQ(Store().GetInt("unlock_song_FreePlay_song1"), 1);
  EXPECT_EQ(Store().GetString("last_songs_unlock"), "song1");
  EXPECT_EQ(Store().GetInt("total_number_song_unlock"), 1);
  EXPECT_TRUE(Active(cell->unlockGroup));
  app.RunFrame();
  EXPECT_TRUE(TextShown("Unlock song success!"));
}

TEST_F(CoinUnlock, AFailedDownloadShowsThePopupOnceAndChangesNothing) {
  withPopup = true;
  GameConstants::NATUSONG = 3;
  // This type offers both ads and coins, and 100 coins cover the price of 10, so the failed
  // download is the only thing that can stop each action.
  remote->unlockType = SongUnlockType::ALL;
  remote->numCoinUnlock = 10;
  PlayerDataPrefs::SetCoin(100);
  StartAds();
  Open();
  struct Case {
    const char* name;
    std::function<void(SongUI&)> action;
  };
  const Case cases[] = {{"play", [](SongUI& c) { c.Play(); }},
                        {"ads", [](SongUI& c) { c.viewAdsToUnlock(); }},
                        {"coins", [](SongUI& c) { c.OnClickUnlockByCoin(); }}};
  // The loop shares one event log, so the expected number of failure events rises from 1 to 3, one
  // for each action.
  int failures = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(remote, false, 3, 3);
    c.action(*cell);
    EXPECT_TRUE(Overlay().isLoading()) << "the download runs behind the overlay";
    ASSERT_TRUE(app.RunUntil([&] { return PopupOpen(); }, 2000));
    ++failures;
    CommonPopup* popup = CommonPopup::ins.get();
    EXPECT_EQ(popup->messageText->text, std::string(SceneController::kDownloadFailMessage));
    EXPECT_EQ(popup->button1Text->text, "OK");
    EXPECT_EQ(popup->button2Text->text, "Contact Us");
    EXPECT_EQ(popup->icon->sprite, popup->iconNoWifi);
    EXPECT_FALSE(Overlay().isLoading());
    EXPECT_EQ(Count(DesignEvents(), "DownloadSongFail:remote"), failures);
    // The second button is tried first, since the first one closes the popup.
    popup->OnClickButton2();
    EXPECT_EQ(opened.back(), "https://chat.example.com/invite");
    popup->OnClickButton1();
    EXPECT_FALSE(PopupOpen());
    // Longer than the 1 s wait before a game load, so a start that slipped through would show
    // here.
    app.RunFor(1.5);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "LevelSelect2") << "OK keeps the player on the list";
  }
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), 100);
  // Searching by prefix covers all modes and songs, so a key written under a wrong id would be
  // found too.
  EXPECT_EQ(play_state_test::KeysStartingWith("unlock_song_").size(), 0u);
  EXPECT_EQ(play_state_test::KeysStartingWith("ads_song_").size(), 0u);
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:PlaySong:remote"), 0);
}

TEST_F(CoinUnlock, WithoutAPopupAFailedDownloadShowsTheToast) {
  StartAds();
  Open();
  // withPopup is not set here, so the cell has to fall back to a toast. The failure event is still
  // logged once.
  Show(remote, true);
  cell->Play();
  ASSERT_TRUE(app.RunUntil([] { return TextShown("Load asset fail, please try again!"); }, 2000));
  EXPECT_EQ(Count(DesignEvents(), "DownloadSongFail:remote"), 1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "LevelSelect2");
}

// --- starting a game ---------------------------------------------------------------------

class CellStart : public SongCellWorld {};

TEST_F(CellStart, PlayHandsTheChoiceToThePlayStateAndClearsTheSongOptions) {
  StartAds();
  Open();
  // These values stand for choices left over from an earlier game. Play must clear the bot and
  // custom-range options but keep the difficulty.
  level->gameDifficultMode = Difficulty::hell;
  level->isBotPlay = true;
  level->isCustomSong = true;
  level->startTimeCustom = 12;
  level->endTimeCustom = 30;
  Show(built, true);
  cell->swapCharacterSelect->SelectChar2();  // "song1" is not a default-unlock song: an ad
  // The swap takes effect only after its ad has finished. Playing earlier would hand over a cell
  // without the swap, and the check for it below would fail.
  ASSERT_TRUE(app.RunUntil([&] { return cell->swapCharacterSelect->isSwapCharacter; }, 60));
  cell->Play();
  // The play state is already filled in when Play returns, before the wait and the scene load, so
  // these checks need no frames.
  EXPECT_FALSE(level->isBotPlay) << "options a popup left for an earlier game are cleared";
  EXPECT_FALSE(level->isCustomSong);
  EXPECT_EQ(level->startTimeCustom, 0);
  EXPECT_EQ(level->endTimeCustom, 0);
  EXPECT_TRUE(level->isSwapCharacter);
  EXPECT_EQ(level->gameMode, GameMode::FreePlay);
  EXPECT_EQ(level->gameDifficultMode, Difficulty::hell) << "a cell without a selector keeps the stored choice";
  EXPECT_EQ(level->GetCurrentSong()->id, "song1");
  EXPECT_TRUE(Overlay().isLoading());
  EXPECT_EQ(scene_flow_test::OneShotNames(app), (std::vector<std::string>{"confirmMenu"}));
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:PlaySong:song1"), 1);
  ASSERT_TRUE(RunUntilActive("Game"));
}

TEST_F(CellStart, TheNoteUpChoiceStartsTheNoteUpModeOnlyForASongWithItsChart) {
  GameConstants::ISLOCKNTUP = 0;
  StartAds();
  Open();
  Show(built, true);
  // The direction is chosen while "built" is shown, as the chooser is hidden for a song without
  // the chart.
  cell->selectGameNoteDirection->SelectGameNoteUp();
  cell->Play();
  EXPECT_EQ(level->gameMode, GameMode::FreePlayNoteUp);
  ASSERT_TRUE(RunUntilActive("GameDownToUp"));

  Open();
  Show(built, true);
  cell->selectGameNoteDirection->SelectGameNoteUp();
  Show(plain, true);  // no note-up chart: the chooser hides and keeps its direction
  EXPECT_EQ(cell->selectGameNoteDirection->noteDirection, NoteDirection::DOWN_TO_UP);
  // The chooser still says DOWN_TO_UP, so the mode cannot be taken from it alone. The song's chart
  // must be checked as well, or "plain" would start in a mode it has no notes for.
  cell->Play();
  EXPECT_EQ(level->gameMode, GameMode::FreePlay);
}

TEST_F(CellStart, AFailedNetworkCheckShowsItsToastAndStartsNothing) {
  GameConstants::networkCheckBeforePlay = 1;
  fake->RoutePrefix("GET", "https://www.example.com/").Fail();
  StartAds();
  Open();
  // The URL is set inside the build callback, so the component already has it when the build ends.
  app.world().BuildWithHooksHeld([] {
    auto* status = engine::GameObject::New("GameManager")->AddComponent<NetworkConnectionStatus>();
    status->checkNetworkURL = "https://www.example.com/";
    return status;
  });
  Show(built, true);
  cell->Play();
  ASSERT_TRUE(app.RunUntil([] { return TextShown("Network is not available, please try again later!"); }, 60));
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:PlaySong:song1"), 0);
  EXPECT_FALSE(Overlay().isLoading());

  // The old answer is removed before the new one is added, so each of the three attempts meets
  // exactly one response: a failure, a 503 and a 200.
  fake->ClearRoutes();
  fake->RoutePrefix("GET", "https://www.example.com/").Status(503);
  cell->Play();
  // There is no event to wait for when nothing should happen, so a fixed number of frames is run
  // before the count is checked.
  app.RunFrames(30);
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:PlaySong:song1"), 0) << "an error status is no network";

  fake->ClearRoutes();
  fake->RoutePrefix("GET", "https://www.example.com/").Status(200);
  cell->Play();
  // Reaching exactly 1 shows that neither refused attempt was kept and played later, and that the
  // cell can be used again after a refusal.
  ASSERT_TRUE(app.RunUntil([&] { return Count(DesignEvents(), "FreePlay:PlaySong:song1") == 1; }, 60));
}

TEST_F(CellStart, APlayWithoutASongOnlyLogs) {
  StartAds();
  Open();
  // This form of SetInfo takes texts and an id without a song object, so the cell shows an id for
  // which there is nothing to play.
  cell->SetInfo("1", "Name", "Singer", 0, "ghost", 0, false, true, 0);
  cell->PlaySong();
  // PlaySong stops at the log line, before the overlay is raised. An overlay raised first would
  // stay up, as no scene load follows to end it.
  EXPECT_TRUE(app.logs().Contains("Song :: ghost undefined!!!"));
  EXPECT_FALSE(Overlay().isLoading());
}

}  // namespace
