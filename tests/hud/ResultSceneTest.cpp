// The result scene: one activity per load, the next, week-clear, replay and
// home paths, the held replay load with its boost offer, and the home
// targets with their event routing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "achievements/ActivityProbe.h"
#include "../app/SceneFlowFixture.h"
#include "ResultSceneFixture.h"
#include "ads/AdsManager.h"
#include "achievements/GameRecordActivity.h"
#include "achievements/SongFinishedActivity.h"
#include "app/GameConstants.h"
#include "app/SceneController.h"
#include "app/SceneLoading.h"
#include "engine/ui/Text.h"
#include "engine/log/Log.h"
#include "gameplay/GameplayModifiers.h"
#include "save/PlayerDataPrefs.h"

namespace {

using result_test::ResultSceneFixture;
using scene_flow_test::DesignEvents;

// The tests press the result scene's buttons, or call its controller directly, and judge the
// outcome by the active scene's name, the current song and the load being held. Play comes before
// Load, because the scene takes its mode and outcome from the play state and the hand-over. A
// change of scene is not immediate: leaving for home waits about a second, and a replay is loaded
// first and held until something allows it to activate. The tests therefore run the clock past
// those waits before they check where the player ended up.
int Count(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// One per case, filled by CountActivities, so the counts start from zero for each outcome.
struct ActivityCounts {
  int finished = 0;
  int records = 0;
};

// Has to be called before Load, or the activity pushed as the scene comes in is missed. The
// listener keeps a reference to the counts, so they must live as long as it can be called.
void CountActivities(ActivityCounts& counts) {
  ActivityProbe::Listen([&counts](const std::shared_ptr<GameActivityBase>& activity) {
    if (dynamic_cast<SongFinishedActivity*>(activity.get())) ++counts.finished;
    if (dynamic_cast<GameRecordActivity*>(activity.get())) ++counts.records;
  });
}

TEST(ResultScene, ShowsThePanelAndPushesOneActivityPerLoad) {
  struct Case {
    ChallengeResult outcome;
    int finished;
    int records;
  };
  // A win pushes a finished song and no record. A loss and a broken challenge both push a record
  // and no finished song.
  for (const Case& c : {Case{ChallengeResult::WIN, 1, 0}, Case{ChallengeResult::LOSE, 0, 1},
                        Case{ChallengeResult::CHALLENGE_BROKEN, 0, 1}}) {
    ResultSceneFixture f;
    f.Play(GameMode::FreePlay, 0, c.outcome);
    ActivityCounts counts;
    CountActivities(counts);
    f.Load();
    EXPECT_TRUE(f.Shown("ResultPanel"));
    EXPECT_FALSE(SceneLoading::Instance()->isLoading());
    // Two more seconds' worth of frames would show an activity pushed again on a later frame.
    f.app.RunFrames(120);
    EXPECT_EQ(counts.finished, c.finished);
    EXPECT_EQ(counts.records, c.records);
  }
}

TEST(ResultScene, NextOnAStoryWeeksLastSongOpensWeekClearWhichPaysAndGoesOn) {
  // With two songs a week, song 1 is the last of week 0 and "s1-0" the first of week 1.
  ResultSceneFixture f(2, 2);
  f.Play(GameMode::StoryMode, 1, ChallengeResult::WIN);
  f.Load();
  // Read after Load, so anything paid while the scene came in is left out and only the week clear
  // is measured.
  const int coins = PlayerDataPrefs::GetCoin();
  f.Press("ResultPanel/Next");
  EXPECT_TRUE(f.Shown("WeekClear"));
  EXPECT_FALSE(f.Shown("ResultPanel"));
  f.Press("WeekClear/Continue");
  f.Press("WeekClear/Continue");  // a second press is not a second clear
  // The two presses together add 16 coins; a second clear would have made it 32.
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), coins + 2 * 8);
  EXPECT_EQ(f.level->GetCurrentSong()->id, "s1-0");
}

TEST(ResultScene, NextOnAFreePlayListsLastSongEntersItAgain) {
  // The list has just these two songs, so nothing follows index 1 and the current song has to stay
  // as it is.
  ResultSceneFixture f(1, 2);
  f.Play(GameMode::FreePlay, 1, ChallengeResult::WIN);
  f.Load();
  f.Press("ResultPanel/Next");
  EXPECT_FALSE(f.Shown("WeekClear"));
  EXPECT_EQ(f.level->GetCurrentSong()->id, "s0-1");
}

TEST(ResultScene, NextInTheCharacterTestModesGoesHome) {
  struct Case {
    GameMode mode;
    std::string_view target;
  };
  for (const Case& c : {Case{GameMode::CharacterTest, SceneController::SCENE_LEVEL_SELECT_CHARACTER_TEST},
                        Case{GameMode::CharacterTestV2, SceneController::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2}}) {
    ResultSceneFixture f;
    f.Play(c.mode, 0, ChallengeResult::WIN);
    f.Load();
    f.controller->NextLevel();
    // Longer than the wait of about a second before the scene is left for home.
    f.app.RunFor(1.5);
    EXPECT_EQ(f.Scene(), std::string(c.target)) << ToString(c.mode);
  }
}

TEST(ResultScene, NextInEventModeOrATryWeekWithoutANextSongLeavesThroughHome) {
  using S = SceneController;
  struct Case {
    GameMode mode;
    bool tryWeek;
    std::string eventId;
    std::string_view target;
  };
  // The last song of week 0: an event and a try week have no song after it.
  for (const Case& c : {Case{GameMode::EventMode, false, std::string(S::SCENE_CHALLENGE), S::SCENE_CHALLENGE},
                        Case{GameMode::EventMode, false, "", S::SCENE_MODE_SELECT},
                        Case{GameMode::StoryMode, true, "", S::SCENE_MODE_SELECT}}) {
    ResultSceneFixture f(2, 2);
    f.Play(c.mode, 1, ChallengeResult::WIN);
    f.level->isTryWeek = c.tryWeek;
    f.Load();
    // The id is needed only on the way out, so setting it once the scene is up is early enough.
    f.level->eventId = c.eventId;
    f.Press("ResultPanel/Next");
    // A story week's last song clears the week first.
    if (f.Shown("WeekClear")) f.Press("WeekClear/Continue");
    // Runs past the wait before leaving, which is over by 1.2 seconds.
    f.app.RunFor(1.2);
    EXPECT_EQ(f.Scene(), std::string(c.target)) << ToString(c.mode) << " " << c.eventId;
  }
}

TEST(ResultScene, NextPassesTheAdGateAsAStoryOrOtherScreenThenEntersTheNextSongItsModesWay) {
  struct Case {
    GameMode mode;
    int notMainEvents;    // the gate's ad counted as not on a main screen
    int weekScoreAfter;   // a story week's score goes on; another mode starts over
  };
  // Story play keeps its week score of 77 and logs no event for a screen that is not a main one.
  // Free play logs one and starts again from 0.
  for (const Case& c : {Case{GameMode::StoryMode, 0, 77}, Case{GameMode::FreePlay, 1, 0}}) {
    ResultSceneFixture f(2, 3);
    f.Play(c.mode, 0, ChallengeResult::WIN);
    f.level->weekScore = 77;
    engine::GameObject::New("Ads")->AddComponent<AdsManager>();
    // Its ads loaded, past the first seconds no interstitial may use, and the
    // gate's (not main) flow without a gap of its own.
    GameConstants::TBTAVIDEO2 = 0;
    f.app.RunFor(6);
    f.Load();
    int gameLoads = 0;
    // The subscription is held in a variable because listening ends with it. It starts after the
    // result scene has loaded and counts game scenes only.
    const engine::Subscription listening = engine::SceneManager::AddSceneLoaded([&gameLoads](engine::Scene& scene) {
      gameLoads += scene.name() == SceneController::SCENE_GAME;
    });
    f.Press("ResultPanel/Next");
    f.app.RunFor(3);
    EXPECT_EQ(Count(DesignEvents(), std::string(AdsManager::kNotMainShowEvent)), c.notMainEvents) << ToString(c.mode);
    // One press leads to one game load, even with the ad gate between the press and the load.
    EXPECT_EQ(gameLoads, 1) << ToString(c.mode);
    EXPECT_EQ(f.level->GetCurrentSong()->id, "s0-1") << ToString(c.mode);
    EXPECT_EQ(f.level->weekScore, c.weekScoreAfter) << ToString(c.mode);
  }
}

TEST(ResultScene, NoteUpFreePlayEntersALockedNoteUpSongInFreePlay) {
  ResultSceneFixture f(1, 2);
  f.Play(GameMode::FreePlayNoteUp, 0, ChallengeResult::WIN);
  GameConstants::ISLOCKNTUP = 1;  // note-up play is locked until bought; the next song's is not
  f.Load();
  f.controller->NextLevel();
  // The mode has changed as soon as NextLevel returns, before the clock moves. The check after
  // three seconds shows that entering the song does not change it back.
  EXPECT_EQ(f.level->gameMode, GameMode::FreePlay);
  f.app.RunFor(3);
  EXPECT_EQ(f.level->gameMode, GameMode::FreePlay);
}

TEST(ResultScene, ReplayAfterALossHoldsTheLoadUntilTheBoostPopupAnswers) {
  ResultSceneFixture f;
  f.Play(GameMode::FreePlay, 0, ChallengeResult::LOSE);
  f.Load();
  // No boost is on, so each of the three may be the one offered. That is why the checks below look
  // for all three popups.
  GameplayModifiers::ClearAll();
  f.Press("ResultPanel/Replay");
  f.Press("ResultPanel/Replay");  // one replay however often it is pressed
  f.controller->StartLoadNextLevel();  // a second load request keeps the first
  // Kept so the check after three seconds can tell that the same load is still waiting, and that
  // neither the second press nor the second request replaced it.
  auto held = f.controller->pendingLoad;
  f.app.RunFor(3);
  EXPECT_EQ(f.controller->pendingLoad, held);
  // The game scene has had three seconds to come in, so still being here means that the load is
  // held and not just slow.
  EXPECT_EQ(f.Scene(), std::string(SceneController::SCENE_GAME_RESULT));
  const bool anyPopup =
      f.Shown("HealthBoostPopup") || f.Shown("GhostTapBoostPopup") || f.Shown("LuckyStarBoostPopup");
  // Stops the test here if no offer came up, since the steps below need a popup to answer.
  ASSERT_TRUE(anyPopup);
  // The offer's title names its boost for the player, not the popup's object.
  const std::pair<const char*, const char*> titles[] = {{"HealthBoostPopup", "Health boost: "},
                                                       {"GhostTapBoostPopup", "Ghost boost: "},
                                                       {"LuckyStarBoostPopup", "Star boost: "}};
  for (const auto& [popup, title] : titles)
    if (f.Shown(popup)) {
      const engine::GameObject* label = f.Find(std::string(popup) + "/Title");
      ASSERT_NE(label, nullptr);
      // Finding the title at position 0 makes this a check of the prefix only; the text after it
      // is free to change.
      EXPECT_EQ(label->GetComponent<engine::Text>()->text.rfind(title, 0), 0u) << popup;
    }
  for (const char* popup : {"HealthBoostPopup", "GhostTapBoostPopup", "LuckyStarBoostPopup"})
    if (f.Shown(popup)) f.Press(std::string(popup) + "/Decline");
  // The answer releases a load that has long been waiting, so a few frames are enough for the game
  // scene to take over.
  f.app.RunFrames(5);
  EXPECT_EQ(f.Scene(), std::string(SceneController::SCENE_GAME));
}

TEST(ResultScene, ReplayAfterAWinOffersNoBoost) {
  ResultSceneFixture f;
  f.Play(GameMode::FreePlay, 0, ChallengeResult::WIN);
  f.Load();
  f.Press("ResultPanel/Replay");
  // Looks for a popup on each frame, so one shown only briefly is caught too. The loop ends when
  // the scene changes, or after 180 frames if it never does, and then the check below fails.
  for (int frame = 0; frame < 180 && f.Scene() == SceneController::SCENE_GAME_RESULT; ++frame) {
    for (const char* popup : {"HealthBoostPopup", "GhostTapBoostPopup", "LuckyStarBoostPopup"})
      ASSERT_FALSE(f.Shown(popup)) << popup;
    f.app.RunFrame();
  }
  EXPECT_EQ(f.Scene(), std::string(SceneController::SCENE_GAME));
}

TEST(ResultScene, LandscapeModesActivateOneSecondAfterTheTurn) {
  struct Case {
    GameMode mode;
    bool delayed;
  };
  // Both landscape modes wait; plain free play is there to show that the load is allowed at once
  // without a turn.
  for (const Case& c : {Case{GameMode::FreePlayLandscape, true}, Case{GameMode::FreePlayNoteUpLandscape, true},
                        Case{GameMode::FreePlay, false}}) {
    ResultSceneFixture f;
    f.Play(c.mode, 0, ChallengeResult::WIN);
    f.Load();
    f.controller->StartLoadNextLevel();
    auto load = f.controller->pendingLoad;  // outlives the scene it replaces
    f.controller->AllowActiveScene();
    // Checked right after the call, at 0.9 and at 1.1 seconds. A landscape load goes from held to
    // allowed between the last two, while the other is allowed at all three.
    EXPECT_EQ(load->allowSceneActivation, !c.delayed) << ToString(c.mode);
    f.app.RunFor(0.9);
    EXPECT_EQ(load->allowSceneActivation, !c.delayed) << ToString(c.mode);
    f.app.RunFor(0.2);
    EXPECT_TRUE(load->allowSceneActivation) << ToString(c.mode);
  }
}

TEST(ResultScene, AllowActiveSceneWithoutAHeldLoadOnlyWarns) {
  ResultSceneFixture f;
  // Nothing has asked for a load, so the controller holds none when it is told to activate one.
  f.Load();
  f.controller->AllowActiveScene();
  EXPECT_EQ(f.app.logs().Count(engine::LogLevel::Warning, GameResultSceneController::kNoPendingLoadWarning), 1);
}

TEST(ResultScene, HomeGoesToEachModesSelectionScene) {
  using S = SceneController;
  struct Case {
    GameMode mode;
    std::string_view target;
  };
  // Note-up free play shares the free play list, and the skipstone, shooting, character test and
  // two-player lists have their own scenes. The remaining modes go to mode select, the landscape
  // ones included.
  for (const Case& c : {Case{GameMode::FreePlay, S::SCENE_LEVEL_SELECT}, Case{GameMode::FreePlayNoteUp, S::SCENE_LEVEL_SELECT},
                        Case{GameMode::SkipstoneFreePlay, S::SCENE_LEVEL_SELECT_SKIPSTONE},
                        Case{GameMode::FreePlayShottingGame, S::SCENE_LEVEL_SELECT_SHOTTING_GAME},
                        Case{GameMode::CharacterTest, S::SCENE_LEVEL_SELECT_CHARACTER_TEST},
                        Case{GameMode::TwoJiver, S::SCENE_LEVEL_SELECT_TWO_JIVER},
                        Case{GameMode::CharacterTestV2, S::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2},
                        Case{GameMode::StoryMode, S::SCENE_MODE_SELECT}, Case{GameMode::EventMode, S::SCENE_MODE_SELECT},
                        Case{GameMode::Challenge, S::SCENE_MODE_SELECT}, Case{GameMode::StoryModeNoteUp, S::SCENE_MODE_SELECT},
                        Case{GameMode::Food, S::SCENE_MODE_SELECT}, Case{GameMode::FreePlayLandscape, S::SCENE_MODE_SELECT},
                        Case{GameMode::FreePlayNoteUpLandscape, S::SCENE_MODE_SELECT}}) {
    ResultSceneFixture f;
    f.Play(c.mode, 0, ChallengeResult::LOSE);
    f.Load();
    f.Press("ResultPanel/Home");
    f.app.RunFor(0.9);
    // Still on the result scene at 0.9 seconds and gone by 1.2, which pins the wait from both
    // sides.
    EXPECT_EQ(f.Scene(), std::string(S::SCENE_GAME_RESULT)) << ToString(c.mode);
    f.app.RunFor(0.3);
    EXPECT_EQ(f.Scene(), std::string(c.target)) << ToString(c.mode);
  }
}

TEST(ResultScene, HomeWithAnEventIdGoesToTheEventsSceneOnlyWhenItIsOne) {
  using S = SceneController;
  struct Case {
    GameMode mode;
    std::string eventId;
    std::string_view target;
    bool error;
  };
  // Story mode follows an id that names an event scene. "note-up" is accepted without an error but
  // leads to no scene of its own, while an unknown id logs an error and falls back to mode select.
  // Food and skipstone play go to their usual place whatever the id says.
  for (const Case& c : {Case{GameMode::StoryMode, std::string(S::SCENE_CHALLENGE), S::SCENE_CHALLENGE, false},
                        Case{GameMode::StoryMode, "note-up", S::SCENE_MODE_SELECT, false},
                        Case{GameMode::StoryMode, "../../evil", S::SCENE_MODE_SELECT, true},
                        Case{GameMode::Food, std::string(S::SCENE_CHALLENGE), S::SCENE_MODE_SELECT, false},
                        Case{GameMode::SkipstoneFreePlay, std::string(S::SCENE_CHALLENGE),
                             S::SCENE_LEVEL_SELECT_SKIPSTONE, false}}) {
    ResultSceneFixture f;
    f.Play(c.mode, 0, ChallengeResult::LOSE);
    f.Load();
    f.level->eventId = c.eventId;
    f.controller->OnBtnHomeClick();
    f.app.RunFor(1.2);
    EXPECT_EQ(f.Scene(), std::string(c.target)) << c.eventId;
    // The message carries the id, so the count covers this case's id only, and it must be zero
    // wherever the id is known or not used.
    EXPECT_EQ(f.app.logs().Count(engine::LogLevel::Error, "Unknown event scene " + c.eventId), c.error ? 1 : 0);
  }
}

}  // namespace
