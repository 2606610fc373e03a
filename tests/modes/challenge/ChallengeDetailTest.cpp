// The challenge detail panel over the road map: what Show puts on it for the
// sample achievements, and every way a press of Play goes: the interstitial
// gate, the rewarded ad of an achievement got over by an ad, the network
// check, a failed download, and the starts that must change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../ChallengeFixture.h"
#include "app/GameConstants.h"
#include "app/SceneLoading.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/Button.h"
#include "modes/challenge/ChallengeAchievementDetail.h"
#include "save/PlayerDataPrefs.h"
#include "ui/CommonPopup.h"
#include "ui/TabHeader.h"

using namespace challenge_test;
using scene_flow_test::DesignEvents;
using engine::LogLevel;

namespace {

// Runs the detail panel in the real "Challenge" scene: a test shows one challenge and achievement
// pair, presses a tab or Play, then reads back labels, the active scene, the play state and the
// logged design events. OpenMap fills `screen` and `panel`, and ShowPanel and the tab and mark
// readers go through those pointers, so the map must be open first. The save marks, game counts
// and ad behaviours a Play case depends on are set before the press they affect. The parameterised
// suites derive from this fixture, and each of their cases runs in a fresh instance of it.
class Detail : public ChallengeWorld {
 protected:
  ChallengeController* screen = nullptr;
  ChallengeAchievementDetail* panel = nullptr;
  std::vector<std::string> opened;

  void SetUp() override {
    ChallengeWorld::SetUp();
    // URLs handed to the opener are collected in `opened`, so a test can check which links got
    // through and how many.
    engine::LinkOpener::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  // Ads of each kind as given (an absent kind does not fill), then the map.
  void OpenWithAds(std::optional<engine::LocalAdBehaviour> rewarded = std::nullopt,
                   std::optional<engine::LocalAdBehaviour> interstitial = std::nullopt) {
    engine::LocalAdBehaviour none;
    none.failToLoad = true;
    // The behaviours are configured before the ads manager is made, so its first loads already
    // meet them. The rewarded interstitial is never given a fill, which leaves the plain rewarded
    // ad as the one rewarded kind a case can supply.
    ads->Configure(engine::AdKind::Rewarded, rewarded.value_or(none));
    ads->Configure(engine::AdKind::RewardedInterstitial, none);
    ads->Configure(engine::AdKind::Interstitial, interstitial.value_or(none));
    GameConstants::TBTAVIDEO2 = 0;
    MakeAdsManager();
    // Past the first seconds in which no interstitial shows.
    app.RunFor(6);
    OpenMap();
  }
  void OpenMap() {
    screen = Open();
    // A fatal assertion returns from this helper only, so without a controller `panel` stays null
    // rather than being read through a null `screen`.
    ASSERT_NE(screen, nullptr);
    panel = screen->challengeAchievementDetail.get();
  }
  // An unknown challenge id throws from at(), while an unknown achievement id reaches Show as a
  // null pointer.
  void ShowPanel(const std::string& challenge, const std::string& achievement) {
    auto owner = ById(*screen->challengeRoadMap).at(challenge);
    panel->Show(owner, AchievementOf(*owner, achievement));
  }
  TabHeader* Tab(const char* name) { return Find(std::string("ChallengeDetail/Modes/") + name) ?
      Find(std::string("ChallengeDetail/Modes/") + name)->GetComponent<TabHeader>() : nullptr; }
  void PressTab(TabHeader* tab) { tab->gameObject()->GetComponent<engine::Button>()->onClick.Invoke(); }
  // Names of the visible tabs in the fixed order down, up, skipstone, shooting, with "*" after the
  // selected one. FreePlay and NoteUp visible with the first selected gives {"FreePlay*",
  // "NoteUp"}.
  std::vector<std::string> ShownTabs() {
    std::vector<std::string> shown;
    for (auto* tab : {panel->noteDownButton.get(), panel->noteUpButton.get(), panel->skipstoneButton.get(),
                      panel->shootingGameButton.get()})
      if (tab->gameObject()->activeSelf()) shown.push_back(tab->gameObject()->name() + (tab->active ? "*" : ""));
    return shown;
  }
  std::vector<std::string> ShownMarks() {
    std::vector<std::string> shown;
    for (auto* mark : {panel->gameDificultModeEasy.get(), panel->gameDificultModeNormal.get(),
                       panel->gameDificultModeHard.get(), panel->gameDificultModeHell.get()})
      if (mark->activeSelf()) shown.push_back(mark->name());
    return shown;
  }
  std::string Active() { return engine::SceneManager::activeSceneName(); }
  int Events(const std::string& event) { return Count(DesignEvents(), event); }
  // All three must hold: the play state is not in the challenge mode, no playing challenge is set,
  // and the road map is still the active scene. A start that got only part of the way fails at
  // least one of them.
  bool NothingStarted() {
    return level->gameMode != GameMode::Challenge && !BaseChallenge::PlayingChallenge && Active() == "Challenge";
  }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(Detail, ShowFillsThePanelForTheAchievement) {
  OpenMap();
  ShowPanel("c1", "a1");
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->txtTitle->text, "Clear Song One with under 3 misses");
  // The label's raw text is compared, so the rich text tags that colour the "<" are part of the
  // expected string.
  EXPECT_EQ(panel->txtDescription->text, "Miss <color=#FF0000><</color> 3");
  EXPECT_EQ(ShownMarks(), Names{"Normal"});
  EXPECT_EQ(ShownTabs(), (Names{"FreePlay*", "NoteUp"}));
  EXPECT_FALSE(panel->adsIcon->activeSelf());

  ShowPanel("c5", "a5");
  EXPECT_EQ(ShownTabs(), (Names{"FreePlay*", "Skipstone", "Shooting"}));
  EXPECT_EQ(level->gameModeChallenge, GameMode::FreePlay);

  // The pass without the mark has to come first, because nothing here clears it once
  // SetGotOverByAds has run. The ads icon is the one expectation that differs between the passes.
  for (int byAds : {0, 1}) {
    SCOPED_TRACE(byAds);
    if (byAds) Marks().SetGotOverByAds("c2", "a3");
    ShowPanel("c2", "a3");
    EXPECT_EQ(ShownTabs(), Names{"NoteUp*"});
    EXPECT_EQ(ShownMarks(), Names{"Hard"});
    // c2 offers only the note-up tab, so Show has to move the mode away from the FreePlay that c5
    // left behind.
    EXPECT_EQ(level->gameModeChallenge, GameMode::FreePlayNoteUp);
    EXPECT_EQ(panel->adsIcon->activeSelf(), byAds == 1);
  }
  Find("ChallengeDetail/Close")->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(Detail, ATabChoosesTheSceneThatPlayLoads) {
  OpenMap();
  ShowPanel("c5", "a5");
  PressTab(Tab("Skipstone"));
  // The press writes the choice to the play state at once. Play later takes its scene from that
  // mode, hence "GameChallengeSkipstone" and not the scene of the preselected FreePlay.
  EXPECT_EQ(level->gameModeChallenge, GameMode::SkipstoneFreePlay);
  EXPECT_EQ(ShownTabs(), (Names{"FreePlay", "Skipstone*", "Shooting"}));
  panel->OnPlayButtonClicked();
  ASSERT_TRUE(RunUntilActive("GameChallengeSkipstone", 100));
  EXPECT_EQ(level->gameMode, GameMode::Challenge);
  EXPECT_EQ(level->gameDifficultMode, Difficulty::normal);
  EXPECT_EQ(play_state_test::IdOf(level->GetCurrentSong()), "song1");
}

// One press of Play. An ad kind left as nullopt fails to load, and a null `toast` means no toast
// is checked. `byAds` sets the save mark and is also the expected number of OnWatchAdsToPlay
// events, so it must stay 0 or 1.
struct GateCase {
  const char* name;
  int byAds, games;
  std::optional<engine::LocalAdBehaviour> rewarded, interstitial;
  bool starts;
  const char* toast;
  int notMain;  // "Ads:ShowAds:NotMain" events
};

// The ad loads and shows but is closed before its end, so the reward is not earned and Play must
// not start.
engine::LocalAdBehaviour Skipped() {
  engine::LocalAdBehaviour skipped;
  skipped.closeEarly = true;
  return skipped;
}

// With an interstitial ready, 0 games played shows none and 5 games shows one. In the watched
// rewarded case 5 games and a ready interstitial still give 0 NotMain events, so the player does
// not sit through both ads.
const GateCase kGates[] = {
    {"no_game_played", 0, 0, std::nullopt, engine::LocalAdBehaviour{}, true, nullptr, 0},
    {"five_games_interstitial_fills", 0, 5, std::nullopt, engine::LocalAdBehaviour{}, true, nullptr, 1},
    {"five_games_no_interstitial", 0, 5, std::nullopt, std::nullopt, true, nullptr, 0},
    {"by_ads_rewarded_ad_watched", 1, 5, engine::LocalAdBehaviour{}, engine::LocalAdBehaviour{}, true, nullptr, 0},
    {"by_ads_no_rewarded_ad", 1, 0, std::nullopt, std::nullopt, false, "No ads! Please try again later!", 0},
    {"by_ads_ad_skipped", 1, 0, Skipped(), std::nullopt, false, nullptr, 0},
};

class PlayGate : public Detail, public ::testing::WithParamInterface<GateCase> {};

TEST_P(PlayGate, PlayPassesTheGatesItMust) {
  const GateCase& c = GetParam();
  if (c.byAds) Marks().SetGotOverByAds("c1", "a1");
  PlayerDataPrefs::SetPlayGameCount(c.games);
  OpenWithAds(c.rewarded, c.interstitial);
  ShowPanel("c1", "a1");
  const double pressed = GameTime();
  panel->OnPlayButtonClicked();
  // A second press while the start is under way (a failed ad ends it inside the call).
  if (c.starts) panel->OnPlayButtonClicked();
  if (c.starts) {
    ASSERT_TRUE(RunUntilActive("GameChallenge", 400));
    // Only a start with no ad in its way is timed, since an ad's showing time would add to the
    // wait. The load must then come 0.9 to 1.1 s after the press.
    if (!c.byAds && !c.notMain) {
      EXPECT_NEAR(GameTime() - pressed, 1.0, 0.1) << "loaded after the 1 s wait";
    }
    // Play was pressed twice, so a count of 1 also proves that the second press was ignored.
    EXPECT_EQ(Events("IChallengeEvent:OnStartedChallenge:c1:a1"), 1);
    EXPECT_EQ(level->gameMode, GameMode::Challenge);
    EXPECT_EQ(BaseChallenge::PlayingChallenge->id, "c1");
  } else {
    // Two seconds is longer than the 1 s wait of a normal start, so a start that was merely late
    // would show up here.
    app.RunFor(2);
    EXPECT_TRUE(NothingStarted());
    EXPECT_EQ(Events("IChallengeEvent:OnStartedChallenge:c1:a1"), 0);
    EXPECT_FALSE(panel->IsStarting()) << "the failed start ends";
  }
  if (c.toast) {
    EXPECT_TRUE(TextShown(c.toast));
  }
  EXPECT_EQ(Events("Ads:ShowAds:NotMain"), c.notMain);
  EXPECT_EQ(Events("IChallengeEvent:OnWatchAdsToPlay:c1:a1"), c.byAds) << "sent whatever the ad did";
}

INSTANTIATE_TEST_SUITE_P(Detail, PlayGate, ::testing::ValuesIn(kGates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Detail, AFailedNetworkCheckSetsThePairAndStartsNothing) {
  GameConstants::networkCheckBeforePlay = 1;
  // The GET requests routed here fail, so the check ends in a network error without depending on
  // the machine's connection.
  app.UseFakeHttp().RoutePrefix("GET", "").Fail();
  OpenMap();
  ShowPanel("c1", "a1");
  panel->OnPlayButtonClicked();
  app.RunFor(2);
  EXPECT_TRUE(TextShown("Network is not available, please try again later!"));
  // The pair is set before the network check answers and is not taken back, so NothingStarted()
  // would be false here. The mode and the scene are checked one by one for that reason.
  ASSERT_NE(BaseChallenge::PlayingChallenge, nullptr);
  EXPECT_EQ(BaseChallenge::PlayingChallengeAchievement->id, "a1");
  EXPECT_NE(level->gameMode, GameMode::Challenge);
  EXPECT_EQ(Active(), "Challenge");
  EXPECT_FALSE(Overlay().isLoading());
}

class DownloadFail : public Detail, public ::testing::WithParamInterface<bool> {};

TEST_P(DownloadFail, ShowsThePopupOrAToastAndKeepsThePlayState) {
  const bool withPopup = GetParam();
  {
    OpenMap();
    // With the popup object gone, the failure has to be reported by the toast instead.
    if (!withPopup) engine::DestroyImmediate(CommonPopup::ins->gameObject());
    ShowPanel("c2", "a2");
    panel->OnPlayButtonClicked();
    ASSERT_TRUE(app.RunUntil([&] { return Events("DownloadSongFail:song2") == 1; }, 400));
    app.RunFor(1);
    EXPECT_EQ(Active(), "Challenge");
    EXPECT_FALSE(Overlay().isLoading());
    // The switch to the challenge mode and to song2 happens before the download and is not undone
    // when it fails. This differs from the Stuck cases, where the mode never changes.
    EXPECT_EQ(level->gameMode, GameMode::Challenge) << "the play state stays";
    EXPECT_EQ(play_state_test::IdOf(level->GetCurrentSong()), "song2");
    EXPECT_FALSE(panel->IsStarting());
    if (!withPopup) {
      EXPECT_TRUE(TextShown("Load asset fail, please try again!"));
      return;
    }
    CommonPopup* popup = CommonPopup::ins.get();
    ASSERT_TRUE(popup->container->activeSelf());
    EXPECT_EQ(popup->titleText->text, "");
    EXPECT_EQ(popup->messageText->text, SceneController::kDownloadFailMessage);
    EXPECT_EQ(popup->button1Text->text, "OK");
    EXPECT_EQ(popup->button2Text->text, "Contact Us");
    ASSERT_NE(popup->iconNoWifi, nullptr);
    EXPECT_TRUE(popup->icon->gameObject()->activeInHierarchy()) << "the no-network picture shows";
    EXPECT_EQ(popup->icon->sprite, popup->iconNoWifi);
    // The address is read at the press, not when the popup opens, so changing it between two
    // presses is enough to test both a web link and a file link.
    GameConstants::CSDISU = "https://example.com/community";
    popup->OnClickButton2();
    EXPECT_EQ(opened, Names{"https://example.com/community"});
    GameConstants::CSDISU = "file:///etc/passwd";
    popup->OnClickButton2();
    EXPECT_EQ(opened.size(), 1u) << "only web links open";
    popup->OnClickButton1();
    EXPECT_FALSE(popup->container->activeSelf());
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the player stays on the panel";
  }
}

INSTANTIATE_TEST_SUITE_P(Detail, DownloadFail, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "popup" : "no_popup"); });

// `prepare` breaks one thing the start needs. A null `error` or `toast` means that this kind of
// report is not checked for the case.
struct StuckCase {
  const char* name;
  std::function<void(LevelController&)> prepare;
  const char* error;
  const char* toast;
};

const StuckCase kStuck[] = {
    {"song_not_in_list",
     [](LevelController& l) { std::erase_if(l.listSong, [](const auto& s) { return s->id == "song1"; }); }, nullptr,
     "Load asset fail, please try again!"},
    {"mode_without_challenge_scene", [](LevelController& l) { l.gameModeChallenge = GameMode::TwoJiver; },
     "No challenge scene for TwoJiver", nullptr},
};

class Stuck : public Detail, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(Stuck, AStartThatCannotGoAheadChangesNothing) {
  const StuckCase& c = GetParam();
  OpenMap();
  ShowPanel("c1", "a1");
  // This must come after ShowPanel, because Show sets gameModeChallenge itself and would overwrite
  // the mode that the second case puts in.
  c.prepare(*level);
  panel->OnPlayButtonClicked();
  app.RunFor(2);
  EXPECT_TRUE(NothingStarted());
  EXPECT_FALSE(Overlay().isLoading());
  EXPECT_EQ(Events("IChallengeEvent:OnStartedChallenge:c1:a1"), 0);
  if (c.error) {
    EXPECT_EQ(app.logs().Count(LogLevel::Error, c.error), 1);
  }
  if (c.toast) {
    EXPECT_TRUE(TextShown(c.toast));
  }
}

INSTANTIATE_TEST_SUITE_P(Detail, Stuck, ::testing::ValuesIn(kStuck),
                         [](const auto& info) { return std::string(info.param.name); });
