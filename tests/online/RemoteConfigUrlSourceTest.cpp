// The local analytics service with an http(s) source of remote values: a
// fetch that fails leaves the values not ready, so the values the previous
// run cached stay in force and in the cache.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequestService.h"
#include "engine/services/Analytics.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/store/AppPaths.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/HttpTestServer.h"
#include "online/RemoteConfig.h"

namespace {

// One launch: the local service fetching from `url`, a remote
// configuration, and frames until `done`, each waiting for the network's
// next event while a request is out, or a real-time cap (the cap only ends
// a broken run).
struct Launch {
  Launch(const std::filesystem::path& folder, const std::string& url) {
    engine::AppPaths::SetPersistentDataPath(folder);
    auto service = std::make_unique<engine::LocalAnalytics>(app.world());
    service->set_remoteConfigUrl(url);
    engine::Analytics::Install(std::move(service));
    config = engine::GameObject::New("RemoteConfig")->AddComponent<RemoteConfig>();
  }
  void RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      app.RunFrame();
      app.world().Service<engine::WebRequestService>().WaitForActivity(0.01);
    }
  }

  engine::testing::HeadlessEngine app;
  RemoteConfig* config = nullptr;
};

TEST(RemoteConfigUrlSource, AFailedFetchKeepsThePreviousRunsValuesInForceAndInTheCache) {
  static std::atomic<int> made = 0;
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                       ("remote-url-" + std::to_string(getpid()) + "-" + std::to_string(made++));
  std::filesystem::create_directories(folder);
  engine::testing::HttpTestServer server;
  std::atomic<int> status = 200;  // read on the server's thread
  server.Handle("GET", "/rc", [&](const httplib::Request&, httplib::Response& res) {
    res.status = status;
    res.set_content(R"({"ISCLLAPI": 1, "DBSPEED": "7", "MULTI_CONFIG": {"TPGSCSA": "4"}})", "application/json");
  });
  {
    Launch first(folder, server.url("/rc"));
    EXPECT_FALSE(engine::Analytics::Get().IsRemoteConfigsReady()) << "not ready while the fetch runs";
    first.RunUntil([&] { return first.config->isLoad; });
    ASSERT_TRUE(first.config->isLoad);
    EXPECT_EQ(GameConstants::ISCLLAPI, 1);
    EXPECT_FLOAT_EQ(GameConstants::DBSPEED, 7);
    EXPECT_EQ(GameConstants::TPGSCSA, 4);
    engine::PreferenceStore::Default().Save();
  }
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "HTTP 500" : "nothing listening");
    status = 500;
    const std::string url = refused ? server.url("/rc") : engine::testing::RefusedAddress() + "/rc";
    Launch later(folder, url);
    EXPECT_EQ(GameConstants::ISCLLAPI, 1) << "cached values from creation on";
    later.RunUntil([&] { return later.app.logs().Contains("LocalAnalytics: remote configuration fetch failed"); });
    later.app.RunFrames(3);
    EXPECT_FALSE(engine::Analytics::Get().IsRemoteConfigsReady());
    EXPECT_FALSE(later.config->isLoad);
    EXPECT_EQ(GameConstants::ISCLLAPI, 1);
    EXPECT_FLOAT_EQ(GameConstants::DBSPEED, 7);
    EXPECT_EQ(GameConstants::TPGSCSA, 4);
    EXPECT_EQ(engine::PreferenceStore::Default().GetString("DBSPEED"), "7");
    EXPECT_EQ(engine::PreferenceStore::Default().GetString("ISCLLAPI"), "1");
    engine::PreferenceStore::Default().Save();
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
