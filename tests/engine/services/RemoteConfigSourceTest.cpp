#include "engine/services/RemoteConfigSource.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/log/Log.h"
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

// An answer is bounded before it is used: in size (the request stops at the
// limit), in depth (refused before any of it is built) and in scheme (no
// request at all). Each refusal keeps the last good values and is logged
// once under the source's name.
TEST_F(RemoteConfigSourceTest, AnswersOverTheLimitsAreRefusedWithOneLine) {
  engine::testing::HttpTestServer server;
  const std::string padding(RemoteConfigSource::kMaxBytes - 20, ' ');
  struct Case {
    const char* name;
    std::string body;
    const char* refusal;  // nullptr: taken
  };
  const Case cases[] = {
      {"64 levels", R"({"order": "deep", "v": )" + std::string(63, '[') + std::string(63, ']') + "}", nullptr},
      {"65 levels", R"({"order": "deep", "v": )" + std::string(64, '[') + std::string(64, ']') + "}",
       "answer nested too deep"},
      {"100,000 levels", R"({"v": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
       "answer nested too deep"},
      {"just under 4 MiB", R"({"order": "big"})" + padding, nullptr},
      {"just over 4 MiB", R"({"order": "big"})" + padding + std::string(30, ' '), "answer too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.Handle("GET", "/config", [body = c.body](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "application/json");
    });
    auto source = RemoteConfigSource::FromUrl(server.url("/config"), "test configuration");
    engine_.logs().Clear();
    auto fetch = Run(source);
    EXPECT_EQ(fetch->succeeded(), c.refusal == nullptr);
    EXPECT_EQ(source.hasValues(), c.refusal == nullptr);
    if (c.refusal) {
      EXPECT_EQ(fetch->error(), c.refusal);
      EXPECT_EQ(engine_.logs().Count(engine::LogLevel::Warning, std::string("test configuration: ") + c.refusal), 1);
    }
  }
}

TEST_F(RemoteConfigSourceTest, OnlyHttpUrlsAreFetched) {
  WriteConfig(R"({"a": 1})");
  for (const std::string& url : {"file://" + path_.string(), std::string("ftp://files.test/config.json"),
                                std::string("javascript:alert(1)")}) {
    SCOPED_TRACE(url);
    auto source = RemoteConfigSource::FromUrl(url);
    engine_.logs().Clear();
    auto fetch = Run(source);
    EXPECT_FALSE(fetch->succeeded());
    EXPECT_EQ(fetch->error(), "not a web address");
    EXPECT_FALSE(source.hasValues());
    EXPECT_EQ(engine_.logs().Count(engine::LogLevel::Warning, "remote configuration: not a web address"), 1);
  }
}

}  // namespace
