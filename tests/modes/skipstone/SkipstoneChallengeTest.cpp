// The Skipstone challenge controller in its real scene
// "GameChallengeSkipstone" with the road map's Skipstone pair (c5, a5:
// song1 on normal at over 90% accuracy) set by the test: the mode it
// writes, its registration, what a landing and a fall push, every way a
// game ends (the finished song played out by a ball steered through the
// ground ray) and the ways out.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>
#include <string>

#include "../../hud/PictureProbe.h"
#include "../ChallengeGameFixture.h"
#include "achievements/CompareMode.h"
#include "achievements/GameResultRecord.h"
#include "achievements/filters/MissFilter.h"
#include "app/GameConstants.h"
#include "catalogue/Song.h"
#include "devtools/TestMap.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/TapAreaController.h"
#include "hud/GameUI.h"
#include "modes/challenge/ChallengeEventHandler.h"
#include "modes/challenge/ChallengeGameLiveUpdate.h"
#include "engine/render/Texture2D.h"
#include "modes/skipstone/GameTheme.h"
#include "modes/skipstone/Platform.h"
#include "modes/skipstone/Player.h"
#include "modes/skipstone/SkipstoneChallengeGameController.h"
#include "modes/skipstone/SkipstoneGameManager.h"
#include "save/PlayerDataPrefs.h"
#include "save/SettingController.h"

using namespace challenge_game_test;
using State = GameController::GameState;
using Skipstone::SkipstoneChallengeGameController;

namespace {

// The three fields of the pair are overwritten whatever the caller passed; other options, such as
// eventId or withPair, are kept.
Options SkipstonePair(Options options = {}) {
  options.challenged = GameMode::SkipstoneFreePlay;
  options.challenge = "c5";
  options.achievement = "a5";
  return options;
}

// Gives null when the running game has a controller of another type, so a test can assert on the
// result.
SkipstoneChallengeGameController* Controller(ChallengeGame& g) {
  return dynamic_cast<SkipstoneChallengeGameController*>(g.game);
}

// Gives null while there is no manager, so it can be polled while the scene is still loading.
Skipstone::Player* Ball() { return Skipstone::SkipstoneGameManager::ins ? Skipstone::SkipstoneGameManager::ins->player.get() : nullptr; }

// song1's own stage and chart in place of the fixture's short test stage.
void PlaySongsOwnStage() {
  if (!TestMap::Instance) return;
  // The map goes before its TestMap, because it is reached through TestMap::Instance. Both are
  // destroyed at once, so neither is left when the game starts.
  if (TestMap::Instance->mapData) engine::DestroyImmediate(TestMap::Instance->mapData->gameObject());
  engine::DestroyImmediate(TestMap::Instance->gameObject());
}

// Starts the game and runs until the ball sets off.
bool StartRolling(ChallengeGame& g) {
  // Both touch settings are made before the start, so the scene comes up on a device that already
  // takes touches.
  engine::Platform::Get().isMobile = true;
  engine::World::Current()->Service<engine::InputSystem>().set_touchSupported(true);
  if (!g.Start()) return false;
  // The ball is asked for anew on every poll, since it may not exist yet on the first ones. After
  // 900 frames the wait gives up and returns false.
  return g.app.RunUntil([] { return Ball() && Ball()->isMoving; }, 900);
}

// One finger held down and moved so the ground ray puts the ball over each
// coming platform (or, with `fallEvery` > 0, beside every fallEvery-th one),
// until `done`.
bool Steer(ChallengeGame& g, const std::function<bool()>& done, int fallEvery = 0, int maxFrames = 60 * 40) {
  // The ball is looked up once and must already exist, so StartRolling has to succeed first. The
  // default limit is 2400 frames, 40 seconds at 60 a second, and the result tells whether `done`
  // came true in that time.
  Skipstone::Player* ball = Ball();
  // Turns a sideways place on the ground into a screen point, the reverse of the ground ray. It
  // uses the ball's present depth, so a point worked out in one frame is out of date once the ball
  // has rolled on.
  auto fingerFor = [ball](float x) {
    const engine::Vec3 at = ball->transform()->position();
    const engine::Vec3 screen = ball->mainCamera->WorldToScreenPoint({x, 0, at.z});
    return engine::Vec2{screen.x, screen.y};
  };
  const float sensitivity = SettingController::PlayerSensitivity();
  g.app.TouchBegin(0, fingerFor(0));
  g.app.RunFrame();
  // Read after one frame, when the ball has taken in the touch; the later moves are measured from
  // here.
  const float startX = ball->touchStartPoint.x;
  int platforms = 0;
  const engine::Transform* last = nullptr;
  const bool ended = g.app.RunUntil(
      [&] {
        const engine::Transform* target = ball->targetPlatform.get();
        // The first target counts as 1, because `last` starts as null. With fallEvery 3 the ball
        // therefore goes beside platforms 3, 6, 9 and so on.
        if (target != last) ++platforms;
        last = target;
        float x = target ? target->position().x : 0;
        // The shift of 3.5 goes towards the other side of the road, which keeps the aim within the
        // ball's reach: a platform at 1 gives -2.5, one at -1 gives 2.5, one at 0 gives 3.5.
        if (fallEvery > 0 && platforms % fallEvery == 0) x += x > 0 ? -3.5f : 3.5f;
        // The ball multiplies the finger's travel by the sensitivity, so it is divided out here.
        // At a sensitivity of 0.5, a platform at 2 needs a travel of 4.
        g.app.TouchMove(0, fingerFor(startX + x / sensitivity));
        return done();
      },
      maxFrames);
  // The finger is lifted on a timeout as well, so no touch stays down after the call.
  g.app.TouchEnd(0, fingerFor(startX));
  return ended;
}

}  // namespace

TEST(SkipstoneChallenge, StartsInTheChallengeModeAfterTheJudgesAndRegistersOnce) {
  ChallengeGame g(SkipstonePair());
  ASSERT_TRUE(g.Start());
  EXPECT_EQ(g.Scene(), "GameChallengeSkipstone");
  SkipstoneChallengeGameController* game = Controller(g);
  ASSERT_TRUE(game);
  // The level now says Challenge, although the mode being challenged is SkipstoneFreePlay.
  EXPECT_EQ(g.level->gameMode, GameMode::Challenge);
  EXPECT_TRUE(engine::FindObjectOfType<ChallengeEventHandler>());
  EXPECT_TRUE(engine::FindObjectOfType<ChallengeGameLiveUpdate>());
  EXPECT_TRUE(Ball()) << "the Skipstone road and ball";
  GameActivityCenter* hub = GameActivityCenter::Instance();
  const size_t handlers = hub->handlerCount();
  // The controller has already registered itself during the start, so this is its second time and
  // the count must stay the same.
  hub->Register(*game);
  EXPECT_EQ(hub->handlerCount(), handlers) << "a second registration is refused by its id";
}

TEST(SkipstoneChallenge, ALandingAndAFallEachPushOneProgressActivityOfTheUpdatedRecord) {
  for (bool botPlay : {false, true}) {
    SCOPED_TRACE(botPlay ? "bot play" : "played");
    ChallengeGame g(SkipstonePair());
    g.level->isBotPlay = botPlay;
    ASSERT_TRUE(StartRolling(g));
    Ball()->isMoving = false;  // no landing of the ball's own meanwhile
    struct Case {
      const char* action;
      void (*run)(ChallengeGame&);
    };
    // The lambdas capture nothing, so they fit the plain function pointer in Case. A distance of
    // 0.1 is rated perfect, which is why the landing is expected to raise the perfect count.
    const Case cases[] = {
        {"a landing", [](ChallengeGame&) { Skipstone::SkipstoneGameManager::ins->AddScore(0.1f); }},
        {"a fall", [](ChallengeGame& g) { g.game->MissPressButton(2, false); }},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.action);
      // Emptied after the run-up, so only what this one action pushes is counted.
      g.probe->received.clear();
      const int perfect = g.game->perfectCount, misses = g.game->missCount;
      c.run(g);
      // Pushed activities are delivered on a later frame and not within the call, hence the frames
      // before the probe is read.
      g.app.RunFrames(2);
      const auto pushed = g.probe->Of<SongProgressActivity>();
      ASSERT_EQ(pushed.size(), 1u);
      EXPECT_EQ(pushed[0]->MatchRecorder().get(), g.Record()) << "the record itself";
      const bool landing = std::string(c.action) == "a landing";
      // A landing may raise only the perfect count and a fall only the miss count, so each action
      // also proves that it leaves the other count alone.
      EXPECT_EQ(g.Record()->PerfectCount(), perfect + (landing ? 1 : 0));
      EXPECT_EQ(g.Record()->MissCount(), misses + (landing ? 0 : 1));
      // The score is compared for a played landing only; in bot play a landing is counted but
      // scores nothing.
      if (!botPlay && landing) {
        EXPECT_EQ(g.Record()->Score(), g.game->score);
      }
    }
  }
}

TEST(SkipstoneChallenge, ASongPlayedOutOnTheRoadEndsByWhetherItMeetsTheChallenge) {
  struct Case {
    const char* route;
    int fallEvery;
    bool botPlay;
    int coinBonus;
  };
  // The 20 coins are song1's own bonus on normal. Bot play matches the challenge just as well but
  // earns nothing.
  const Case cases[] = {
      {"every platform landed, a5 matched", 0, false, 20},
      {"falls, accuracy 90 or below", 3, false, 0},
      {"bot play, matched", 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    ChallengeGame g(SkipstonePair());
    g.level->isBotPlay = c.botPlay;
    GameConstants::IS_COIN_SYSTEM_ENABLED = 1;
    // Has to come before the start, so that the game comes up with the song's full chart.
    PlaySongsOwnStage();
    ASSERT_TRUE(StartRolling(g));
    const int before = PlayerDataPrefs::GetCoin();
    ASSERT_TRUE(Steer(g, [&] { return Controller(g)->HasEnded(); }, c.fallEvery));
    // All three routes hand over WIN, the one with falls included, because the song was played to
    // its end. Whether the challenge was met shows in the coins.
    EXPECT_EQ(ChallengeGame::HandOver().gameResult, ChallengeResult::WIN);
    EXPECT_EQ(ChallengeGame::HandOver().coinBonus, c.coinBonus);
    // The stored coins are compared too, so the bonus is really paid out and not just reported.
    EXPECT_EQ(PlayerDataPrefs::GetCoin() - before, c.coinBonus);
    const auto finished = g.probe->Of<SongFinishedActivity>();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(ChallengeGame::HandOver().onFinishedSongActivity, finished[0]) << "the pushed activity";
    if (c.fallEvery > 0) {
      EXPECT_GT(g.Record()->MissCount(), 0) << "the ball fell beside some platforms";
      // The achievement asks for more than 90, so an accuracy of exactly 90 still fails it.
      EXPECT_LE(g.Record()->Accuracy(), 90);
    } else {
      EXPECT_EQ(g.Record()->MissCount(), 0);
      // A run that met no platforms would also have no misses, so at least one rated landing is
      // required.
      EXPECT_GE(g.Record()->PerfectCount() + g.Record()->GoodCount() + g.Record()->CoolCount(), 1);
    }
    ASSERT_TRUE(g.RunUntilScene("ChallengeGameResult"));
  }
}

TEST(SkipstoneChallenge, EveryOtherEndingLeavesForTheChallengeResultWithItsOutcome) {
  struct Case {
    const char* route;
    ChallengeResult result;
    int coinBonus;
  };
  // The 15 is what a win pays when the song has no bonus of its own. The 7 is put there by the
  // test and must survive, since nothing writes the bonus while the coin system is off.
  const Case cases[] = {
      {"a song without its own bonus, matched", ChallengeResult::WIN, 15},
      {"broken by a fall", ChallengeResult::CHALLENGE_BROKEN, 0},
      {"health out, no revival", ChallengeResult::LOSE, 0},
      {"coin system off, matched", ChallengeResult::WIN, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    ChallengeGame g(SkipstonePair());
    GameConstants::IS_COIN_SYSTEM_ENABLED = 1;
    ASSERT_TRUE(StartRolling(g));
    const std::string route = c.route;
    if (route == "broken by a fall") {
      // A fixture achievement that one miss breaks; the ball falls once.
      auto strict = std::make_shared<ChallengeAchievement>(*challenge_test::AchievementOf(*g.c1, "a5"));
      // Fewer than 1 miss is allowed: 0 misses pass and the first one breaks the challenge.
      strict->filters = {MissFilter::Create(1, CompareMode::LESS_THAN)};
      g.c1->SetPlaying(strict);
      ASSERT_TRUE(Ball()->isMoving);
      g.game->MissPressButton(1, false);
      g.app.RunFrame();  // the handler hears the fall and breaks the challenge
      EXPECT_EQ(g.game->gameState(), State::PLAYING) << "answered on a later frame";
      // The break takes two frames: in the first the handler hears the fall and pushes its own
      // activity, in the second the controller receives that and pauses.
      g.app.RunFrame();
      ASSERT_EQ(g.probe->Of<ChallengeBrokenActivity>().size(), 1u);
      EXPECT_EQ(g.game->gameState(), State::PAUSE);
      EXPECT_FALSE(Ball()->isMoving) << "the Skipstone pause: the ball held back on its platform";
      ASSERT_TRUE(ChallengeGame::HandOver().onBrokeChallengeContext);
      EXPECT_EQ(ChallengeGame::HandOver().onBrokeChallengeContext->MatchRecorder().get(), g.Record());
    } else if (route == "health out, no revival") {
      g.game->gameOver();
      g.app.RunFrames(2);
      EXPECT_EQ(g.probe->Of<GameRecordActivity>().size(), 1u);
      ASSERT_TRUE(ChallengeGame::HandOver().onFinishedSongActivity);
      EXPECT_TRUE(g.probe->Of<SongFinishedActivity>().empty()) << "set, never pushed";
      EXPECT_FALSE(ChallengeGame::HandOver().onFinishedSongActivity->GetResultRecord().IsWin());
    } else {
      if (route == "coin system off, matched") {
        GameConstants::IS_COIN_SYSTEM_ENABLED = 0;
        ChallengeGame::HandOver().coinBonus = 7;  // left as it was
      } else {
        // A value of -1 means that the song has no bonus of its own, which leads to the default
        // one.
        g.level->GetCurrentSong()->numCoinBonusNormal = -1;
      }
      auto record = std::make_shared<GameResultRecord>();
      record->SetSongId("song1");
      record->SetDifficulty(Difficulty::normal);
      // 95 lies above the 90 that a5 demands, and the song and difficulty are the pair's own, so
      // this record matches without a note being played.
      record->SetAccuracy(95);
      // The win is marked on the game's own record and not on the one handed in below.
      ControllerView::RecordOf(*g.game)->SetIsWin(true);
      // Handed straight to the controller and not pushed through the hub, so the outcome can be
      // read without running a frame.
      Controller(g)->Handle(std::make_shared<SongFinishedActivity>(record));
    }
    EXPECT_EQ(ChallengeGame::HandOver().gameResult, c.result);
    EXPECT_EQ(ChallengeGame::HandOver().coinBonus, c.coinBonus);
    ASSERT_TRUE(g.RunUntilScene("ChallengeGameResult"));
  }
}

TEST(SkipstoneChallenge, ABrokenChallengeAfterTheFinishedSongChangesNothingAndTheDestroyedControllerHearsNoMore) {
  ChallengeGame g(SkipstonePair());
  ASSERT_TRUE(g.Start());
  const auto finished = std::make_shared<SongFinishedActivity>(ControllerView::RecordOf(*g.game));
  Controller(g)->Handle(finished);
  ASSERT_EQ(ChallengeGame::HandOver().gameResult, ChallengeResult::WIN);
  // This one goes through the hub and needs the frames that follow to arrive; by then the finished
  // song has already settled the result.
  GameActivityCenter::Instance()->PushActivity(std::make_shared<ChallengeBrokenActivity>(g.c1, ControllerView::RecordOf(*g.game)));
  g.app.RunFrames(2);
  EXPECT_EQ(ChallengeGame::HandOver().gameResult, ChallengeResult::WIN);
  EXPECT_EQ(ChallengeGame::HandOver().onFinishedSongActivity, finished);
  EXPECT_FALSE(ChallengeGame::HandOver().onBrokeChallengeContext);
  GameActivityCenter* hub = GameActivityCenter::Instance();
  // Counted while the scene is still up, to be compared once it has been left.
  const size_t handlers = hub->handlerCount();
  ASSERT_TRUE(g.RunUntilScene("ChallengeGameResult"));
  EXPECT_LT(hub->handlerCount(), handlers) << "unregistered with its scene";
  EXPECT_FALSE(engine::FindObjectOfType<SkipstoneChallengeGameController>(true));
}

TEST(SkipstoneChallenge, ThePauseExitAndModeSelectWaitASecondAndAReplayPreloadsItsSceneOnce) {
  struct Case {
    const char* eventId;
    bool modeSelect;
    const char* target;
  };
  // The mode select goes to the event's scene only if a scene of that name is registered. With an
  // empty id or an unknown one it falls back to ModeSelect2, and the exit from the pause goes to
  // Challenge.
  const Case cases[] = {{"", false, "Challenge"}, {"", true, "ModeSelect2"}, {"evt", true, "evt"}, {"unknown", true, "ModeSelect2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.eventId) + (c.modeSelect ? " mode select" : " home"));
    ChallengeGame g(SkipstonePair({.eventId = c.eventId}));
    // An empty scene is enough to make the name known; "unknown" is deliberately not registered.
    engine::SceneRegistry::Register("evt", [] {});
    ASSERT_TRUE(g.Start());
    // Taken before the request, so the wait is measured from the click and not from the scene
    // change.
    const double start = g.app.world().time().time;
    if (c.modeSelect) {
      Controller(g)->GoToModeSelect();
    } else {
      g.game->PauseGame();
      g.game->gameUI->OnPauseScreenExitButtonClick();
    }
    // 30 frames are about half a second, well inside the wait.
    g.app.RunFrames(30);
    EXPECT_EQ(ChallengeGame::Scene(), "GameChallengeSkipstone") << "the leave waits 1 s";
    ASSERT_TRUE(g.RunUntilScene(c.target));
    EXPECT_GE(g.app.world().time().time - start, 1.0);
  }
  ChallengeGame g(SkipstonePair());
  ASSERT_TRUE(g.Start());
  g.game->StartLoadNextLevel();
  const auto pending = ControllerView::HeldLoadOf(*g.game);
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->sceneName(), "GameChallengeSkipstone");
  // The next scene is loaded ahead but held back, so the game in progress stays on screen.
  EXPECT_FALSE(pending->allowSceneActivation);
  g.game->StartLoadNextLevel();
  // Comparing the pointers shows that the same load is still held and was not replaced by a new
  // one for the same scene.
  EXPECT_EQ(ControllerView::HeldLoadOf(*g.game), pending) << "a second request starts nothing";
}

// As in free play, no tap area of any kind shows over the road.
TEST(SkipstoneChallenge, NoTapAreaShowsOnceTheBallRuns) {
  ChallengeGame g(SkipstonePair());
  // The song's own stage is needed here because it brings a tap area; with nothing to hide the
  // test would prove nothing.
  PlaySongsOwnStage();
  ASSERT_TRUE(StartRolling(g));
  ASSERT_TRUE(g.game->mapData && g.game->mapData->tapArea) << "song1's stage brings a tap area";
  EXPECT_FALSE(g.game->mapData->tapArea->activeInHierarchy());
  EXPECT_TRUE(engine::FindObjectsOfType<TapAreaController>().empty()) << "no active tap area in the scene";
}

TEST(SkipstoneChallenge, AShotMidRunShowsTheRoadInTheRunsThemeColour) {
  ChallengeGame g(SkipstonePair({.withPair = false}));
  PlaySongsOwnStage();
  ASSERT_TRUE(StartRolling(g));
  g.app.RunFor(2.5);  // the theme's fades are over
  // The process id in the name keeps test runs going on side by side from overwriting each other's
  // picture.
  const std::filesystem::path shot =
      std::filesystem::temp_directory_path() / ("skipstone_theme_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(g.app.Screenshot(shot.string()));
  std::string error;
  auto picture = engine::Texture2D::LoadFromFile(shot.string(), &error);
  // Removed before the picture is checked, so a failed load leaves no file behind.
  std::filesystem::remove(shot);
  ASSERT_TRUE(picture) << error;
  Skipstone::Player* ball = Ball();
  const Skipstone::GameTheme* theme = Skipstone::SkipstoneGameManager::ins->gameTheme.get();
  ASSERT_NE(theme->themeIndex, 0) << "a theme was drawn";
  const engine::Vec3 at = ball->transform()->position();
  int edge = 0;
  // Looks just inside the limit of 5 on both sides, 4 units ahead of the ball, and adds the
  // matching pixels of the two spots.
  for (float side : {-1.0f, 1.0f})
    edge += hud_test::CountNear(*picture, *ball->mainCamera, {side * 4.9f, 0, at.z + 4}, theme->currentGameColor, 3);
  EXPECT_GT(edge, 10) << "the road's edges in the theme colour";
}
