// The two-player result panel: the timed reveal, the verdict and the greyed
// loser, the cards, the buttons by unlock state, replay, and unlock by
// rewarded ad.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../app/SceneFlowFixture.h"
#include "TwoJiverResultFixture.h"
#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "engine/services/Ads.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/store/PreferenceStore.h"
#include "save/PlayerDataPrefs.h"

namespace {

using two_jiver_test::kFrame;
using two_jiver_test::SideCounts;
using two_jiver_test::TwoJiverResultFixture;

// Drives the result panel through its buttons and simulated time, and reads the outcome from
// texts, tints, sounds, toasts, stored preferences and the active scene. Each test or table row
// builds its own fixture, sets the song's price and unlock state, then calls Finish and Load in
// that order. Time then has to run past the staged reveal before the cards or buttons can be
// checked, the last stage being due 1.5 s after the panel appears. Button presses invoke the click
// handlers directly, and a replay is seen first as a pending load and later as a change of scene.
constexpr engine::Color kWhite = engine::Color::White();
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Counts exact matches of the whole string, so an expectation of 1 also fails when a toast or
// event comes twice.
int Count(const std::vector<std::string>& texts, std::string_view text) {
  return static_cast<int>(std::count(texts.begin(), texts.end(), std::string(text)));
}

TEST(TwoJiverGameResult, RevealsVerdictCardsAndButtonsAnimTimeApartEachWithAClick) {
  TwoJiverResultFixture f;
  f.Finish({.score = 20}, {.score = 10});
  f.Load();
  ASSERT_NE(f.panel, nullptr);
  // The times in the table below are multiples of this value, so a change to it has to be carried
  // over to them.
  ASSERT_EQ(f.panel->animTime, 0.5f);
  struct Step {
    double at;  // seconds after the panel was shown
    const char* shown;
    int clicks;
  };
  // Each reveal is checked two frames before and two frames after its time.
  const std::vector<std::string> parts{"Result", "FirstPlayer", "SecondPlayer", "Buttons"};
  double now = 0;
  for (const Step& step : {Step{0.0, "Result", 1}, Step{0.5, "FirstPlayer", 2}, Step{1.0, "SecondPlayer", 3},
                           Step{1.5, "Buttons", 4}}) {
    if (step.at > 0) {
      // The variable now holds the time already run, so each step runs only the difference. For
      // the step at 0.5 s this is 0.4375 s, the four frames below lead to 0.5625 s, and the step
      // at 1.0 s then runs 0.375 s. All of these are whole numbers of 1/32 s frames, so no
      // rounding builds up.
      f.app.RunFor(step.at - 2 * kFrame - now);
      EXPECT_FALSE(f.Shown(step.shown)) << step.shown << " too early";
      EXPECT_EQ(f.Sounds("clickText"), step.clicks - 1);
      f.app.RunFor(4 * kFrame);
      now = step.at + 2 * kFrame;
    }
    const auto at = std::find(parts.begin(), parts.end(), step.shown);
    // The list is in order of reveal, so parts up to the current one must show and later ones must
    // not. At 0.5 s that means Result and FirstPlayer are visible while SecondPlayer and Buttons
    // are hidden.
    for (auto part = parts.begin(); part != parts.end(); ++part)
      EXPECT_EQ(f.Shown(*part), part <= at) << *part << " at " << step.at;
    EXPECT_EQ(f.Sounds("clickText"), step.clicks) << step.at;
  }
  // Two more seconds show that no further click follows the fourth.
  f.app.RunFor(2);
  EXPECT_EQ(f.Sounds("clickText"), 4);
}

TEST(TwoJiverGameResult, VerdictCheerAndGreyIconFollowTheResult) {
  struct Case {
    const char* name;
    int firstScore;
    int secondScore;
    std::string verdict;
    int cheers;
    engine::Color firstTint;
    engine::Color secondTint;
  };
  // Both draws matter: 0-0 has no points at all, 7-7 has equal ones. The 10-11 row checks that a
  // lead of a single point decides the match.
  for (const Case& c : {Case{"draw 0-0", 0, 0, "Draw", 0, kWhite, kWhite},
                        Case{"draw 7-7", 7, 7, "Draw", 0, kWhite, kWhite},
                        Case{"second wins by one", 10, 11, "Win: Player 2", 1, kGrey, kWhite},
                        Case{"first wins", 30, 10, "Win: Player 1", 1, kWhite, kGrey}}) {
    TwoJiverResultFixture f;
    f.Finish({.score = c.firstScore}, {.score = c.secondScore});
    f.Load();
    // The verdict and its cheer belong to the first reveal, so they are checked straight after
    // Load. The icon tints are read only after 2 s, when both cards are out.
    EXPECT_EQ(f.panel->gameResult->text, c.verdict) << c.name;
    EXPECT_EQ(f.Sounds("cheeringppl"), c.cheers) << c.name;
    f.app.RunFor(2);
    EXPECT_EQ(f.panel->firstPlayerIcon->color, c.firstTint) << c.name;
    EXPECT_EQ(f.panel->secondPlayerIcon->color, c.secondTint) << c.name;
    EXPECT_EQ(f.Sounds("cheeringppl"), c.cheers) << c.name << ": one cheer only";
  }
}

TEST(TwoJiverGameResult, CardsShowEachSidesAvatarTagAndCounts) {
  TwoJiverResultFixture f;
  // The two sides differ in nearly every count, so a card filled from the wrong side or field
  // shows up. The zeros check that an empty count still gets its own line.
  f.Finish({.score = 30, .perfect = 5, .good = 2, .cool = 1, .bad = 4, .miss = 0},
           {.score = 12, .perfect = 3, .good = 1, .cool = 0, .bad = 0, .miss = 2});
  f.Load();
  // 1.2 s lies after the second card's reveal at 1.0 s and before the buttons at 1.5 s, so the
  // cards must be complete without waiting for the buttons.
  f.app.RunFor(1.2);
  EXPECT_EQ(f.panel->firstPlayerGameInformation->text, "Score: 30\nPerfect: 5\nGood: 2\nCool: 1\nBad: 4\nMiss: 0");
  EXPECT_EQ(f.panel->secondPlayerGameInformation->text, "Score: 12\nPerfect: 3\nGood: 1\nCool: 0\nBad: 0\nMiss: 2");
  EXPECT_EQ(f.panel->txtFirstPlayerTag->text, "P1");
  EXPECT_EQ(f.panel->txtSecondPlayerTag->text, "P2");
  EXPECT_EQ(f.panel->firstPlayerIcon->sprite, f.firstAvatar);
  EXPECT_EQ(f.panel->secondPlayerIcon->sprite, f.secondAvatar);
  // The icons keep their width and take their sprite's proportions.
  const engine::Vec2 first = f.panel->firstPlayerIcon->rectTransform()->sizeDelta();
  const engine::Vec2 second = f.panel->secondPlayerIcon->rectTransform()->sizeDelta();
  // The fixture's avatars are 40 by 80 and 80 by 40, so the first icon must be twice as high as it
  // is wide and the second half as high.
  EXPECT_FLOAT_EQ(first.y, first.x * 2);
  EXPECT_FLOAT_EQ(second.y, second.x / 2);
}

TEST(TwoJiverGameResult, AFreeSongShowsReplayOnlyAndALockedOneTheAdButtonOnly) {
  struct Case {
    const char* name;
    int adsToUnlock;  // "NATUSONG"
    SongUnlockType type;
    const char* key;  // set to 1 before the scene loads
    bool locked;
  };
  // A price of 0 frees a song only under BY_ADS; the coin song stays locked at the same price. A
  // stored key opens a priced song if it is the one for this mode or the legacy one, while the
  // free play key has no effect here.
  for (const Case& c : {
           Case{"free by rule", 0, SongUnlockType::BY_ADS, nullptr, false},
           Case{"priced", 3, SongUnlockType::BY_ADS, nullptr, true},
           Case{"coin song", 0, SongUnlockType::BY_COIN, nullptr, true},
           Case{"unlocked for the mode", 3, SongUnlockType::BY_ADS, "unlock_song_TwoJiver_s1", false},
           Case{"legacy key", 3, SongUnlockType::BY_ADS, "unlock_song_s1-2jiver", false},
           Case{"unlocked in free play only", 3, SongUnlockType::BY_ADS, "unlock_song_FreePlay_s1", true},
       }) {
    TwoJiverResultFixture f;
    GameConstants::NATUSONG = c.adsToUnlock;
    f.song->unlockType = c.type;
    if (c.key) engine::PreferenceStore::Default().SetInt(c.key, 1);
    f.Finish({.score = 1}, {});
    f.Load();
    f.app.RunFor(2);
    // The two buttons exclude each other: every row expects one of them shown and the other
    // hidden.
    EXPECT_EQ(f.Shown("Buttons/Replay"), !c.locked) << c.name;
    EXPECT_EQ(f.Shown("Buttons/UnlockAndReplay"), c.locked) << c.name;
  }
}

TEST(TwoJiverGameResult, ReplayHoldsTheGameSceneWaitsOneSecondThenReplays) {
  TwoJiverResultFixture f;
  f.Finish({.score = 1}, {});
  f.Load();
  f.app.RunFor(2);
  f.Press("Buttons/Replay");
  // The press starts a held load at once, while the result scene stays active for the wait that is
  // timed below.
  ASSERT_TRUE(f.controller->pendingLoad);
  EXPECT_EQ(f.controller->pendingSceneName, SceneController::SCENE_GAME_TWO_JIVER);
  f.Press("Buttons/Replay");  // a second press is no second replay
  f.app.RunFor(1 - 2 * kFrame);
  EXPECT_EQ(f.Scene(), SceneController::SCENE_TWO_JIVER_GAME_RESULT);
  // The fixture's song has no stage: the game scene that opens goes home
  // soon after, so the replay is seen as the scene opening.
  EXPECT_TRUE(f.app.RunUntil([&] { return f.Scene() == SceneController::SCENE_GAME_TWO_JIVER; }, 120));
}

// An online song is priced by costAds and an offline one by adsToUnlock; the other number in each
// row is chosen to give a different result if it were used. One ad against a price of 2 does not
// unlock, 1 against 1 does, and so does 1 against 0.
struct AdCase {
  const char* name;
  bool online;
  int costAds;
  int adsToUnlock;  // "NATUSONG"
  int adsWatched;   // after the first ad
  bool unlocks;
};

TEST(TwoJiverGameResult, EachRewardedAdCountsUnlocksAtThePriceAndReplays) {
  for (const AdCase& c : {AdCase{"online, two ads", true, 2, 5, 1, false},
                          AdCase{"online, last ad", true, 1, 5, 1, true},
                          AdCase{"offline, no price", false, 4, 0, 1, true}}) {
    TwoJiverResultFixture f;
    GameConstants::NATUSONG = c.adsToUnlock;
    f.song->IsOnline = c.online;
    f.song->costAds = c.costAds;
    f.song->unlockType = SongUnlockType::BY_COIN;  // locked whatever "NATUSONG" says
    engine::GameObject::New("Ads")->AddComponent<AdsManager>();
    f.Finish({.score = 1}, {});
    f.Load();
    f.app.RunFor(2);
    ASSERT_TRUE(f.Shown("Buttons/UnlockAndReplay")) << c.name;
    f.Press("Buttons/UnlockAndReplay");
    f.app.RunFor(0.5);
    EXPECT_EQ(engine::PreferenceStore::Default().GetInt("ads_song_TwoJiver_s1", 0), c.adsWatched) << c.name;
    // The default of 0 makes a key that was never written read the same as one that is not
    // unlocked.
    EXPECT_EQ(engine::PreferenceStore::Default().GetInt("unlock_song_TwoJiver_s1", 0), c.unlocks ? 1 : 0) << c.name;
    EXPECT_EQ(Count(f.Toasts(), TwoJiverGameResult::kUnlockSuccessToast), c.unlocks ? 1 : 0) << c.name;
    EXPECT_EQ(Count(scene_flow_test::DesignEvents(), "FreePlay:WatchAds:s1"), 1) << c.name;
    EXPECT_TRUE(f.controller->pendingLoad) << c.name << ": the replay goes on";
    EXPECT_TRUE(f.app.RunUntil([&] { return f.Scene() == SceneController::SCENE_GAME_TWO_JIVER; }, 180)) << c.name;
  }
}

TEST(TwoJiverGameResult, NoAdMeansTheToastAndNoCountNoReplay) {
  TwoJiverResultFixture f;
  GameConstants::NATUSONG = 3;
  engine::GameObject::New("Ads")->AddComponent<AdsManager>();
  engine::LocalAdBehaviour failing;
  failing.failToLoad = true;
  // All three kinds are made to fail, so none of them can stand in for another and count as a
  // watched ad.
  for (engine::AdKind kind :
       {engine::AdKind::Rewarded, engine::AdKind::RewardedInterstitial, engine::AdKind::Interstitial})
    engine::Ads::Local()->Configure(kind, failing);
  f.Finish({.score = 1}, {});
  f.Load();
  f.app.RunFor(2);
  f.Press("Buttons/UnlockAndReplay");
  // 1.5 s is longer than the one-second replay wait, so a replay started in spite of the missing
  // ad would already have changed the scene checked below.
  f.app.RunFor(1.5);
  EXPECT_TRUE(f.app.logs().Contains(TwoJiverGameResult::kNoAdsLog));
  EXPECT_EQ(Count(f.Toasts(), TwoJiverGameResult::kNoAdsToast), 1);
  EXPECT_EQ(PlayerDataPrefs::GetSongAdsWatched(GameMode::TwoJiver, "s1"), 0);
  EXPECT_FALSE(f.controller->pendingLoad);
  EXPECT_EQ(f.Scene(), SceneController::SCENE_TWO_JIVER_GAME_RESULT);
}

}  // namespace
