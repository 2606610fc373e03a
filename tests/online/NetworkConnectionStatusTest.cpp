// The connectivity check: any HTTP answer means a network, a connection
// error means none, and the callback runs once, on a later frame.
#include <gtest/gtest.h>

#include <optional>

#include "engine/net/FakeWebTransport.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/NetworkConnectionStatus.h"

namespace {

TEST(NetworkConnectionStatusCheck, AnyAnswerIsANetworkAndAConnectionErrorIsNone) {
  struct Case {
    const char* name;
    int status;  // 0: the connection fails
    bool reachable;
  };
  for (const Case c : {Case{"ok", 200, true}, Case{"no content", 204, true}, Case{"server error", 503, true},
                       Case{"not found", 404, true}, Case{"no connection", 0, false}}) {
    SCOPED_TRACE(c.name);
    engine::testing::HeadlessEngine app;
    engine::FakeWebTransport& fake = app.UseFakeHttp();
    auto& route = fake.Route("GET", std::string(NetworkConnectionStatus::kCheckUrl)).Delay(2);
    if (c.status == 0) route.Fail();
    else route.Status(c.status);
    std::optional<bool> answer;
    int calls = 0;
    NetworkConnectionStatus::checkNetwork([&](bool reachable) {
      answer = reachable;
      ++calls;
    });
    EXPECT_FALSE(answer.has_value()) << "the answer comes on a later frame";
    ASSERT_TRUE(app.RunUntil([&] { return answer.has_value(); }, 30));
    EXPECT_EQ(*answer, c.reachable);
    app.RunFrames(5);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(fake.requests().size(), 1u);
    EXPECT_EQ(fake.requests()[0].method, "GET");
  }
}

}  // namespace
