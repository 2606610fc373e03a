// WebRequest and WebRequestService through the fake transport: routing,
// timing, records, aborts, downloads and the request lifecycle.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/net/NetTestSupport.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestService.h"
#include "engine/routine/Routine.h"
#include "engine/store/Files.h"
#include "engine/store/TempFolder.h"
#include "engine/testing/LogCapture.h"

namespace {
using engine::FakeWebTransport;
using engine::WebRequest;
using engine::WebRequestService;
using nettest::RunFrames;

class FakeTransportTest : public ::testing::Test {
 protected:
  engine::World world;
  // The service owns the transport and hands back a reference for setting up routes. The
  // initializer uses `world`, so that member has to be declared first. The reference serves only
  // until the transport is replaced.
  FakeWebTransport& fake =
      world.Service<WebRequestService>().SetTransport(std::make_unique<FakeWebTransport>());
};

TEST_F(FakeTransportTest, RoutesPreferExactUrlsThenTheLongestPrefix) {
  fake.RoutePrefix("*", "https://api.test/").Body("api");
  fake.RoutePrefix("GET", "https://api.test/items").Body("items");
  fake.Route("GET", "https://api.test/items?id=1").Body("item one");
  fake.RoutePrefix("POST", "https://api.test/items").Status(201).Body("made");
  engine::testing::LogCapture log;

  // The second case matches both GET prefixes, and the longer one wins. DELETE fits no route of
  // its own on that address, so the "*" route, open to any method, answers it. An address with no
  // route gets a 404 with an empty body and a warning.
  struct Case {
    const char* method;
    const char* url;
    int status;
    const char* body;
  } cases[] = {
      {"GET", "https://api.test/items?id=1", 200, "item one"},
      {"GET", "https://api.test/items?id=2", 200, "items"},
      {"POST", "https://api.test/items", 201, "made"},
      {"DELETE", "https://api.test/items", 200, "api"},
      {"GET", "https://api.test/other", 200, "api"},
      {"GET", "https://elsewhere.test/", 404, ""},
  };
  std::vector<std::shared_ptr<WebRequest>> requests;
  // Everything is sent before the frame runs, so a single frame has to answer all six.
  for (const auto& c : cases) requests.push_back(WebRequest::Send(c.method, c.url));
  RunFrames(world, 1);
  for (size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(cases[i].url);
    ASSERT_TRUE(requests[i]->isDone());
    EXPECT_EQ(requests[i]->responseCode(), cases[i].status);
    EXPECT_EQ(requests[i]->text(), cases[i].body);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no route for GET https://elsewhere.test/"), 1);
}

TEST_F(FakeTransportTest, DelayConnectionFailureAndHeadersAreDelivered) {
  // The delay counts from the frame in which the request starts: started in frame 1, it answers in
  // frame 4. That is why it is still open after 1 + 2 frames and done after one more.
  fake.Route("GET", "https://slow.test/").Header("Content-Type", "text/plain").Delay(3);
  fake.Route("GET", "https://down.test/").Fail("host unreachable");
  auto slow = WebRequest::Get("https://slow.test/");
  auto down = WebRequest::Get("https://down.test/");
  int callbacks = 0;
  slow->OnCompleted([&] { ++callbacks; });
  // Sending only queues the request. It starts with the next frame, which leaves time to add
  // callbacks and change settings.
  EXPECT_FALSE(slow->isStarted());

  RunFrames(world, 1);  // both start; the failure is delivered at once
  EXPECT_TRUE(slow->isStarted());
  EXPECT_TRUE(down->isDone());
  EXPECT_TRUE(down->isConnectionError());
  EXPECT_EQ(down->error(), "host unreachable");
  // A failed connection has no HTTP status, so 0 tells it apart from an error sent by the server.
  EXPECT_EQ(down->responseCode(), 0);

  RunFrames(world, 2);
  EXPECT_FALSE(slow->isDone());
  EXPECT_EQ(callbacks, 0);
  RunFrames(world, 1);
  ASSERT_TRUE(slow->isDone());
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(slow->responseCode(), 200);
  // Set as "Content-Type" and read in lower case: header names are looked up without regard to
  // case.
  EXPECT_EQ(slow->responseHeader("content-type"), "text/plain");
  EXPECT_EQ(slow->progress(), 1.0f);
}

TEST_F(FakeTransportTest, RecordsEachRequestAsSent) {
  fake.RoutePrefix("*", "https://api.test/");
  // The returned pointers are dropped here, and both requests still go out, so a caller need not
  // hold on to a request to have it sent.
  WebRequest::Post("https://api.test/login", "{\"user\":\"a\"}", {{"Content-Type", "application/json"}});
  WebRequest::Get(WebRequest::BuildUrl("https://api.test/find", {{"q", "a b"}}));
  RunFrames(world, 1);
  ASSERT_EQ(fake.requests().size(), 2u);
  const auto& post = fake.requests()[0];
  EXPECT_EQ(post.method, "POST");
  EXPECT_EQ(post.url, "https://api.test/login");
  EXPECT_EQ(post.body, "{\"user\":\"a\"}");
  EXPECT_EQ(post.headers, (engine::WebHeaders{{"Content-Type", "application/json"}}));
  EXPECT_EQ(fake.requests()[1].url, "https://api.test/find?q=a%20b");
  // The address is given without its query and still finds the request sent with ?q=a%20b.
  EXPECT_EQ(fake.RequestsTo("https://api.test/find").size(), 1u);
}

TEST_F(FakeTransportTest, HeadersThatCouldInjectLinesAreRefused) {
  // A value with a line break, a name with a space and an empty name. The first entry fixes the
  // element type as a pair, which the bare braces after it then take on.
  for (auto header : {std::pair{"X-Bad", "a\r\nX-Injected: 1"}, {"Bad Name", "v"}, {"", "v"}}) {
    SCOPED_TRACE(header.first);
    auto request = WebRequest::Get("https://api.test/", {{header.first, header.second}});
    RunFrames(world, 1);
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(request->isConnectionError());
  }
  // The refusal comes before the transport. A request that got through would be recorded here and,
  // having no route, would end as a 404 and not as a connection error.
  EXPECT_TRUE(fake.requests().empty());
}

TEST_F(FakeTransportTest, AbortCompletesAtOnceAndStopsTheTransfer) {
  fake.Route("GET", "https://slow.test/").Delay(5);
  auto queued = WebRequest::Get("https://slow.test/");
  queued->Abort();  // before it started
  auto running = WebRequest::Get("https://slow.test/");
  RunFrames(world, 1);
  EXPECT_TRUE(queued->isDone());
  EXPECT_TRUE(queued->isConnectionError());
  EXPECT_EQ(fake.requests().size(), 1u);  // the aborted one never reached the network

  int callbacks = 0;
  running->OnCompleted([&] { ++callbacks; });
  running->Abort();
  // No frame has run since Abort, so the call itself completes the request and runs the callback
  // before it returns.
  EXPECT_TRUE(running->isDone());
  EXPECT_EQ(running->error(), "aborted");
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(fake.activeCount(), 0u);
  // Ten frames go well past the delay of five, so a late answer would have arrived by now and
  // raised the count to 2.
  RunFrames(world, 10);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(FakeTransportTest, SettingsApplyUntilTheRequestStarts) {
  fake.Route("GET", "https://api.test/");
  auto request = WebRequest::Get("https://api.test/");
  request->SetTimeoutSeconds(2);
  request->SetConnectTimeoutSeconds(1);
  EXPECT_EQ(request->timeoutSeconds(), 2);
  RunFrames(world, 1);
  // Capturing starts only here, so the one warning counted belongs to the late call below.
  engine::testing::LogCapture log;
  request->SetTimeoutSeconds(99);
  // Once the request has started, the setter leaves the old value in place and warns, so the
  // getter keeps showing what is in force.
  EXPECT_EQ(request->timeoutSeconds(), 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "ignored"), 1);

  auto defaults = WebRequest::Get("https://api.test/");
  EXPECT_EQ(defaults->timeoutSeconds(), 30);
  EXPECT_EQ(defaults->connectTimeoutSeconds(), 10);
}

TEST_F(FakeTransportTest, DownloadKeepsOnlySuccessfulBodies) {
  storetest::TempFolder folder;
  fake.Route("GET", "https://cdn.test/ok").Body("file body");
  // Status 200 without a body is still a success and has to leave an empty file.
  fake.Route("GET", "https://cdn.test/empty");
  fake.Route("GET", "https://cdn.test/gone").Status(410).Body("gone");
  fake.Route("GET", "https://cdn.test/down").Fail();
  auto ok = WebRequest::Download("https://cdn.test/ok", folder / "ok.bin");
  auto empty = WebRequest::Download("https://cdn.test/empty", folder / "empty.bin");
  auto gone = WebRequest::Download("https://cdn.test/gone", folder / "gone.bin");
  auto down = WebRequest::Download("https://cdn.test/down", folder / "down.bin");
  RunFrames(world, 1);
  EXPECT_EQ(engine::ReadFileText(folder / "ok.bin"), "file body");
  EXPECT_EQ(engine::ReadFileText(folder / "empty.bin"), "");
  EXPECT_EQ(gone->responseCode(), 410);
  // For an error status the body stays readable in memory and is not written to the target path.
  EXPECT_EQ(gone->text(), "gone");
  EXPECT_TRUE(down->isConnectionError());
  // Reading text alone might not tell an empty file from a missing one. The listing proves that
  // empty.bin exists and that the failed downloads left nothing, not even a partial file.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"empty.bin", "ok.bin"}));
}

TEST_F(FakeTransportTest, BodyLimitHoldsForDeclaredAndDeliveredLengths) {
  const std::string body = "0123456789";
  fake.Route("*", "https://cdn.test/plain").Body(body);
  // Ten bytes are delivered but 10^12 declared, more than 32 bits can hold, so the length has to
  // be read as a 64-bit number.
  fake.Route("*", "https://cdn.test/claims-more").Body(body).Header("Content-Length", "1000000000000");
  // The limit itself is allowed: 10 bytes pass with a limit of 10 and fail with 9. The third case
  // fails on the declared length alone, since the 10 bytes sent would fit easily within 1 MiB.
  struct Case {
    const char* method;
    const char* url;
    uint64_t limit;
    bool tooLarge;
  } cases[] = {
      {"GET", "https://cdn.test/plain", body.size(), false},
      {"GET", "https://cdn.test/plain", body.size() - 1, true},
      {"GET", "https://cdn.test/claims-more", 1u << 20, true},
      // A HEAD answer's length describes a body that is not sent.
      {"HEAD", "https://cdn.test/claims-more", 1u << 20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.url + " limit " + std::to_string(c.limit));
    auto request = WebRequest::Send(c.method, c.url);
    // Has to come before the frame runs, because settings no longer change once the request has
    // started.
    request->SetMaxBodyBytes(c.limit);
    RunFrames(world, 1);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->isTooLarge(), c.tooLarge);
    // A body over the limit also counts as a connection error, so callers that check only for that
    // still notice it.
    EXPECT_EQ(request->isConnectionError(), c.tooLarge);
    if (c.tooLarge) {
      EXPECT_EQ(request->error(), WebRequest::kTooLargeError);
      // What was received before the limit was hit is thrown away, so no cut-off body can pass for
      // a whole one.
      EXPECT_TRUE(request->bytes().empty());
    }
  }
}

// Waits for a request inside a routine and notes the text and the frame in which it resumed; -1
// means it has not resumed yet.
class AwaitsRequest : public engine::Component {
 public:
  ENGINE_COMPONENT(AwaitsRequest)
 public:
  std::string result;
  int resumedAtFrame = -1;
  // The address is taken by value because the routine can outlive the caller's string; a reference
  // could dangle once it is suspended.
  engine::Routine Fetch(std::string url) {
    // The local pointer lives in the routine's own frame, so the request stays alive across the
    // wait and its text can be read afterwards.
    auto request = WebRequest::Get(std::move(url));
    co_await request;
    result = request->text();
    resumedAtFrame = static_cast<int>(engine::World::Current()->time().frameCount);
  }
};

TEST_F(FakeTransportTest, RoutinesAwaitRequests) {
  fake.Route("GET", "https://api.test/hello").Body("hi").Delay(2);
  auto* host = engine::GameObject::New("Host")->AddComponent<AwaitsRequest>();
  host->StartCoroutine(host->Fetch("https://api.test/hello"));
  // The request starts in frame 1 and its delay of two ends in frame 3, so after two frames the
  // routine is still waiting.
  RunFrames(world, 2);
  EXPECT_EQ(host->result, "");
  RunFrames(world, 1);
  EXPECT_EQ(host->result, "hi");
  EXPECT_EQ(host->resumedAtFrame, 3);  // resumed in the frame the response arrived
}

TEST_F(FakeTransportTest, ReplacingTheTransportEndsRequestsInFlight) {
  fake.Route("GET", "https://api.test/").Delay(10);
  auto request = WebRequest::Get("https://api.test/");
  RunFrames(world, 1);
  // From here on the fixture's `fake` refers to the replaced transport, so new routes must go to
  // `next`; routes set on the old one do not carry over.
  auto& next = world.Service<WebRequestService>().SetTransport(std::make_unique<FakeWebTransport>());
  // SetTransport itself ends the open request, without waiting for a frame or for its delay of
  // ten.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "transport replaced");
  next.Route("GET", "https://api.test/").Body("new");
  auto again = WebRequest::Get("https://api.test/");
  RunFrames(world, 1);
  EXPECT_EQ(again->text(), "new");
}

// Uses no fixture, because the world has to close in the middle of the test. The request and the
// counter are declared outside the block so that both outlive it.
TEST(WebRequestServiceTest, ClosingTheWorldStopsRequestsWithoutCallbacks) {
  std::shared_ptr<WebRequest> request;
  int callbacks = 0;
  {
    engine::World world;
    auto& fake = world.Service<WebRequestService>().SetTransport(std::make_unique<FakeWebTransport>());
    fake.Route("GET", "https://api.test/").Delay(10);
    request = WebRequest::Get("https://api.test/");
    request->OnCompleted([&] { ++callbacks; });
    RunFrames(world, 1);
  }
  // Closing the world is not a normal completion: the request carries an error, but isDone stays
  // false and the callback never runs. Code that polls only isDone would not notice the end.
  EXPECT_FALSE(request->isDone());
  EXPECT_TRUE(request->isConnectionError());
  EXPECT_EQ(request->error(), "aborted: world closed");
  EXPECT_EQ(callbacks, 0);
  request->Abort();  // harmless once detached
  // With the world gone there is no service to send through, so a new request throws instead of
  // returning one that could never finish.
  EXPECT_THROW(WebRequest::Get("https://api.test/"), std::logic_error);
}

TEST(WebRequestUrlTest, BuildUrlEscapesQueryValues) {
  // Covers where the query is joined on: "?" for a plain address, "&" after an existing query,
  // nothing extra after a trailing "?", and always ahead of a "#" fragment. Values are escaped
  // byte by byte in UTF-8, so one accented letter can become three escapes, while "-._~" stay as
  // they are.
  struct Case {
    const char* base;
    WebRequest::Query query;
    const char* expected;
  } cases[] = {
      {"https://a.test/p", {}, "https://a.test/p"},
      {"https://a.test/p", {{"q", "a b&c=d"}}, "https://a.test/p?q=a%20b%26c%3Dd"},
      {"https://a.test/p?x=1", {{"y", "2"}}, "https://a.test/p?x=1&y=2"},
      {"https://a.test/p?", {{"y", "2"}}, "https://a.test/p?y=2"},
      {"https://a.test/p#top", {{"k", "v"}}, "https://a.test/p?k=v#top"},
      {"https://a.test/p", {{"name", "Việt"}, {"path", "../x/?#"}},
       "https://a.test/p?name=Vi%E1%BB%87t&path=..%2Fx%2F%3F%23"},
      {"https://a.test/p", {{"key with space", "-._~"}}, "https://a.test/p?key%20with%20space=-._~"},
  };
  for (const auto& c : cases) EXPECT_EQ(WebRequest::BuildUrl(c.base, c.query), c.expected);
}

TEST(WebRequestUrlTest, OnlyHttpAndHttpsAreWebAddresses) {
  struct Case {
    const char* url;
    bool web;
  } cases[] = {
      {"http://cdn.test/a.png", true},
      {"https://cdn.test/a.png?x=1", true},
      {"HTTPS://CDN.TEST/A.PNG", true},
      {"file:///proc/self/environ", false},
      {"file://localhost/etc/passwd", false},
      {"ftp://files.test/a.png", false},
      {"javascript:alert(1)", false},
      {"jar:file:///app.apk!/assets/a.png", false},
      {"/etc/passwd", false},
      {"images/a.png", false},
      {"http://", false},
      {"https:/cdn.test/a.png", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(WebRequest::IsWebAddress(c.url), c.web) << c.url;
}

}  // namespace
