// The result panel: the reveal, its caption and coin line, the button
// layout by outcome and unlock state, the banner and review on the first
// frame, replay once, and the unlocks by ad and by coins.
#include <gtest/gtest.h>

#include <string>
#include <algorithm>
#include <optional>
#include <vector>

#include "CountingLeaderboard.h"
#include "../app/SceneFlowFixture.h"
#include "ResultSceneFixture.h"
#include "ads/AdsManager.h"
#include "ads/AppOpenAdsManager.h"
#include "app/GameConstants.h"
#include "devtools/RunReport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Objects.h"
#include "engine/services/Ads.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/services/StoreReview.h"
#include "engine/time/Time.h"
#include "save/PlayerDataPrefs.h"

namespace {

using scene_flow_test::DesignEvents;

using result_test::ResultSceneFixture;

// Each test sets up the play state and the hand-over on a fresh ResultSceneFixture, then calls
// Load, which brings in the scene and gives the panel its first frames. From there the test moves
// the clock with RunFor or RunFrames, or presses a button, and reads the result from the panel,
// the saved player data, the toasts or the logged events. What the panel reads as it comes in,
// such as the outcome, the lock state and the leaderboard, therefore has to be in place before
// Load. Tests with a table of cases build a new fixture for each case.
constexpr const char* kSongLine = "Singer0 - Tune s0-0 - normal";

// The five counts all differ, so two of them swapped in the panel's text would fail the
// comparison. The outcome is not set here; that is left to Play.
void FillHandOver(DataTransaction& handOver, int topPercent, float accuracy, int coinBonus) {
  handOver.perfectCount = 10;
  handOver.goodCount = 4;
  handOver.coolCount = 3;
  handOver.badCount = 2;
  handOver.missCount = 1;
  handOver.gameAccuracy = accuracy;
  handOver.topPercent = topPercent;
  handOver.coinBonus = coinBonus;
}

// Counts the sounds since the fixture started, not since the last call, so callers compare with a
// running total or with a value they kept.
int RevealSounds(ResultSceneFixture& f) {
  int count = 0;
  for (const auto& shot : f.app.oneShots()) count += shot.clipName == "confirmMenu";
  return count;
}

TEST(ResultPanel, RevealsOneLineASecondWithTheTopLineOnlyAtNinetyOrLess) {
  struct Case {
    int topPercent;
    float accuracy;
    int lines;
  };
  // The two cases sit on either side of the limit: 90 still gets the top line, which makes four
  // lines, and 91 stops at three.
  for (const Case& c : {Case{90, 97.53f, 4}, Case{91, 100.0f, 3}}) {
    ResultSceneFixture f;
    f.Play(GameMode::FreePlay, 0, ChallengeResult::WIN);
    // A four-digit score brings out the thousands separator. It appears as the high score too,
    // because nothing higher was saved before.
    f.level->currentScore = 1234;
    FillHandOver(*f.handOver, c.topPercent, c.accuracy, 0);
    f.Load();
    // A whole accuracy is shown without decimals, so 100.0 reads "100" while 97.53 keeps both
    // digits.
    const std::string accuracy = c.accuracy == 100.0f ? "100" : "97.53";
    const std::vector<std::string> lines{
        kSongLine,
        "\nScore:1,234 - <color=#FBEF73>High score: 1,234</color>",
        "\n<color=#43FFED>Perfect:10</color> - <color=#44FF46>Good:4</color> - Cool:3 - <color=#B3B3B3>Bad:2</color> - "
        "<color=#FF5F5F>Misses:1</color> - Accuracy:" + accuracy + "%",
        "\n<color=#4BCEFF>Top 90% player</color>",
    };
    // The first line takes a full second to arrive, so the text is still empty after the frames
    // that Load runs.
    EXPECT_EQ(f.panel->txtResult->text, "");
    std::string expected;
    // Each second must add exactly one line and one sound. The whole text is compared, so an
    // earlier line that changed or went missing fails too.
    for (int i = 0; i < c.lines; ++i) {
      f.app.RunFor(1.0);
      expected += lines[i];
      EXPECT_EQ(f.panel->txtResult->text, expected) << "line " << i;
      EXPECT_EQ(RevealSounds(f), i + 1);
    }
    // The reveal is not over with its last line but one second later: with four lines the panel
    // finishes at five seconds, with three at four.
    EXPECT_FALSE(f.panel->isFinished);
    f.app.RunFor(1.0);
    EXPECT_TRUE(f.panel->isFinished);
    EXPECT_EQ(f.panel->txtResult->text, expected);
  }
}

TEST(ResultPanel, CaptionAndCoinLineFollowTheOutcomeAndBonus) {
  struct Case {
    ChallengeResult outcome;
    int bonus;
    std::string_view caption;
    bool coinShown;
  };
  // The two wins differ only in the bonus, which shows that the coin line depends on the bonus and
  // not on winning.
  for (const Case& c : {Case{ChallengeResult::WIN, 20, KovraGameResult::kVictoryCaption, true},
                        Case{ChallengeResult::WIN, 0, KovraGameResult::kVictoryCaption, false},
                        Case{ChallengeResult::LOSE, 0, KovraGameResult::kLoseCaption, false}}) {
    ResultSceneFixture f;
    f.Play(GameMode::FreePlay, 0, c.outcome);
    FillHandOver(*f.handOver, 95, 50, c.bonus);
    f.Load();
    EXPECT_EQ(f.panel->gameResultText->text, c.caption);
    EXPECT_EQ(f.Shown("ResultPanel/Coin"), c.coinShown);
    if (c.coinShown) {
      EXPECT_EQ(f.panel->coinText->text, "+" + std::to_string(c.bonus));
    }
  }
}

TEST(ResultPanel, ARevealCutShortStartsAgainAndAFinishedOneNeverRepeats) {
  ResultSceneFixture f;
  f.Play(GameMode::FreePlay, 0, ChallengeResult::WIN);
  FillHandOver(*f.handOver, 95, 50, 0);
  f.Load();
  // At 95 percent there are three lines, so after two seconds the reveal is cut short with one
  // line still to come.
  f.app.RunFor(2.0);
  f.panel->gameObject()->SetActive(false);
  f.panel->gameObject()->SetActive(true);
  EXPECT_EQ(f.panel->txtResult->text, "");
  // A restarted reveal needs three seconds for its lines and one more to finish. The extra 0.1
  // keeps the check clear of the last frame's rounding.
  f.app.RunFor(4.1);
  ASSERT_TRUE(f.panel->isFinished);
  const std::string finished = f.panel->txtResult->text;
  // Kept so that a repeat would be noticed even if it ended with the same text: replayed lines
  // would raise the count.
  const int sounds = RevealSounds(f);
  f.panel->gameObject()->SetActive(false);
  f.panel->gameObject()->SetActive(true);
  f.app.RunFor(2.0);
  EXPECT_EQ(f.panel->txtResult->text, finished);
  EXPECT_EQ(RevealSounds(f), sounds);
}

TEST(ResultPanel, FirstFrameSetsTheBannerAsksForAReviewAndRestartsTheAppOpenCooldown) {
  // Song 1 is the one played in both cases. Only the id of the list's first song changes, and that
  // alone decides whether a review is asked for.
  for (const std::string firstId : {"s0-0", "tutorial"}) {
    ResultSceneFixture f;
    f.level->listSong[0]->id = firstId;
    f.Play(GameMode::FreePlay, 1, ChallengeResult::WIN);
    // The count is compared with its value from before Load, so requests made earlier do not
    // matter.
    const int reviews = engine::StoreReview::requestCount();
    // Moves the clock past 0.4 before the scene loads, so the time checked below can only pass if
    // it was stamped once the scene was there.
    f.app.RunFor(0.5);
    f.Load();
    EXPECT_EQ(f.panel->banner->id, "result-Singer0");
    EXPECT_TRUE(f.Shown("ResultPanel/Banner"));
    EXPECT_EQ(engine::StoreReview::requestCount() - reviews, firstId == "tutorial" ? 0 : 1);
    EXPECT_GT(AppOpenAdsManager::Instance()->lastTimeShowAppOpenAd, 0.4f);
  }
}

TEST(ResultPanel, ButtonsFollowTheOutcomeAndTheUnlockState) {
  struct Case {
    const char* name;
    GameMode mode;
    ChallengeResult outcome;
    bool currentLocked;
    std::optional<SongUnlockType> nextLocked;  // none: unlocked
    std::vector<std::string> shown;
  };
  // A win puts the unlock buttons that fit the next song's lock in place of Next, and a song
  // locked by an event gets neither. A loss offers nothing for the next song, even when it is
  // open.
  const std::vector<Case> cases{
      {"coin", GameMode::FreePlay, ChallengeResult::WIN, false, SongUnlockType::BY_COIN,
       {"Home", "Replay", "UnlockByCoinAndNext"}},
      {"ads", GameMode::FreePlay, ChallengeResult::WIN, false, SongUnlockType::BY_ADS, {"Home", "UnlockAndNext", "Replay"}},
      {"all", GameMode::FreePlay, ChallengeResult::WIN, false, SongUnlockType::ALL,
       {"Home", "UnlockAndNext", "Replay", "UnlockByCoinAndNext"}},
      {"event", GameMode::FreePlay, ChallengeResult::WIN, false, SongUnlockType::BY_EVENT, {"Home", "Replay"}},
      {"open", GameMode::FreePlay, ChallengeResult::WIN, false, std::nullopt, {"Home", "Next", "Replay"}},
      {"lost locked", GameMode::FreePlay, ChallengeResult::LOSE, true, std::nullopt, {"Home", "UnlockAndReplay"}},
      {"story won", GameMode::StoryMode, ChallengeResult::WIN, false, std::nullopt, {"Next"}},
      {"story lost", GameMode::StoryMode, ChallengeResult::LOSE, false, std::nullopt, {"Home", "Replay"}},
  };
  // In this order the shown ones are listed.
  const std::vector<std::string> all{"Home", "Next", "UnlockAndNext", "Replay", "UnlockAndReplay", "UnlockByCoinAndNext"};
  for (const Case& c : cases) {
    ResultSceneFixture f(1, 2);
    GameConstants::NATUSONG = 3;  // ad songs are not free
    f.Play(c.mode, 0, c.outcome);
    auto& current = *f.level->listSong[0];
    auto& next = *f.level->listSong[1];
    // The coin type makes the current song locked by default, so it counts as open only where the
    // next line marks it unlocked.
    current.unlockType = SongUnlockType::BY_COIN;
    if (!c.currentLocked) PlayerDataPrefs::SetSongUnlocked(c.mode, current.id, 1);
    if (c.nextLocked) {
      next.unlockType = *c.nextLocked;
      next.numCoinUnlock = 150;
    } else {
      PlayerDataPrefs::SetSongUnlocked(c.mode, next.id, 1);
    }
    f.Load();
    std::vector<std::string> shown;
    // Going through the fixed list gives the shown names a known order, so the vectors can be
    // compared directly and an extra button fails as surely as a missing one.
    for (const auto& name : all)
      if (f.Shown("ResultPanel/" + name)) shown.push_back(name);
    EXPECT_EQ(shown, c.shown) << c.name;
    // No ad has been watched yet, so the label shows the full number still needed.
    if (c.currentLocked) {
      EXPECT_EQ(f.panel->txtNumAdsRemainCurrentSong->text, "x3") << c.name;
    }
    // Both labels are filled for each kind of lock, also where their button is hidden: the event
    // case shows neither button but still has "x3" and "150".
    if (c.nextLocked) {
      EXPECT_EQ(f.panel->txtNumAdsRemainNextSong->text, "x3") << c.name;
      EXPECT_EQ(f.panel->txtNumCoinNeedNextSong->text, "150") << c.name;
    }
  }
}

TEST(ResultPanel, CoinUnlockSpendsThePriceNeverANegativeOne) {
  struct Case {
    int coins;
    int price;
    bool unlocks;
    int coinsAfter;
  };
  // The cases are the exact price, one coin short, and a negative price. With 10 coins and a price
  // of -5 the song unlocks and the balance stays at 10 rather than growing to 15.
  for (const Case& c : {Case{150, 150, true, 0}, Case{149, 150, false, 149}, Case{10, -5, true, 10}}) {
    ResultSceneFixture f(1, 2);
    f.Play(GameMode::FreePlay, 0, ChallengeResult::WIN);
    auto& next = *f.level->listSong[1];
    next.unlockType = SongUnlockType::BY_COIN;
    next.numCoinUnlock = c.price;
    PlayerDataPrefs::SetCoin(c.coins);
    f.Load();
    // The handler is called directly, so the check of the balance is tested apart from which
    // buttons the panel shows.
    f.panel->OnClickButtonUnlockByCoinAndNext();
    f.app.RunFrames(2);
    EXPECT_EQ(PlayerDataPrefs::GetCoin(), c.coinsAfter) << c.price;
    EXPECT_EQ(PlayerDataPrefs::IsSongUnlocked(GameMode::FreePlay, next), c.unlocks) << c.price;
    const std::vector<std::string> toasts = f.Toasts();
    const std::string expected(c.unlocks ? KovraGameResult::kUnlockSuccessToast : KovraGameResult::kNotEnoughCoinToast);
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), expected), toasts.end()) << c.price;
  }
}

TEST(ResultPanel, EachWatchedAdLetsThePlayerOnAndThePricedOneUnlocks) {
  ResultSceneFixture f(1, 2);
  // Differs from the song's own cost of 2 set below, so the unlock after the second ad shows that
  // an online song goes by its own cost.
  GameConstants::NATUSONG = 5;
  f.Play(GameMode::FreePlay, 0, ChallengeResult::LOSE);
  auto& current = *f.level->listSong[0];
  current.IsOnline = true;
  current.costAds = 2;
  engine::GameObject::New("Ads")->AddComponent<AdsManager>();
  f.app.RunFrames(6);  // the ads load once the provider has initialised
  f.Load();
  const std::string watchEvent = std::string(KovraGameResult::kWatchAdsEventPrefix) + current.id;
  f.Press("ResultPanel/UnlockAndReplay");
  // Gives the ad time to run and pay its reward before the count is read.
  f.app.RunFor(3);
  EXPECT_EQ(PlayerDataPrefs::GetSongAdsWatched(GameMode::FreePlay, current.id), 1);
  const std::vector<std::string> firstEvents = DesignEvents();
  EXPECT_EQ(std::count(firstEvents.begin(), firstEvents.end(), watchEvent), 1);
  // One of the two ads is watched, so the song stays locked although the replay has been let
  // through.
  EXPECT_FALSE(PlayerDataPrefs::IsSongUnlocked(GameMode::FreePlay, current));
  EXPECT_TRUE(f.controller->isReplayPress);  // the player goes on all the same
  f.panel->OnClickBtnUnlockAndReplay();
  f.app.RunFor(0.5);
  EXPECT_EQ(PlayerDataPrefs::GetSongAdsWatched(GameMode::FreePlay, current.id), 2);
  const std::vector<std::string> events = DesignEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), watchEvent), 2) << "one event per reward";
  EXPECT_TRUE(PlayerDataPrefs::IsSongUnlocked(GameMode::FreePlay, current));
  const std::vector<std::string> toasts = f.Toasts();
  // Exactly one toast over both ads: the first reward only counts towards the price, the second
  // completes it.
  EXPECT_EQ(std::count(toasts.begin(), toasts.end(), std::string(KovraGameResult::kUnlockSuccessToast)), 1);
}

TEST(ResultPanel, NoRewardedAdMeansAToastAndNoChange) {
  ResultSceneFixture f(1, 2);
  GameConstants::NATUSONG = 5;
  f.Play(GameMode::FreePlay, 0, ChallengeResult::LOSE);
  engine::GameObject::New("Ads")->AddComponent<AdsManager>();
  // Set before any frame has run with the ads manager, so no ad can have loaded successfully by
  // the time the button is pressed.
  engine::LocalAdBehaviour failing;
  failing.failToLoad = true;
  // Every kind the rewarded show falls back on fails as well.
  for (engine::AdKind kind :
       {engine::AdKind::Rewarded, engine::AdKind::RewardedInterstitial, engine::AdKind::Interstitial})
    engine::Ads::Local()->Configure(kind, failing);
  f.Load();
  f.Press("ResultPanel/UnlockAndReplay");
  f.app.RunFor(1);
  const std::vector<std::string> toasts = f.Toasts();
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), std::string(KovraGameResult::kNoAdsToast)), toasts.end());
  EXPECT_EQ(PlayerDataPrefs::GetSongAdsWatched(GameMode::FreePlay, "s0-0"), 0);
  // Without a reward the replay must not start, unlike after a watched ad that leaves the song
  // locked.
  EXPECT_FALSE(f.controller->isReplayPress);
}

TEST(ResultPanel, PostsTheStoryTotalOnceOnlyInStoryModeFromWeekOneAtTopFiveOrWithPlayers) {
  struct Case {
    const char* what;
    GameMode mode;
    int songIndex;  // song 0 is in week 0, song 2 in week 1
    int topPercent;
    bool playersLoaded;
    bool posts;
  };
  // Each refused case fails on one condition only: week 0 and story note-up are both at top 1, so
  // their rank cannot be what stops the post.
  const Case cases[] = {
      {"top 5", GameMode::StoryMode, 2, 5, false, true},
      {"top 6", GameMode::StoryMode, 2, 6, false, false},
      {"top 6 with players", GameMode::StoryMode, 2, 6, true, true},
      {"week 0", GameMode::StoryMode, 0, 1, false, false},
      {"story note-up", GameMode::StoryModeNoteUp, 2, 1, false, false},
  };
  for (const Case& c : cases) {
    ResultSceneFixture f(2, 2);
    // Registered before Load, so the panel finds this board when it comes up and its posts are
    // recorded here.
    auto board = std::make_shared<hud_test::CountingLeaderboard>(c.mode);
    if (c.playersLoaded) board->players.resize(3);
    GameModeLeaderboardRegistry::Register(c.mode, board);
    f.Play(c.mode, c.songIndex, ChallengeResult::WIN);
    f.level->currentScore = 300;
    f.handOver->topPercent = c.topPercent;
    f.Load();
    // Showing the panel a second time must not post again, so the expected list holds a single 300
    // and not two.
    f.panel->gameObject()->SetActive(false);
    f.panel->gameObject()->SetActive(true);
    f.app.RunFor(1);
    EXPECT_EQ(board->posted, c.posts ? std::vector<int>{300} : std::vector<int>{}) << c.what;
  }
}

TEST(ResultPanel, TheRunReportLineIsTheCaptionAndTheLinesWithoutTags) {
  ResultSceneFixture f;
  f.Play(GameMode::FreePlay, 0, ChallengeResult::WIN);
  f.level->currentScore = 50;
  FillHandOver(*f.handOver, 95, 100, 20);
  f.Load();
  // Three lines and the closing second take four seconds, so the reveal is complete by now.
  f.app.RunFor(5);
  // The line breaks between the panel's lines become " | " and the colour tags are gone. The coin
  // bonus comes last, as its own part.
  const std::string expected =
      "result: VICTORY | " + std::string(kSongLine) +
      " | Score:50 - High score: 50 | Perfect:10 - Good:4 - Cool:3 - Bad:2 - Misses:1 - Accuracy:100% | +20";
  EXPECT_EQ(RunReport::ResultLine(), expected);
  // A run that quits on this scene reports after the hand-over has gone.
  engine::Destroy(f.handOver->gameObject());
  f.app.RunFrame();
  EXPECT_EQ(RunReport::ResultLine(), expected);
}

}  // namespace
