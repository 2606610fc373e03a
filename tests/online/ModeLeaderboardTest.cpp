// The game-mode leaderboards against the loopback cloud functions: the
// order of the players, which scores are sent, what an answered and a failed
// load or post leave behind, and the empty board of the other modes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "engine/store/PreferenceStore.h"
#include "online/GameModeLeaderboardRegistry.h"
#include "online/leaderboards/EmptyLeaderboard.h"
#include "online/leaderboards/ModeLeaderboard.h"

namespace {

using online_test::BackendFixture;

// Counts how often each callback ran and keeps the players of the last success. Both counts at
// zero mean that nothing has answered yet, which several tests check on purpose.
struct Calls {
  int successes = 0, failures = 0;
  std::vector<LeaderboardPlayer> players;
};

// Gives null when the registry hands out a board of another type, because the cast is a checked
// one. The first test asserts the pointer before it uses it.
std::shared_ptr<ModeLeaderboard> Board(GameMode mode) {
  return std::dynamic_pointer_cast<ModeLeaderboard>(GameModeLeaderboardRegistry::GetGameModeLeaderboard(mode));
}

// Returns at once, often before the answer is in. Both lambdas hold the shared record by value, so
// a late callback still writes to live memory after this function has returned.
std::shared_ptr<Calls> Load(ILeaderboard& board) {
  auto calls = std::make_shared<Calls>();
  board.LoadLeaderboard(
      [calls](const std::vector<LeaderboardPlayer>& players) {
        ++calls->successes;
        calls->players = players;
      },
      [calls] { ++calls->failures; });
  return calls;
}

std::shared_ptr<Calls> Post(ILeaderboard& board, int score) {
  auto calls = std::make_shared<Calls>();
  board.PostScore(
      score,
      [calls](const std::vector<LeaderboardPlayer>& players) {
        ++calls->successes;
        calls->players = players;
      },
      [calls] { ++calls->failures; });
  return calls;
}

// True after a success or a failure, so a wait on it also ends when a request fails. The caller
// must then check which of the two it was.
bool Done(const std::shared_ptr<Calls>& c) { return c->successes + c->failures > 0; }

// Adds 1 for a recorded POST and 0 for other methods, so the load that comes before a post in a
// test does not disturb the count.
size_t Posts(BackendFixture& f) {
  size_t n = 0;
  for (const auto& r : f.server().Records()) n += r["method"] == "POST";
  return n;
}

std::vector<std::string> Names(const std::vector<LeaderboardPlayer>& players) {
  std::vector<std::string> names;
  for (const auto& p : players) names.push_back(p.name);
  return names;
}

// Reads the key that the board writes, for example "LeaderboardStoryMode". A missing entry reads
// as 0, so 0 also stands for "nothing stored".
int StoredBest(GameMode mode) { return engine::PreferenceStore::Default().GetInt("Leaderboard" + ToString(mode), 0); }

TEST(ModeLeaderboard, PlayersAreBestFirstAndEqualScoresKeepTheServersOrder) {
  BackendFixture f("lb-order");
  auto board = Board(GameMode::FreePlay);
  ASSERT_TRUE(board);
  auto calls = Load(*board);
  ASSERT_TRUE(f.RunUntil([&] { return Done(calls); }));
  EXPECT_EQ(Names(calls->players), (std::vector<std::string>{"Thirty", "TwentyA", "TwentyB", "Ten"}));
  EXPECT_EQ(Names(board->Players()), Names(calls->players));
  EXPECT_EQ(board->MinimumScore(), 0) << "below 100 players";
}

TEST(ModeLeaderboard, WhichScoresAreSent) {
  struct Case {
    const char* what;
    const char* scenario;
    int storedBest;
    int score;
    bool sent;
  };
  // Both limits are strict. With a lowest score of 500 on a full board, 500 is held back and 501
  // goes out; with a stored best of 40, 39 and 40 are held back and 41 goes out.
  const Case cases[] = {
      {"full board: its lowest is held back", "lb-full", 0, 500, false},
      {"full board: one above its lowest goes", "lb-full", 0, 501, true},
      {"99 players: any score above the best", "lb-99", 0, 1, true},
      {"a score of 0", "lb-99", 0, 0, false},
      {"at the stored best", "lb-99", 40, 40, false},
      {"below the stored best", "lb-99", 40, 39, false},
      {"above the stored best", "lb-99", 40, 41, true},
      {"an empty board takes 1", "lb-ok-empty", 0, 1, true},
  };
  for (const Case& c : cases) {
    BackendFixture f(c.scenario);
    // Written before the board is fetched, so the case holds whether the board reads the stored
    // best when it is made or when a score is posted.
    engine::PreferenceStore::Default().SetInt("LeaderboardStoryMode", c.storedBest);
    auto board = Board(GameMode::StoryMode);
    auto loaded = Load(*board);
    ASSERT_TRUE(f.RunUntil([&] { return Done(loaded); })) << c.what;
    if (std::string(c.scenario) == "lb-full") {
      EXPECT_EQ(board->MinimumScore(), 500);
    }
    auto posted = Post(*board, c.score);
    if (c.sent) {
      ASSERT_TRUE(f.RunUntil([&] { return Done(posted); })) << c.what;
      EXPECT_EQ(posted->successes, 1) << c.what;
      EXPECT_EQ(StoredBest(GameMode::StoryMode), c.score) << c.what;
    } else {
      // A declined score gives no event to wait for, so the test lets a fixed time pass in which
      // an unwanted request or callback would show up.
      f.RunReal(0.2);
      EXPECT_FALSE(Done(posted)) << c.what << ": a declined score calls back nothing";
    }
    EXPECT_EQ(Posts(f), c.sent ? 1u : 0u) << c.what;
  }
}

TEST(ModeLeaderboard, AnAnsweredPostStoresTheBestAndAnswersLaterLoadsAtOnce) {
  BackendFixture f("lb-ok-empty");
  auto board = Board(GameMode::StoryMode);
  // No load comes first: the players that later loads get must come from the answer to this post.
  auto posted = Post(*board, 501);
  ASSERT_TRUE(f.RunUntil([&] { return Done(posted); }));
  ASSERT_EQ(posted->successes, 1);
  EXPECT_EQ(StoredBest(GameMode::StoryMode), 501);
  ASSERT_EQ(posted->players.size(), 1u);
  EXPECT_EQ(posted->players[0].playerId, "d1");

  // Taken after the post was answered, so any growth can only come from the load below. No frame
  // runs between that load and its checks, so the callback must run inside the call.
  const size_t requests = f.server().Records().size();
  auto loaded = Load(*board);
  EXPECT_EQ(loaded->successes, 1) << "answered before LoadLeaderboard returned";
  EXPECT_EQ(loaded->players.size(), 1u);
  EXPECT_EQ(f.server().Records().size(), requests) << "no request";
}

TEST(ModeLeaderboard, AFailedOrRefusedAnswerChangesNeitherTheBestNorThePlayers) {
  for (const char* scenario : {"lb-500", "lb-drop", "lb-not-success", "lb-empty-object", "lb-404"}) {
    BackendFixture f(scenario);
    auto board = Board(GameMode::StoryMode);
    auto loaded = Load(*board);
    ASSERT_TRUE(f.RunUntil([&] { return Done(loaded); })) << scenario;
    EXPECT_EQ(loaded->failures, 1) << scenario << ": a load";
    auto posted = Post(*board, 700);
    ASSERT_TRUE(f.RunUntil([&] { return Done(posted); })) << scenario;
    EXPECT_EQ(posted->failures, 1) << scenario << ": a post";
    EXPECT_EQ(posted->successes, 0) << scenario;
    EXPECT_EQ(StoredBest(GameMode::StoryMode), 0) << scenario;
    EXPECT_TRUE(board->Players().empty()) << scenario;
  }
}

TEST(ModeLeaderboard, AFailedPostKeepsTheShownBoard) {
  BackendFixture f("lb-ok");
  auto board = Board(GameMode::StoryMode);
  auto loaded = Load(*board);
  ASSERT_TRUE(f.RunUntil([&] { return Done(loaded); }));
  ASSERT_EQ(board->Players().size(), 3u);
  // Set after the load has been answered, so only the post goes to the failing scenario and the
  // three loaded players are there to be kept.
  ScopedEnv broken("GAME_CLOUD_FUNCTIONS_URL", f.Url("lb-500").c_str());
  auto posted = Post(*board, 9000);
  ASSERT_TRUE(f.RunUntil([&] { return Done(posted); }));
  EXPECT_EQ(posted->failures, 1);
  EXPECT_EQ(board->Players().size(), 3u);
  EXPECT_EQ(StoredBest(GameMode::StoryMode), 0) << "the same score is offered again next time";
}

// The score 550 is sent first but answered last. If an answer simply overwrote the stored best, it
// would fall from 600 to 550; the late answer must still count as a success for its caller.
TEST(ModeLeaderboard, TwoPostsAnsweredInReverseOrderKeepTheHigherBest) {
  BackendFixture f("lb-post-held");
  auto board = Board(GameMode::StoryMode);
  auto lower = Post(*board, 550);  // held until the higher one is answered
  ScopedEnv fast("GAME_CLOUD_FUNCTIONS_URL", f.Url("lb-ok-empty").c_str());
  auto higher = Post(*board, 600);
  // Waiting for the held count as well makes sure that the request for 550 has reached the server.
  // Otherwise the release below could come too early and let nothing go.
  ASSERT_TRUE(f.RunUntil([&] { return Done(higher) && f.server().HeldCount() == 1; }));
  EXPECT_FALSE(Done(lower));
  f.server().ReleaseHeld();
  ASSERT_TRUE(f.RunUntil([&] { return Done(lower); }));
  EXPECT_EQ(higher->successes, 1);
  EXPECT_EQ(lower->successes, 1);
  EXPECT_EQ(StoredBest(GameMode::StoryMode), 600);
}

// With the switch at 0 neither callback runs, not even the failure one, so code that waits for an
// answer from such a board gets none.
TEST(ModeLeaderboard, WithCloudCallsOffAnEmptyBoardSendsNothingAndCallsNothing) {
  BackendFixture f("lb-ok");
  GameConstants::ISCLLAPI = 0;
  auto board = Board(GameMode::StoryMode);
  auto loaded = Load(*board);
  auto posted = Post(*board, 10);
  f.RunReal(0.3);
  EXPECT_FALSE(Done(loaded));
  EXPECT_FALSE(Done(posted));
  EXPECT_TRUE(f.server().Records().empty());
}

TEST(ModeLeaderboard, TheRegistryHoldsTheFourBoardsAndAnEmptyOneForEveryOtherMode) {
  engine::testing::HeadlessEngine app;
  for (GameMode mode : {GameMode::StoryMode, GameMode::FreePlay, GameMode::FreePlayNoteUp, GameMode::SkipstoneFreePlay}) {
    auto board = GameModeLeaderboardRegistry::GetGameModeLeaderboard(mode);
    EXPECT_EQ(board->GetGameMode(), mode);
    EXPECT_EQ(board, GameModeLeaderboardRegistry::GetGameModeLeaderboard(mode)) << "one board per mode";
  }
  auto empty = GameModeLeaderboardRegistry::GetGameModeLeaderboard(GameMode::Challenge);
  ASSERT_TRUE(std::dynamic_pointer_cast<EmptyLeaderboard>(empty));
  // The empty board reports FreePlay although it was asked for as Challenge, so its mode does not
  // tell which mode it stands in for.
  EXPECT_EQ(empty->GetGameMode(), GameMode::FreePlay);
  auto loaded = Load(*empty);
  EXPECT_EQ(loaded->successes, 1) << "before LoadLeaderboard returns";
  EXPECT_TRUE(loaded->players.empty());
  // Unlike its load, a post to the empty board calls back nothing, neither at once nor in the
  // frames that follow.
  auto posted = Post(*empty, 100);
  app.RunFrames(5);
  EXPECT_FALSE(Done(posted));
}

}  // namespace
