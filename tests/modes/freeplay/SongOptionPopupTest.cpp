// The song-option popup on the real "LevelSelect2" builder: its defaults,
// the custom options and their ad unlock, the start of the song with the
// chosen options, the way to the song's story week, and the time fields.
#include <gtest/gtest.h>

#include "app/GameConstants.h"

#include "app/SceneLoading.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "FreePlayFixture.h"
#include "modes/freeplay/SongOptionPopup.h"
#include "modes/story/WeekSelect.h"
#include "select/ModeSelectScene.h"
#include "save/PlayerDataPrefs.h"
#include "select/SelectMode.h"

namespace {

using namespace free_play_test;
using scene_flow_test::DesignEvents;

// Counts exact matches, so an event of another song or mode does not add to the result. Absent
// events give 0.
int Count(const std::vector<std::string>& events, const std::string& event) {
  return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// Holds the popup of the screen opened last and the song it is shown for. Tests call OpenPopup
// first, change options through the popup's own handlers, and then look at its buttons, the play
// state or the store.
class SongOption : public FreePlayWorld {
 protected:
  // Null until OpenPopup, which fetches it anew on every call. A pointer kept from an earlier
  // opening must not be used after that.
  SongOptionPopup* popup = nullptr;
  std::shared_ptr<Song> song;

  void SetUp() override {
    FreePlayWorld::SetUp();
    // The base SetUp has to run first, as it provides the catalogue. With two songs a week, index
    // 2 is the first song of week 1.
    song = catalogue->listSong[2];  // s1-0, of week 1
  }
  // Opens the screen afresh and shows the popup for the fixture's song. The mode given here is the
  // one under which the popup looks up and stores its unlock.
  void OpenPopup(GameMode mode = GameMode::FreePlay) {
    Open();
    popup = SongOptionPopup::ins.get();
    ASSERT_NE(popup, nullptr);
    popup->Show(song, mode);
  }
  // Checks both buttons, so a state in which both or neither are shown fails as well.
  bool PlayShown() const { return popup->buttonPlay->activeSelf() && !popup->buttonPlayByAds->activeSelf(); }
  // The counterpart of PlayShown. It also needs the ad guide text, which is empty while the plain
  // play button is shown.
  bool AdsShown() const {
    return !popup->buttonPlay->activeSelf() && popup->buttonPlayByAds->activeSelf() &&
           popup->guideText->text == SongOptionPopup::kAdsGuide;
  }
  // Moves every option the popup offers away from its default: character, note direction, bot
  // play, difficulty and both time fields.
  void SetAll(SongOptionPopup& p) {
    p.OnSelectCharacter2();
    p.OnSelectNoteUp();
    p.OnSelectBotPlay();
    p.selectMode->NextMode();
    p.startTime->set_text("3");
    p.endTime->set_text("40");
  }
  // Gives all three ad kinds the same behaviour, so that no other kind can step in with an ad when
  // one fails.
  void AllAds(engine::LocalAdBehaviour behaviour) {
    for (engine::AdKind kind :
         {engine::AdKind::Rewarded, engine::AdKind::RewardedInterstitial, engine::AdKind::Interstitial})
      ads->Configure(kind, behaviour);
  }
};

TEST_F(SongOption, OpeningShowsPlayWithTheDefaultsWhateverThePlayStateHolds) {
  level = play_state_test::MakePlayState(catalogue);
  // The play state is set to hell before the opening. A popup that took its difficulty from there
  // would fail the check for normal below.
  level->gameDifficultMode = Difficulty::hell;
  OpenPopup();
  app.RunFrames(3);  // the popup's controls start now, if they had not
  EXPECT_TRUE(popup->container->activeSelf());
  EXPECT_TRUE(PlayShown());
  EXPECT_EQ(popup->guideText->text, "");
  EXPECT_EQ(popup->selectMode->currentDifficultMode, Difficulty::normal);
  EXPECT_FALSE(popup->isCharacter2 || popup->isNoteUp || popup->isBotPlay);
  EXPECT_TRUE(popup->character1Enable->gameObject()->activeSelf());
  EXPECT_FALSE(popup->character2Enable->gameObject()->activeSelf());
  EXPECT_TRUE(popup->noteDownEnable->activeSelf());
  EXPECT_FALSE(popup->noteUpEnable->activeSelf());
  EXPECT_FALSE(popup->botPlayEnable->activeSelf());
  popup->Hide();
  EXPECT_FALSE(popup->container->activeSelf());
}

// Every option is tried alone from the defaults, so each one has to count as custom by itself. The
// second half returns to the defaults by the opposite choices instead of the reset.
TEST_F(SongOption, EachCustomOptionAloneAsksForAnAdUntilTheDefaultsReturn) {
  OpenPopup();
  struct Case {
    const char* name;
    std::function<void(SongOptionPopup&)> choose;
  };
  const Case cases[] = {
      {"character 2", [](SongOptionPopup& p) { p.OnSelectCharacter2(); }},
      {"note up", [](SongOptionPopup& p) { p.OnSelectNoteUp(); }},
      {"bot play", [](SongOptionPopup& p) { p.OnSelectBotPlay(); }},
      {"hard", [](SongOptionPopup& p) { p.selectMode->NextMode(); }},
      {"start time", [](SongOptionPopup& p) { p.startTime->set_text("12"); }},
      {"end time", [](SongOptionPopup& p) { p.endTime->set_text("90"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.choose(*popup);
    EXPECT_TRUE(popup->HasCustomOption());
    EXPECT_TRUE(AdsShown());
    // The reset also prepares the next round: without it an earlier option would keep the popup
    // custom and hide a later option that does not count.
    popup->OnResetAll();
    EXPECT_FALSE(popup->HasCustomOption());
    EXPECT_TRUE(PlayShown());
    EXPECT_EQ(popup->guideText->text, "");
  }
  popup->OnSelectNoteUp();
  popup->OnSelectNoteDown();
  popup->OnSelectCharacter2();
  popup->OnSelectCharacter1();
  // Bot play has no opposite handler as the characters and note directions have; the same call
  // switches it on and off.
  popup->OnSelectBotPlay();
  popup->OnSelectBotPlay();
  EXPECT_FALSE(popup->isBotPlay) << "bot play toggled twice is off";
  EXPECT_FALSE(popup->botPlayEnable->activeSelf());
  EXPECT_TRUE(PlayShown());
}

TEST_F(SongOption, AWatchedAdUnlocksTheSongsOptionsAndPlays) {
  // Two ads are counted already, so the 3 expected below shows that the count is raised by one and
  // not set to 1.
  PlayerDataPrefs::SetSongAdsWatched(GameMode::FreePlay, "s1-0", 2);
  OpenPopup();
  popup->selectMode->NextMode();
  ASSERT_TRUE(AdsShown());
  popup->PlayWithAds();
  // The ad takes some frames to finish, so the test waits for the stored unlock before it reads
  // the other results.
  ASSERT_TRUE(app.RunUntil([&] { return Store().GetInt("SongOption-FreePlay-s1-0") == 1; }, 60));
  EXPECT_EQ(Store().GetInt("ads_song_FreePlay_s1-0"), 3);
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:WatchAds:s1-0"), 1);
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:PlaySong:s1-0"), 1);
  // One step of NextMode from the default normal gives hard.
  EXPECT_EQ(level->gameDifficultMode, Difficulty::hard);
  ASSERT_TRUE(RunUntilActive("Game"));
  EXPECT_EQ(level->GetCurrentSong()->id, "s1-0");

  // The song has started by now, so the screen is opened again. The unlock comes from the store
  // and covers all options, not just the difficulty that was chosen when the ad was watched.
  OpenPopup();
  SetAll(*popup);
  EXPECT_TRUE(popup->HasCustomOption());
  EXPECT_TRUE(PlayShown()) << "unlocked: every option plays";
  EXPECT_EQ(popup->guideText->text, "");
}

TEST_F(SongOption, WithNoAdTheOverlayEndsWithAToastAndTheOptionsStay) {
  engine::LocalAdBehaviour none;
  none.failToLoad = true;
  AllAds(none);
  OpenPopup();
  popup->OnSelectCharacter2();
  // The test puts up the overlay itself, so its absence two frames later shows that the failed ad
  // request took it down.
  Overlay().StartLoading();
  popup->PlayWithAds();
  app.RunFrames(2);
  EXPECT_FALSE(Overlay().isLoading());
  EXPECT_TRUE(TextShown("No ads! Please try again later!"));
  EXPECT_TRUE(popup->isCharacter2);
  EXPECT_TRUE(AdsShown());
  // Neither the unlock nor the count of watched ads may change when no ad could be shown.
  EXPECT_EQ(Store().GetInt("SongOption-FreePlay-s1-0"), 0);
  EXPECT_EQ(Store().GetInt("ads_song_FreePlay_s1-0"), 0);
}

TEST_F(SongOption, ASkippedAdChangesNothing) {
  engine::LocalAdBehaviour skipped;
  // Here the ad does load but is closed before its end, which must earn nothing. The popup stays
  // open with the choice intact.
  skipped.closeEarly = true;
  AllAds(skipped);
  OpenPopup();
  popup->OnSelectNoteUp();
  popup->PlayWithAds();
  // Two seconds are longer than the one second between a start and the change of scene, so a start
  // made by mistake would show up in the checks below.
  app.RunFor(2);
  EXPECT_EQ(Store().GetInt("SongOption-FreePlay-s1-0"), 0);
  EXPECT_EQ(Store().GetInt("ads_song_FreePlay_s1-0"), 0);
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:PlaySong:s1-0"), 0);
  EXPECT_TRUE(popup->container->activeSelf());
  EXPECT_TRUE(popup->isNoteUp);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "LevelSelect2");
}

TEST_F(SongOption, PlayPutsTheOptionsIntoThePlayState) {
  OpenPopup();
  popup->OnSelectCharacter2();
  popup->OnSelectBotPlay();
  popup->selectMode->NextMode();
  // Only the end time is filled in. The start time stays 0, and the song still counts as custom.
  popup->endTime->set_text("90");
  popup->Play();
  // No frame runs between Play and these checks, so Play has to write the options at once, ahead
  // of the delayed change of scene.
  EXPECT_EQ(level->startTimeCustom, 0);
  EXPECT_EQ(level->endTimeCustom, 90);
  EXPECT_TRUE(level->isCustomSong);
  EXPECT_TRUE(level->isSwapCharacter);
  EXPECT_TRUE(level->isBotPlay);
  EXPECT_EQ(level->gameDifficultMode, Difficulty::hard);
  EXPECT_EQ(level->gameMode, GameMode::FreePlay);
  EXPECT_EQ(level->GetCurrentSong()->id, "s1-0");
}

// Note up replaces the mode the popup was opened with: both the free-play and the shooting list
// end in FreePlayNoteUp and its scene "GameDownToUp".
TEST_F(SongOption, NoteUpPlaysNoteUpFreePlayWhateverTheOpeningMode) {
  for (GameMode mode : {GameMode::FreePlay, GameMode::FreePlayShottingGame}) {
    SCOPED_TRACE(static_cast<int>(mode));
    OpenPopup(mode);
    popup->OnSelectNoteUp();
    popup->Play();
    EXPECT_EQ(level->gameMode, GameMode::FreePlayNoteUp);
    EXPECT_FALSE(level->isCustomSong && !popup->isNoteUp);
    EXPECT_TRUE(RunUntilActive("GameDownToUp"));
  }
}

// Play shows the overlay and sounds the confirm at once, waits a second, and then passes the ad
// gate. With a play count of 1 the gate requests no interstitial; with 2 it requests one.
TEST_F(SongOption, PlayEntersTheGameAfterOneSecondAndTheAdGate) {
  struct Case {
    int played;
    int interstitialRequests;
  };
  GameConstants::TBTAVIDEO2 = 0;  // the entry's (not main) flow without a gap of its own
  for (const Case& c : {Case{1, 0}, Case{2, 1}}) {
    SCOPED_TRACE(c.played);
    engine::LocalAdBehaviour none;
    // A failing ad is still counted as a request, yet it puts no ad between the popup and the
    // game.
    none.failToLoad = true;
    ads->Configure(engine::AdKind::Interstitial, none);
    PlayerDataPrefs::SetPlayGameCount(c.played);
    OpenPopup();
    // The counter runs on through both rounds and may already have moved while the screen opened,
    // so only the difference is compared.
    const int before = ads->interstitialLoads;
    popup->Play();
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(scene_flow_test::OneShotNames(app).back(), "confirmMenu");
    // The events of both rounds add up for the same song: one after the first round and two after
    // the second, which happens to equal the play count of each case.
    EXPECT_EQ(Count(DesignEvents(), "FreePlay:PlaySong:s1-0"), c.played);
    // Stops just short of the one second, when the select screen must still be active.
    app.RunFor(0.9);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "LevelSelect2");
    ASSERT_TRUE(RunUntilActive("Game", 40));
    EXPECT_EQ(ads->interstitialLoads - before, c.interstitialRequests);
  }
}

TEST_F(SongOption, APopupOfAnotherModeKeepsItsOwnUnlock) {
  PlayerDataPrefs::SetSongOptionUnlocked(GameMode::FreePlay, "s1-0", 1);
  OpenPopup(GameMode::FreePlayShottingGame);
  popup->OnSelectCharacter2();
  EXPECT_TRUE(AdsShown()) << "the free-play unlock does not open the shooting list's options";
  PlayerDataPrefs::SetSongOptionUnlocked(GameMode::FreePlayShottingGame, "s1-0", 1);
  // The unlock was written while the popup was open. Going to character 1 and back gives the popup
  // a change on which to look it up, and ends on a custom option again.
  popup->OnSelectCharacter1();
  popup->OnSelectCharacter2();
  EXPECT_TRUE(PlayShown());
  EXPECT_EQ(Store().GetInt("SongOption-FreePlayShottingGame-s1-0"), 1);
}

TEST_F(SongOption, AWatchedAdInAnotherModeCountsUnderThatMode) {
  OpenPopup(GameMode::FreePlayShottingGame);
  popup->OnSelectCharacter2();
  popup->PlayWithAds();
  ASSERT_TRUE(app.RunUntil([&] { return Store().GetInt("SongOption-FreePlayShottingGame-s1-0") == 1; }, 60));
  EXPECT_EQ(Store().GetInt("ads_song_FreePlayShottingGame_s1-0"), 1);
  // The free-play key stays untouched, so an ad watched in one list does not unlock the song in
  // the other.
  EXPECT_EQ(Store().GetInt("SongOption-FreePlay-s1-0"), 0);
}

TEST_F(SongOption, OpenStoryModeGoesToTheSongsWeekOnTheModeSelectScreen) {
  // The mode select scene has to be registered before OpenStoryMode can load it.
  ModeSelectScene::Register();
  OpenPopup();
  // Week 0 differs from the song's week 1, so the 1 found afterwards must have been written by
  // OpenStoryMode.
  level->currentWeek = 0;
  popup->OpenStoryMode();
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(level->currentWeek, 1);
  // The sub-screen to open is handed over through the store, as the popup's scene is gone when the
  // mode select screen comes up.
  EXPECT_EQ(Store().GetString("ModeSelect2subScene"), "StoryMode");
  ASSERT_TRUE(RunUntilActive("ModeSelect2"));
  app.RunFrames(3);
  WeekSelect* weeks = WeekSelect::ins.get();
  ASSERT_NE(weeks, nullptr);
  EXPECT_TRUE(weeks->gameObject()->activeInHierarchy()) << "the story sub-screen is open";
  EXPECT_EQ(level->gameMode, GameMode::StoryMode);
  EXPECT_EQ(level->currentWeek, 1);
  ASSERT_TRUE(weeks->currentWeek);
  EXPECT_EQ(weeks->currentWeek->text, "SINGER OF W1") << "week 1's singer";
}

TEST_F(SongOption, TimeTextsThatAreNoWholeNumberInRangeCountAsNotSet) {
  OpenPopup();
  {
    // Through the scene's whole-number fields: a sign and ten nines pass them.
    popup->startTime->set_text("-5");
    popup->endTime->set_text("99999999999");
    // Eleven nines were entered and the field kept ten. That is still above 2147483647, the
    // largest int, so the time is ignored with a warning.
    EXPECT_EQ(popup->endTime->text(), "9999999999");
    popup->Play();
    EXPECT_EQ(level->startTimeCustom, 0);
    EXPECT_EQ(level->endTimeCustom, 0);
    EXPECT_TRUE(app.logs().Contains("Song option: ignored start time -5"));
    EXPECT_TRUE(app.logs().Contains("Song option: ignored end time 9999999999"));
    // Play has begun the delayed start of the song. Stopping it keeps the popup's scene open for
    // the cases that follow.
    popup->StopAllCoroutines();
  }
  // Text past any filter reaches the popup as it stands.
  for (engine::InputField* field : {popup->startTime.get(), popup->endTime.get()}) {
    // Lifts the field's filter and length limit, so that letters, blanks and long numbers reach
    // the popup's own check.
    field->contentType = engine::InputField::ContentType::Standard;
    field->characterLimit = 0;
  }
  struct Case {
    std::string text;
    int seconds;
    bool warned;
  };
  // The bounds are 0 and 2147483647; one more is refused. Digits alone are accepted, so "+5", " 5"
  // and "12abc" give 0 with a warning, while an empty text and "0" give 0 without one.
  const Case cases[] = {{"", 0, false},         {"0", 0, false},          {"75", 75, false},
                        {"2147483647", 2147483647, false},                 {"12abc", 0, true},
                        {"-5", 0, true},        {"99999999999", 0, true}, {"2147483648", 0, true},
                        {"+5", 0, true},        {" 5", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The popup is not told of this change, so the values checked below come from Play reading the
    // fields itself.
    popup->startTime->SetTextWithoutNotify(c.text);
    popup->endTime->SetTextWithoutNotify(c.text);
    // Old warnings must go first. "-5" was already logged above, and for the empty text the search
    // is for just the common beginning of the warnings.
    app.logs().Clear();
    popup->Play();
    EXPECT_EQ(level->startTimeCustom, c.seconds);
    EXPECT_EQ(level->endTimeCustom, c.seconds);
    // The flag looks at the text and not at the seconds: "0" and the refused "12abc" both give 0
    // seconds, yet both make the song custom.
    EXPECT_EQ(level->isCustomSong, !c.text.empty()) << "the custom flag follows the field's text";
    EXPECT_EQ(app.logs().Contains("Song option: ignored start time " + c.text), c.warned);
    EXPECT_EQ(app.logs().Contains("Song option: ignored end time " + c.text), c.warned);
    popup->StopAllCoroutines();
  }
}

}  // namespace
