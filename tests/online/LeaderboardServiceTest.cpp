// The leaderboard client on the wire, against the loopback cloud functions:
// what a list request and a score post send, what each server behaviour
// ends in, the PUT form of the transport, and that the token stays in its
// header.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BackendFixture.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/HttpTestServer.h"
#include "online/WebRequestClient.h"
#include "online/leaderboards/ILeaderboardClient.h"
#include "online/leaderboards/LeaderboardService.h"
#include "online/RequestTextResult.h"
#include "save/IProfileStore.h"
#include "save/StoreRegistry.h"

namespace {

using online_test::BackendFixture;

// Sends requests through the fixture's client or the bare transport, then compares what the server
// recorded, what came back and what was logged. AskList and Step start a request and return at
// once with a shared tally, which callbacks or a driver coroutine fill in while frames run. A test
// must therefore let frames run, mostly with RunUntil, before it reads the tally or the server's
// records. AskList goes through the leaderboard client, which builds the query and the token
// header itself, while Step runs a transport routine whose address and headers the test supplies.
struct Outcome {
  int successes = 0, failures = 0;
  GetGameModeLeaderboardResponse last;
};

// The callbacks hold the tally by shared pointer, so it stays alive for as long as either of them
// may still be called.
std::shared_ptr<Outcome> AskList(BackendFixture& f, GameMode mode) {
  auto outcome = std::make_shared<Outcome>();
  GetGameModeLeaderboardRequest request;
  request.SetGameMode(mode);
  f.client->LeaderboardClient().GetGameModeLeaderboard(
      request,
      [outcome](const GetGameModeLeaderboardResponse& r) {
        ++outcome->successes;
        outcome->last = r;
      },
      [outcome] { ++outcome->failures; });
  return outcome;
}

// True for a failure as well, so a wait ends with the first callback of either kind and the test
// can then say which it was.
bool Answered(const std::shared_ptr<Outcome>& o) { return o->successes + o->failures > 0; }

TEST(LeaderboardWire, TheListRequestNamesTheModeInItsQueryAndCarriesTheTokenHeader) {
  BackendFixture f("lb-ok");
  struct Case {
    GameMode mode;
    const char* name;
  };
  for (const Case& c : {Case{GameMode::FreePlay, "FreePlay"}, Case{GameMode::FreePlayNoteUp, "FreePlayNoteUp"},
                        Case{GameMode::SkipstoneFreePlay, "SkipstoneFreePlay"}}) {
    auto outcome = AskList(f, c.mode);
    ASSERT_TRUE(f.RunUntil([&] { return Answered(outcome); })) << c.name;
    // Each request is answered before the next one starts, so the newest record belongs to the
    // current case.
    const nlohmann::json record = f.server().Records().back();
    EXPECT_EQ(record["method"], "GET");
    EXPECT_EQ(record["path"], "/s/lb-ok/leaderboard/");
    EXPECT_EQ(record["query"], std::string("os=android&deviceId=d1&gamePackageId=com.example.rhythmbattle&gameModeName=") + c.name);
    EXPECT_EQ(record["headers"]["cloudtoken"], online_test::kToken);
    EXPECT_EQ(record["body"], "");
  }
}

TEST(LeaderboardWire, AStoryPostIsUtf8JsonWithTheModeByNameAndNumber) {
  BackendFixture f("lb-wire-post");
  StoreRegistry::Instance().GetProfileStore().SetPlayerName("Zoë");
  PostGameModeScoreRequest request;
  request.SetGameMode(GameMode::StoryMode);
  request.SetScore(501);
  // An answered response adds 1 and any other adds 100, so a final 1 means one call with a proper
  // answer.
  auto outcome = std::make_shared<int>(0);
  f.client->LeaderboardClient().PostGameModeScore(
      request, [outcome](const PostGameModeScoreResponse& r) { *outcome += r.IsAnswered() ? 1 : 100; }, [] {});
  ASSERT_TRUE(f.RunUntil([&] { return *outcome > 0; }));
  EXPECT_EQ(*outcome, 1);
  const nlohmann::json record = f.server().Records().back();
  EXPECT_EQ(record["method"], "POST");
  EXPECT_EQ(record["path"], "/s/lb-wire-post/leaderboard/player");
  // The body is compared as raw text, so the order of the keys counts too. The name's ë must
  // arrive as the two UTF-8 bytes C3 AB.
  EXPECT_EQ(record["body"],
            "{\"gameModeName\":\"StoryMode\",\"gameMode\":1,\"player\":{\"name\":\"Zo\xC3\xAB\",\"playerId\":\"d1\","
            "\"gamePackageId\":\"com.example.rhythmbattle\"},\"score\":501}");
  EXPECT_EQ(record["headers"]["content-type"], "application/json");
  EXPECT_EQ(record["headers"]["cloudtoken"], online_test::kToken);
}

// A record of what a raw transport routine sends and yields.
struct Sent {
  std::vector<std::string> failures;
  int contents = 0;
};

// Runs a transport routine to its end on the client and sorts what it yields: a RequestTextResult
// is noted as a failure with its text, a RequestContentResult counts as an answer.
std::shared_ptr<Sent> Step(BackendFixture& f, engine::Routine routine) {
  auto sent = std::make_shared<Sent>();
  struct Driver {
    // The routine and the tally are passed by value, so they live in the coroutine's frame after
    // Step has returned. The captures of a local lambda would not last that long.
    static engine::Routine Run(engine::Routine inner, std::shared_ptr<Sent> sent) {
      while (auto item = co_await inner.NextYield()) {
        if (auto failure = YieldedAs<RequestTextResult>(*item)) sent->failures.push_back(failure->GetText());
        if (YieldedAs<RequestContentResult>(*item)) ++sent->contents;
      }
    }
  };
  f.client->StartCoroutine(Driver::Run(std::move(routine), sent));
  return sent;
}

TEST(LeaderboardWire, PostReplacesTheCallersContentTypeAndPutKeepsIt) {
  BackendFixture f("lb-wire-types");
  WebRequestClient transport;
  const std::string url = f.Url("lb-wire-types") + "/leaderboard/player";
  const std::string body = "{\"name\":\"Zo\xC3\xAB\"}";
  // The same map goes to Post and to Put, so any difference in the recorded content type comes
  // from the transport.
  IWebRequestClient::TextMap headers{{"Content-Type", "text/plain"}, {"cloudToken", online_test::kToken}};

  auto post = Step(f, transport.Post(url, body, headers));
  // Waiting after each request fixes the order of the records: 0 is the POST, 1 the PUT with
  // headers, 2 the PUT without.
  ASSERT_TRUE(f.RunUntil([&] { return post->contents + post->failures.size() > 0; }));
  auto put = Step(f, transport.Put(url, body, headers));
  ASSERT_TRUE(f.RunUntil([&] { return put->contents + put->failures.size() > 0; }));
  auto putBare = Step(f, transport.Put(url, body, std::nullopt));
  ASSERT_TRUE(f.RunUntil([&] { return putBare->contents + putBare->failures.size() > 0; }));

  const auto records = f.server().Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]["method"], "POST");
  EXPECT_EQ(records[0]["headers"]["content-type"], "application/json");
  EXPECT_EQ(records[1]["method"], "PUT");
  EXPECT_EQ(records[1]["headers"]["content-type"], "text/plain");
  EXPECT_EQ(records[1]["body"], body) << "PUT sends UTF-8";
  // The header may be absent here, so value() is used with a default; "" passes the check as well.
  EXPECT_NE(records[2]["headers"].value("content-type", ""), "application/json") << "PUT sets no content type of its own";

  // No listener: each form's connection error.
  const std::string nowhere = engine::testing::RefusedAddress() + "/leaderboard/player";
  auto deadPost = Step(f, transport.Post(nowhere, body));
  auto deadPut = Step(f, transport.Put(nowhere, body));
  ASSERT_TRUE(f.RunUntil([&] { return !deadPost->failures.empty() && !deadPut->failures.empty(); }));
  // The two forms word the error differently: the POST text ends in three exclamation marks, the
  // PUT text has none.
  EXPECT_EQ(deadPost->failures, std::vector<std::string>{"Connection error!!!"});
  EXPECT_EQ(deadPut->failures, std::vector<std::string>{"Connection error"});
}

TEST(LeaderboardWire, EachServerBehaviourEndsInExactlyOneCallback) {
  struct Case {
    const char* what;
    const char* scenario;  // nullptr: no listener at all
    int successes, failures;
    size_t entries;
    bool answered;  // success true and a list
    const char* logged;
  };
  // The HTTP status alone does not decide the outcome. The 404 carries a JSON object and ends in
  // the success callback, with IsAnswered false and an error logged. The 200 whose text is not
  // JSON ends in the failure callback.
  const Case cases[] = {
      {"200, three players", "lb-ok", 1, 0, 3, true, nullptr},
      {"200 {}", "lb-empty-object", 1, 0, 0, false, nullptr},
      {"404 {success:false}", "lb-404", 1, 0, 0, false, "HTTP error 404"},
      {"500 HTML page", "lb-500", 0, 1, 0, false, "HTTP error 500"},
      {"200 not json", "lb-garbage", 0, 1, 0, false, nullptr},
      {"connection dropped", "lb-drop", 0, 1, 0, false, "Connection error!!!"},
      {"no listener", nullptr, 0, 1, 0, false, "Connection error!!!"},
  };
  for (const Case& c : cases) {
    BackendFixture f(c.scenario ? c.scenario : "lb-ok");
    std::optional<ScopedEnv> nowhere;
    // Replaces the functions' address once the fixture is up. The override is declared after the
    // fixture, so it is undone before the fixture goes, and it cannot reach the next case.
    if (!c.scenario) nowhere.emplace("GAME_CLOUD_FUNCTIONS_URL", engine::testing::RefusedAddress().c_str());
    auto outcome = AskList(f, GameMode::StoryMode);
    ASSERT_TRUE(f.RunUntil([&] { return Answered(outcome); })) << c.what;
    // A few more frames give a second callback the chance to arrive, which the exact counts below
    // would show.
    f.app.RunFrames(5);
    EXPECT_EQ(outcome->successes, c.successes) << c.what;
    EXPECT_EQ(outcome->failures, c.failures) << c.what;
    EXPECT_EQ(outcome->last.TopPlayers().size(), c.entries) << c.what;
    // The last response is written only on success. After a failure it is still the default one,
    // so there is nothing to check.
    if (c.successes) {
      EXPECT_EQ(outcome->last.IsAnswered(), c.answered) << c.what;
    }
    if (c.logged) {
      EXPECT_EQ(f.app.logs().Count(engine::LogLevel::Error, c.logged), 1) << c.what;
    }
  }
}

// The server holds the request and never answers; the limit, 50 ms, ends it.
TEST(LeaderboardWire, AServerThatNeverAnswersFailsAtTheLimitWhileFramesRun) {
  BackendFixture f("lb-held", "0.05");
  auto outcome = AskList(f, GameMode::StoryMode);
  int frames = 0;
  ASSERT_TRUE(f.RunUntil([&] {
    // RunUntil asks this condition again and again while it runs frames, so the number of calls
    // shows that the game did not stand still during the wait.
    ++frames;
    return Answered(outcome);
  }));
  EXPECT_EQ(f.server().HeldCount(), 1u) << "the server never answered";
  EXPECT_GT(frames, 2) << "frames kept running meanwhile";
  EXPECT_EQ(outcome->failures, 1);
  EXPECT_EQ(outcome->successes, 0);
  EXPECT_EQ(f.app.logs().Count(engine::LogLevel::Error, "Connection error!!!"), 1);
}

TEST(LeaderboardWire, WithCloudCallsOffNothingIsSentAndNothingCalledBack) {
  BackendFixture f("lb-ok");
  GameConstants::ISCLLAPI = 0;
  auto outcome = AskList(f, GameMode::StoryMode);
  PostGameModeScoreRequest post;
  post.SetGameMode(GameMode::StoryMode);
  post.SetScore(5);
  bool posted = false;
  f.client->LeaderboardClient().PostGameModeScore(post, [&](const auto&) { posted = true; }, [&] { posted = true; });
  // Neither callback is expected, so there is no condition to wait for and a fixed stretch of real
  // time has to do.
  f.RunReal(0.2);
  EXPECT_TRUE(f.server().Records().empty());
  EXPECT_FALSE(Answered(outcome));
  EXPECT_FALSE(posted);
}

TEST(LeaderboardWire, ARequestStartedBeforeASceneChangeStillCallsBack) {
  BackendFixture f("lb-ok");
  engine::SceneRegistry::Register("Elsewhere", [] { engine::GameObject::New("Nothing"); });
  auto outcome = AskList(f, GameMode::StoryMode);
  // The scene changes while the request is still open. The callback must arrive all the same, so
  // the request may not depend on an object of the old scene.
  engine::SceneManager::LoadScene("Elsewhere");
  ASSERT_TRUE(f.RunUntil([&] { return Answered(outcome); }));
  EXPECT_EQ(outcome->successes, 1);
  EXPECT_EQ(&f.client->LeaderboardClient(), &f.client->LeaderboardClient()) << "made once, then the same object";
}

TEST(LeaderboardWire, TheTokenIsInNoQueryBodyOrLogLine) {
  BackendFixture f("lb-ok");
  StoreRegistry::Instance().GetProfileStore().SetPlayerName("Ann");
  auto outcome = AskList(f, GameMode::StoryMode);
  PostGameModeScoreRequest post;
  post.SetGameMode(GameMode::FreePlay);
  post.SetScore(7);
  bool posted = false;
  // Either callback sets the flag, because this test needs the exchange to be over, not to
  // succeed.
  f.client->LeaderboardClient().PostGameModeScore(post, [&](const auto&) { posted = true; }, [&] { posted = true; });
  ASSERT_TRUE(f.RunUntil([&] { return Answered(outcome) && posted; }));
  for (const auto& record : f.server().Records()) {
    EXPECT_EQ(record["query"].get<std::string>().find(online_test::kToken), std::string::npos);
    EXPECT_EQ(record["body"].get<std::string>().find(online_test::kToken), std::string::npos);
  }
  for (const auto& line : f.app.logs().lines()) {
    // Debug lines are left out of this rule. At the other levels neither the token nor the query's
    // device id may appear.
    if (line.level == engine::LogLevel::Debug) continue;
    EXPECT_EQ(line.text.find(online_test::kToken), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("deviceId=d1"), std::string::npos) << line.text;
  }
}

}  // namespace
