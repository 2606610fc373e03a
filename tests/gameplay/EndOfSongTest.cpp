// The end of a song in the real game scene: the hand-over and its result
// line, the coin bonus, the interstitial before the result, the tutorial's
// win dialog, the held next-level load, the next song after the last one,
// the activity hub and the tutorial's listeners.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "achievements/ActivityProbe.h"
#include "EndingFixture.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/GameRecordActivity.h"
#include "achievements/SongFinishedActivity.h"
#include "app/GameConstants.h"
#include "catalogue/Song.h"
#include "engine/scene/SceneManager.h"
#include "hud/DataTransaction.h"
#include "hud/TutorialController.h"
#include "save/PlayerDataPrefs.h"

namespace {

using gameplay_test::EndingGame;
using State = GameController::GameState;

// EndGame is called straight on a running game with planted counts, so every number checked in the
// hand-over and the record can be traced to one field set here. coolCount is left alone, which is
// why the result line must read "cool 0".
TEST(EndGame, HandsTheCountsAndTheRecordOverAndWritesOneResultLine) {
  EndingGame g;
  ASSERT_TRUE(g.Start());
  g.game->perfectCount = 90;
  g.game->goodCount = 10;
  g.game->badCount = 2;
  g.game->missCount = 3;
  g.game->score = 1234;
  g.game->EndGame(ChallengeResult::WIN);
  DataTransaction* handOver = DataTransaction::Instance();
  EXPECT_EQ(handOver->perfectCount, 90);
  EXPECT_EQ(handOver->goodCount, 10);
  EXPECT_EQ(handOver->badCount, 2);
  EXPECT_EQ(handOver->missCount, 3);
  EXPECT_EQ(handOver->gameResult, ChallengeResult::WIN);
  EXPECT_EQ(handOver->matchRecorder->SongId(), "song1");
  EXPECT_TRUE(handOver->matchRecorder->IsWin());
  EXPECT_EQ(handOver->matchRecorder->Score(), 1234);
  EXPECT_EQ(handOver->matchRecorder->PerfectCount(), 90);
  EXPECT_EQ(handOver->matchRecorder->MissCount(), 3);
  EXPECT_NE(handOver->matchRecorder->Date(), GameResultRecord::kMinDate) << "the fill step dates the record";

  int lines = 0;
  // Accuracy and top are computed values, so they are matched by shape only. A fraction must end
  // in a non-zero digit: 97 and 97.5 match, 97.50 does not. regex_match needs the whole line to
  // fit, so extra text at either end fails too.
  const std::regex line(
      R"(Game result: WIN perfect 90 good 10 cool 0 bad 2 miss 3 score 1234 accuracy -?\d+(\.\d*[1-9])? top \d+)");
  // Lines are picked by their prefix, whatever the outcome, so a stray second result line would be
  // counted as well. The count has to come before the next EndGame, which writes a line of its
  // own.
  for (const auto& logged : g.app.logs().lines())
    if (logged.text.starts_with("Game result:")) {
      ++lines;
      EXPECT_TRUE(std::regex_match(logged.text, line)) << logged.text;
    }
  EXPECT_EQ(lines, 1);

  // A second EndGame on the same controller must replace the handed-over win. The hand-over object
  // is the one fetched earlier, so this also shows that the record is read through it afresh.
  g.game->EndGame(ChallengeResult::LOSE);
  EXPECT_FALSE(handOver->matchRecorder->IsWin());
  EXPECT_TRUE(g.app.logs().Contains("Game result: LOSE"));
}

// The keep-the-catalogue marker is -2 because -1 is itself a tested bonus value. expectedBonus is
// what the hand-over holds afterwards, which is not always what is paid: with the coin system off
// it stays 7 while the balance does not move.
struct CoinCase {
  const char* name;
  int catalogueBonus;  // the song's normal bonus, or -2 to keep the catalogue's
  ChallengeResult result;
  bool botPlay;
  bool coinSystem;
  int expectedBonus;
};

// Each row builds its own game, and the switches are set after Start and before EndGame, the only
// step under test. A win with a catalogue bonus of -1 still pays 5, while a loss or bot play
// overwrites the bonus with 0.
TEST(CoinBonus, PaysTheSongsBonusForAWinOnly) {
  const CoinCase cases[] = {
      {"song1 on normal", -2, ChallengeResult::WIN, false, true, 20},
      {"no bonus in the catalogue", -1, ChallengeResult::WIN, false, true, 5},
      {"lost", -2, ChallengeResult::LOSE, false, true, 0},
      {"bot play", -2, ChallengeResult::WIN, true, true, 0},
      {"coin system off keeps the last bonus", -2, ChallengeResult::WIN, false, false, 7},
  };
  for (const CoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    EndingGame g;
    ASSERT_TRUE(g.Start());
    if (c.catalogueBonus != -2) g.level->GetCurrentSong()->numCoinBonusNormal = c.catalogueBonus;
    g.level->isBotPlay = c.botPlay;
    // Written in every row, on or off, since the switch is static and would otherwise carry over
    // from the row before.
    GameConstants::IS_COIN_SYSTEM_ENABLED = c.coinSystem ? 1 : 0;
    // 7 differs from the other expected results (20, 5 and 0), so finding it afterwards proves
    // that EndGame left the field alone, and finding another value proves that it wrote one.
    DataTransaction::Instance()->coinBonus = 7;
    // The payment is measured as a difference, so the check does not depend on the coins already
    // saved.
    const int before = PlayerDataPrefs::GetCoin();
    g.game->EndGame(c.result);
    EXPECT_EQ(DataTransaction::Instance()->coinBonus, c.expectedBonus);
    // A loss also counts as paid here, but its expected bonus is 0, so the balance must stay the
    // same in that row too.
    const bool paid = c.coinSystem && !c.botPlay;
    EXPECT_EQ(PlayerDataPrefs::GetCoin() - before, paid ? c.expectedBonus : 0);
  }
}

// handedOverAtOnce tells whether the record is already filled when EndSong returns. It is false
// only where an interstitial has to close first.
struct AdCase {
  const char* name;
  GameMode mode;
  const char* songId;
  bool withAds;
  bool adFills;
  bool handedOverAtOnce;
};

// EndSong either hands over directly or waits for the interstitial, and each row must still reach
// the result scene with exactly one WIN line. The single line matters most in the ad row, where
// the hand-over runs later than the call.
TEST(FinishSong, TheResultLoadsAfterTheInterstitialOutsideStoryMode) {
  const AdCase cases[] = {
      {"story: no interstitial", GameMode::StoryMode, "song1", true, true, true},
      {"free play, an ad is shown", GameMode::FreePlay, "song1", true, true, false},
      // The manager answers at once when it holds no ad.
      {"free play, no ad", GameMode::FreePlay, "song1", true, false, true},
      {"free play, no ads manager", GameMode::FreePlay, "song1", false, false, true},
  };
  for (const AdCase& c : cases) {
    SCOPED_TRACE(c.name);
    EndingGame g(c.mode, c.songId);
    // The manager is added before Start so that its ads can load while the game is starting up.
    // Without a fill, AddAds sets the load failure before it creates the manager.
    AdsManager* ads = c.withAds ? g.AddAds(c.adFills) : nullptr;
    ASSERT_TRUE(g.Start());
    // Its ads have loaded by now; no rewarded ad ran in the last seconds.
    if (ads) ads->lastTimeShowAdsReward = -1000;
    g.game->EndSong();
    EXPECT_EQ(g.game->gameState(), State::PRE_GAME_OVER);
    // The record's song id serves as the sign of the hand-over: it is empty before and holds the
    // played song after.
    const bool handedOver = DataTransaction::Instance()->matchRecorder->SongId() == c.songId;
    EXPECT_EQ(handedOver, c.handedOverAtOnce);
    if (ads && c.mode == GameMode::StoryMode) {
      EXPECT_FALSE(ads->isRequesting()) << "no interstitial asked for";
    }
    if (c.adFills && !c.handedOverAtOnce) {
      g.app.RunFrames(2);
      EXPECT_EQ(DataTransaction::Instance()->matchRecorder->SongId(), "") << "not while the ad is on screen";
    }
    EXPECT_TRUE(g.RunUntilScene("GameResult"));
    EXPECT_EQ(DataTransaction::Instance()->gameResult, ChallengeResult::WIN);
    EXPECT_EQ(g.app.logs().Count(engine::LogLevel::Info, "Game result: WIN"), 1) << "handed over once";
    EXPECT_EQ(g.app.logs().Contains("FinishSong: no AdsManager"), !c.withAds);
  }
}

// The first-launch flag is raised only after Start, so it is EndSong that meets it and clears it.
// This ending bypasses EndGame's output: the record keeps its empty song id and no result line is
// written, even though the song was won.
TEST(FinishSong, TheTutorialWinAppendsItsDialogAndEndsAtHomeWithNoHandOver) {
  EndingGame g;
  ASSERT_TRUE(g.Start());
  PlayerDataPrefs::isFirstLaunchGame = true;
  g.game->EndSong();
  EXPECT_FALSE(PlayerDataPrefs::isFirstLaunchGame);
  const auto& end = g.game->mapData->listEndAnimation;
  ASSERT_EQ(end.size(), 1u);
  EXPECT_TRUE(end[0]->name().starts_with("TutorialWinDialogCanvas"));
  EXPECT_FALSE(g.game->isStartAllowed) << "the dialog plays first";
  EXPECT_TRUE(g.RunUntilScene("Home"));
  EXPECT_TRUE(DataTransaction::Instance()->matchRecorder->SongId().empty());
  EXPECT_FALSE(g.app.logs().Contains("Game result:"));
}

// Exposes the controller's pending scene load to the test. The pointer is borrowed from the
// controller and is used only to compare identity while the load is still held.
class HeldLoadProbe : public GameController {
 public:
  const engine::SceneLoadOperation* held() const { return sceneLoadOperation.get(); }
};

// A bare controller on an empty object is enough here, as the load needs only the registered
// scenes. Getting the same pointer after the second call shows that the first load was kept, not
// replaced.
TEST(NextLevel, StartLoadNextLevelTwiceStartsOneHeldLoad) {
  engine::testing::HeadlessEngine app;
  RegisterGameScenes();
  auto* probe = engine::GameObject::New("Probe")->AddComponent<HeldLoadProbe>();
  const std::string before = EndingGame::scene();
  probe->StartLoadNextLevel();
  const engine::SceneLoadOperation* first = probe->held();
  ASSERT_NE(first, nullptr);
  probe->StartLoadNextLevel();
  EXPECT_EQ(probe->held(), first);
  // These frames give a load that was not held the chance to switch scenes. NextLevelCorFinish
  // then releases it, and "Game" must follow within 30 frames.
  app.RunFrames(5);
  EXPECT_EQ(EndingGame::scene(), before) << "held until allowed";
  probe->NextLevelCorFinish();
  EXPECT_TRUE(app.RunUntil([] { return EndingGame::scene() == "Game"; }, 30));
}

struct LastSongCase {
  const char* name;
  GameMode mode;
  bool tryWeek;
  const char* eventId;
  const char* scene;
};

// The list is cut to one song at index 0, so there is no next one. Mode, try-week and event are
// changed after Start: the stage loads as plain free play and only NextLevel sees the row's
// values.
TEST(NextLevel, AfterTheLastSongGoesHomeInATryWeekOrAnEventAndReplaysInFreePlay) {
  const LastSongCase cases[] = {
      {"story try-week", GameMode::StoryMode, true, "", "ModeSelect2"},
      {"event", GameMode::EventMode, false, "Leaderboard", "Leaderboard"},
      {"free play", GameMode::FreePlay, false, "", "Game"},
  };
  for (const LastSongCase& c : cases) {
    SCOPED_TRACE(c.name);
    EndingGame g;
    ASSERT_TRUE(g.Start());
    // The played song is the last of its list.
    g.level->listSong = {g.level->GetSong("song1")};
    g.level->currentSongId = 0;
    g.level->gameMode = c.mode;
    g.level->isTryWeek = c.tryWeek;
    g.level->eventId = c.eventId;
    g.game->score = 55;
    // The Ref turns empty when the controller is destroyed, which the raw g.game pointer cannot
    // show. The free-play row needs this, since its scene is called "Game" both before and after
    // and the name alone would match at once.
    engine::Ref<GameController> first(g.game);
    g.game->NextLevel();
    EXPECT_EQ(g.game->gameState(), State::PRE_GAME_OVER);
    // Leaving for the next level must report one completion carrying the score, 55 here. It is
    // read before the scene changes.
    const auto completes = g.analytics->Of(engine::ProgressionStatus::Complete);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(completes[0].value, 55);
    EXPECT_TRUE(g.app.RunUntil([&] { return !first && EndingGame::scene() == c.scene; }, 1200));
    if (std::string(c.scene) == "Game") {
      auto* again = engine::FindObjectOfType<GameController>();
      ASSERT_NE(again, nullptr);
      // The new controller gets one frame to start up before its song id is read.
      g.app.RunFrame();
      EXPECT_EQ(again->songID, "song1");
    }
  }
}

struct LeaveCase {
  const char* name;
  bool replay;  // ReplayLevel, else PreviousLevel on the first song
  bool heldLoadFirst;
  const char* scene;
  const char* warning;
};

// ReplayLevel must reach a fresh "Game" whether or not a load is already held. PreviousLevel at
// index 0 has no earlier song and goes to the level select. No AdsManager is added, so the logged
// warning shows which leaving route was taken.
TEST(LeaveLevel, ReplayActivatesTheHeldLoadAndPreviousOnTheFirstSongGoesHome) {
  const LeaveCase cases[] = {
      {"replay", true, true, "Game", "LeaveWithAds: no AdsManager"},
      {"replay without a held load", true, false, "Game", "LeaveWithAds: no AdsManager"},
      {"previous on the first song", false, false, "LevelSelect2", "GoToHome: no AdsManager"},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    EndingGame g;
    ASSERT_TRUE(g.Start());
    g.level->currentSongId = 0;
    engine::Ref<GameController> first(g.game);
    if (c.heldLoadFirst) g.game->StartLoadNextLevel();
    if (c.replay) {
      g.game->ReplayLevel();
    } else {
      g.game->PreviousLevel();
    }
    EXPECT_EQ(g.game->gameState(), State::PRE_GAME_OVER);
    // Waiting for the old controller to go is what proves a reload in the replay rows, where the
    // scene name does not change.
    EXPECT_TRUE(g.app.RunUntil([&] { return !first && EndingGame::scene() == c.scene; }, 600));
    EXPECT_TRUE(g.app.logs().Contains(c.warning));
  }
}

// The panel is hidden first so that its being active can only come from the click. The state must
// still be PLAYING, whereas NextLevel would have set PRE_GAME_OVER.
TEST(NextLevel, TheNextButtonOpensTheWeekClearScreenWhenTheWeekIsCleared) {
  EndingGame g(GameMode::StoryMode, "song1");
  ASSERT_TRUE(g.Start());
  ASSERT_TRUE(g.level->IsClearWeek()) << "song1 closes week 1";
  auto* weekClear = engine::GameObject::New("WeekClear", g.game->gameUI->transform());
  weekClear->SetActive(false);
  g.game->gameUI->gWeekClear = engine::Ref<engine::GameObject>(weekClear);
  g.game->OnBtnNextClick();
  EXPECT_TRUE(weekClear->activeSelf());
  EXPECT_EQ(g.game->gameState(), State::PLAYING) << "the next song waits for the week-clear button";
}

// The handler writes one entry per activity it recognises, so comparing the whole list checks
// order, content and single delivery together. "lost:0" is IsWin() as a number, false for the
// posted record.
TEST(Activities, ReachTheHandlersOnALaterFrameOnce) {
  EndingGame g;
  ASSERT_TRUE(g.Start());
  std::vector<std::string> seen;
  ActivityProbe::Listen([&](const std::shared_ptr<GameActivityBase>& activity) {
    if (auto* lost = dynamic_cast<GameRecordActivity*>(activity.get()))
      seen.push_back("lost:" + std::to_string(lost->GetResultRecord().IsWin()));
    if (auto* won = dynamic_cast<SongFinishedActivity*>(activity.get()))
      seen.push_back("finished:" + won->GetResultRecord().SongId());
  });
  g.game->missCount = 4;
  g.game->PostGameRecord();
  g.game->PushFinishedGameActivity();
  // Updating the centre by hand in the frame of the push shows that delivery waits for a later
  // frame, not merely for the next Update call.
  GameActivityCenter::Instance()->Update();
  EXPECT_TRUE(seen.empty()) << "not in the frame of the push";
  g.app.RunFrames(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"lost:0", "finished:song1"}));
  EXPECT_EQ(g.game->GetResultRecord().MissCount(), 4);
}

// Lanes keep the order of their first press and are not sorted: 2, 3, 2, 0, 3 gives 2, 3, 0.
TEST(ResultRecord, APressedLaneIsListedOnce) {
  GameResultRecord record;
  for (int lane : {2, 3, 2, 0, 3}) record.OnPressedLane(lane);
  EXPECT_EQ(record.PressedLanes(), (std::vector<int32_t>{2, 3, 0}));
}

// The tutorial sits on the controller's own object and is the sole listener of both events, so the
// sizes go from 1 to 0. A listener left behind would let the controller call into a destroyed
// component.
TEST(Tutorial, ListensToTheControllersBoxEventsFromItsStartUntilItGoes) {
  EndingGame g(GameMode::StoryMode, "tutorial");
  ASSERT_TRUE(g.Start());
  auto* tutorial = g.game->gameObject()->GetComponent<TutorialController>();
  ASSERT_NE(tutorial, nullptr) << "the first story song has its tutorial";
  EXPECT_EQ(g.game->onTouchBox.size(), 1u);
  EXPECT_EQ(g.game->onMissOrWrongTapBox.size(), 1u);
  engine::Destroy(tutorial);
  // The frame lets the destruction finish before the listener lists are read.
  g.app.RunFrame();
  EXPECT_EQ(g.game->onTouchBox.size(), 0u);
  EXPECT_EQ(g.game->onMissOrWrongTapBox.size(), 0u);
}

}  // namespace
