// The shooting challenge controller in its real scene
// "GameChallengeShooting" with the road map's shooting pair (c5, a5: song1
// on normal at over 90% accuracy) set by the test: the mode it writes, its
// registration, its progress pushes, every way a game ends and the ways out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../ChallengeGameFixture.h"
#include "achievements/GameResultRecord.h"
#include "app/GameConstants.h"
#include "catalogue/Song.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/BoxBase.h"
#include "hud/GameUI.h"
#include "modes/shooting/GunController.h"
#include "modes/shooting/ShootingChallengeGameController.h"
#include "save/PlayerDataPrefs.h"

using namespace challenge_game_test;
using State = GameController::GameState;

namespace {

// Takes the options by value and overwrites just the three fields that make it a shooting
// challenge, so a test can still pass others, such as the event id.
Options Shooting(Options options = {}) {
  options.challenged = GameMode::FreePlayShottingGame;
  options.challenge = "c5";
  options.achievement = "a5";
  return options;
}

// Gives null if the scene was built with another controller, which the first test asserts against.
ShootingChallengeGameController* Controller(ChallengeGame& g) {
  return dynamic_cast<ShootingChallengeGameController*>(g.game);
}

// A finished song's record that meets a5 (song1, normal, over 90%) or not.
std::shared_ptr<SongFinishedActivity> FinishedSong(bool meetsA5) {
  // The accuracy alone decides the match: 95 is over the 90 that a5 asks for, 50 is not. The win
  // flag is left to the caller.
  auto record = std::make_shared<GameResultRecord>();
  record->SetSongId("song1");
  record->SetGameMode(GameMode::FreePlayShottingGame);
  record->SetDifficulty(Difficulty::normal);
  record->SetAccuracy(meetsA5 ? 95.0f : 50.0f);
  return std::make_shared<SongFinishedActivity>(record);
}

}  // namespace

TEST(ShootingChallenge, StartsInTheChallengeModeWithTheShootingPartsAndRegistersOnce) {
  ChallengeGame g(Shooting());
  ASSERT_TRUE(g.Start());
  EXPECT_EQ(g.Scene(), "GameChallengeShooting");
  ShootingChallengeGameController* game = Controller(g);
  ASSERT_TRUE(game);
  EXPECT_EQ(g.level->gameMode, GameMode::Challenge);
  EXPECT_TRUE(game->gunContainerTrans);
  ASSERT_TRUE(GunController::ins);
  // The gun must hang in the container of this controller, not merely exist somewhere in the
  // scene.
  EXPECT_EQ(GunController::ins->transform()->parent(), game->gunContainerTrans.get());
  GameActivityCenter* hub = GameActivityCenter::Instance();
  const size_t handlers = hub->handlerCount();
  // The controller is in the hub already, so the handler count has to stay as it was.
  hub->Register(*game);
  EXPECT_EQ(hub->handlerCount(), handlers) << "a second registration is refused by its id";
}

TEST(ShootingChallenge, AHitPushesTwoProgressActivitiesAndAMissOneOfTheRecord) {
  ChallengeGame g(Shooting());
  ASSERT_TRUE(g.Start());
  struct Case {
    const char* action;
    void (*run)(ChallengeGame&);
    int pushed;
  };
  const Case cases[] = {
      {"a judged hit",
       [](ChallengeGame& g) {
         // Makes a box by hand and touches it at once, so the test need not wait for a chart note
         // to reach the line. The container's current height is passed along with the touch.
         BoxBase* box = g.game->CreateBox(g.game->currentTimeMusic + 2, 0, 1.6f, true, 1, 0, true, "", 60);
         box->touchedBox(0, g.game->boxsContainer->transform()->localPosition().y);
       },
       2},
      {"a missed note", [](ChallengeGame& g) { g.game->MissNote(1, 1); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // Drops what the start of the game and the case before have pushed, so only the activities of
    // this action are counted.
    g.probe->received.clear();
    c.run(g);
    g.app.RunFrames(2);
    const auto pushed = g.probe->Of<SongProgressActivity>();
    ASSERT_EQ(static_cast<int>(pushed.size()), c.pushed);
    // Compares addresses: the activity must carry the running game's own record, not one with
    // equal values.
    for (const auto& activity : pushed) EXPECT_EQ(activity->MatchRecorder().get(), g.Record());
  }
}

TEST(ShootingChallenge, EveryEndingLeavesForTheChallengeResultWithItsOutcome) {
  struct Case {
    const char* route;
    bool botPlay;
    ChallengeResult result;
    int coinBonus;
  };
  // The bonus of 20 is paid in one case only, a matched win without bot play. The last case has
  // the same matching record as the second, so its zero comes from bot play alone.
  const Case cases[] = {
      {"broken", false, ChallengeResult::CHALLENGE_BROKEN, 0},
      {"finished, a5 matched", false, ChallengeResult::WIN, 20},
      {"finished, not matched", false, ChallengeResult::WIN, 0},
      {"game over", false, ChallengeResult::LOSE, 0},
      {"bot play, matched", true, ChallengeResult::WIN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    ChallengeGame g(Shooting());
    ASSERT_TRUE(g.Start());
    g.level->isBotPlay = c.botPlay;
    const std::string route = c.route;
    if (route == "broken") {
      // The broken challenge goes through the hub and gets two frames to arrive, whereas the
      // finished song below is handed straight to the controller and takes effect in the call.
      GameActivityCenter::Instance()->PushActivity(std::make_shared<ChallengeBrokenActivity>(g.c1, ControllerView::RecordOf(*g.game)));
      g.app.RunFrames(2);
      EXPECT_EQ(g.game->gameState(), State::PAUSE);
      ASSERT_TRUE(ChallengeGame::HandOver().onBrokeChallengeContext);
      EXPECT_EQ(ChallengeGame::HandOver().onBrokeChallengeContext->MatchRecorder().get(), g.Record());
    } else if (route == "game over") {
      g.game->gameOver();
      g.app.RunFrames(2);
      EXPECT_TRUE(ChallengeGame::HandOver().onFinishedSongActivity);
      // A game over leaves a finished-song activity in the hand-over for the result scene, but no
      // handler on the hub may see it; what the hub does get is a single GameRecordActivity.
      EXPECT_TRUE(g.probe->Of<SongFinishedActivity>().empty()) << "set, never pushed";
      EXPECT_EQ(g.probe->Of<GameRecordActivity>().size(), 1u);
    } else {
      // The song's end: the record (a win) meets a5 or not, as the hub
      // delivers the finished song to the challenge handler and then here.
      const_cast<GameResultRecord*>(g.Record())->SetIsWin(true);
      // Every route text except this one gives a matching record, bot play included.
      const auto finished = FinishedSong(route != "finished, not matched");
      const_cast<GameResultRecord&>(finished->GetResultRecord()).SetIsWin(true);
      Controller(g)->Handle(finished);
    }
    EXPECT_EQ(ChallengeGame::HandOver().gameResult, c.result);
    EXPECT_EQ(ChallengeGame::HandOver().coinBonus, c.coinBonus);
    ASSERT_TRUE(g.RunUntilScene("ChallengeGameResult"));
  }
}

TEST(ShootingChallenge, ABrokenChallengeAfterTheFinishedSongChangesNothing) {
  ChallengeGame g(Shooting());
  ASSERT_TRUE(g.Start());
  const auto finished = FinishedSong(true);
  Controller(g)->Handle(finished);
  ASSERT_EQ(ChallengeGame::HandOver().gameResult, ChallengeResult::WIN);
  // Arrives after the win has been handed over. The first ending stands: the result, the stored
  // activity and the empty broken context must all be unchanged.
  GameActivityCenter::Instance()->PushActivity(std::make_shared<ChallengeBrokenActivity>(g.c1, ControllerView::RecordOf(*g.game)));
  g.app.RunFrames(2);
  EXPECT_EQ(ChallengeGame::HandOver().gameResult, ChallengeResult::WIN);
  EXPECT_EQ(ChallengeGame::HandOver().onFinishedSongActivity, finished);
  EXPECT_FALSE(ChallengeGame::HandOver().onBrokeChallengeContext);
  EXPECT_TRUE(g.RunUntilScene("ChallengeGameResult"));
}

TEST(ShootingChallenge, ThePauseExitLeadsToTheRoadMapAndAReplayPreloadsItsSceneOnce) {
  // With and without an event id the exit has to end in the road map. The scene registered as
  // "evt" makes the wrong target reachable, so the check can tell them apart.
  for (const char* eventId : {"", "evt"}) {
    SCOPED_TRACE(eventId);
    ChallengeGame g(Shooting({.eventId = eventId}));
    engine::SceneRegistry::Register("evt", [] {});
    ASSERT_TRUE(g.Start());
    // Taken before the pause, so the time until the road map is up includes the whole delay of the
    // leave.
    const double start = g.app.world().time().time;
    g.game->PauseGame();
    g.game->gameUI->OnPauseScreenExitButtonClick();
    g.app.RunFrames(30);
    EXPECT_EQ(ChallengeGame::Scene(), "GameChallengeShooting") << "the leave waits 1 s";
    ASSERT_TRUE(g.RunUntilScene("Challenge"));
    EXPECT_GE(g.app.world().time().time - start, 1.0);
  }
  ChallengeGame g(Shooting());
  ASSERT_TRUE(g.Start());
  // Starts loading the same challenge scene again but holds it back: while allowSceneActivation is
  // false, the load cannot replace the running game.
  g.game->StartLoadNextLevel();
  const auto pending = ControllerView::HeldLoadOf(*g.game);
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->sceneName(), "GameChallengeShooting");
  EXPECT_FALSE(pending->allowSceneActivation);
  g.game->StartLoadNextLevel();
  // The same pointer as before means that the held load was kept, neither restarted nor replaced.
  EXPECT_EQ(ControllerView::HeldLoadOf(*g.game), pending) << "a second request starts nothing";
}
