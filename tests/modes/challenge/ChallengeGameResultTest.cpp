// The challenge result scene "ChallengeGameResult" over the sample road map:
// which panel opens for each hand-over, the win-or-lose panel's verdict,
// buttons and coin line, the broken panel's conditions and offer, the
// get-over-by-ad path, replay (one held load of the challenge game scene of
// the challenged mode, through the boost offer) and home, and the scene
// opened with no playing pair.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../../achievements/ActivityProbe.h"
#include "../ChallengeFixture.h"
#include "achievements/ChallengeBrokenEvent.h"
#include "achievements/GameResultRecord.h"
#include "achievements/SongFinishedActivity.h"
#include "app/GameConstants.h"
#include "devtools/RunReport.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "gameplay/GameplayModifiers.h"
#include "hud/DataTransaction.h"
#include "modes/challenge/ChallengeBrokenGameResult.h"
#include "modes/challenge/ChallengeGameResult.h"
#include "modes/challenge/ChallengeGameResultController.h"
#include "modes/challenge/ChallengeGameResultScene.h"

using namespace challenge_test;
using scene_flow_test::DesignEvents;

namespace {

// These are looked up by object name in the loaded scene. The road map is looked up there too,
// because the result scene opens it in place and stays the active scene.
constexpr const char* kResult = "ResultPanel";
constexpr const char* kBroken = "BrokenPanel";
constexpr const char* kRoadMap = "ChallengeController";

// The miss count is the one value these tests vary. With the sample condition "Miss < 3", 2 misses
// would still match and 3 would not.
std::shared_ptr<GameResultRecord> Record(int misses) {
  auto record = std::make_shared<GameResultRecord>();
  record->SetMissCount(misses);
  return record;
}

// Clears both marks of the pair.
void Unmark(const std::string& challenge, const std::string& achievement) {
  // The keys are spelled out by hand, so they have to follow the storage's own naming. A changed
  // prefix or order of ids there would make this delete nothing, and marks would leak from one
  // case of a loop into the next.
  Marks().Delete("ChallengeStorage_GetOver_" + challenge + "_" + achievement);
  Marks().Delete("ChallengeStorage_GetOverByAds_" + challenge + "_" + achievement);
}

// Each test first fills the hand-over with Play, then calls Load, and reads the panels after that.
// The order matters, since the scene picks its panel from the hand-over while it opens. A test may
// repeat the pair of calls for several cases; marks, modifiers and the event log then carry over
// unless the case resets them.
class ChallengeResultWorld : public ChallengeWorld {
 protected:
  // Shared singleton between the game and this scene. It works in both directions: the tests write
  // the result into it, and the win-or-lose panel writes its own verdict back to gameResult.
  DataTransaction* handOver = nullptr;
  std::map<std::string, std::shared_ptr<BaseChallenge>> challenges;
  // Set anew by each Load. The pointer belongs to the scene loaded last, so it has to be read
  // again after another load.
  ChallengeGameResultController* controller = nullptr;

  void SetUp() override {
    ChallengeWorld::SetUp();
    ChallengeGameResultScene::Register();
    challenges = ById(*SampleMap());
    handOver = DataTransaction::Instance();
    level->gameMode = GameMode::Challenge;
    // The mode the challenge is played in, kept apart from gameMode. Replay chooses its scene by
    // this value, so the replay test overrides it.
    level->gameModeChallenge = GameMode::FreePlay;
    // The challenge's song is the current one, as the detail screen left it.
    level->listSong = level->songData->listSong;
    level->currentSongId = 0;
  }

  // The pair (challenge, achievement) played to `result` with `misses`.
  std::shared_ptr<GameResultRecord> Play(const std::string& challenge, const std::string& achievement,
                                         ChallengeResult result, int misses, int coins = 0) {
    const auto& played = challenges.at(challenge);
    // Makes the pair the static playing pair of BaseChallenge, from which the scene takes the
    // conditions to judge. An unknown challenge id already throws at the lookup above.
    played->SetPlaying(AchievementOf(*played, achievement));
    auto record = Record(misses);
    handOver->gameResult = result;
    handOver->coinBonus = coins;
    // The finished activity and the broken event below share one record, so whichever panel opens
    // for the result sees the same misses.
    handOver->onFinishedSongActivity = std::make_shared<SongFinishedActivity>(record);
    handOver->onBrokeChallengeContext = std::make_shared<ChallengeBrokenEvent>(record, played);
    return record;
  }
  void Load() {
    // A failed ASSERT leaves this helper but not the test that called it; the caller then goes on
    // with the controller it had before.
    ASSERT_TRUE(app.LoadScene(std::string(SceneController::SCENE_CHALLENGE_GAME_RESULT)));
    app.RunFrames(2);
    // The static instance has the base type. The cast gives null for any other controller, which
    // the check below reports before a panel is reached.
    controller = dynamic_cast<ChallengeGameResultController*>(GameResultSceneController::ins.get());
    ASSERT_NE(controller, nullptr);
  }
  // Both accessors dereference the controller, so they need a successful Load first.
  ChallengeGameResult& ResultPanel() { return *controller->challengeGameResult; }
  ChallengeBrokenGameResult& BrokenPanel() { return *controller->challengeBrokenGameResult; }
  bool Shown(const std::string& path) {
    // Asks for the state in the hierarchy, so a button whose own flag is on counts as hidden while
    // its panel is off. A path that does not exist counts as hidden as well, which means a
    // misspelt path would pass an EXPECT_FALSE.
    engine::GameObject* found = Find(path);
    return found && found->activeInHierarchy();
  }
  // Unlike Shown, this and Press need the path and its component to exist, or they dereference
  // null.
  std::string TextOf(const std::string& path) { return Find(path)->GetComponent<engine::Text>()->text; }
  // Calls the click event directly, without pointer input, so layout and overlapping objects play
  // no part.
  void Press(const std::string& path) { Find(path)->GetComponent<engine::Button>()->onClick.Invoke(); }
  std::string Scene() { return engine::SceneManager::activeSceneName(); }
  // Ads of each kind as given (an absent kind does not fill), past the
  // first seconds in which no interstitial shows.
  void MakeAds(std::optional<engine::LocalAdBehaviour> rewarded) {
    // A kind that fails to load stands for an absent one. The two interstitial kinds always get
    // it, so a reward can come from the rewarded kind alone.
    engine::LocalAdBehaviour none;
    none.failToLoad = true;
    ads->Configure(engine::AdKind::Rewarded, rewarded.value_or(none));
    ads->Configure(engine::AdKind::RewardedInterstitial, none);
    ads->Configure(engine::AdKind::Interstitial, none);
    // Made after the behaviours are configured, so that its first requests already meet them.
    MakeAdsManager();
    app.RunFor(6);
  }
};

using ChallengeResultScene = ChallengeResultWorld;

TEST_F(ChallengeResultScene, ResultPanelMakesTheVerdictAndLaysOutItsButtons) {
  struct Case {
    const char* name;
    // The result as handed over. It is a claim the panel checks against the conditions: a WIN with
    // 3 misses fails "Miss < 3" and ends as LOSE.
    ChallengeResult in;
    int misses;
    const char* challenge;
    const char* achievement;
    std::optional<std::pair<const char*, const char*>> mark;  // a got-over mark set before
    bool won;
    // The unlock offer needs a loss, a challenge that comes next, and no achievement of this
    // challenge got over yet. c5 ends its branch, so there is nothing to unlock; c2 with a3 marked
    // has already opened what follows, so losing a2 offers nothing.
    bool unlock;
  };
  const Case cases[] = {
      {"won_and_matched", ChallengeResult::WIN, 0, "c1", "a1", std::pair{"c1", "a1"}, true, false},
      {"won_but_missed_too_often", ChallengeResult::WIN, 3, "c1", "a1", std::nullopt, false, true},
      {"lost", ChallengeResult::LOSE, 0, "c1", "a1", std::nullopt, false, true},
      {"lost_at_the_end_of_the_map", ChallengeResult::LOSE, 0, "c5", "a5", std::nullopt, false, false},
      {"lost_with_another_achievement_got_over", ChallengeResult::LOSE, 0, "c2", "a2", std::pair{"c2", "a3"}, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The marks outlive a scene load, and a leftover one on c1 could change the unlock offer of
    // the cases that expect it.
    Unmark("c1", "a1");
    if (c.mark) Marks().SetGotOver(c.mark->first, c.mark->second);
    Play(c.challenge, c.achievement, c.in, c.misses);
    Load();
    EXPECT_EQ(TextOf("ResultPanel/Title"), c.won ? "<color=#00FF00>WIN</color>" : "<color=#FF0000>LOSE</color>");
    // The verdict is written back, so later readers of the hand-over see what the panel showed.
    // For won_but_missed_too_often the value turns from WIN into LOSE.
    EXPECT_EQ(handOver->gameResult, c.won ? ChallengeResult::WIN : ChallengeResult::LOSE);
    EXPECT_TRUE(Shown("ResultPanel/Home"));
    EXPECT_EQ(Shown("ResultPanel/Next"), c.won);
    EXPECT_EQ(Shown("ResultPanel/Replay"), !c.won);
    EXPECT_EQ(Shown("ResultPanel/UnlockAndNext"), c.unlock);
    EXPECT_FALSE(Shown(kBroken));
    EXPECT_FALSE(Shown(kRoadMap));
    if (c.mark) Unmark(c.mark->first, c.mark->second);
  }
}

TEST_F(ChallengeResultScene, ResultPanelListsTheConditionsAsTheyEnded) {
  Play("c1", "a1", ChallengeResult::LOSE, 4);
  Load();
  // 4 is not below 3, so the condition is red. Each line carries the current count after the colon
  // and starts with a dash, which the broken panel's text does not have.
  EXPECT_EQ(TextOf("ResultPanel/Result"), "- <color=#FF0000>Miss < 3: 4</color>");
  // The run report keeps the condition's "<", which is no tag.
  EXPECT_EQ(RunReport::ResultLine(), "result: LOSE | - Miss < 3: 4");
}

TEST_F(ChallengeResultScene, CoinLineFollowsTheCoinBonusAlone) {
  struct Case {
    int bonus;
    bool shown;
    std::string text;
  };
  // Every case is a loss, which shows that the line depends on the bonus and not on the verdict.
  // Zero and negative bonuses hide it; 1 is the smallest that shows, with a plus sign in front.
  for (const Case& c : {Case{0, false, ""}, Case{-2, false, ""}, Case{1, true, "+1"}, Case{20, true, "+20"}}) {
    SCOPED_TRACE(c.bonus);
    Play("c1", "a1", ChallengeResult::LOSE, 5, c.bonus);
    Load();
    EXPECT_EQ(Shown("ResultPanel/Coin"), c.shown);
    if (c.shown) {
      EXPECT_EQ(TextOf("ResultPanel/Coin/CoinText"), c.text);
    }
  }
  // A template without a coin line: nothing to show or hide.
  ChallengeGameResult& panel = ResultPanel();
  // The raw pointer is taken before the panel's reference is emptied, because the object has to be
  // watched afterwards.
  engine::GameObject* coin = panel.coinObject.get();
  panel.coinObject = {};
  // Switched on first, so that a hide would be noticed. A bonus of 0 would normally hide the line,
  // but with no reference the panel must leave the object as it is.
  coin->SetActive(true);
  handOver->gameResult = ChallengeResult::WIN;
  handOver->coinBonus = 0;
  panel.Show(BaseChallenge::PlayingChallenge, BaseChallenge::PlayingChallengeAchievement,
             handOver->onFinishedSongActivity);
  EXPECT_TRUE(coin->activeSelf());
}

TEST_F(ChallengeResultScene, SceneOpensOnePanelAndPushesNoActivity) {
  struct Case {
    ChallengeResult result;
    const char* shown;
    const char* hidden;
  };
  for (const Case& c : {Case{ChallengeResult::WIN, kResult, kBroken}, Case{ChallengeResult::LOSE, kResult, kBroken},
                        Case{ChallengeResult::CHALLENGE_BROKEN, kBroken, kResult}}) {
    int pushed = 0;
    // The counter belongs to one pass of the loop, so each result starts from zero.
    ActivityProbe::Listen([&pushed](const std::shared_ptr<GameActivityBase>&) { ++pushed; });
    Play("c1", "a1", c.result, 0);
    Load();
    // Thirty frames leave room for a push that is queued and arrives late, which a check right
    // after loading would miss.
    app.RunFrames(30);
    EXPECT_TRUE(Shown(c.shown));
    EXPECT_FALSE(Shown(c.hidden));
    EXPECT_EQ(pushed, 0);
  }
}

TEST_F(ChallengeResultScene, BrokenPanelShowsTheConditionsAtTheBreakAndClearsTheModifiers) {
  struct Case {
    const char* challenge;
    const char* achievement;
    const char* mark;  // an achievement of the challenge got over before
    bool unlock;
  };
  for (const Case& c : {Case{"c1", "a1", nullptr, true}, Case{"c5", "a5", nullptr, false},
                        Case{"c2", "a2", "a3", false}}) {
    SCOPED_TRACE(c.challenge);
    if (c.mark) Marks().SetGotOver(c.challenge, c.mark);
    // Turned on together before the load, so that the check below shows the panel clearing each of
    // the three and not just finding them off.
    GameplayModifiers::isHealthBoost = GameplayModifiers::isGhostTap = GameplayModifiers::isLuckyStarBoost = true;
    auto record = Play(c.challenge, c.achievement, ChallengeResult::CHALLENGE_BROKEN, 3);
    Load();
    // The expected text is worked out from the same record by the achievement itself, which keeps
    // the check valid for c5 and c2 without spelling out their conditions. For c1 the literal
    // below pins it: 3 is not below 3, hence red.
    EXPECT_EQ(TextOf("BrokenPanel/Content"), BaseChallenge::PlayingChallengeAchievement->LiveUpdate(*record));
    if (std::string(c.challenge) == "c1") {
      EXPECT_EQ(TextOf("BrokenPanel/Content"), "<color=#FF0000>Miss < 3: 3</color>");
      // The run report reads the panel shown, not the hidden win panel.
      EXPECT_EQ(RunReport::ResultLine(), "result: CHALLENGE BROKEN | Miss < 3: 3");
    }
    // Same rule as on the win-or-lose panel: c1 has a next challenge and no mark, c5 has no next
    // one, and c2 is already got over through a3.
    EXPECT_EQ(Shown("BrokenPanel/UnlockWithAds"), c.unlock);
    // This panel leaves the handed-over result alone, where the other one would write WIN or LOSE.
    EXPECT_EQ(handOver->gameResult, ChallengeResult::CHALLENGE_BROKEN);
    EXPECT_FALSE(GameplayModifiers::isHealthBoost || GameplayModifiers::isGhostTap ||
                 GameplayModifiers::isLuckyStarBoost);
    if (c.mark) Unmark(c.challenge, c.mark);
  }
}

TEST_F(ChallengeResultScene, WatchedAdGetsTheChallengeOverAndShowsTheRoadMapOnEitherPanel) {
  // Left at its defaults, which here means an ad that loads and gives its reward.
  engine::LocalAdBehaviour pays;
  MakeAds(pays);
  struct Case {
    ChallengeResult result;
    const char* button;
  };
  for (const Case& c : {Case{ChallengeResult::LOSE, "ResultPanel/UnlockAndNext"},
                        Case{ChallengeResult::CHALLENGE_BROKEN, "BrokenPanel/UnlockWithAds"}}) {
    SCOPED_TRACE(c.button);
    // The first pass gets (c1, a1) over, so without this the second would start from a challenge
    // with no unlock offer.
    Unmark("c1", "a1");
    Play("c1", "a1", c.result, 5);
    Load();
    // Started after the load, so it holds the lines that follow the press.
    engine::testing::LogCapture log;
    // The event log keeps growing over both cases, so each one compares against its own starting
    // count.
    const int before = Count(DesignEvents(), "IChallengeEvent:OnWatchAdsToGetOver:c1:a1");
    Press(c.button);
    app.RunFor(2);
    EXPECT_TRUE(Marks().IsGotOver("c1", "a1"));
    // An ad sets both marks. The plain one opens the next challenge, and the second lets the road
    // map tell an ad from a win by play.
    EXPECT_TRUE(Marks().IsGotOverByAds("c1", "a1"));
    EXPECT_TRUE(Shown(kRoadMap));
    EXPECT_TRUE(Shown("ChallengeController/RoadMap/Map"));
    // Playable are c1 itself and c2, which c1 opens; got over is c1 alone.
    EXPECT_TRUE(log.Contains("Challenge road map: 7 challenges, 2 playable, 1 got over"));
    EXPECT_EQ(Count(DesignEvents(), "IChallengeEvent:OnWatchAdsToGetOver:c1:a1"), before + 1);
  }
}

TEST_F(ChallengeResultScene, NoAdShowsTheToastAndChangesNothing) {
  MakeAds(std::nullopt);
  for (const char* button : {"ResultPanel/UnlockAndNext", "BrokenPanel/UnlockWithAds"}) {
    SCOPED_TRACE(button);
    // The first letter of the path picks the result that opens the panel holding that button: R
    // for the win-or-lose panel, otherwise the broken one.
    Play("c1", "a1", button[0] == 'R' ? ChallengeResult::LOSE : ChallengeResult::CHALLENGE_BROKEN, 5);
    Load();
    Press(button);
    // A second press must be as harmless as the first, with no mark and no event left behind.
    Press(button);
    app.RunFor(2);
    EXPECT_FALSE(Marks().IsGotOver("c1", "a1"));
    EXPECT_FALSE(Marks().IsGotOverByAds("c1", "a1"));
    EXPECT_FALSE(Shown(kRoadMap));
    EXPECT_TRUE(TextShown("No ads! Please try again later!"));
    // An absolute zero works here, since no case of this test gets a reward.
    EXPECT_EQ(Count(DesignEvents(), "IChallengeEvent:OnWatchAdsToGetOver:c1:a1"), 0);
  }
}

TEST_F(ChallengeResultScene, NextAfterAWinOpensTheRoadMapWithTheNextChallengePlayable) {
  Marks().SetGotOver("c1", "a1");  // the handler's mark of the won game
  Play("c1", "a1", ChallengeResult::WIN, 0);
  Load();
  engine::testing::LogCapture log;
  Press("ResultPanel/Next");
  app.RunFrames(3);
  EXPECT_TRUE(Shown(kRoadMap));
  // The map is built from the stored marks at the moment it opens: c1 is marked, so c2 becomes
  // playable beside it.
  EXPECT_TRUE(log.Contains("Challenge road map: 7 challenges, 2 playable, 1 got over"));
  // Next swaps what is shown within the result scene and loads no other.
  EXPECT_EQ(Scene(), std::string(SceneController::SCENE_CHALLENGE_GAME_RESULT));
}

TEST_F(ChallengeResultScene, ReplayHoldsOneLoadOfTheChallengedModesSceneUntilTheBoostOfferAnswers) {
  struct Case {
    GameMode mode;
    ChallengeResult result;
    const char* replay;
    const char* scene;
  };
  for (const Case& c : {Case{GameMode::FreePlay, ChallengeResult::LOSE, "ResultPanel/Replay", "GameChallenge"},
                        Case{GameMode::FreePlayNoteUp, ChallengeResult::CHALLENGE_BROKEN, "BrokenPanel/Replay",
                             "GameChallengeDownToUp"}}) {
    SCOPED_TRACE(c.scene);
    level->gameModeChallenge = c.mode;
    // The modifiers are static and would otherwise carry over from the case before.
    GameplayModifiers::ClearAll();
    // The broken panel switches a modifier of the broken game off again.
    GameplayModifiers::isHealthBoost = c.result == ChallengeResult::CHALLENGE_BROKEN;
    Play("c1", "a1", c.result, 5);
    Load();
    // Turned away from portrait on purpose, so the portrait check at the end proves that the
    // replay sets it.
    engine::Screen::set_orientation(engine::ScreenOrientation::LandscapeLeft);
    Press(c.replay);
    Press(c.replay);  // one replay however often it is pressed
    // The load exists as soon as replay is pressed but is held back. Keeping the pointer lets the
    // next lines tell the same load from a second one.
    const auto held = controller->pendingLoad;
    ASSERT_NE(held, nullptr);
    // Asking again while a load is pending must change nothing: the same load stays held and no
    // scene name is left waiting for another.
    controller->StartLoadNextLevel();
    EXPECT_EQ(controller->pendingLoad, held);
    EXPECT_TRUE(controller->pendingSceneName.empty());
    // With the offer unanswered the load does not run out on its own, even after three seconds.
    app.RunFor(3);
    EXPECT_EQ(Scene(), std::string(SceneController::SCENE_CHALLENGE_GAME_RESULT));
    // One popup of the boosts on offer, health always among them.
    int shown = 0;
    for (const char* popup : {"HealthBoostPopup", "GhostTapBoostPopup", "LuckyStarBoostPopup"}) {
      // Which boost is offered may differ from run to run, so the test declines whichever popup is
      // open and counts it.
      if (!Shown(popup)) continue;
      ++shown;
      Press(std::string(popup) + "/Decline");
    }
    EXPECT_EQ(shown, 1);
    app.RunFrames(5);
    // The answer releases the load. FreePlay leads to GameChallenge and FreePlayNoteUp to
    // GameChallengeDownToUp.
    EXPECT_EQ(Scene(), c.scene);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
  }
}

TEST_F(ChallengeResultScene, HomeLeadsToModeSelect) {
  Play("c1", "a1", ChallengeResult::LOSE, 5);
  Load();
  Press("ResultPanel/Home");
  // Waits for the object to become active instead of fixing a number of frames, and gives up at
  // the limit.
  EXPECT_TRUE(RunUntilActive("ModeSelect2", 200));
}

TEST_F(ChallengeResultScene, WithoutAPlayingPairBothPanelsShowALossWithNothingToOffer) {
  // The pair is static, so it is emptied explicitly along with the events of the hand-over.
  BaseChallenge::PlayingChallenge = nullptr;
  BaseChallenge::PlayingChallengeAchievement = nullptr;
  // Handed over as WIN, yet without conditions to match the panel decides on LOSE and writes that
  // back.
  handOver->gameResult = ChallengeResult::WIN;
  handOver->coinBonus = 0;
  handOver->onFinishedSongActivity = nullptr;
  handOver->onBrokeChallengeContext = nullptr;
  Load();
  EXPECT_EQ(TextOf("ResultPanel/Title"), "<color=#FF0000>LOSE</color>");
  EXPECT_EQ(TextOf("ResultPanel/Result"), "");
  EXPECT_FALSE(Shown("ResultPanel/UnlockAndNext"));
  EXPECT_TRUE(Shown("ResultPanel/Replay"));
  EXPECT_EQ(handOver->gameResult, ChallengeResult::LOSE);

  // Called directly, because the scene opened the other panel for this result.
  BrokenPanel().Show(nullptr, nullptr, nullptr);
  EXPECT_EQ(TextOf("BrokenPanel/Content"), "");
  EXPECT_FALSE(Shown("BrokenPanel/UnlockWithAds"));
  // A pair but an event without its record's challenge still reads the record.
  BrokenPanel().Show(nullptr, nullptr, std::make_shared<ChallengeBrokenEvent>(Record(3), nullptr));
  // With no achievement there are no conditions to write out, so the 3 misses in the record leave
  // the text empty.
  EXPECT_EQ(TextOf("BrokenPanel/Content"), "");
}

}  // namespace
