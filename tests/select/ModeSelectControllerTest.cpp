// The mode-select screen, built by its own scene builder: each mode button
// stores its mode and the selector's difficulty, opens its scene and sends
// its navigation item; the story sub-screen, the story start, the try week
// with its three ad outcomes and the food start; and the starts that cannot
// go ahead, which give the screen back instead of leaving it dead.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../app/PlayStateFixture.h"
#include "../app/SceneFlowFixture.h"
#include "achievements/AchievementCenterController.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/Objects.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/ui/Text.h"
#include "modes/story/WeekSelect.h"
#include "save/PlayerDataPrefs.h"
#include "select/ModeSelectController.h"
#include "select/ModeSelectScene.h"
#include "select/SelectMode.h"

using namespace scene_flow_test;
using engine::LogLevel;

namespace {

// Opens the mode-select screen, presses its handlers and checks the scene that becomes active, the
// play state and the events sent. Conditions the screen reads while it is created, such as the
// remembered sub-screen or a remote switch, are set before Open(); the play state outlives the
// screen and can be changed at other times too. A start raises the guards isSelecting and
// isChangingScene, which make further presses do nothing. Starts that cannot go ahead must lower
// them again, and several of those tests end with ExpectButtonsWork() to prove it.
constexpr const char* kDestinations[] = {"LevelSelect2",  "LevelSelectShottingGame", "LevelSelectSkipstone",
                                         "LevelSelectTwoJiver", "LevelSelectLandscape", "CharacterSelect",
                                         "LevelSelectCharTestSimulatorV2", "Challenge", "evt", "Home", "Game",
                                         "GameDownToUp"};

// Compares whole strings, so "StoryMode" (the sub-screen button) and "Story mode" (the start of a
// week) are counted apart.
int Count(const std::vector<std::string>& events, const std::string& event) {
  return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// rfind with position 0 can match only at the start of the string, so this is a prefix test:
// "INavigationMenu:click:FreePlay" adds 1 and "WeekSelect:TryWeek:3" adds 0. Counting by prefix
// also notices an item a test did not name.
int NavigationEvents() {
  int count = 0;
  for (const std::string& event : DesignEvents()) count += event.rfind("INavigationMenu:click:", 0) == 0;
  return count;
}

// Searches the text objects of the scene for an exact match and is not limited to toasts, so the
// message must be one that no other label shows.
bool ToastShows(const std::string& message) {
  for (engine::Text* text : engine::FindObjectsOfType<engine::Text>())
    if (text->text == message) return true;
  return false;
}

// Keeps one play state for the whole test, while screen belongs to the loaded scene. Open() renews
// the pointer; a test that loads the scene by itself has to fetch it again.
class ModeSelect : public SceneFlowWorld {
 protected:
  void SetUp() override {
    SceneFlowWorld::SetUp();
    ModeSelectScene::Register();
    // GameFood is not among these names. The food tests register it themselves, and one of them
    // relies on its absence.
    for (const char* name : kDestinations) RegisterFlowScene(name);
    // Weeks 0 to 3, two songs each; only week 0 is unlocked.
    level = play_state_test::MakePlayState(play_state_test::MakeWeeks(4, 2));
  }

  ModeSelectController* Open() {
    // An EXPECT and not an ASSERT, because an ASSERT returns without a value and cannot stand in a
    // function that returns a pointer.
    EXPECT_TRUE(app.LoadScene("ModeSelect2"));
    app.RunFrame();
    // The cast gives nullptr when the current controller is of another type, so a wrong scene
    // shows up as a null screen.
    screen = dynamic_cast<ModeSelectController*>(SceneController::ins.get());
    return screen;
  }
  // A missing selector and a hidden one both count as not shown.
  bool WeekSelectShown() { return screen->weekSelect && screen->weekSelect->gameObject()->activeSelf(); }
  bool AchievementShown() { return screen->achievement && screen->achievement->gameObject()->activeSelf(); }
  // Sets up the rewarded ad as the test asks and makes the two other kinds fail to load, so the
  // outcome depends on the rewarded ad alone. The behaviour has to be configured before the
  // manager is made, since loading follows from that. Call it before Open().
  void ConfigureAds(engine::LocalAdBehaviour rewarded) {
    engine::LocalAdBehaviour none;
    none.failToLoad = true;
    ads->Configure(engine::AdKind::Rewarded, rewarded);
    ads->Configure(engine::AdKind::RewardedInterstitial, none);
    ads->Configure(engine::AdKind::Interstitial, none);
    MakeAdsManager();
    // The ads load once the provider has initialised.
    app.RunFrames(6);
    // The loads made at start-up are the baseline; a later request shows as a higher count.
    interstitialLoadsAtStart = ads->interstitialLoads;
  }
  int interstitialLoadsAtStart = 0;
  // Gives a readable text when there is no current song, so a failed comparison prints it instead
  // of following a null pointer.
  std::string CurrentSongId() {
    auto song = level->GetCurrentSong();
    return song ? song->id : "<none>";
  }
  // The screen is usable again: a guarded button goes ahead.
  void ExpectButtonsWork() {
    EXPECT_FALSE(screen->isSelecting);
    EXPECT_FALSE(screen->isChangingScene);
    // A real press proves more than the two flags do. It leaves the screen, so this helper belongs
    // at the end of a test.
    screen->OnClickFreePlay();
    EXPECT_TRUE(RunUntilActive("LevelSelect2")) << "a later press goes ahead";
  }

  LevelController* level = nullptr;
  ModeSelectController* screen = nullptr;
};

// One row of the table below: what to press and what must follow. press is a std::function so that
// a plain member function and a lambda with an argument both fit.
struct HandlerCase {
  // Used for the trace, so a failure names the handler.
  const char* handler;
  std::function<void(ModeSelectController&)> press;
  std::optional<GameMode> mode;  // none: unchanged
  const char* scene;
  const char* item;  // empty: no navigation event
  // Whether the difficulty chosen in the selector ends up in the play state.
  bool copiesDifficulty;
};

TEST_F(ModeSelect, EachHandlerStoresItsModeLoadsItsSceneAndSendsItsItem) {
  using C = ModeSelectController;
  const HandlerCase cases[] = {
      {"OnClickFreePlay", &C::OnClickFreePlay, GameMode::FreePlay, "LevelSelect2", "FreePlay", true},
      {"OnClickFreePlayShottingGame", &C::OnClickFreePlayShottingGame, GameMode::FreePlayShottingGame,
       "LevelSelectShottingGame", "Shotting", true},
      {"OnClickFreePlaySkipstone", &C::OnClickFreePlaySkipstone, GameMode::SkipstoneFreePlay, "LevelSelectSkipstone",
       "Skipstone", true},
      {"OnClickFreePlayTwoJiver", &C::OnClickFreePlayTwoJiver, GameMode::TwoJiver, "LevelSelectTwoJiver", "TwoJiver",
       true},
      {"OnClickFreePlayLandscape", &C::OnClickFreePlayLandscape, GameMode::FreePlayLandscape, "LevelSelectLandscape",
       "FreePlayLandscape", true},
      {"OnClickCharacterTestMode", &C::OnClickCharacterTestMode, std::nullopt, "CharacterSelect", "Character test",
       true},
      {"OnClickCharacterTestV2Mode", &C::OnClickCharacterTestV2Mode, GameMode::CharacterTestV2,
       "LevelSelectCharTestSimulatorV2", "Character test V2", true},
      {"OnChallengeMenuClicked", &C::OnChallengeMenuClicked, GameMode::Challenge, "Challenge", "Challenge", false},
      {"OnClickEvent", [](C& c) { c.OnClickEvent("evt"); }, std::nullopt, "evt", "OnClickEvent_evt", false},
      {"OnClickHome", &C::OnClickHome, std::nullopt, "Home", "", false},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.handler);
    // The handler of the previous case left the screen, so each case opens a new one.
    ASSERT_NE(Open(), nullptr);
    // A mode no handler stores, so "unchanged" shows.
    level->gameMode = GameMode::EventMode;
    // The starting values go in after Open(), because creating the screen sets the mode itself.
    level->gameDifficultMode = Difficulty::easy;
    // The selector and the play state start with different values, so the final difficulty tells
    // whether it was copied: hell if it was, easy if not.
    screen->selectMode->currentDifficultMode = Difficulty::hell;
    // The event log runs on from case to case, so the checks compare counts before and after the
    // press.
    const std::vector<std::string> before = DesignEvents();
    const int navigationBefore = NavigationEvents();

    c.press(*screen);
    ASSERT_TRUE(RunUntilActive(c.scene));
    EXPECT_EQ(level->gameMode, c.mode.value_or(GameMode::EventMode));
    EXPECT_EQ(level->gameDifficultMode, c.copiesDifficulty ? Difficulty::hell : Difficulty::easy);
    const std::vector<std::string> events = DesignEvents();
    // Looks at the first character, which is the terminating zero for an empty item.
    if (*c.item) {
      EXPECT_EQ(Count(events, std::string("INavigationMenu:click:") + c.item) -
                    Count(before, std::string("INavigationMenu:click:") + c.item),
                1);
    }
    // The total catches a handler that sends its own item and a second one besides.
    EXPECT_EQ(NavigationEvents() - navigationBefore, *c.item ? 1 : 0);
  }
}

// The three later presses come before the scene has changed. The mode staying FreePlay and the
// single navigation event show that they stop at the guard, before storing a mode or sending an
// item.
TEST_F(ModeSelect, ASecondPressOfAGuardedButtonIsIgnored) {
  Open();
  screen->OnClickFreePlay();
  screen->OnClickFreePlay();
  screen->OnClickFreePlaySkipstone();
  screen->OnClickFoodMode();
  ASSERT_TRUE(RunUntilActive("LevelSelect2"));
  EXPECT_EQ(level->gameMode, GameMode::FreePlay);
  EXPECT_EQ(Count(DesignEvents(), "INavigationMenu:click:FreePlay"), 1);
  EXPECT_EQ(NavigationEvents(), 1);
}

TEST_F(ModeSelect, AFreshStartSelectsStoryModeWithTheModeButtonsShowing) {
  // Values left from an earlier game, set so that the test can see the new screen replace them.
  level->gameMode = GameMode::FreePlay;
  level->eventId = "week-event";
  Open();
  EXPECT_EQ(level->gameMode, GameMode::StoryMode);
  EXPECT_EQ(level->eventId, "") << "creating the screen leaves the week event";
  EXPECT_EQ(screen->subScreen, "");
  EXPECT_FALSE(WeekSelectShown());
  // The achievement center lies over the mode buttons: closed until its
  // button opens it.
  EXPECT_FALSE(AchievementShown());
  EXPECT_TRUE(screen->gCharacterButton->activeSelf());
}

TEST_F(ModeSelect, ARememberedNoteUpSubScreenReopensWithTheWeekSelector) {
  // The sub-screen is read while the screen is created, so it is stored before Open(). Restoring
  // it also selects the matching mode instead of plain story mode, and plays one confirm sound.
  play_state_test::Store().SetString("ModeSelect2subScene", "StoryModeNoteUp");
  Open();
  EXPECT_EQ(screen->subScreen, "StoryModeNoteUp");
  EXPECT_EQ(level->gameMode, GameMode::StoryModeNoteUp);
  EXPECT_TRUE(WeekSelectShown());
  EXPECT_FALSE(AchievementShown());
  EXPECT_EQ(OneShotNames(app), (std::vector<std::string>{"confirmMenu"}));
}

TEST_F(ModeSelect, TheStoryButtonsOpenAndRememberTheirSubScreen) {
  Open();
  // Opened first, so that the story button has something to close.
  screen->achievement->Show();
  screen->OnClickStoryMode();
  EXPECT_EQ(level->gameMode, GameMode::StoryMode);
  EXPECT_TRUE(WeekSelectShown());
  EXPECT_FALSE(AchievementShown());
  // Pressed while the story sub-screen is still open: the second button switches the mode and
  // replaces the remembered name without a step back.
  screen->OnClickStoryModeNoteUp();
  EXPECT_EQ(level->gameMode, GameMode::StoryModeNoteUp);
  EXPECT_EQ(play_state_test::Store().GetString("ModeSelect2subScene", ""), "StoryModeNoteUp");
  const std::vector<std::string> events = DesignEvents();
  EXPECT_EQ(Count(events, "INavigationMenu:click:StoryMode"), 1);
  EXPECT_EQ(Count(events, "INavigationMenu:click:NoteUp"), 1);
}

// The story sub-screen lies over the mode buttons and the achievements
// button over its week map: the button hides with the sub-screen (opened or
// restored), and Back forgets the sub-screen and gives both back.
TEST_F(ModeSelect, TheStorySubScreenHidesTheAchievementButtonAndBackGivesTheModesBack) {
  Open();
  ASSERT_TRUE(screen->gAchievementButton);
  EXPECT_TRUE(screen->gAchievementButton->activeSelf());
  screen->OnClickStoryMode();
  EXPECT_FALSE(screen->gAchievementButton->activeSelf());

  ASSERT_TRUE(app.LoadScene("ModeSelect2"));
  app.RunFrame();
  // The load made a new controller, so the pointer from Open() no longer belongs to the current
  // screen.
  screen = dynamic_cast<ModeSelectController*>(SceneController::ins.get());
  ASSERT_TRUE(WeekSelectShown()) << "a visit reopens the remembered sub-screen";
  EXPECT_FALSE(screen->gAchievementButton->activeSelf());

  screen->OnClickCloseSubScreen();
  EXPECT_FALSE(WeekSelectShown());
  EXPECT_TRUE(screen->gAchievementButton->activeSelf());
  // A missing key would return the default "<absent>", so this tells a key that was overwritten
  // from one that was deleted.
  EXPECT_EQ(play_state_test::Store().GetString("ModeSelect2subScene", "<absent>"), "");

  Open();
  EXPECT_EQ(screen->subScreen, "");
  EXPECT_FALSE(WeekSelectShown()) << "a later visit opens on the mode buttons";
}

TEST_F(ModeSelect, TheCharacterButtonFollowsItsRemoteSwitch) {
  GameConstants::ISSHCHSELEC = 0;
  Open();
  EXPECT_FALSE(screen->gCharacterButton->activeSelf());
}

// --- story start ---------------------------------------------------------------------

TEST_F(ModeSelect, ALockedWeekDoesNothing) {
  Open();
  screen->OnClickStoryMode();
  // SetUp() unlocks week 0 alone, so week 2 exists but is locked.
  level->currentWeek = 2;
  screen->OnClickStartStoryMode();
  // Gives a start that was wrongly accepted time to reach another scene.
  app.RunFor(3);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "ModeSelect2");
  EXPECT_FALSE(screen->isSelecting);
  EXPECT_FALSE(Overlay().isLoading());
  // The lock is checked before the event is sent, so a refused start leaves no trace in the
  // events.
  EXPECT_EQ(Count(DesignEvents(), "INavigationMenu:click:Story mode"), 0);
}

TEST_F(ModeSelect, AnUnlockedWeekStartsItsFirstSongAtTheChosenDifficulty) {
  Open();
  screen->OnClickStoryMode();
  level->currentWeek = 0;
  screen->selectMode->currentDifficultMode = Difficulty::hard;
  screen->OnClickStartStoryMode();
  // The guard and the loading overlay are set within the call itself, before a frame has run.
  EXPECT_TRUE(screen->isSelecting);
  EXPECT_TRUE(Overlay().isLoading());
  ASSERT_TRUE(RunUntilActive("Game"));
  EXPECT_EQ(level->gameMode, GameMode::StoryMode);
  // Song ids read as week and position, both counted from 0: "s0-0" is the first song of week 0.
  EXPECT_EQ(CurrentSongId(), "s0-0");
  EXPECT_EQ(level->gameDifficultMode, Difficulty::hard);
  EXPECT_FALSE(level->isTryWeek);
  EXPECT_EQ(Count(DesignEvents(), "INavigationMenu:click:Story mode"), 1);
}

TEST_F(ModeSelect, AWeekWithoutSongsGivesTheScreenBack) {
  Open();
  screen->OnClickStoryMode();
  level->currentWeek = 0;
  level->listSong.clear();  // week 0 stays unlocked, but has no song left
  screen->OnClickStartStoryMode();
  // No frame has run since the press, so the missing song is found within the call. The overlay
  // gets the frames that follow to disappear.
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "week 0 has no songs"), 1);
  app.RunFrames(20);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "ModeSelect2");
  ExpectButtonsWork();
}

// Together with the locked week this fixes the order of a start: first the lock, then the
// navigation item, then the network. A refusal by the network therefore still leaves one event.
TEST_F(ModeSelect, WithTheNetworkCheckOnAnUnreachableNetworkShowsItsToastAndStartsNothing) {
  GameConstants::networkCheckBeforePlay = 1;
  app.UseFakeHttp().RoutePrefix("GET", "").Fail();
  Open();
  screen->OnClickStoryMode();
  screen->OnClickStartStoryMode();
  app.RunFor(1);
  EXPECT_TRUE(ToastShows("Network is not available, please try again later!"));
  EXPECT_FALSE(screen->isSelecting);
  EXPECT_FALSE(Overlay().isLoading());
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "ModeSelect2");
  EXPECT_EQ(Count(DesignEvents(), "INavigationMenu:click:Story mode"), 1) << "sent also when the check fails";
}

// --- try week --------------------------------------------------------------------------

TEST_F(ModeSelect, ATryWeekWithoutAnAdShowsItsToastAndClearsBothGuards) {
  engine::LocalAdBehaviour none;
  // With this the three kinds of ad all fail to load, so no other kind can take the place of the
  // rewarded one.
  none.failToLoad = true;
  ConfigureAds(none);
  Open();
  screen->OnClickStoryMode();
  level->currentWeek = 2;  // locked: a try needs no unlock
  screen->OnClickTryWeekWithAds();
  ASSERT_TRUE(app.RunUntil([&] { return ToastShows("No ads! Please try again later!"); }, 200));
  EXPECT_FALSE(screen->isSelecting);
  EXPECT_FALSE(screen->isChangingScene);
  EXPECT_TRUE(level->isTryWeek) << "the game was stored as a try before the ad";
  // The guards are already down when the toast shows; the overlay is given some more frames to go.
  app.RunFrames(20);
  EXPECT_FALSE(OverlayShown());
  const std::vector<std::string> events = DesignEvents();
  EXPECT_EQ(Count(events, "INavigationMenu:click:Try week"), 1);
  // A try sends its own item and the one of a normal story start.
  EXPECT_EQ(Count(events, "INavigationMenu:click:Story mode"), 1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "ModeSelect2");
  ExpectButtonsWork();
}

TEST_F(ModeSelect, ASkippedTryWeekAdShowsItsToast) {
  engine::LocalAdBehaviour skipped;
  // The ad loads and is shown but closed before its end, so the try gets no reward. This has its
  // own toast, apart from the one for a missing ad.
  skipped.closeEarly = true;
  ConfigureAds(skipped);
  Open();
  screen->OnClickStoryMode();
  screen->OnClickTryWeekWithAds();
  ASSERT_TRUE(app.RunUntil([&] { return ToastShows("You skip ads! Finish ads to unlock character!"); }, 400));
  EXPECT_FALSE(screen->isSelecting);
  EXPECT_FALSE(screen->isChangingScene);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "ModeSelect2");
}

TEST_F(ModeSelect, ARewardedNoteUpTryLoadsTheGameSceneDirectly) {
  // Past the games-played threshold, so a scene change through LoadScene
  // would ask for an interstitial.
  for (int i = 0; i < 3; ++i) PlayerDataPrefs::IncrementPlayGameCount();
  ConfigureAds({});
  Open();
  screen->OnClickStoryModeNoteUp();
  level->currentWeek = 3;
  screen->OnClickTryWeekWithAds();
  // The wait covers the ad as well as the scene change, hence the larger limit.
  ASSERT_TRUE(RunUntilActive("GameDownToUp", 600));
  // The event name carries the mode and the week number, and the note-up form replaces the plain
  // one.
  EXPECT_EQ(Count(DesignEvents(), "WeekSelect:NoteUpTryWeek:3"), 1);
  EXPECT_EQ(Count(DesignEvents(), "WeekSelect:TryWeek:3"), 0);
  EXPECT_TRUE(level->isTryWeek);
  EXPECT_EQ(level->gameMode, GameMode::StoryModeNoteUp);
  EXPECT_EQ(CurrentSongId(), "s3-0");
  EXPECT_EQ(ads->interstitialLoads, interstitialLoadsAtStart) << "no ad gate";
}

TEST_F(ModeSelect, ATryOfAWeekWithoutSongsGivesTheScreenBack) {
  ConfigureAds({});
  Open();
  screen->OnClickStoryMode();
  // The weeks run from 0 to 3, so week 9 has no songs. The ads are set to work, which leaves the
  // missing song as the reason for the failure.
  level->currentWeek = 9;
  screen->OnClickTryWeekWithAds();
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "week 9 has no songs"), 1);
  app.RunFrames(20);
  EXPECT_FALSE(OverlayShown());
  ExpectButtonsWork();
}

TEST_F(ModeSelect, ASecondTryWhileTheFirstRunsLeavesTheFirstAlone) {
  ConfigureAds({});
  Open();
  screen->OnClickStoryMode();
  level->currentWeek = 1;
  screen->OnClickTryWeekWithAds();
  app.RunFrames(2);
  // The first try is still in its wait; the second would find no song.
  level->currentWeek = 9;
  // Without the guard this call would look for a song of week 9 and log the error. No error means
  // that it returned before the lookup.
  screen->OnClickTryWeekWithAds();
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "has no songs"), 0);
  // The ignored press must not lower the guards either, since they belong to the try that is still
  // running.
  EXPECT_TRUE(screen->isSelecting);
  EXPECT_TRUE(screen->isChangingScene);
  ASSERT_TRUE(RunUntilActive("Game", 600)) << "the first try goes ahead";
  EXPECT_EQ(CurrentSongId(), "s1-0");
  EXPECT_TRUE(level->isTryWeek);
}

// --- food start -------------------------------------------------------------------------

TEST_F(ModeSelect, TheFoodStartPlaysASongOfThePreviousModesList) {
  RegisterFlowScene("GameFood");
  Open();
  // The list of the mode chosen before: one song, so the pick is known.
  level->listSong = {level->GetSong("s2-1")};
  screen->selectMode->currentDifficultMode = Difficulty::easy;
  screen->OnClickFoodMode();
  // The mode changes within the call, yet the song still comes from the list that was there before
  // the press.
  EXPECT_EQ(level->gameMode, GameMode::Food);
  ASSERT_TRUE(RunUntilActive("GameFood"));
  EXPECT_EQ(CurrentSongId(), "s2-1");
  EXPECT_EQ(level->gameMode, GameMode::Food);
  EXPECT_EQ(level->gameDifficultMode, Difficulty::easy);
  EXPECT_EQ(Count(DesignEvents(), "INavigationMenu:click:Food Mode"), 1);
}

// There is no song to pick, so the start ends within the call with an error and lowers the guards
// it had raised.
TEST_F(ModeSelect, AFoodStartWithAnEmptyListGivesTheScreenBack) {
  RegisterFlowScene("GameFood");
  Open();
  level->listSong.clear();
  screen->OnClickFoodMode();
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "the current song list is empty"), 1);
  app.RunFrames(20);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "ModeSelect2");
  ExpectButtonsWork();
}

TEST_F(ModeSelect, AFoodStartIntoAnUnknownGameSceneGivesTheScreenBack) {
  // "GameFood" is not registered here.
  Open();
  screen->OnClickFoodMode();
  // The song list is filled here, so the pick succeeds and the failure comes later, when the scene
  // is to be loaded. The test has to wait for the guard to drop.
  ASSERT_TRUE(app.RunUntil([&] { return !screen->isSelecting; }, 200));
  // At least one and not exactly one, because more than one log line may name the scene.
  EXPECT_GE(app.logs().Count(LogLevel::Error, "GameFood"), 1) << "the log names the scene";
  app.RunFrames(20);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "ModeSelect2");
  ExpectButtonsWork();
}

}  // namespace
