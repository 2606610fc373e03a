// The game-over screen (default and custom looks, Next, the story post),
// its sound companion, and the match hand-over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "app/GameConstants.h"
#include "engine/audio/AudioClip.h"
#include "hud/DataTransaction.h"
#include "hud/GameOverSequence.h"
#include "media/AudioManager2.h"
#include "CountingLeaderboard.h"
#include "online/GameModeLeaderboardRegistry.h"
#include "ui/TextAnimation.h"

namespace {

using hud_test::HudFixture;
// Every engine in this file advances by this fixed step, so waits are written as a time plus or
// minus a few frames: 0.5 + 2 * kFrame is 32 frames.
constexpr double kFrame = 1.0 / 60.0;

using hud_test::CountingLeaderboard;

// Compares each axis with a small tolerance, because a glide adds up float steps and need not land
// on the exact value.
void ExpectAt(engine::Vec3 at, engine::Vec3 expected, const char* what) {
  EXPECT_NEAR(at.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(at.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(at.z, expected.z, 1e-4f) << what;
}

// The engine is declared before the fixture, so it exists when the fixture creates its objects and
// is destroyed after them.
class GameOverTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app_{kFrame};
  HudFixture f_;

  // The panel starts hidden, so a test that later finds it active knows the revive offer was
  // opened.
  engine::GameObject* AddReplayPanel() {
    engine::GameObject* replay = engine::GameObject::New("ReplayScreen", f_.hud->transform());
    replay->SetActive(false);
    f_.hud->gReplayScreen = replay;
    return replay;
  }
  // Hooks the animator to the stage and hides its object, so the screen itself has to show it. The
  // returned animator is what a test passes to ShowGameOverScreen to get the custom look.
  engine::Animator* AddCustomAnimation() {
    engine::GameObject* object = engine::GameObject::New("CustomGameOver", f_.stage->transform());
    engine::Animator* animator = hud_test::ConfirmAnimator(object);
    object->SetActive(false);
    f_.stage->animCustomGameOver = engine::Ref<engine::Animator>(animator);
    return animator;
  }
};

TEST_F(GameOverTest, TheDefaultScreenGlidesTheHeroToTheOriginThenPopsInNext) {
  engine::GameObject* lyric = engine::GameObject::New("Lyric", f_.stage->transform());
  lyric->AddComponent<TextAnimation>();
  // Switched on first, so that the later check can tell a score line that was left alone from one
  // that was hidden.
  f_.Find("InfoText")->SetActive(true);
  app_.RunFrame();
  f_.hud->ShowGameOverScreen(nullptr);
  GameOverController* screen = f_.Screen();
  EXPECT_TRUE(f_.GameOver()->activeSelf());
  EXPECT_EQ(screen->charPosStart, engine::Vec3(-1.5f, -2, 0)) << "the hero's place";
  ExpectAt(screen->charSprite->position(), {-1.5f, -2, 0}, "start");
  EXPECT_FALSE(lyric->activeSelf()) << "in-game text animations hidden";
  EXPECT_TRUE(f_.Find("InfoText")->activeSelf()) << "the score line keeps its state";
  EXPECT_FALSE(f_.Find("HealthBar")->activeSelf());
  // The two steps stop at 30 and 57 frames, so Next is looked at halfway through and just before
  // the end of the one-second glide. Four more frames then cross the end.
  for (const double step : {0.5, 0.5 - 3 * kFrame}) {
    app_.RunFor(step);
    EXPECT_EQ(screen->btnNext->localScale(), engine::Vec3(0, 0, 0)) << "during the glide";
  }
  app_.RunFor(4 * kFrame);
  ExpectAt(screen->charSprite->position(), {0, 0, 0}, "the glide's end");
  app_.RunFor(0.5 + 2 * kFrame);
  EXPECT_EQ(screen->btnNext->localScale(), engine::Vec3(0.6f, 0.6f, 0.6f));
}

TEST_F(GameOverTest, NextLeadsToTheReviveOfferWhileRevivalsRemainElseToGameOver) {
  engine::GameObject* replay = AddReplayPanel();
  struct Case {
    int used;
    bool offer;
  };
  // With a limit of 2, no revivals used opens the offer and 2 used goes to game over. Both passes
  // share one fixture, so the panel and the counter are reset each time.
  for (const Case& c : {Case{0, true}, Case{2, false}}) {
    GameConstants::NUMREVIVAL = 2;
    f_.level->numRevival = c.used;
    replay->SetActive(false);
    f_.game->gameOvers = 0;
    f_.hud->ShowGameOverScreen(nullptr);
    f_.Button("GameOver/Next")->onClick.Invoke();
    EXPECT_FALSE(f_.GameOver()->activeSelf()) << c.used;
    EXPECT_EQ(replay->activeSelf(), c.offer) << c.used;
    EXPECT_EQ(f_.game->gameOvers, c.offer ? 0 : 1) << c.used;
  }
}

TEST_F(GameOverTest, ACustomAnimationHidesTheDefaultScreenAndNextClosesOneSecondAfterConfirmOnce) {
  engine::Animator* custom = AddCustomAnimation();
  app_.RunFrame();
  f_.hud->ShowGameOverScreen(custom);
  GameOverController* screen = f_.Screen();
  EXPECT_EQ(screen->animator.get(), custom);
  EXPECT_TRUE(custom->gameObject()->activeSelf());
  for (const char* hidden : {"GameOver/CharSprite", "GameOver/Title"})
    EXPECT_FALSE(f_.Find(hidden)->activeSelf()) << hidden;
  GameConstants::NUMREVIVAL = 2;
  // All revivals are used up, so the check after Next lands in gameOvers, where it can be counted.
  f_.level->numRevival = 2;
  engine::Button* next = f_.Button("GameOver/Next");
  next->onClick.Invoke();
  EXPECT_TRUE(custom->GetBool("Confirm"));
  app_.RunFor(0.5);
  // This press comes in the middle of the first one's wait and must neither close the screen nor
  // start a second wait.
  next->onClick.Invoke();
  EXPECT_TRUE(f_.GameOver()->activeSelf()) << "still waiting";
  EXPECT_EQ(f_.game->gameOvers, 0);
  app_.RunFor(0.5 + 2 * kFrame);
  EXPECT_FALSE(f_.GameOver()->activeSelf());
  EXPECT_FALSE(custom->gameObject()->activeSelf());
  // A wait started by the second press at 0.5 s would end near 1.5 s. Running on to about 2 s
  // gives it time to show up as a second count.
  app_.RunFor(1);
  EXPECT_EQ(f_.game->gameOvers, 1) << "one revive check for two presses";
}

TEST(GameOverStoryPost, PostsOncePerSceneInStoryModeFromWeekOneWhenTheEarlierTopPercentOrThePlayersAllow) {
  struct Case {
    const char* what;
    GameMode mode;
    int week;
    int earlierTopPercent;
    bool playersLoaded;
    bool posts;
  };
  // The cases stand on both sides of the limit: an earlier top 5 percent posts, 6 does not, and 6
  // posts again once the board has players. Week and mode are then ruled out one at a time.
  const Case cases[] = {
      {"no game yet", GameMode::StoryMode, 1, 0, false, true},
      {"top 5", GameMode::StoryMode, 2, 5, false, true},
      {"top 6", GameMode::StoryMode, 1, 6, false, false},
      {"top 6 with players", GameMode::StoryMode, 1, 6, true, true},
      {"week 0", GameMode::StoryMode, 0, 0, false, false},
      {"free play", GameMode::FreePlay, 1, 0, false, false},
      {"story note-up", GameMode::StoryModeNoteUp, 1, 0, false, false},
  };
  for (const Case& c : cases) {
    // A post happens once per scene, so each case needs its own engine and HUD. In a shared one,
    // an earlier case's post would hold back the later ones.
    engine::testing::HeadlessEngine app(kFrame);
    HudFixture f;
    auto board = std::make_shared<CountingLeaderboard>(c.mode);
    if (c.playersLoaded) board->players.resize(3);
    GameModeLeaderboardRegistry::Register(c.mode, board);
    f.level->gameMode = c.mode;
    f.level->currentScore = 300;
    f.song->week = c.week;
    DataTransaction::Instance()->topPercent = c.earlierTopPercent;
    app.RunFrame();
    f.hud->ShowGameOverScreen(nullptr);
    f.Button("GameOver/Next")->onClick.Invoke();
    // The second showing in the same scene must add nothing, so a posting case expects exactly one
    // 300 in the list.
    f.hud->ShowGameOverScreen(nullptr);
    EXPECT_EQ(board->posted, c.posts ? std::vector<int>{300} : std::vector<int>{}) << c.what;
  }
}

TEST(LeaderboardRegistry, AModeWithoutABoardAnswersAnEmptyOneWhosePostDoesNothing) {
  engine::testing::HeadlessEngine app(kFrame);
  std::shared_ptr<ILeaderboard> board = GameModeLeaderboardRegistry::GetGameModeLeaderboard(GameMode::Challenge);
  EXPECT_TRUE(board->Players().empty());
  bool called = false;
  // Both callbacks set the same flag, so a success answer and a failure answer would each be
  // noticed.
  board->PostScore(10, [&](const auto&) { called = true; }, [&] { called = true; });
  EXPECT_FALSE(called);
}

TEST(GameOverSequenceSounds, PlaysItsClipsAndLeavesAClipAlreadyPlayingAsMusicAlone) {
  engine::testing::HeadlessEngine app(kFrame);
  AudioManager2* audio = AudioManager2::Instance();
  auto* sequence = engine::GameObject::New("GameOverAnim")->AddComponent<GameOverSequence>();
  sequence->deathSound = engine::AudioClip::Create("death", 8000, 1, 8000);
  // The loop and end clips are ten times as long as the death clip, so neither runs out during the
  // seconds played here.
  sequence->loopSound = engine::AudioClip::Create("loop", 8000 * 10, 1, 8000);
  sequence->endSound = engine::AudioClip::Create("end", 8000 * 10, 1, 8000);
  app.RunFrame();
  sequence->playDeathSound();
  ASSERT_EQ(app.oneShots().size(), 1u);
  EXPECT_EQ(app.oneShots().back().clipName, "death");
  sequence->startDeathLoop();
  app.RunFor(1);
  EXPECT_EQ(audio->GetBgmClip(), sequence->loopSound);
  // The clip alone cannot reveal a restart, since it would be the same one. The play time can: it
  // must grow past this reading and not begin again at zero.
  const float playedBefore = audio->bgmSource->time();
  sequence->startDeathLoop();
  app.RunFor(0.5);
  EXPECT_EQ(audio->GetBgmClip(), sequence->loopSound);
  EXPECT_GT(audio->bgmSource->time(), playedBefore) << "not restarted";
  sequence->endDeath();
  app.RunFor(1);
  EXPECT_EQ(audio->GetBgmClip(), sequence->endSound);
}

TEST(HandOver, BeforeAnyGameNothingIsWon) {
  engine::testing::HeadlessEngine app(kFrame);
  DataTransaction* handOver = DataTransaction::Instance();
  EXPECT_FALSE(handOver->IsWin());
  EXPECT_EQ(handOver->gameResult, ChallengeResult::LOSE);
}

TEST(HandOver, AChallengeStyleWriterLeavesTheLastGamesCountsAndBotPlayWinsNoCoins) {
  engine::testing::HeadlessEngine app(kFrame);
  HudFixture f;
  app.RunFrame();
  f.game->perfectCount = 5;
  f.game->missCount = 1;
  f.game->EndGame(ChallengeResult::WIN);
  DataTransaction* handOver = DataTransaction::Instance();
  EXPECT_TRUE(handOver->IsWin());
  EXPECT_EQ(handOver->perfectCount, 5);
  EXPECT_GT(handOver->coinBonus, 0);

  // Writes only the result and the coins, as a challenge would. The win is gone, while the counts
  // and the recorder still hold the game that ended before.
  handOver->gameResult = ChallengeResult::CHALLENGE_BROKEN;
  handOver->coinBonus = 0;
  EXPECT_FALSE(handOver->IsWin());
  EXPECT_EQ(handOver->perfectCount, 5);
  EXPECT_EQ(handOver->missCount, 1);
  EXPECT_EQ(handOver->matchRecorder->PerfectCount(), 5);

  // A value other than zero goes in first, so the zero below proves that EndGame wrote it and that
  // it was not left over from the step above.
  handOver->coinBonus = 7;
  f.level->isBotPlay = true;
  f.game->EndGame(ChallengeResult::WIN);
  EXPECT_EQ(handOver->coinBonus, 0) << "bot play";
}

}  // namespace
