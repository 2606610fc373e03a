// The revive offer: which panel and button a failure gets, the revive count
// per song, and every way an offer ends (free, skip, the countdown's
// rewarded interstitial, the button's rewarded ad), each choice answered once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReviveOfferFixture.h"
#include "engine/time/Time.h"
#include "ui/AlphaLoading.h"

namespace {

using engine::AdKind;
using hud_test::ReviveOfferFixture;
constexpr double kFrame = ReviveOfferFixture::kFrame;

// One row of the table test: the first six values after the name set up the failure, the last
// three say what it must lead to. `freeButton` and `halfHealth` only matter for rows where
// `autoPanel` is false.
struct OfferCase {
  const char* name;
  int playCount;
  bool flagSet;
  float playTime;
  bool interstitialReady;
  int dialogType;
  GameMode mode;
  bool autoPanel;
  bool freeButton;
  bool halfHealth;  // of the free revive, when there is one
};

TEST(ReviveOffer, EachFailureGetsItsPanelAndButtonAndTheFlagIsSetAfterThePanelOpened) {
  // The rows sit on both sides of each limit: play counts 3 and 4 for the new-player rule, play
  // times 5 and 5.5 for the early rule. A play time of exactly 5 still counts as early.
  const std::vector<OfferCase> cases = {
      {"new player, late", 0, false, 30, true, 0, GameMode::FreePlay, false, true, false},
      {"new player, early", 3, false, 4, true, 0, GameMode::FreePlay, false, true, true},
      {"played more, early", 4, false, 5, true, 0, GameMode::FreePlay, false, true, true},
      {"free offer already shown, early", 0, true, 4, false, 0, GameMode::FreePlay, false, true, true},
      {"free offer already shown, late", 0, true, 30, false, 0, GameMode::FreePlay, false, false, false},
      {"late, no interstitial", 4, false, 5.5f, false, 0, GameMode::FreePlay, false, false, false},
      {"late, interstitial, button dialog", 4, false, 30, true, 1, GameMode::FreePlay, false, false, false},
      {"late, interstitial", 4, false, 30, true, 0, GameMode::FreePlay, true, false, false},
      {"food, early", 0, false, 4, true, 0, GameMode::Food, false, false, false},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReviveOfferFixture::Kinds kinds;
    // The ad kinds must be chosen before the fixture is built, because its constructor configures
    // the provider and then runs the frames in which the preloads answer.
    if (!c.interstitialReady) kinds[AdKind::RewardedInterstitial] = ReviveOfferFixture::NoFill();
    ReviveOfferFixture f(kinds);
    PlayerDataPrefs::SetPlayGameCount(c.playCount);
    PlayerDataPrefs::replayScreenShown = c.flagSet;
    GameConstants::REPLDLGTYPE = c.dialogType;
    f.hud.level->gameMode = c.mode;

    f.Fail(c.playTime);
    EXPECT_EQ(f.Panel(true)->activeSelf(), c.autoPanel);
    EXPECT_EQ(f.Panel(false)->activeSelf(), !c.autoPanel);
    EXPECT_EQ(f.hud.game->gameOvers, 0);
    // Either rule marks the flag, whatever button is shown. In the food row, count 0 with the flag
    // clear gives true, so the flag is expected to be set although that mode gets the paying
    // button. With count 4 and time 30 both rules fail and the flag stays as it was.
    const bool freeOffer = (!c.flagSet && c.playCount <= 3) || c.playTime <= 5;
    EXPECT_EQ(PlayerDataPrefs::replayScreenShown, c.flagSet || freeOffer);
    if (c.autoPanel) {
      EXPECT_TRUE(f.hud.Shown("ReplayAutoScreen/CountDown"));
      EXPECT_TRUE(f.CountDown()->isRunning);
      continue;
    }
    EXPECT_EQ(f.hud.Shown("ReplayScreen/FreeRevival"), c.freeButton);
    EXPECT_EQ(f.hud.Shown("ReplayScreen/Revival"), !c.freeButton);
    if (!c.freeButton) continue;
    f.Press("ReplayScreen/FreeRevival");
    EXPECT_FALSE(f.Panel(false)->activeSelf());
    // Comparing the whole list checks two things: there was exactly one revival, and its value
    // tells half health (true) from full health (false).
    EXPECT_EQ(f.hud.game->revivals, std::vector<bool>{c.halfHealth});
  }
}

TEST(ReviveOffer, TheNewPlayerRuleGivesOneFreeOfferPerRunAndTwoRevivesPerSongUntilTheSongIsReplayed) {
  // Without a rewarded interstitial, a late failure goes to the button panel rather than to the
  // countdown, so the whole test can look at one panel.
  ReviveOfferFixture f({{AdKind::RewardedInterstitial, ReviveOfferFixture::NoFill()}});
  GameConstants::NUMREVIVAL = 2;
  // 30 is past the early limit of 5, so only the new-player rule can make this offer free.
  f.Fail(30);
  EXPECT_TRUE(f.hud.Shown("ReplayScreen/FreeRevival"));
  f.Press("ReplayScreen/FreeRevival");
  f.Fail(40);
  EXPECT_TRUE(f.hud.Shown("ReplayScreen/Revival")) << "the new-player offer came once";
  // Closing the panel by hand takes no revive. Three offers have been made by the check below, but
  // only the two pressed ones count, which gives 2.
  f.Panel(false)->SetActive(false);
  f.Fail(3);
  EXPECT_TRUE(f.hud.Shown("ReplayScreen/FreeRevival")) << "the early rule applies every time";
  f.Press("ReplayScreen/FreeRevival");
  EXPECT_EQ(f.hud.level->numRevival, 2);

  // This failure is early and would otherwise be free, but the count has reached the limit of 2,
  // so the game ends at once with no panel.
  f.Fail(3);
  EXPECT_FALSE(f.Panel(false)->activeSelf()) << "the third failure gets no offer";
  EXPECT_EQ(f.hud.game->gameOvers, 1);

  f.hud.level->ReplaySong();
  EXPECT_EQ(f.hud.level->numRevival, 0);
  f.Fail(3);
  EXPECT_TRUE(f.Panel(false)->activeSelf());
}

// The countdown panel opens for a late failure with an interstitial ready.
void OpenCountDownPanel(ReviveOfferFixture& f) {
  // With the flag set and a late failure, neither free rule applies, which leaves the ready
  // interstitial to choose the countdown panel.
  PlayerDataPrefs::replayScreenShown = true;
  f.Fail(30);
  ASSERT_TRUE(f.Panel(true)->activeSelf());
}

TEST(ReviveOffer, TheCountDownStartsTheInterstitialAfterThreeSecondsOfRealTimeWithoutATap) {
  ReviveOfferFixture f;
  OpenCountDownPanel(f);
  engine::Time::set_timeScale(0);  // a frozen game does not hold the offer's clock
  // 2.9 and then 0.2 more make 3.1 seconds, which brackets the end of the three-second countdown.
  f.app.RunFor(2.9);
  EXPECT_FALSE(f.OnScreen());
  EXPECT_TRUE(f.Panel(true)->activeSelf());
  f.app.RunFor(0.2);
  EXPECT_FALSE(f.Panel(true)->activeSelf()) << "the panel goes when its ad starts";
  // The ad may start and finish within these 0.2 seconds, about 12 frames, so a revival already
  // given is also proof that it ran.
  EXPECT_TRUE(f.OnScreen() || !f.hud.game->revivals.empty()) << "the ad started";
  EXPECT_TRUE(AlphaLoading::instance) << "the ad runs behind the loading overlay";
  f.app.RunFrames(10);
  EXPECT_EQ(f.hud.game->revivals, std::vector<bool>{false});
  EXPECT_EQ(f.hud.game->gameOvers, 0);
  EXPECT_EQ(AlphaLoading::instance->progress, 100) << "the overlay is ending";
}

TEST(ReviveOffer, TheInterstitialEndsTheSongWhenItFailsIsClosedEarlyOrNoneIsReady) {
  engine::LocalAdBehaviour failing;
  failing.failToShow = true;
  engine::LocalAdBehaviour closedEarly;
  closedEarly.closeEarly = true;
  for (const auto& [name, behaviour] : {std::pair{"fails", failing}, std::pair{"closed early", closedEarly}}) {
    SCOPED_TRACE(name);
    ReviveOfferFixture f({{AdKind::RewardedInterstitial, behaviour}});
    OpenCountDownPanel(f);
    // Three seconds use up the countdown, and the remaining half second, about 30 frames, lets the
    // ad report its outcome.
    f.app.RunFor(3.5);
    EXPECT_TRUE(f.hud.game->revivals.empty());
    EXPECT_EQ(f.hud.game->gameOvers, 1);
  }
  ReviveOfferFixture none({{AdKind::RewardedInterstitial, ReviveOfferFixture::NoFill()}});
  // The panel is opened directly because a failure with no interstitial ready would pick the
  // button panel. No frame runs after the press, so the game over must come within the press
  // itself.
  none.Panel(true)->SetActive(true);
  none.Press("ReplayAutoScreen/Revival");
  EXPECT_EQ(none.hud.game->gameOvers, 1) << "none ready: at once";
  EXPECT_FALSE(none.CountDown()->isRunning);
}

TEST(ReviveOffer, SkipDuringTheCountDownEndsTheGameOnceAndNoAdFollows) {
  ReviveOfferFixture f;
  OpenCountDownPanel(f);
  f.app.RunFor(1);
  f.Press("ReplayAutoScreen/Skip");
  EXPECT_FALSE(f.Panel(true)->activeSelf());
  EXPECT_FALSE(f.CountDown()->isRunning);
  // Five seconds in all, well past the countdown's end at three, so a countdown that kept going
  // would have started its ad by now.
  f.app.RunFor(4);
  EXPECT_FALSE(f.OnScreen());
  EXPECT_EQ(f.hud.game->gameOvers, 1);
  EXPECT_TRUE(f.hud.game->revivals.empty());
}

// The fault: the countdown panel's ad pressed during the countdown and still
// on screen when the countdown would have ended.
TEST(ReviveOffer, AnAdPressedDuringTheCountDownGivesOneReviveAndFurtherChoicesDoNothing) {
  engine::LocalAdBehaviour longAd;
  // 300 frames, five seconds at the fixture's frame step. Pressed at second 1, the ad is still up
  // at second 4, and the second wait, to second 7, outlasts it.
  longAd.showFrames = 5 * 60;
  ReviveOfferFixture f({{AdKind::RewardedInterstitial, longAd}});
  OpenCountDownPanel(f);
  f.app.RunFor(1);
  f.Press("ReplayAutoScreen/Revival");
  f.app.RunFor(3);
  ASSERT_TRUE(f.OnScreen()) << "the ad is still up past the countdown's end";
  f.Press("ReplayAutoScreen/Skip");
  f.Press("ReplayAutoScreen/Revival");
  f.app.RunFor(3);
  EXPECT_FALSE(f.OnScreen());
  EXPECT_EQ(f.hud.game->revivals, std::vector<bool>{false});
  EXPECT_EQ(f.hud.game->gameOvers, 0);
  EXPECT_FALSE(f.Panel(true)->activeSelf());
  EXPECT_FALSE(f.Panel(false)->activeSelf());
  // `Press` invokes the button's handler directly, so it reaches the handler even though the panel
  // is hidden.
  f.Press("ReplayAutoScreen/Skip");
  EXPECT_EQ(f.hud.game->gameOvers, 0) << "the offer was resolved";
}

// The button panel's ad for a late failure with no interstitial.
void OpenButtonPanel(ReviveOfferFixture& f) {
  PlayerDataPrefs::replayScreenShown = true;
  f.Fail(30);
  ASSERT_TRUE(f.hud.Shown("ReplayScreen/Revival"));
}

TEST(ReviveOffer, TheButtonAdRevivesAtFullHealthAndClosesBothPanelsOrEndsTheSongWhenClosedEarly) {
  engine::LocalAdBehaviour closedEarly;
  closedEarly.closeEarly = true;
  for (const bool early : {false, true}) {
    SCOPED_TRACE(early ? "closed early" : "watched");
    ReviveOfferFixture::Kinds kinds{{AdKind::RewardedInterstitial, ReviveOfferFixture::NoFill()}};
    // Without an entry of its own, the rewarded kind keeps the provider's default behaviour, which
    // is the watched case.
    if (early) kinds[AdKind::Rewarded] = closedEarly;
    ReviveOfferFixture f(kinds);
    OpenButtonPanel(f);
    f.Press("ReplayScreen/Revival");
    // No frame runs between the three presses, so the repeat and the skip arrive while the first
    // press is still unanswered. One outcome must come of them: a single revival, or a single game
    // over when closed early.
    f.Press("ReplayScreen/Revival");
    f.Press("ReplayScreen/Skip");
    f.app.RunFrames(10);
    EXPECT_EQ(f.hud.game->revivals, early ? std::vector<bool>{} : std::vector<bool>{false});
    EXPECT_EQ(f.hud.game->gameOvers, early ? 1 : 0);
    if (!early) {
      EXPECT_FALSE(f.Panel(false)->activeSelf());
      EXPECT_FALSE(f.Panel(true)->activeSelf());
    }
  }
}

TEST(ReviveOffer, NoAdForTheButtonShowsTheErrorPopupAndTheOfferStays) {
  // The plain interstitial has to fail as well, since it can stand in for a missing rewarded ad.
  ReviveOfferFixture f(ReviveOfferFixture::NoAds());
  OpenButtonPanel(f);
  f.Press("ReplayScreen/Revival");
  EXPECT_TRUE(f.popup->container->activeSelf());
  EXPECT_EQ(f.popup->titleText->text, "ERROR");
  EXPECT_EQ(f.popup->messageText->text, "No ads found. Please check your network connection and try again!");
  EXPECT_EQ(f.popup->button1Text->text, "OK");
  f.popup->button1Action();
  EXPECT_FALSE(f.popup->container->activeSelf());
  EXPECT_TRUE(f.Panel(false)->activeSelf());
  EXPECT_EQ(f.hud.game->gameOvers, 0);
  EXPECT_TRUE(f.app.logs().Contains("No RewardedVideo available"));
  f.Press("ReplayScreen/Skip");
  EXPECT_EQ(f.hud.game->gameOvers, 1) << "the player may still decline";
}

}  // namespace
