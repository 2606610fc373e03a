#include "engine/services/RemoteConfigSource.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/HttpTestServer.h"

namespace {

using engine::RemoteConfigSource;

class RemoteConfigSourceTest : public ::testing::Test {
 protected:
  std::shared_ptr<engine::RemoteConfigFetch> Run(RemoteConfigSource& source) {
    auto fetch = source.Fetch();
    EXPECT_FALSE(fetch->isDone());  // always on a later frame
    // Loopback sockets need real time; the cap only stops a broken fetch from hanging.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fetch->isDone() && std::chrono::steady_clock::now() < deadline) {
      engine_.RunFrame();
      if (!fetch->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(fetch->isDone());
    return fetch;
  }
  void WriteConfig(const std::string& text) { std::ofstream(path_) << text; }

  engine::testing::HeadlessEngine engine_;
  std::filesystem::path path_ = engine_.dataFolder() / "banners.json";
};

TEST_F(RemoteConfigSourceTest, FileFetchSucceedsAndAFailureKeepsTheLastGoodValues) {
  WriteConfig(R"({"order": "b,a", "count": 3, "enabled": true})");
  auto source = RemoteConfigSource::FromFile(path_);
  EXPECT_FALSE(source.hasValues());
  auto ok = Run(source);
  ASSERT_TRUE(ok->succeeded()) << ok->error();
  EXPECT_EQ(source.GetString("order"), "b,a");
  EXPECT_EQ(source.GetNumber("count"), 3);
  EXPECT_TRUE(source.GetBool("enabled"));
  EXPECT_EQ(source.GetString("missing", "dflt"), "dflt");

  for (const char* bad : {"[1]", "{not json", ""}) {
    WriteConfig(bad);
    auto failed = Run(source);
    EXPECT_FALSE(failed->succeeded()) << bad;
    EXPECT_FALSE(failed->error().empty()) << bad;
    EXPECT_EQ(source.GetString("order"), "b,a") << bad;
  }
  std::filesystem::remove(path_);
  EXPECT_FALSE(Run(source)->succeeded());
}

TEST_F(RemoteConfigSourceTest, HttpFetchFromTheLoopbackServer) {
  engine::testing::HttpTestServer server;
  std::atomic<int> status = 200;  // read on the server's thread
  const std::string body = R"({"order": "x,y"})";
  server.Handle("GET", "/banners.json", [&](const httplib::Request&, httplib::Response& res) {
    res.status = status;
    res.set_content(body, "application/json");
  });
  auto source = RemoteConfigSource::FromUrl(server.url("/banners.json"));
  auto ok = Run(source);
  ASSERT_TRUE(ok->succeeded()) << ok->error();
  EXPECT_EQ(source.GetString("order"), "x,y");

  status = 500;
  auto failed = Run(source);
  EXPECT_FALSE(failed->succeeded());
  EXPECT_NE(failed->error().find("500"), std::string::npos);
  EXPECT_EQ(source.GetString("order"), "x,y");

  auto nothing = RemoteConfigSource::FromUrl(server.url("/absent"));
  EXPECT_FALSE(Run(nothing)->succeeded());
}

TEST_F(RemoteConfigSourceTest, OnlyHttpUrlsAreFetched) {
  auto source = RemoteConfigSource::FromUrl("file://" + path_.string());
  WriteConfig(R"({"a": 1})");
  auto fetch = Run(source);
  EXPECT_FALSE(fetch->succeeded());
  EXPECT_FALSE(source.hasValues());
}

}  // namespace
