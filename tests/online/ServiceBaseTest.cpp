// The service base: the cloud-call switch, answers of any status read as the
// response record, connection failures, the cached form, and the transport's
// query string.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/ICachableRequest.h"
#include "online/ServiceBase.h"
#include "online/WebRequestClient.h"
#include "util/IRequestBody.h"

namespace {

// Sends requests through a small service over a faked web transport and checks which callbacks run
// and what really goes out. EchoService hands a URL to the base's SendRequest, with or without a
// cache, and the fixture's Ask counts the callbacks and keeps the last Answer. The fake's routes
// decide each reply, and its request list shows what was sent. The cloud-call switch
// GameConstants::ISCLLAPI is global state, so each service test sets it before asking. The last
// test needs no service and checks how BuildTarget joins a URL and its query.
struct Answer : IRequestBody {
  bool success = false;
  std::string message = "default";
  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"success", &Answer::success}, JsonField{"message", &Answer::message});
  }
};

class Host : public engine::Component {
  ENGINE_COMPONENT(Host)
};

class EchoService : public ServiceBase {
 public:
  using ServiceBase::ServiceBase;
  void Ask(const std::string& url, std::function<void(const Answer&)> onSuccess, std::function<void()> onFailed) {
    SendRequest<Answer>(webRequestClient().Get(url), std::move(onSuccess), std::move(onFailed));
  }
  void AskCached(std::shared_ptr<ICachableRequest<Answer>> cache, const std::string& url,
                 std::function<void(const Answer&)> onSuccess) {
    // The failure callback is null here, so a test of the cached form can see answers but no
    // failures.
    SendRequest<Answer>(std::move(cache), webRequestClient().Get(url), std::move(onSuccess), nullptr);
  }
};

class AnswerCache : public ICachableRequest<Answer> {
 public:
  // Keeps a copy, so the reference GetCache returns does not depend on the response object passed
  // in.
  void SetCache(const Answer& response) override { cached_ = response; has_ = true; }
  const Answer& GetCache() const override { return cached_; }
  bool IsCached() const override { return has_; }

 private:
  Answer cached_;
  bool has_ = false;
};

class ServiceBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_ = &app_.UseFakeHttp();
    // One route for each outcome: a full answer, a 404 whose JSON lacks the message, a connection
    // that fails, and a 500 whose body is HTML.
    fake_->Route("GET", "https://api.test/ok").Body(R"({"success": true, "message": "hi"})");
    fake_->Route("GET", "https://api.test/missing").Status(404).Body(R"({"success": false})");
    fake_->Route("GET", "https://api.test/down").Fail();
    fake_->Route("GET", "https://api.test/html").Status(500).Body("<html>oops</html>");
    service_ = std::make_unique<EchoService>(engine::GameObject::New("Host")->AddComponent<Host>());
  }

  struct Calls {
    int successes = 0, failures = 0;
    Answer last;
  };
  // Both callbacks share ownership of the counters, so a late answer would still write to live
  // memory. Five frames run before the return, so the tests can read the counts without waiting
  // themselves.
  std::shared_ptr<Calls> Ask(const std::string& url) {
    auto calls = std::make_shared<Calls>();
    service_->Ask(
        url, [calls](const Answer& a) { ++calls->successes; calls->last = a; }, [calls] { ++calls->failures; });
    app_.RunFrames(5);
    return calls;
  }

  // Declared first and so destroyed last, after the service that works inside it.
  engine::testing::HeadlessEngine app_;
  engine::FakeWebTransport* fake_ = nullptr;
  std::unique_ptr<EchoService> service_;
};

TEST_F(ServiceBaseTest, TheCloudCallSwitchHoldsEverythingBack) {
  GameConstants::ISCLLAPI = 0;
  auto calls = Ask("https://api.test/ok");
  EXPECT_TRUE(fake_->requests().empty());
  // The sum must be 0: a held-back call is not reported as a failure either.
  EXPECT_EQ(calls->successes + calls->failures, 0);

  GameConstants::ISCLLAPI = 1;
  calls = Ask("https://api.test/ok");
  // One request, not two: the call held back earlier is not sent once the switch is on again.
  EXPECT_EQ(fake_->requests().size(), 1u);
  EXPECT_EQ(calls->successes, 1);
  EXPECT_TRUE(calls->last.success);
  EXPECT_EQ(calls->last.message, "hi");
}

TEST_F(ServiceBaseTest, AnyStatusIsAnAnswerAndOnlyAFailedConnectionFails) {
  GameConstants::ISCLLAPI = 1;
  auto missing = Ask("https://api.test/missing");
  EXPECT_EQ(missing->successes, 1) << "a 404 with a JSON body is an answer";
  EXPECT_FALSE(missing->last.success);
  EXPECT_EQ(missing->last.message, "default") << "members the body lacks keep their defaults";

  auto down = Ask("https://api.test/down");
  EXPECT_EQ(down->successes, 0);
  EXPECT_EQ(down->failures, 1);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Error, "Connection error!!!"), 1);

  auto html = Ask("https://api.test/html");
  EXPECT_EQ(html->successes, 0);
  EXPECT_EQ(html->failures, 1) << "a body that is no JSON object is a failure, never a wait for ever";
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Error, "HTTP error 500"), 1);
}

TEST_F(ServiceBaseTest, TheCachedFormAnswersAtOnceEvenWhenSwitchedOff) {
  GameConstants::ISCLLAPI = 1;
  auto cache = std::make_shared<AnswerCache>();
  int answers = 0;
  service_->AskCached(cache, "https://api.test/ok", [&](const Answer&) { ++answers; });
  app_.RunFrames(5);
  EXPECT_EQ(answers, 1);
  ASSERT_TRUE(cache->IsCached()) << "a fetched response is cached";

  GameConstants::ISCLLAPI = 0;
  service_->AskCached(cache, "https://api.test/ok", [&](const Answer& a) { ++answers; EXPECT_EQ(a.message, "hi"); });
  EXPECT_EQ(answers, 2) << "answered before the call returned";
  // Still the single request of the first call, so the second answer came from the cache.
  EXPECT_EQ(fake_->requests().size(), 1u);
}

TEST(WebRequestClientTarget, QueriesAreAppendedWithEscapedValues) {
  EXPECT_EQ(WebRequestClient::BuildTarget("https://h/p", std::nullopt), "https://h/p");
  // A map that is present but empty still adds the question mark, while no map at all leaves the
  // URL untouched.
  EXPECT_EQ(WebRequestClient::BuildTarget("https://h/p", IWebRequestClient::TextMap{}), "https://h/p?");
  EXPECT_EQ(WebRequestClient::BuildTarget("https://h/p", IWebRequestClient::TextMap{{"os", "android"}, {"deviceId", "a b"}}),
            "https://h/p?os=android&deviceId=a%20b");
  // Only values are escaped: the & in the key stays as it is, while x=y&z becomes x%3Dy%26z.
  EXPECT_EQ(WebRequestClient::BuildTarget("https://h/p", IWebRequestClient::TextMap{{"k&", "x=y&z"}}), "https://h/p?k&=x%3Dy%26z");
}

}  // namespace
