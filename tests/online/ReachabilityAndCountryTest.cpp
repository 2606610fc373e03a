// The reachability check and its poll over the loopback "/ping", the
// country lookup over the loopback "/geo/json", and the contact notice that
// the lookup drives.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../app/ScopedEnv.h"
#include "BackendFixture.h"
#include "engine/log/Log.h"
#include "engine/testing/HttpTestServer.h"
#include "online/GeoCountry.h"
#include "online/NetworkConnectionStatus.h"
#include "online/support/NoticeContactAdmin.h"

namespace {

using engine::LogLevel;
using online_test::BackendFixture;

// Builds the component in the current world, sets the interval and the failure limit, then runs
// one frame with those values in place. The world owns the object; the pointer is valid only as
// long as the fixture.
NetworkConnectionStatus* NewStatus(BackendFixture& f, int count) {
  auto* status = engine::World::Current()->BuildWithHooksHeld([] {
    return engine::GameObject::New("GameManager")->AddComponent<NetworkConnectionStatus>();
  });
  status->checkNetworkTime = 1000;  // fetches start when a test says so
  status->checkNetworkCount = count;
  f.app.RunFrame();
  return status;
}

// Starts one poll fetch of `url` and waits until its answer is in.
void PollOnce(BackendFixture& f, NetworkConnectionStatus& status, const std::string& url) {
  // The count from before lets the wait below end on a new request and not on one from an earlier
  // fetch.
  const size_t before = f.server().Records().size();
  status.checkNetworkURL = url;
  // Moves the timer past the interval, 1001 against 1000, so the next frame starts a fetch without
  // real waiting.
  status.currentTime = status.checkNetworkTime + 1;
  ASSERT_TRUE(f.RunUntil([&] { return f.server().Records().size() > before; }));
  // A record shows that the request arrived, not that the component has handled the answer, so
  // some more time must pass before its fields are read.
  f.RunReal(0.3);
}

// With a limit of 3, the first two failures leave the state connected and the third clears both
// flags. A success sets the count back to 0, so four failures split by one success disconnect
// nothing. With a limit of 0 even a successful fetch disconnects, since 0 errors already reach the
// limit.
TEST(NetworkPoll, ConsecutiveFailuresUpToTheCountDisconnectAndStopThePoll) {
  struct Fetch {
    const char* scenario;
    int numberError;
    bool connected, active;
  };
  struct Case {
    const char* name;
    int count;
    std::vector<Fetch> fetches;
  };
  const Case cases[] = {
      {"three failures", 3, {{"ping-500", 1, true, true}, {"ping-500", 2, true, true}, {"ping-500", 3, false, false}}},
      {"a success resets",
       3,
       {{"ping-500", 1, true, true},
        {"ping-500", 2, true, true},
        {"sup-ok", 0, true, true},
        {"ping-500", 1, true, true},
        {"ping-500", 2, true, true}}},
      {"count 0", 0, {{"sup-ok", 0, false, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BackendFixture f("sup-ok");
    NetworkConnectionStatus* status = NewStatus(f, c.count);
    EXPECT_EQ(NetworkConnectionStatus::ins.get(), status);
    status->SetActive(true);
    for (const Fetch& fetch : c.fetches) {
      SCOPED_TRACE(fetch.scenario);
      PollOnce(f, *status, f.Url(fetch.scenario) + "/ping");
      EXPECT_EQ(status->numberError, fetch.numberError);
      EXPECT_EQ(status->isConnected, fetch.connected);
      EXPECT_EQ(status->isActive, fetch.active);
    }
    // The line is logged once, with the address of the last fetch, when that fetch stopped the
    // poll, and not at all while the poll is still active.
    const std::string last = status->checkNetworkURL;
    EXPECT_EQ(f.app.logs().Count(LogLevel::Info, "CHECKED NETWORK ERROR :: PING URL " + last), c.fetches.back().active ? 0 : 1);
  }
}

// The poll does not wait for a running fetch before it starts the next. With 0.05 between fetches
// and every answer held back, at least three requests are open at the same time.
TEST(NetworkPoll, AnIntervalShorterThanTheFetchOverlapsFetches) {
  BackendFixture f("ping-held");
  NetworkConnectionStatus* status = NewStatus(f, 3);
  status->checkNetworkURL = f.Url("ping-held") + "/ping";
  status->checkNetworkTime = 0.05f;
  status->SetActive(true);
  // The server holds every answer: three requests out at once overlap.
  EXPECT_TRUE(f.RunUntil([&] { return f.server().HeldCount() >= 3; }));
  f.server().ReleaseHeld();
  EXPECT_TRUE(f.RunUntil([&] { return status->isConnected; }));
}

TEST(NetworkCheck, AnswersTrueOnlyForA2xxAndLeavesThePollAlone) {
  struct Case {
    const char* name;
    std::string url;
    bool reachable;
  };
  BackendFixture f("sup-ok");
  NetworkConnectionStatus* status = NewStatus(f, 3);
  for (const Case& c : {Case{"200", f.Url("sup-ok") + "/ping", true}, Case{"404", f.Url("ping-404") + "/ping", false},
                        Case{"dropped", f.Url("ping-drop") + "/ping", false},
                        Case{"no listener", engine::testing::RefusedAddress() + "/ping", false}}) {
    SCOPED_TRACE(c.name);
    status->checkNetworkURL = c.url;
    // Set to values that a poll result would change: a success would give true and 0, a failure
    // would raise 2 to 3. Finding both unchanged shows that the check keeps out of the poll's
    // state.
    status->isConnected = false;
    status->numberError = 2;
    std::optional<bool> answer;
    int calls = 0;
    NetworkConnectionStatus::Check([&](bool reachable) {
      answer = reachable;
      ++calls;
    });
    ASSERT_TRUE(f.RunUntil([&] { return answer.has_value(); }));
    // Leaves time for a second callback, which the count below would catch.
    f.RunReal(0.1);
    EXPECT_EQ(*answer, c.reachable);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(status->isConnected);
    EXPECT_EQ(status->numberError, 2);
  }
}

// The callback runs inside the call, since no frame runs before the answer is checked. The
// instance pointer must be null at the start, even after tests that created one.
TEST(NetworkCheck, WithoutAnInstanceAnswersFalseWithOneWarning) {
  engine::testing::HeadlessEngine app;
  ASSERT_EQ(NetworkConnectionStatus::ins.get(), nullptr);
  std::optional<bool> answer;
  NetworkConnectionStatus::Check([&](bool reachable) { answer = reachable; });
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(*answer);
  EXPECT_EQ(app.logs().Count(LogLevel::Warning, NetworkConnectionStatus::kNoInstanceWarning), 1);
}

// --- country --------------------------------------------------------------------------

struct Lookup {
  int calls = 0;
  bool found = false;
  std::string code;
};

// Runs the lookup as a coroutine on the fixture's client, so it moves on only while frames run.
// The shared record stays alive for the callback after this function has returned.
std::shared_ptr<Lookup> AskCountry(BackendFixture& f) {
  auto lookup = std::make_shared<Lookup>();
  f.client->StartCoroutine(GeoCountry::GetCurrentGeoCountry([lookup](bool found, std::string code) {
    ++lookup->calls;
    lookup->found = found;
    lookup->code = std::move(code);
  }));
  return lookup;
}

// The flag and the code are reported separately: "geo-fail" gives not found together with the code
// "CN", so callers must test the flag before they use the code. Only the HTTP 500 case logs an
// error; an unreadable answer is reported without one.
TEST(CountryLookup, ReadsStatusAndCodeAndTakesAnythingElseAsNotFound) {
  struct Case {
    const char* scenario;
    bool found;
    const char* code;
    bool errorLogged;
  };
  for (const Case& c : {Case{"geo-vn", true, "VN", false}, Case{"geo-500", false, "", true},
                        Case{"geo-fail", false, "CN", false}, Case{"geo-garbage", false, "", false}}) {
    SCOPED_TRACE(c.scenario);
    BackendFixture f(c.scenario);
    ScopedEnv geo("GAME_GEO_SERVICE_URL", (f.Url(c.scenario) + "/geo").c_str());
    auto lookup = AskCountry(f);
    ASSERT_TRUE(f.RunUntil([&] { return lookup->calls > 0; }));
    f.RunReal(0.1);
    EXPECT_EQ(lookup->calls, 1);
    EXPECT_EQ(lookup->found, c.found);
    EXPECT_EQ(lookup->code, c.code);
    EXPECT_EQ(f.app.logs().Count(LogLevel::Error, "GeoCountry") > 0, c.errorLogged);
    const auto records = f.server().Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["path"], std::string("/s/") + c.scenario + "/geo/json");
    EXPECT_EQ(records[0]["query"], "");
    // The country service is not part of the cloud functions, so the request must not carry their
    // token.
    EXPECT_FALSE(records[0]["headers"].contains("cloudtoken"));
  }
}

// A lookup that is switched off never calls back, which differs from one that fails: that one
// calls back once with not found.
TEST(CountryLookup, WithCloudCallsOffEndsOnItsFirstStepAndSendsNothing) {
  BackendFixture f("geo-vn");
  ScopedEnv geo("GAME_GEO_SERVICE_URL", (f.Url("geo-vn") + "/geo").c_str());
  GameConstants::ISCLLAPI = 0;
  auto lookup = AskCountry(f);
  f.RunReal(0.5);
  EXPECT_EQ(lookup->calls, 0);
  EXPECT_TRUE(f.server().Records().empty());
}

TEST(ContactNotice, ShowsForAListedCountryOnlyAndNeverHides) {
  struct Case {
    const char* list;
    const char* scenario;
    bool shownBefore, shown;
  };
  // Entries are compared exactly, with case and spaces: "cn" does not match "CN", and in "CN, VN"
  // the second entry is " VN", which "VN" does not match. The trailing comma in "CN,VN," leaves an
  // empty entry that an empty code matches. In the last case an unlisted country leaves a visible
  // panel visible.
  for (const Case& c : {Case{"CN", "geo-cn", false, true}, Case{"CN", "geo-cn-lower", false, false},
                        Case{"CN, VN", "geo-cn", false, true}, Case{"CN, VN", "geo-vn", false, false},
                        Case{"CN,VN,", "geo-empty", false, true}, Case{"CN", "geo-500", false, false},
                        Case{"CN", "geo-fail", false, false}, Case{"CN", "geo-vn", true, true}}) {
    SCOPED_TRACE(std::string(c.list) + " " + c.scenario);
    BackendFixture f(c.scenario);
    ScopedEnv geo("GAME_GEO_SERVICE_URL", (f.Url(c.scenario) + "/geo").c_str());
    GameConstants::COUNTRYNCA = c.list;
    engine::GameObject* panel = nullptr;
    // The hooks are held so that the panel is assigned and has its starting state before the
    // notice's own start code can run.
    engine::World::Current()->BuildWithHooksHeld([&] {
      auto* notice = engine::GameObject::New("ContactAdminNotice")->AddComponent<NoticeContactAdmin>();
      panel = engine::GameObject::New("ContactAdminPanel");
      panel->SetActive(c.shownBefore);
      notice->bg = panel;
      return notice;
    });
    // Cases that change nothing give no event to wait for, so the test waits for the request and
    // then a fixed time for its answer to take effect.
    ASSERT_TRUE(f.RunUntil([&] { return !f.server().Records().empty(); }));
    f.RunReal(0.3);
    EXPECT_EQ(panel->activeSelf(), c.shown);
  }
}

}  // namespace
