// The cloud-function records: the device fields a new request carries, the
// query dictionaries, the mode properties, the leaderboard answers' store,
// and the players' names and ownership.
#include <gtest/gtest.h>

#include <string>

#include "BackendFixture.h"
#include "engine/platform/Platform.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/FollowUsRequest.h"
#include "online/FollowUsResponse.h"
#include "online/GetGameModeLeaderboardRequest.h"
#include "online/GetUserInformationRequest.h"
#include "online/JsonRecordReader.h"
#include "online/LeaderboardPlayer.h"
#include "online/RequestValueResult.h"
#include "online/SubscribeRequest.h"
#include "online/WebRequestClient.h"
#include "online/leaderboards/ModeLeaderboard.h"
#include "online/GameModeLeaderboardRegistry.h"
#include "save/IProfileStore.h"
#include "save/StoreRegistry.h"
#include "util/GameExtensions.h"

namespace {

// Checks what requests send and how answers are read, as plain records without a server; only the
// last test posts to one, over BackendFixture. SetUp gives the install a known device id and
// package, which the requests carry and which decide whose leaderboard entry is this player's.
// GoogleTest makes a new fixture for each test, and app_ exists before SetUp runs, so the identity
// is written onto a running engine.
class CloudRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Platform::Get().deviceUniqueIdentifier = "d1";
    engine::Platform::Get().appIdentifier = "com.example.rhythmbattle";
  }
  engine::testing::HeadlessEngine app_;
};

TEST_F(CloudRecords, ANewRequestNamesThisInstall) {
  // The exact text is compared, so both the member names and their order are fixed: the device
  // fields come first and a request's own members, such as email, follow.
  EXPECT_EQ(GameExtensions::ToJson(SubscribeRequest{}),
            R"({"deviceId":"d1","gamePackageId":"com.example.rhythmbattle","os":"android"})");
  FollowUsRequest follow;
  follow.email = "a@b.co";
  EXPECT_EQ(GameExtensions::ToJson(follow),
            R"({"deviceId":"d1","gamePackageId":"com.example.rhythmbattle","os":"android","email":"a@b.co"})");
  EXPECT_EQ(GetUserInformationRequest{}.GetQueries(),
            (IWebRequestClient::TextMap{{"os", "android"}, {"deviceId", "d1"}, {"gamePackageId", "com.example.rhythmbattle"}}));
}

TEST_F(CloudRecords, TheLeaderboardRequestSendsTheModeByNameOnly) {
  GetGameModeLeaderboardRequest request;
  // One call fills both the name and the number. The query below carries the name alone, so the
  // number 7 never reaches the service.
  request.SetGameMode(GameMode::FreePlayNoteUp);
  EXPECT_EQ(request.gameModeName, "FreePlayNoteUp");
  EXPECT_EQ(request.gameMode, 7);
  EXPECT_EQ(request.GameMode(), GameMode::FreePlayNoteUp);
  EXPECT_EQ(request.GetQueries(), (IWebRequestClient::TextMap{{"os", "android"},
                                                              {"deviceId", "d1"},
                                                              {"gamePackageId", "com.example.rhythmbattle"},
                                                              {"gameModeName", "FreePlayNoteUp"}}));
}

TEST_F(CloudRecords, TheResponseStoreIsSharedByTheRequestsOfOneMode) {
  // Three separate request objects: what a stores must show up in b, which has the same mode, and
  // not in other.
  GetGameModeLeaderboardRequest a, b, other;
  a.SetGameMode(GameMode::StoryMode);
  b.SetGameMode(GameMode::StoryMode);
  other.SetGameMode(GameMode::FreePlay);
  EXPECT_FALSE(b.HasCachedResponse());
  GetGameModeLeaderboardResponse response;
  response.gameMode = 1;
  // Two default players are enough, since only their count is checked.
  response.topPlayers = std::vector<LeaderboardPlayer>(2);
  a.SetCachedResponse(response);
  ASSERT_TRUE(b.HasCachedResponse());
  EXPECT_EQ(b.GetCachedResponse().TopPlayers().size(), 2u);
  EXPECT_FALSE(other.HasCachedResponse());
}

TEST_F(CloudRecords, AnswersReadTheirDefaultsFromAnEmptyBody) {
  // Follow-us promises no member: only a body saying false is a refusal.
  auto follow = JsonRecordReader::Read<FollowUsResponse>("{}");
  ASSERT_TRUE(follow);
  EXPECT_TRUE(follow->Success());
  EXPECT_FALSE(follow->Subscribed());
  EXPECT_FALSE(JsonRecordReader::Read<FollowUsResponse>(R"({"success": false})")->Success());
  // The leaderboard function promises only its two members.
  auto board = JsonRecordReader::Read<GetGameModeLeaderboardResponse>(R"({"gameMode": 1, "topPlayers": []})");
  ASSERT_TRUE(board);
  EXPECT_TRUE(board->IsAnswered());
  auto bare = JsonRecordReader::Read<GetGameModeLeaderboardResponse>("{}");
  ASSERT_TRUE(bare);
  // An empty body reads as successful yet not as answered: success defaults to true, while
  // IsAnswered also needs the members the service promises. An empty topPlayers list counts as
  // present, as the case above shows.
  EXPECT_TRUE(bare->success);
  EXPECT_FALSE(bare->HasTopPlayers());
  EXPECT_FALSE(bare->IsAnswered());
  RequestValueResult<int> value(42);
  EXPECT_EQ(value.Value(), 42);
}

// Every answer is read through the depth-limited parse: a value nested
// deeper than 64 makes the whole answer unreadable, before any of it is
// built, so no later walk over it can run out of stack.
TEST_F(CloudRecords, AnAnswerNestedTooDeepIsRefusedWhole) {
  // The outer object is the first level, so depth 64 adds 63 arrays and stays within the limit,
  // while 65 adds 64 and goes over it. The nesting sits under a member that no check here reads,
  // and it counts all the same.
  auto nested = [](int depth) {
    return R"({"success": true, "gameMode": 1, "topPlayers": [], "extra": )" + std::string(depth - 1, '[') +
           std::string(depth - 1, ']') + "}";
  };
  EXPECT_TRUE(JsonRecordReader::Read<GetGameModeLeaderboardResponse>(nested(64)));
  for (int depth : {65, 100000}) {
    SCOPED_TRACE(depth);
    std::string why;
    EXPECT_FALSE(JsonRecordReader::Read<GetGameModeLeaderboardResponse>(nested(depth), &why));
    EXPECT_EQ(why, "answer nested too deep");
  }
  // A body that is not JSON fails with a reason of its own, so a caller can tell it from one
  // nested too deep.
  std::string why;
  EXPECT_FALSE(JsonRecordReader::Read<FollowUsResponse>("<html>", &why));
  EXPECT_EQ(why, "the response is not a JSON object");
}

TEST_F(CloudRecords, QueriesEscapeTheirValuesOnly) {
  const std::string url = "https://h/leaderboard/";
  // In the value the blank becomes %20, & becomes %26 and = becomes %3D; unescaped, the last two
  // would split it into further parameters. The pairs keep the order in which they were given.
  EXPECT_EQ(WebRequestClient::BuildTarget(url, IWebRequestClient::TextMap{{"os", "android"}, {"deviceId", "a b&c=d"}}),
            url + "?os=android&deviceId=a%20b%26c%3Dd");
  // An empty map still adds the question mark, while no map at all leaves the address as it was.
  EXPECT_EQ(WebRequestClient::BuildTarget(url, IWebRequestClient::TextMap{}), url + "?");
  EXPECT_EQ(WebRequestClient::BuildTarget(url, std::nullopt), url);
  // Keys go out as written, so a caller must use keys that need no escaping.
  EXPECT_EQ(WebRequestClient::BuildTarget(url, IWebRequestClient::TextMap{{"x y", "1"}}), url + "?x y=1");
}

TEST_F(CloudRecords, ThisDevicesEntryShowsTheStoredNameAndIsTheMainPlayer) {
  LeaderboardPlayer anonymous;
  // The same id as the device's in SetUp, which is what makes this entry the player's own.
  anonymous.playerId = "d1";
  anonymous.name = "Server name";
  EXPECT_EQ(anonymous.Name(), "Anonymous") << "no name stored yet";
  // The name is looked up at each call: the same record shows "Anonymous" before this line and
  // "Zoe" after it, and the server's name in neither case.
  StoreRegistry::Instance().GetProfileStore().SetPlayerName("Zoe");
  EXPECT_EQ(anonymous.Name(), "Zoe");
  EXPECT_TRUE(anonymous.IsMainPlayer());
  LeaderboardPlayer other;
  other.playerId = "D1";
  other.name = "Dee";
  EXPECT_EQ(other.Name(), "Dee");
  EXPECT_FALSE(other.IsMainPlayer()) << "ids differ in letter case";
}

TEST(CurrentPlayer, KeepsTheNameItWasMadeWithSoAPostAfterASaveStillSendsAnonymous) {
  online_test::BackendFixture f("lb-ok-empty");
  // This first call must come before the name is stored, because the player keeps the name found
  // then. With the two lines swapped, the post would carry "Zoe".
  EXPECT_EQ(GamePlayer::CurrentPlayer().name, "Anonymous");
  StoreRegistry::Instance().GetProfileStore().SetPlayerName("Zoe");
  auto board = GameModeLeaderboardRegistry::GetGameModeLeaderboard(GameMode::FreePlay);
  bool done = false;
  // Both callbacks end the wait, so a failed post shows up in the checks below and not as a
  // timeout.
  board->PostScore(5, [&](const auto&) { done = true; }, [&] { done = true; });
  ASSERT_TRUE(f.RunUntil([&] { return done; }));
  const auto records = f.server().Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_NE(records[0]["body"].get<std::string>().find(R"("name":"Anonymous")"), std::string::npos);
}

}  // namespace
