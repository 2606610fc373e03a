// The challenge game controllers in their real scenes: what each action
// pushes to the bus, how each ending (finished song, game over, broken
// challenge) is handed to "ChallengeGameResult", the first ending fixing
// the result, the coin bonus, and the ways out (home, mode select, replay)
// in the ordinary and the note-up challenge game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../ChallengeGameFixture.h"
#include "app/GameConstants.h"
#include "catalogue/Song.h"
#include "devtools/RunReport.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/BoxBase.h"
#include "gameplay/GameplayModifiers.h"
#include "hud/GameUI.h"
#include "modes/challenge/ChallengeGameController.h"
#include "modes/challenge/DTUChallengeGameController.h"
#include "save/PlayerDataPrefs.h"

using namespace challenge_game_test;
using State = GameController::GameState;

namespace {

// A player's note at the tap area, judged and scored by a touch.
void HitNote(ChallengeGame& g) {
  BoxBase* box = g.game->CreateBox(g.game->currentTimeMusic + 2, 0, 1.6f, true, 1, 0, true, "", 60);
  // The note is placed relative to the current music time and touched in the same call with the
  // container's y of that moment. No frame passes in between, so the hit does not depend on how
  // long the game has been running.
  box->touchedBox(0, g.game->boxsContainer->transform()->localPosition().y);
}

// The controller's held scene load (a protected member of the scene
// controller), read through a view that adds no state.
struct HeldLoadView : SceneController {
  static std::shared_ptr<engine::SceneLoadOperation> Of(SceneController& controller) {
    return static_cast<HeldLoadView&>(controller).sceneLoadOperation;
  }
};
std::shared_ptr<engine::SceneLoadOperation> HeldLoad(GameController& game) { return HeldLoadView::Of(game); }

}  // namespace

// A hit puts two progress activities on the bus, while a missed note or a wrong press puts one.
// The cases share one game, so the misses add up from case to case.
TEST(ChallengeGameController, PushesTheRunningRecordAfterEveryAction) {
  ChallengeGame g;
  ASSERT_TRUE(g.Start());
  ASSERT_NE(dynamic_cast<ChallengeGameController*>(g.game), nullptr);
  struct Case {
    const char* action;
    bool botPlay;
    void (*run)(ChallengeGame&);
    int pushed;
  };
  const Case cases[] = {
      {"a judged hit", false, HitNote, 2},
      {"a hit in bot play", true, HitNote, 2},
      {"a missed note", false, [](ChallengeGame& g) { g.game->MissNote(1, 1); }, 1},
      {"a wrong press", false, [](ChallengeGame& g) { g.game->MissPressButton(2, false); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    g.level->isBotPlay = c.botPlay;
    const int scoreBefore = g.Record()->Score();
    // Emptied before each action, so the count holds only what this action pushed.
    g.probe->received.clear();
    c.run(g);
    // Activities are queued and reach the probe on a later frame, so reading it straight after the
    // action would find nothing.
    g.app.RunFrames(2);
    const auto pushed = g.probe->Of<SongProgressActivity>();
    ASSERT_EQ(static_cast<int>(pushed.size()), c.pushed);
    // Compared by address: the activity carries the game's live record and not a copy, so its
    // receiver sees the values as they are at delivery.
    for (const auto& activity : pushed) EXPECT_EQ(activity->MatchRecorder().get(), g.Record()) << "the record itself";
    if (c.botPlay) {
      EXPECT_EQ(g.Record()->Score(), scoreBefore) << "bot play stores no score";
    }
  }
  g.level->isBotPlay = false;
  // One miss from the missed note and one from the wrong press. a1 asks for fewer than 3, so the
  // game goes on.
  EXPECT_EQ(g.Record()->MissCount(), 2);
  EXPECT_EQ(g.game->gameState(), State::PLAYING) << "two misses break nothing";
}

TEST(ChallengeGameController, AFinishedSongLeavesByTheRecordsWinFlag) {
  for (const bool isWin : {true, false}) {
    SCOPED_TRACE(isWin ? "won" : "lost");
    ChallengeGame g;
    ASSERT_TRUE(g.Start());
    // The flag is set by hand because the song is not played to its end. GoToWinResult runs in
    // both passes, so the flag alone decides between WIN and LOSE.
    const_cast<GameResultRecord*>(g.Record())->SetIsWin(isWin);
    g.game->GoToWinResult();
    g.app.RunFrames(2);
    const auto finished = g.probe->Of<SongFinishedActivity>();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(&finished[0]->GetResultRecord(), g.Record());
    // The result scene is handed the very activity that went over the bus, not a second one built
    // from the same record.
    EXPECT_EQ(ChallengeGame::HandOver().onFinishedSongActivity, finished[0]);
    EXPECT_EQ(ChallengeGame::HandOver().gameResult, isWin ? ChallengeResult::WIN : ChallengeResult::LOSE);
    EXPECT_TRUE(g.probe->Of<GameRecordActivity>().empty());
    EXPECT_TRUE(g.app.logs().Contains("PushFinishedGameActivity: "));
    EXPECT_TRUE(g.RunUntilScene("ChallengeGameResult"));
  }
}

TEST(ChallengeGameController, AGameOverKeepsAnUnpushedLostSongAndLeavesWithLose) {
  ChallengeGame g;
  ASSERT_TRUE(g.Start());
  // Both modifiers are switched on first, so finding them off afterwards shows that the game over
  // cleared them.
  GameplayModifiers::isHealthBoost = true;
  GameplayModifiers::isGhostTap = true;
  g.game->gameOver();
  g.app.RunFrames(2);
  EXPECT_EQ(g.probe->Of<GameRecordActivity>().size(), 1u);
  EXPECT_TRUE(g.probe->Of<SongFinishedActivity>().empty()) << "the event handler never sees a lost song";
  // The lost song is kept in the hand-over although it was never pushed, so the result scene still
  // has a record to read.
  const auto& kept = ChallengeGame::HandOver().onFinishedSongActivity;
  ASSERT_TRUE(kept);
  EXPECT_EQ(&kept->GetResultRecord(), g.Record());
  EXPECT_FALSE(kept->GetResultRecord().IsWin());
  EXPECT_EQ(ChallengeGame::HandOver().gameResult, ChallengeResult::LOSE);
  EXPECT_FALSE(GameplayModifiers::isHealthBoost || GameplayModifiers::isGhostTap);
  EXPECT_TRUE(g.RunUntilScene("ChallengeGameResult"));
}

TEST(ChallengeGameController, TheThirdMissBreaksTheChallengeAndTheFirstEndingStays) {
  for (const GameMode mode : {GameMode::FreePlay, GameMode::FreePlayNoteUp}) {
    SCOPED_TRACE(ToString(mode));
    ChallengeGame g({.challenged = mode});
    ASSERT_TRUE(g.Start());
    // Recognisable leftovers: an earlier finished song and 7 coins. They tell apart what a break
    // resets, the coins, from what it leaves alone, the song.
    const auto earlier = std::make_shared<SongFinishedActivity>(std::make_shared<GameResultRecord>());
    ChallengeGame::HandOver().onFinishedSongActivity = earlier;
    ChallengeGame::HandOver().coinBonus = 7;
    EXPECT_EQ(RunReport::ChallengeLine().value_or("").find(" result "), std::string::npos) << "no ending yet";
    // a1 is "Miss < 3": two misses still meet it and the third does not, so three in a row is the
    // shortest way to break it.
    for (int i = 0; i < 3; ++i) g.game->MissNote(0, 1);
    g.app.RunFrame();  // progress delivered: the handler pushes the broken activity
    EXPECT_EQ(g.game->gameState(), State::PLAYING) << "answered on a later frame";
    // The broken activity was queued while the progress was being handled, so it takes this second
    // frame to reach the controller, which then pauses and fixes the result.
    g.app.RunFrame();
    ASSERT_FALSE(g.probe->Of<ChallengeBrokenActivity>().empty());
    EXPECT_EQ(g.game->gameState(), State::PAUSE);
    EXPECT_EQ(ChallengeGame::HandOver().gameResult, ChallengeResult::CHALLENGE_BROKEN);
    EXPECT_EQ(ChallengeGame::HandOver().coinBonus, 0);
    EXPECT_EQ(ChallengeGame::HandOver().onFinishedSongActivity, earlier) << "a break leaves it as it was";
    ASSERT_TRUE(ChallengeGame::HandOver().onBrokeChallengeContext);
    EXPECT_EQ(ChallengeGame::HandOver().onBrokeChallengeContext->MatchRecorder().get(), g.Record());
    EXPECT_EQ(g.level->gameMode, GameMode::Challenge);

    // The end-of-song flow still runs on the paused game, and more broken
    // activities may be queued: neither changes the ending.
    g.game->GoToWinResult();
    GameActivityCenter::Instance()->PushActivity(std::make_shared<ChallengeBrokenActivity>(g.c1, ChallengeGame::HandOver().onBrokeChallengeContext->MatchRecorder()));
    g.app.RunFrames(2);
    // The finished song was requested after the break, so no SongFinishedActivity may go out and
    // the earlier one stays in the hand-over.
    EXPECT_TRUE(g.probe->Of<SongFinishedActivity>().empty());
    EXPECT_EQ(ChallengeGame::HandOver().gameResult, ChallengeResult::CHALLENGE_BROKEN);
    EXPECT_EQ(ChallengeGame::HandOver().onFinishedSongActivity, earlier);
    EXPECT_TRUE(g.probe->Of<GameRecordActivity>().empty());
    EXPECT_TRUE(g.RunUntilScene("ChallengeGameResult"));
    EXPECT_TRUE(RunReport::ChallengeLine().value_or("").ends_with(" result CHALLENGE_BROKEN coins 0"));
  }
}

TEST(ChallengeGameController, PaysTheSongsBonusOnlyForAWinThatMeetsTheChallenge) {
  // `coinBonus` is what the hand-over must hold afterwards and `added` is what the player's
  // balance must gain. They differ when the coin system is off: the 7 put in beforehand stays and
  // nothing is paid.
  struct Case {
    const char* name;
    ChallengeResult result;
    int misses;  // 0 meets a1, 3 does not
    int songBonus;
    int coinSystem;
    bool botPlay;
    int coinBonus;
    int added;
  };
  // A song bonus of 20 is paid as it is, and -1 falls back to 15. Three misses turn a win into 0,
  // because a1 allows at most 2.
  const Case cases[] = {
      {"win", ChallengeResult::WIN, 0, 20, 1, false, 20, 20},
      {"win, no song bonus", ChallengeResult::WIN, 0, -1, 1, false, 15, 15},
      {"win, challenge not met", ChallengeResult::WIN, 3, 20, 1, false, 0, 0},
      {"lose", ChallengeResult::LOSE, 0, 20, 1, false, 0, 0},
      {"broken", ChallengeResult::CHALLENGE_BROKEN, 0, 20, 1, false, 0, 0},
      {"coin system off", ChallengeResult::WIN, 0, 20, 0, false, 7, 0},
      {"bot play", ChallengeResult::WIN, 0, 20, 1, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChallengeGame g;
    ASSERT_TRUE(g.Start());
    g.level->GetCurrentSong()->numCoinBonusNormal = c.songBonus;
    GameConstants::IS_COIN_SYSTEM_ENABLED = c.coinSystem;
    g.level->isBotPlay = c.botPlay;
    // The challenge is judged by the record in the hand-over, not by the running one. The running
    // game has no misses, yet the case with 3 misses here must pay nothing.
    auto record = std::make_shared<GameResultRecord>();
    record->SetSongId("song1");
    record->SetMissCount(c.misses);
    ChallengeGame::HandOver().onFinishedSongActivity = std::make_shared<SongFinishedActivity>(record);
    ChallengeGame::HandOver().coinBonus = 7;
    // Only the difference counts, so the test does not depend on the coins the player starts with.
    const int before = PlayerDataPrefs::GetCoin();
    g.game->EndGame(c.result);
    EXPECT_EQ(ChallengeGame::HandOver().gameResult, c.result);
    EXPECT_EQ(ChallengeGame::HandOver().coinBonus, c.coinBonus);
    EXPECT_EQ(PlayerDataPrefs::GetCoin() - before, c.added);
  }
}

TEST(ChallengeGameController, WithoutAPlayingPairAWinPaysNothing) {
  ChallengeGame g({.withPair = false});
  ASSERT_TRUE(g.Start());
  // A finished song is handed over so that the playing pair is the only thing lacking.
  ChallengeGame::HandOver().onFinishedSongActivity = std::make_shared<SongFinishedActivity>(std::make_shared<GameResultRecord>());
  EXPECT_EQ(g.game->GetCoinBonus(ChallengeResult::WIN), 0);
}

TEST(ChallengeGameController, HomeLeadsToTheRoadMapAndModeSelectToTheEventOrModeSelect) {
  struct Case {
    GameMode mode;
    const char* eventId;
    bool modeSelect;
    const char* target;
  };
  // An event id changes only the mode select way out, which then loads the scene named by the id.
  // Home goes to the road map with or without one.
  const Case cases[] = {
      {GameMode::FreePlay, "", false, "Challenge"},
      {GameMode::FreePlay, "evt", false, "Challenge"},
      {GameMode::FreePlayNoteUp, "", false, "Challenge"},
      {GameMode::FreePlay, "", true, "ModeSelect2"},
      {GameMode::FreePlay, "evt", true, "evt"},
      {GameMode::FreePlayNoteUp, "evt", true, "evt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.mode)) + " event '" + c.eventId + "' " + (c.modeSelect ? "mode select" : "home"));
    ChallengeGame g({.challenged = c.mode, .eventId = c.eventId});
    // The mode select way loads a scene by the event id, so a scene of that name has to be
    // registered, even an empty one.
    engine::SceneRegistry::Register("evt", [] {});
    ASSERT_TRUE(g.Start());
    const double start = g.app.world().time().time;
    if (c.modeSelect) {
      // The ordinary and the note-up game have separate controller classes, each with its own
      // GoToModeSelect. The cast that does not match gives null and is skipped.
      if (auto* game = dynamic_cast<ChallengeGameController*>(g.game)) game->GoToModeSelect();
      if (auto* game = dynamic_cast<DTUChallengeGameController*>(g.game)) game->GoToModeSelect();
    } else {
      // Home is taken the way a player would, through the exit button of the pause screen, so the
      // game is paused first.
      g.game->PauseGame();
      g.game->gameUI->OnPauseScreenExitButtonClick();
    }
    g.app.RunFrames(30);
    EXPECT_EQ(ChallengeGame::Scene(), g.SceneName()) << "the leave waits 1 s";
    ASSERT_TRUE(g.RunUntilScene(c.target));
    // Measured in engine time from before the request, so a leave that skipped its wait would come
    // out below 1 s.
    EXPECT_GE(g.app.world().time().time - start, 1.0);
  }
}

TEST(ChallengeGameController, AReplayPreloadsItsOwnSceneOnce) {
  for (const GameMode mode : {GameMode::FreePlay, GameMode::FreePlayNoteUp}) {
    SCOPED_TRACE(ToString(mode));
    ChallengeGame g({.challenged = mode});
    ASSERT_TRUE(g.Start());
    EXPECT_EQ(g.game->IsHasNoteDownToUp(), mode == GameMode::FreePlayNoteUp);
    g.game->StartLoadNextLevel();
    const auto pending = HeldLoad(*g.game);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->sceneName(), g.SceneName());
    // The next scene loads in the background but may not take over until activation is allowed, so
    // the current game stays on screen.
    EXPECT_FALSE(pending->allowSceneActivation);
    g.game->StartLoadNextLevel();
    // The same operation object must still be held. A new one would mean that the scene was being
    // loaded twice.
    EXPECT_EQ(HeldLoad(*g.game), pending) << "a second request starts nothing";
  }
}
