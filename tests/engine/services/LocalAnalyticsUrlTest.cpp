// The local analytics service's http(s) source of remote values.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/HttpTestServer.h"

namespace {

using engine::LocalAnalytics;

class LocalAnalyticsUrl : public ::testing::Test {
 protected:
  LocalAnalytics& Service(const std::string& url) {
    auto& a = dynamic_cast<LocalAnalytics&>(engine::Analytics::Get());
    a.set_remoteConfigUrl(url);
    a.AddRemoteConfigListener([this](engine::RemoteConfigEvent e) { events.push_back(e); });
    return a;
  }
  // Frames until `done` (loopback sockets need real time; the cap only ends a broken run).
  void RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      engine_.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  engine::testing::HeadlessEngine engine_;
  engine::testing::HttpTestServer server_;
  std::vector<engine::RemoteConfigEvent> events;
};

TEST_F(LocalAnalyticsUrl, NotReadyWhileFetchingThenReadyWithTheFetchedObjectInsteadOfTheFile) {
  std::ofstream(engine_.dataFolder() / "remote_config.json") << R"({"from": "file"})";
  std::atomic<int> status = 200;  // read on the server's thread
  server_.Handle("GET", "/rc", [&](const httplib::Request&, httplib::Response& res) {
    res.status = status;
    res.set_content(R"({"from": "url", "n": 2, "multi": {"A": "1"}})", "application/json");
  });
  LocalAnalytics& a = Service(server_.url("/rc"));
  engine_.RunFrame();
  EXPECT_FALSE(a.IsRemoteConfigsReady());
  RunUntil([&] { return a.IsRemoteConfigsReady(); });
  ASSERT_TRUE(a.IsRemoteConfigsReady());
  EXPECT_EQ(a.GetRemoteConfigsValueAsString("from"), "url");
  EXPECT_EQ(a.GetRemoteConfigsValueAsString("n"), "2");
  EXPECT_EQ(a.GetRemoteConfigsValueAsString("multi"), R"({"A":"1"})");
  EXPECT_EQ(events, (std::vector{engine::RemoteConfigEvent::Ready}));

  // A failed refresh keeps the last values.
  status = 500;
  a.RefreshRemoteConfigs();
  RunUntil([&] { return engine_.logs().Contains("refresh failed"); });
  EXPECT_TRUE(a.IsRemoteConfigsReady());
  EXPECT_EQ(a.GetRemoteConfigsValueAsString("from"), "url");
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(LocalAnalyticsUrl, AFailedFetchLeavesTheValuesNotReady) {
  server_.Handle("GET", "/rc", [](const httplib::Request&, httplib::Response& res) {
    res.status = 200;
    res.set_content("[1, 2]", "application/json");
  });
  for (const std::string& url : {server_.url("/rc"), server_.url("/absent"), engine::testing::RefusedAddress() + "/rc",
                                std::string("file:///etc/hostname")}) {
    SCOPED_TRACE(url);
    engine::testing::HeadlessEngine engine;
    events.clear();
    LocalAnalytics& a = Service(url);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!engine.logs().Contains("fetch failed; the values stay not ready") &&
           std::chrono::steady_clock::now() < deadline) {
      engine.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine.RunFrames(2);
    EXPECT_FALSE(a.IsRemoteConfigsReady());
    EXPECT_EQ(a.GetRemoteConfigsValueAsString("from", "d"), "d");
    EXPECT_TRUE(events.empty());
  }
}

}  // namespace
