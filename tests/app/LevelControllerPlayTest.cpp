// The play state's game preparation, song stepping, scene jumps, week
// events, scene mapping, difficulty texts and mode predicates.
#include <gtest/gtest.h>

#include <functional>

#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "PlayStateFixture.h"
#include "util/GameExtensions.h"

using namespace play_state_test;
using engine::LogLevel;

namespace {

// A running game whose reloads are counted instead of loading a scene.
class CountingGameController : public GameController {
  ENGINE_COMPONENT(CountingGameController)

 public:
  // Grows by one per reload, so a test compares it before and after a jump instead of expecting a
  // fixed total.
  int reloads = 0;
  void ReloadScene() override { ++reloads; }
};

// Needs a live engine, since the object is made in its world. The controller is also put in
// GameStatic's gameController, so a reload asked for through that reference is counted here.
CountingGameController* StartRunningGame() {
  engine::GameObject* go = engine::GameObject::New("Game");
  auto* game = go->AddComponent<CountingGameController>();
  go->AddComponent<GameStatic>()->gameController = game;
  return game;
}

// Weeks 0, 1 and 2 with two songs each: s0-0 s0-1 s1-0 s1-1 s2-0 s2-1.
LevelController* ThreeWeeks() { return MakePlayState(MakeWeeks(3, 2)); }

// Compares the whole line, so a search for "6" does not count an error about "66". The log keeps
// its lines for the life of the engine, so the count is cumulative and a second failure for the
// same id gives 2.
int NotFoundLines(engine::testing::HeadlessEngine& app, const std::string& id) {
  int n = 0;
  for (const auto& line : app.logs().lines())
    if (line.level == LogLevel::Error && line.text == "Can not find level id " + id) ++n;
  return n;
}

}  // namespace

TEST(LevelControllerPlay, StartGameDropsTheCopySuffixAndClearsTheScores) {
  engine::testing::HeadlessEngine app;
  LevelController* level = ThreeWeeks();
  // The counters start at values other than their cleared ones, otherwise a StartGame that reset
  // nothing would pass.
  level->currentScore = 5;
  level->weekScore = 5;
  level->weekScoreWeek = 3;
  level->numRevival = 2;
  level->StartGame(GameMode::FreePlay, "s1-1(Clone)", true);

  // Song indexes run through the whole list, not within a week: week 1 starts at index 2, so its
  // second song is 3. The week itself follows from the song that was found, as nothing set it
  // here.
  EXPECT_EQ(level->currentSongId, 3);
  EXPECT_EQ(IdOf(level->GetCurrentSong()), "s1-1");
  EXPECT_EQ(level->currentWeek, 1);
  EXPECT_EQ(level->currentScore, 0);
  EXPECT_EQ(level->weekScore, 0);
  // The cleared week is -1 and not 0, because 0 is a real week.
  EXPECT_EQ(level->weekScoreWeek, -1);
  EXPECT_EQ(level->numRevival, 0);
  EXPECT_TRUE(level->IsTryWeek());
  EXPECT_EQ(NotFoundLines(app, "s1-1"), 0);
}

TEST(LevelControllerPlay, PrepareStartGameInAStoryModeWithoutAnIdTakesTheWeeksFirstSong) {
  engine::testing::HeadlessEngine app;
  LevelController* level = ThreeWeeks();
  // No id is given, so the song comes from this week alone: week 1 begins at index 2, which is
  // s1-0.
  level->currentWeek = 1;
  level->currentScore = 40;
  level->isSwapCharacter = true;
  level->PrepareStartGame(GameMode::StoryMode, "", false);

  EXPECT_EQ(level->gameMode, GameMode::StoryMode);
  EXPECT_EQ(IdOf(level->GetCurrentSong()), "s1-0");
  // Preparing a game drops the character swap, while ResetCustomSong leaves it alone.
  EXPECT_FALSE(level->isSwapCharacter);
  EXPECT_EQ(level->currentScore, 40) << "the next song of a week keeps the run";
}

TEST(LevelControllerPlay, AnEventSongMustBelongToTheCurrentWeek) {
  engine::testing::HeadlessEngine app;
  // The second catalogue holds the event songs: e0 in week 0, then e1 and e2 in week 1, at indexes
  // 0, 1 and 2.
  LevelController* level =
      MakePlayState(MakeWeeks(1, 1), MakeCatalogue({MakeSong("e0", 0), MakeSong("e1", 1), MakeSong("e2", 1)}));
  level->currentWeek = 0;
  level->PrepareStartGame(GameMode::EventMode, "e2", false);
  // The id e2 is in the list, but its week is 1 and the current one is 0, so the lookup fails,
  // logs one error and falls back to index 0. Event mode does not move the week to fit the song,
  // as free play does.
  EXPECT_EQ(level->currentSongId, 0);
  EXPECT_EQ(NotFoundLines(app, "e2"), 1);

  level->currentWeek = 1;
  level->PrepareStartGame(GameMode::EventMode, "e2", false);
  EXPECT_EQ(level->currentSongId, 2);
  // The total stays at the 1 logged by the failed attempt above, which shows that this attempt
  // added no line.
  EXPECT_EQ(NotFoundLines(app, "e2"), 1) << "found this time";
}

TEST(LevelControllerPlay, FreePlayStepsAcrossWeeksAndRepeatsTheLastSong) {
  engine::testing::HeadlessEngine app;
  LevelController* level = ThreeWeeks();
  level->StartGame(GameMode::FreePlay, "s0-1", false);
  level->numRevival = 1;
  // From index 1 the step goes to index 2, the first song of week 1. The week follows the song and
  // the revivals used are cleared.
  EXPECT_EQ(IdOf(level->NextSong()), "s1-0");
  EXPECT_EQ(level->currentWeek, 1);
  EXPECT_EQ(level->numRevival, 0);
  EXPECT_TRUE(KeysStartingWith("WeekUnlock-w1").empty()) << "free play unlocks no week";

  level->StartGame(GameMode::FreePlay, "s2-1", false);
  // Index 5 is the last of the six songs, so the step stays there and returns the same song, where
  // NextSongAfterWeek would return null.
  EXPECT_EQ(IdOf(level->NextSong()), "s2-1");
  EXPECT_EQ(level->currentSongId, 5);

  // With the limit at 0, week 1 is out of reach: the same step from s0-1 that gave s1-0 above now
  // gives null.
  GameConstants::MAXWSIGAME = 0;
  level->StartGame(GameMode::FreePlay, "s0-1", false);
  EXPECT_EQ(level->NextSong(), nullptr) << "the next week is past the remote limit";
}

TEST(LevelControllerPlay, FinishingAStoryWeekUnlocksTheNextOneForThatStoryKind) {
  // Each story kind gets its own engine and play state, and the key ends with the mode's name, for
  // example WeekUnlock-w1-StoryMode, so progress in one kind is stored apart from the other.
  for (GameMode mode : {GameMode::StoryMode, GameMode::StoryModeNoteUp}) {
    SCOPED_TRACE(ToString(mode));
    engine::testing::HeadlessEngine app;
    LevelController* level = ThreeWeeks();
    const std::string key = "WeekUnlock-w1-" + ToString(mode);

    level->StartGame(mode, "s0-0", false);
    EXPECT_EQ(IdOf(level->NextSong()), "s0-1") << "inside the week";
    // The step from s0-0 to s0-1 stays in week 0 and must not write the key; the next step crosses
    // into week 1 and does.
    EXPECT_FALSE(Store().HasKey(key));

    EXPECT_EQ(IdOf(level->NextSong()), "s1-0");
    // The key names the week that was opened, 1, not week 0 that was finished.
    EXPECT_EQ(Store().GetInt(key), 1);
    EXPECT_EQ(level->currentWeek, 1);
    EXPECT_EQ(level->currentSongId, 2);

    level->currentWeek = 2;  // story games start from the week screen, which sets the week
    level->StartGame(mode, "s2-1", false);
    // Week 2 is the last, so there is no week 3 to unlock. Comparing the key lists before and
    // after would show a stray unlock key under any name.
    const auto before = Store().Keys();
    EXPECT_EQ(IdOf(level->NextSong()), "s2-1") << "the last week's last song again";
    EXPECT_EQ(Store().Keys(), before);
  }
}

TEST(LevelControllerPlay, AfterAWeekClearTheStoryGoesOnUntilTheListEnds) {
  engine::testing::HeadlessEngine app;
  LevelController* level = ThreeWeeks();
  level->StartGame(GameMode::StoryMode, "s0-1", false);
  // In the middle of the story this acts like NextSong, unlock included. The two part at the end
  // of the list, where NextSong repeats s2-1 and this one returns null without moving the index.
  EXPECT_EQ(IdOf(level->NextSongAfterWeek()), "s1-0") << "the next week's first song";
  EXPECT_EQ(Store().GetInt("WeekUnlock-w1-StoryMode"), 1);

  level->currentWeek = 2;
  level->StartGame(GameMode::StoryMode, "s2-1", false);
  EXPECT_EQ(level->NextSongAfterWeek(), nullptr) << "the last week leads to no song";
  EXPECT_EQ(IdOf(level->GetCurrentSong()), "s2-1") << "the index stays";

  level->StartGame(GameMode::FreePlay, "s2-1", false);
  EXPECT_EQ(level->NextSongAfterWeek(), nullptr) << "the end of any list";
}

TEST(LevelControllerPlay, ATryWeekStopsAtTheWeeksEndAndUnlocksNothing) {
  engine::testing::HeadlessEngine app;
  LevelController* level = ThreeWeeks();
  // The last argument marks a try week. Steps inside the week work as usual, but the step from
  // s0-1 that would otherwise lead to s1-0 gives null.
  level->StartGame(GameMode::StoryMode, "s0-0", true);
  EXPECT_EQ(IdOf(level->NextSong()), "s0-1");
  // Taken after the step inside the week, so the comparison covers just the step at the week's
  // end.
  const auto before = Store().Keys();
  EXPECT_EQ(level->NextSong(), nullptr);
  EXPECT_EQ(Store().Keys(), before);
  // The refused step leaves the week where it was, so a caller that gets null still sees the week
  // being tried.
  EXPECT_EQ(level->currentWeek, 0);
}

TEST(LevelControllerPlay, AnEventWeekEndsWithNoNextSong) {
  engine::testing::HeadlessEngine app;
  // One song per week makes each step a week's end. After e0 the list still goes on with e1, so
  // the first null comes from the week boundary; e1 is last, so the second comes at the end of the
  // list too.
  LevelController* level = MakePlayState(MakeWeeks(1, 1), MakeCatalogue({MakeSong("e0", 0), MakeSong("e1", 1)}));
  level->currentWeek = 0;
  level->StartGame(GameMode::EventMode, "e0", false);
  EXPECT_EQ(level->NextSong(), nullptr);
  level->currentWeek = 1;
  level->StartGame(GameMode::EventMode, "e1", false);
  EXPECT_EQ(level->NextSong(), nullptr) << "end of the list";
}

TEST(LevelControllerPlay, PreviousSongStopsAtTheFirstSongAndKeepsTheWeek) {
  engine::testing::HeadlessEngine app;
  LevelController* level = ThreeWeeks();
  level->StartGame(GameMode::FreePlay, "s0-0", false);
  // Stepping back from index 0 neither wraps round to the last song nor repeats the first, unlike
  // NextSong at the other end.
  EXPECT_EQ(level->PreviousSong(), nullptr);
  EXPECT_EQ(level->currentSongId, 0);

  level->StartGame(GameMode::FreePlay, "s1-0", false);
  // Index 2 goes to 1, a song of week 0, yet the week stays 1. After a step back, the week and the
  // current song can therefore disagree, which matters to code that reads the week.
  EXPECT_EQ(IdOf(level->PreviousSong()), "s0-1");
  EXPECT_EQ(level->currentWeek, 1) << "not changed by stepping back";
}

TEST(LevelControllerPlay, ReplayRestartsTheStoryWeekOrTheSong) {
  engine::testing::HeadlessEngine app;
  LevelController* level = ThreeWeeks();
  level->currentWeek = 1;
  level->StartGame(GameMode::StoryMode, "s1-1", false);
  level->currentScore = 10;
  level->weekScore = 10;
  level->weekScoreWeek = 1;
  // A story replay goes back to the week's first song, from index 3 to 2, and clears the run's
  // scores, since the whole week is played again. In free play the same call stays on s1-1.
  EXPECT_EQ(IdOf(level->ReplaySong()), "s1-0");
  EXPECT_EQ(level->currentSongId, 2);
  EXPECT_EQ(level->currentScore, 0);
  EXPECT_EQ(level->weekScore, 0);
  EXPECT_EQ(level->weekScoreWeek, -1);

  level->StartGame(GameMode::FreePlay, "s1-1", false);
  EXPECT_EQ(IdOf(level->ReplaySong()), "s1-1");
}

TEST(LevelControllerPlay, EachModeHasItsGameScene) {
  engine::testing::HeadlessEngine app;
  LevelController* level = ThreeWeeks();
  const std::pair<GameMode, const char*> scenes[] = {
      {GameMode::FreePlay, "Game"},
      {GameMode::StoryMode, "Game"},
      {GameMode::EventMode, "GameEventMode"},
      {GameMode::SkipstoneFreePlay, "SkipstoneGame"},
      {GameMode::FreePlayShottingGame, "ShottingGame"},
      {GameMode::CharacterTest, "GameCharTestSimulator"},
      {GameMode::FreePlayNoteUp, "GameDownToUp"},
      {GameMode::StoryModeNoteUp, "GameDownToUp"},
      {GameMode::TwoJiver, "GameTwoJiver"},
      {GameMode::Food, "GameFood"},
      {GameMode::CharacterTestV2, "GameCharTestSimulatorV2"},
      {GameMode::FreePlayLandscape, "GameLandscape"},
      {GameMode::FreePlayNoteUpLandscape, "GameDownToUpLandscape"},
  };
  for (const auto& [mode, scene] : scenes) {
    // The mode is set directly, without StartGame, because the static lookup reads it from the
    // kept play state and needs no song.
    level->gameMode = mode;
    EXPECT_EQ(LevelController::GetSceneGameName(), scene) << ToString(mode);
  }
  const std::pair<GameMode, const char*> challenges[] = {
      {GameMode::FreePlay, "GameChallenge"},
      {GameMode::StoryMode, "GameChallenge"},
      {GameMode::SkipstoneFreePlay, "GameChallengeSkipstone"},
      {GameMode::FreePlayShottingGame, "GameChallengeShooting"},
      {GameMode::FreePlayNoteUp, "GameChallengeDownToUp"},
      {GameMode::TwoJiver, "GameChallengeTwoJiver"},
      {GameMode::Food, "GameChallengeFood"},
  };
  // In Challenge mode the scene depends on gameModeChallenge: FreePlay gives "GameChallenge" here
  // but "Game" when it is the mode itself. The mode is set once, and the loop changes just the
  // challenged one.
  level->gameMode = GameMode::Challenge;
  for (const auto& [mode, scene] : challenges) {
    level->gameModeChallenge = mode;
    EXPECT_EQ(LevelController::GetSceneGameName(), scene) << ToString(mode);
    // The challenge lookup must agree with the general one, so that callers may use either during
    // a challenge.
    EXPECT_EQ(LevelController::GetSceneGameChallengeName(), scene);
  }
}

TEST(LevelControllerPlay, DifficultyTextsNameTheCharts) {
  engine::testing::HeadlessEngine app;
  // Hell shares the "-hard" chart text. The value 9 is none of the four difficulties before it and
  // gets the same empty suffix as normal, so an unexpected value falls back to the normal chart.
  const std::pair<Difficulty, const char*> texts[] = {{Difficulty::easy, "-easy"},
                                                      {Difficulty::normal, ""},
                                                      {Difficulty::hard, "-hard"},
                                                      {Difficulty::hell, "-hard"},
                                                      {static_cast<Difficulty>(9), ""}};
  for (const auto& [difficulty, text] : texts)
    EXPECT_EQ(LevelController::GetDifficultyText(difficulty), text) << static_cast<int>(difficulty);
  // Two functions share this name and differ for hell: the play state gives "-hard" and
  // GameExtensions gives "-hell". Using one for the other would ask for a name with the wrong
  // suffix.
  EXPECT_EQ(GameExtensions::GetDifficultyText(Difficulty::hell), "-hell") << "bundle names keep their own suffix";

  LevelController* level = ThreeWeeks();
  level->gameDifficultMode = Difficulty::hell;
  EXPECT_EQ(level->gameDifficultyText(), "-hard");
}

TEST(LevelControllerPlay, ModePredicatesFollowTheModeAndTheChallengedMode) {
  engine::testing::HeadlessEngine app;
  LevelController* level = ThreeWeeks();
  using M = GameMode;
  // One row holds a mode, the mode being challenged, and the answers of the five predicates. The
  // challenged mode matters in the Challenge rows; the other rows keep it at FreePlay.
  struct Case {
    M mode;
    M challenged;
    bool story, customMusic, ghostTapping, luckyStar, ignoreHealth;
  };
  // A challenge does not simply copy the answers of its challenged mode. Skipstone has no lucky
  // star by itself but has it as a challenge, CharacterTestV2 ignores health changes by itself but
  // not as a challenge, and custom music is off in each Challenge row. Ghost tapping is off for
  // Skipstone and the shooting game both ways.
  const Case cases[] = {
      {M::FreePlay, M::FreePlay, false, true, true, true, false},
      {M::StoryMode, M::FreePlay, true, false, true, true, false},
      {M::StoryModeNoteUp, M::FreePlay, true, false, true, true, false},
      {M::EventMode, M::FreePlay, false, true, true, true, false},
      {M::SkipstoneFreePlay, M::FreePlay, false, true, false, false, true},
      {M::FreePlayShottingGame, M::FreePlay, false, true, false, true, true},
      {M::CharacterTest, M::FreePlay, false, true, true, true, true},
      {M::TwoJiver, M::FreePlay, false, true, true, true, true},
      {M::Food, M::FreePlay, false, true, true, true, true},
      {M::CharacterTestV2, M::FreePlay, false, true, true, true, true},
      {M::FreePlayNoteUp, M::FreePlay, false, true, true, true, false},
      {M::FreePlayLandscape, M::FreePlay, false, true, true, true, false},
      {M::Challenge, M::FreePlay, false, false, true, true, false},
      {M::Challenge, M::SkipstoneFreePlay, false, false, false, true, true},
      {M::Challenge, M::FreePlayShottingGame, false, false, false, true, true},
      {M::Challenge, M::CharacterTest, false, false, true, true, true},
      {M::Challenge, M::TwoJiver, false, false, true, true, true},
      {M::Challenge, M::Food, false, false, true, true, true},
      {M::Challenge, M::CharacterTestV2, false, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.mode) + " / " + ToString(c.challenged));
    level->gameMode = c.mode;
    level->gameModeChallenge = c.challenged;
    EXPECT_EQ(level->IsStoryMode(), c.story);
    EXPECT_EQ(level->CanCustomMusicSong(), c.customMusic);
    EXPECT_EQ(level->HasGhostTappingItem(), c.ghostTapping);
    EXPECT_EQ(level->HasLuckyStarBoostItem(), c.luckyStar);
    EXPECT_EQ(level->IsIgnoreHealthChangeFromTool(), c.ignoreHealth);
  }

  // FreePlay has the item in the table above, so a false answer now can come just from the stored
  // switch. The same play state answers differently after each write, so the value is read at the
  // call and not kept from creation.
  level->gameMode = M::FreePlay;
  Store().SetString("OLSBT", "0");
  EXPECT_FALSE(level->HasLuckyStarBoostItem()) << "switched off remotely";
  // The value 2 also leaves the item on, so the switch is not a plain 0 or 1.
  Store().SetString("OLSBT", "2");
  EXPECT_TRUE(level->HasLuckyStarBoostItem());
}

TEST(LevelControllerPlay, SongsUnlockInStoryOnlyWhenSwitchedOnAndNotTrying) {
  engine::testing::HeadlessEngine app;
  LevelController* level = ThreeWeeks();
  struct Case {
    GameMode mode;
    int32_t switchValue;
    bool tryWeek;
    bool expected;
  };
  // Each condition is broken in turn: the switch at 0, a try week, and a mode that is not a story.
  // The row with -1 shows that a value other than 0 is not enough to switch it on.
  const Case cases[] = {{GameMode::StoryMode, 0, false, false},      {GameMode::StoryMode, 1, false, true},
                        {GameMode::StoryModeNoteUp, 1, false, true}, {GameMode::StoryMode, 1, true, false},
                        {GameMode::FreePlay, 1, false, false},       {GameMode::StoryMode, -1, false, false}};
  for (const Case& c : cases) {
    // The switch is static and not part of the play state, so each row sets it again along with
    // the mode and the try flag.
    GameConstants::CUSWPSM = c.switchValue;
    level->gameMode = c.mode;
    level->isTryWeek = c.tryWeek;
    EXPECT_EQ(level->CanUnlockSong(), c.expected) << ToString(c.mode) << " " << c.switchValue << " " << c.tryWeek;
  }
}

TEST(LevelControllerPlay, JumpsInsideAGameReloadOnlyForASongOfTheList) {
  engine::testing::HeadlessEngine app;
  LevelController* level = ThreeWeeks();
  // The jumps are static and are given no game, so the running one must exist before the first of
  // them.
  CountingGameController* game = StartRunningGame();
  // Starts at index 5, the last song, so that the first jump already points past the end.
  level->StartGame(GameMode::FreePlay, "s2-1", false);

  struct Case {
    const char* name;
    std::function<void()> jump;
    int expectedIndex;
    const char* notFound;  // nullptr: found and reloaded
  };
  // The order of the rows matters, as each jump starts from the index the one before left: 5, 5,
  // 5, 1, 2, 4, 2, 0, 0. "next inside" gives 2 because the row above it left 1. A bad index keeps
  // the current song, while an unknown id or a week without songs falls back to index 0.
  const Case cases[] = {
      {"next past the end", [] { LevelController::NextLevel(); }, 5, "6"},
      {"index below the list", [] { LevelController::ChangeLevel(-1); }, 5, "-1"},
      {"index past the list", [] { LevelController::ChangeLevel(6); }, 5, "6"},
      {"index inside", [] { LevelController::ChangeLevel(1); }, 1, nullptr},
      {"next inside", [] { LevelController::NextLevel(); }, 2, nullptr},
      {"id", [] { LevelController::ChangeLevelId("s2-0"); }, 4, nullptr},
      {"week", [] { LevelController::ChangeWeek(1); }, 2, nullptr},
      {"unknown id", [] { LevelController::ChangeLevelId("ghost"); }, 0, "ghost"},
      {"week without songs", [] { LevelController::ChangeWeek(7); }, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int reloadsBefore = game->reloads;
    const int linesBefore = app.logs().Count(LogLevel::Error, "Can not find level id");
    // Two rows fail with "6" (5 + 1 from the next step, and the index 6 itself), so the check is
    // for one line more than before the jump, not for a total of one.
    const int notFoundBefore = c.notFound ? NotFoundLines(app, c.notFound) : 0;
    c.jump();
    EXPECT_EQ(level->currentSongId, c.expectedIndex);
    if (c.notFound) {
      EXPECT_EQ(game->reloads, reloadsBefore);
      EXPECT_EQ(NotFoundLines(app, c.notFound), notFoundBefore + 1);
    } else {
      EXPECT_EQ(game->reloads, reloadsBefore + 1);
      // This count leaves the id out, so a jump that works may not log the error for any song, not
      // just the one it was given.
      EXPECT_EQ(app.logs().Count(LogLevel::Error, "Can not find level id"), linesBefore);
    }
  }
}

TEST(LevelControllerPlay, AStoryWeekWithoutSongsTakesTheNotFoundPath) {
  engine::testing::HeadlessEngine app;
  LevelController* level = ThreeWeeks();
  level->StartGame(GameMode::StoryMode, "s1-1", false);
  // The list ends at week 2, so week 9 has no first song. The replay still returns a song, s0-0 at
  // index 0, and the logged error is the sign that the week was not found.
  level->currentWeek = 9;
  EXPECT_EQ(IdOf(level->ReplaySong()), "s0-0") << "index 0";
  EXPECT_EQ(NotFoundLines(app, ""), 1);

  // The replay above left the index at 0; moving it to 3 makes the fallback to 0 visible.
  level->currentSongId = 3;
  level->PrepareStartGame(GameMode::StoryMode, "", false);
  EXPECT_EQ(level->currentSongId, 0);
  EXPECT_EQ(NotFoundLines(app, ""), 2);
}

TEST(LevelControllerPlay, StepsOnAnEmptyListGiveNoSong) {
  engine::testing::HeadlessEngine app;
  // With no songs the index 0 points past the end of the list, so each step has to check the list
  // before reading from it.
  LevelController* level = MakePlayState(MakeCatalogue({}));
  level->StartGame(GameMode::FreePlay, "ghost", false);
  EXPECT_EQ(level->NextSong(), nullptr);
  EXPECT_EQ(level->PreviousSong(), nullptr);
  EXPECT_EQ(level->ReplaySong(), nullptr);
  level->StartGame(GameMode::StoryMode, "", false);
  EXPECT_EQ(level->NextSong(), nullptr);
  EXPECT_EQ(level->ReplaySong(), nullptr);
  // This test makes no GameController, so both jumps must also get by without a running game. The
  // index stays 0: a step that moved before checking would leave 1.
  LevelController::NextLevel();
  LevelController::ChangeWeek(0);
  EXPECT_EQ(level->currentSongId, 0);
}

TEST(LevelControllerPlay, AnEventIsEnteredAtItsStoredWeekAndLeftForTheStory) {
  engine::testing::HeadlessEngine app;
  auto events = MakeCatalogue({MakeSong("e0", 0), MakeSong("e1", 1)});
  events->eventData.eventId = "EventTest";
  LevelController* level = MakePlayState(MakeWeeks(2, 1), events);
  // The event's id stands directly in front of the key, with no separator, so each event keeps its
  // own week. The value is written after the play state is made, which shows that it is read on
  // entering.
  Store().SetInt("EventTestcurrent-week-unlock", 1);

  // Entering changes the mode, the event id, the week and the song list together; a stale one
  // among them would make song lookups search the wrong list or week.
  level->EnterEventMode();
  EXPECT_EQ(level->gameMode, GameMode::EventMode);
  EXPECT_EQ(level->eventId, "EventTest");
  EXPECT_EQ(level->currentWeek, 1);
  EXPECT_EQ(Ids(level->listSong), (std::vector<std::string>{"e0", "e1"}));
  EXPECT_FALSE(level->IsDefaultEventID());

  // Leaving resets the week to 0 instead of keeping the event's week 1, since weeks of the two
  // lists are unrelated.
  level->QuitEventMode();
  EXPECT_EQ(level->gameMode, GameMode::StoryMode);
  EXPECT_EQ(level->eventId, "");
  EXPECT_EQ(level->currentWeek, 0);
  EXPECT_EQ(Ids(level->listSong), (std::vector<std::string>{"s0-0", "s1-0"}));
  EXPECT_TRUE(level->IsDefaultEventID());
  // The id "note-up" counts as a default one too, so a set event id does not by itself mean that a
  // special event is running.
  level->eventId = "note-up";
  EXPECT_TRUE(level->IsDefaultEventID());
}

TEST(LevelControllerPlay, EnteringAnEventWithoutItsCatalogueChangesNothing) {
  engine::testing::HeadlessEngine app;
  // No event catalogue is passed here. The week is moved off 0 so that an entry which reset it
  // before finding the catalogue missing would be noticed.
  LevelController* level = MakePlayState(MakeWeeks(2, 1));
  level->currentWeek = 1;
  level->EnterEventMode();
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "EnterEventMode"), 1);
  EXPECT_EQ(level->gameMode, GameMode::FreePlay);
  EXPECT_EQ(level->eventId, "");
  EXPECT_EQ(level->currentWeek, 1);
  // Two weeks of one song each: the story list is still in place and was not swapped for an empty
  // one.
  EXPECT_EQ(level->listSong.size(), 2u);
}

TEST(LevelControllerPlay, ResetCustomSongClearsTheSongOptions) {
  engine::testing::HeadlessEngine app;
  LevelController* level = ThreeWeeks();
  // Each option starts away from its default, so that a missed reset shows. The two times form the
  // custom range, 3 to 9, and both return to 0.
  level->isBotPlay = true;
  level->isCustomSong = true;
  level->startTimeCustom = 3;
  level->endTimeCustom = 9;
  level->isSwapCharacter = true;
  level->ResetCustomSong();
  EXPECT_FALSE(level->isBotPlay);
  EXPECT_FALSE(level->isCustomSong);
  EXPECT_EQ(level->startTimeCustom, 0);
  EXPECT_EQ(level->endTimeCustom, 0);
  EXPECT_TRUE(level->isSwapCharacter) << "not a custom-song option";
}
