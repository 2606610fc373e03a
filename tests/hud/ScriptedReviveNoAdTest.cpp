// tests/scripts/game-revive-no-ad.txt in the real "Game" scene: a loss past
// the free revive, whose rewarded revival finds no ad. The error popup the
// HUD asks for is the scene's own, drawn over the still open revive offer.
#include <gtest/gtest.h>

#include "PictureProbe.h"
#include "ScriptedGame.h"
#include "engine/services/Ads.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "save/PlayerDataPrefs.h"
#include "ui/CommonPopup.h"

namespace {

using hud_test::ScriptedGame;

TEST(ScriptedReviveNoAd, TheFailedRewardedRevivalShowsTheErrorPopupOverTheOffer) {
  ScriptedGame run("game-revive-no-ad.txt");
  engine::LocalAdBehaviour noFill;
  noFill.failToLoad = true;
  for (engine::AdKind kind :
       {engine::AdKind::Rewarded, engine::AdKind::RewardedInterstitial, engine::AdKind::Interstitial})
    engine::Ads::Local()->Configure(kind, noFill);
  // The free revive was offered before: this loss gets the rewarded one.
  PlayerDataPrefs::replayScreenShown = true;
  bool lost = false;
  ASSERT_TRUE(run.Play([&] {
    GameController& g = *run.game();
    if (!lost && g.isPlaying() && g.musicController->GetCurrentTimePlay() >= 6.1f) {
      lost = true;
      g.PreGameOver();
    }
  }));
  ASSERT_TRUE(lost);
  CommonPopup* popup = CommonPopup::ins.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(engine::Find("Messages/CommonPopup"), popup->gameObject()) << "the game scene's own popup";
  EXPECT_TRUE(popup->container->activeSelf());
  EXPECT_EQ(popup->titleText->text, "ERROR");
  EXPECT_EQ(popup->messageText->text, "No ads found. Please check your network connection and try again!");
  EXPECT_FALSE(popup->icon->gameObject()->activeSelf()) << "a message without a picture";
  EXPECT_TRUE(run.game()->gameUI->gReplayScreen->activeSelf()) << "the offer stays under it";

  // The popup's panel shows in its own colour, not dimmed by the offer's
  // (a point near its left edge, beside its centred button row).
  auto picture = run.Picture("revive-no-ad.png");
  ASSERT_TRUE(picture);
  const engine::Color panel =
      engine::Find("Messages/CommonPopup/Container/Panel")->GetComponent<engine::Image>()->color;
  EXPECT_TRUE(hud_test::SameColour(picture->GetPixel(40, 685), panel));
  EXPECT_EQ(run.app().logs().Count(engine::LogLevel::Error), 0);
}

}  // namespace
