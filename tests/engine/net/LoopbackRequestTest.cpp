// WebRequest over libcurl against a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/net/NetTestSupport.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestService.h"
#include "engine/store/Files.h"
#include "engine/store/TempFolder.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/testing/LogCapture.h"

namespace {
using engine::WebRequest;
using engine::testing::HttpTestServer;
using nettest::LoopbackSocket;
using nettest::RunUntilDone;

std::string Pattern(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 31 + (i >> 10)) & 0xff);
  return s;
}

class LoopbackRequestTest : public ::testing::Test {
 protected:
  // The world goes before the server, so no connection is left for the
  // server to wait on when it stops.
  HttpTestServer server;
  engine::World world;
};

TEST_F(LoopbackRequestTest, LargeGetArrivesWhole_WithProgressRising) {
  constexpr size_t kSize = 1 << 20;
  const std::string payload = Pattern(kSize);
  // The server holds back the second half until the test has seen partial
  // progress, so the rise is observed without relying on timing.
  std::atomic<bool> release{false};
  server.Handle("GET", "/big", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(kSize, "application/octet-stream",
                             [&](size_t offset, size_t, httplib::DataSink& sink) {
                               if (offset >= kSize / 2) {
                                 auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                                 while (!release && std::chrono::steady_clock::now() < deadline)
                                   std::this_thread::sleep_for(std::chrono::milliseconds(1));
                               }
                               size_t end = offset < kSize / 2 ? kSize / 2 : kSize;
                               size_t n = std::min<size_t>(end - offset, 64 * 1024);
                               return sink.write(payload.data() + offset, n);
                             });
  });

  auto request = WebRequest::Get(server.url("/big"));
  std::vector<float> seen;
  ASSERT_TRUE(RunUntilDone(world, request, 20, [&](const WebRequest& r) {
    seen.push_back(r.progress());
    if (r.progress() > 0 && r.progress() < 1) release = true;
  }));
  EXPECT_FALSE(request->isConnectionError()) << request->error();
  EXPECT_EQ(request->responseCode(), 200);
  ASSERT_EQ(request->bytes().size(), kSize);
  EXPECT_TRUE(request->text() == payload);
  EXPECT_EQ(request->responseHeader("content-length"), std::to_string(kSize));
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0 && p < 1; }));
  EXPECT_EQ(request->progress(), 1.0f);
}

TEST_F(LoopbackRequestTest, ErrorStatusIsAResponseNotAConnectionError) {
  server.Handle("GET", "/broken", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("server trouble", "text/plain");
  });
  for (auto [path, status, body] : {std::tuple{"/missing", 404, "no route"}, {"/broken", 500, "server trouble"}}) {
    SCOPED_TRACE(path);
    auto request = WebRequest::Get(server.url(path));
    ASSERT_TRUE(RunUntilDone(world, request));
    EXPECT_FALSE(request->isConnectionError());
    EXPECT_TRUE(request->isHttpError());
    EXPECT_EQ(request->responseCode(), status);
    EXPECT_EQ(request->text(), body);
  }
}

TEST_F(LoopbackRequestTest, RefusedPortIsAConnectionError) {
  LoopbackSocket closed(false);
  auto request = WebRequest::Get(closed.url("/x"));
  ASSERT_TRUE(RunUntilDone(world, request));
  EXPECT_TRUE(request->isConnectionError());
  EXPECT_EQ(request->responseCode(), 0);
  EXPECT_FALSE(request->error().empty());
}

TEST_F(LoopbackRequestTest, SilentServerEndsAtThePerRequestTimeout) {
  LoopbackSocket silent(true);
  auto request = WebRequest::Get(silent.url("/never"));
  request->SetTimeoutSeconds(1);
  ASSERT_TRUE(RunUntilDone(world, request, 15));
  EXPECT_TRUE(request->isConnectionError());
  EXPECT_NE(request->error().find("imed out"), std::string::npos) << request->error();
}

TEST_F(LoopbackRequestTest, PostCarriesBodyAndHeadersAsSent) {
  std::mutex mutex;
  std::string gotBody, gotType, gotCustom, gotMethod;
  server.Handle("POST", "/submit", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    gotMethod = req.method;
    gotBody = req.body;
    gotType = req.get_header_value("Content-Type");
    gotCustom = req.get_header_value("X-Custom");
    res.status = 201;
    res.set_header("X-Reply", "yes");
  });
  const std::string body = "{\"name\":\"Tiếng Việt\",\"n\":1}" + Pattern(200000);
  auto request = WebRequest::Post(server.url("/submit"), body,
                                  {{"Content-Type", "application/json"}, {"X-Custom", "value with spaces"}});
  ASSERT_TRUE(RunUntilDone(world, request));
  EXPECT_EQ(request->responseCode(), 201) << request->error();
  EXPECT_EQ(request->responseHeader("x-reply"), "yes");
  std::lock_guard lock(mutex);
  EXPECT_EQ(gotMethod, "POST");
  EXPECT_TRUE(gotBody == body);
  EXPECT_EQ(gotType, "application/json");
  EXPECT_EQ(gotCustom, "value with spaces");
}

TEST_F(LoopbackRequestTest, RedirectsAreFollowedButBounded) {
  server.Handle("GET", "/hop/*", [&](const httplib::Request& req, httplib::Response& res) {
    int n = std::stoi(req.path.substr(5));
    if (n == 0) {
      res.set_content("arrived", "text/plain");
    } else {
      res.set_redirect(server.url("/hop/" + std::to_string(n - 1)));
    }
  });
  auto shortChain = WebRequest::Get(server.url("/hop/3"));
  auto longChain = WebRequest::Get(server.url("/hop/9"));
  ASSERT_TRUE(RunUntilDone(world, shortChain));
  ASSERT_TRUE(RunUntilDone(world, longChain));
  EXPECT_EQ(shortChain->responseCode(), 200);
  EXPECT_EQ(shortChain->text(), "arrived");
  EXPECT_TRUE(longChain->isConnectionError());
}

TEST_F(LoopbackRequestTest, DownloadWritesTheFileOnlyWhenTheWholeBodyArrived) {
  constexpr size_t kSize = 300000;
  const std::string payload = Pattern(kSize);
  server.Handle("GET", "/file", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(payload, "application/octet-stream");
  });
  server.Handle("GET", "/drops", [&](const httplib::Request&, httplib::Response& res) {
    // Promises the whole length, sends half, then drops the connection.
    res.set_content_provider(kSize, "application/octet-stream", [&](size_t offset, size_t, httplib::DataSink& sink) {
      if (offset >= kSize / 2) return false;
      return sink.write(payload.data() + offset, std::min<size_t>(kSize / 2 - offset, 32 * 1024));
    });
  });
  server.Handle("GET", "/fails", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("no file for you", "text/plain");
  });

  storetest::TempFolder folder;
  struct Case {
    const char* path;
    bool fileExpected;
  } cases[] = {{"/file", true}, {"/drops", false}, {"/fails", false}, {"/missing", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto target = folder / (std::string("out") + c.path);
    auto request = WebRequest::Download(server.url(c.path), target);
    ASSERT_TRUE(RunUntilDone(world, request));
    EXPECT_EQ(engine::FileExists(target), c.fileExpected);
    if (c.fileExpected) {
      EXPECT_EQ(request->responseCode(), 200);
      EXPECT_TRUE(engine::ReadFileText(target) == payload);
      EXPECT_TRUE(request->bytes().empty());
    } else {
      EXPECT_TRUE(request->isConnectionError() || request->isHttpError());
    }
  }
  // Only the finished download is there; no temporaries are left behind.
  EXPECT_EQ((std::vector<std::string>{"file"}), storetest::TempFolder::EntriesOf(folder / "out"));

  // A failing download does not touch an older file at the target.
  auto keep = folder / "out" / "file";
  auto request = WebRequest::Download(server.url("/drops"), keep);
  ASSERT_TRUE(RunUntilDone(world, request));
  EXPECT_TRUE(request->isConnectionError());
  EXPECT_TRUE(engine::ReadFileText(keep) == payload);
}

TEST_F(LoopbackRequestTest, LogNeverShowsQueryStringsCredentialsOrHeaderValues) {
  server.Handle("GET", "/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  LoopbackSocket closed(false);
  storetest::TempFolder folder;
  engine::testing::LogCapture log;
  const WebRequest::Headers secretHeaders = {{"Authorization", "Bearer hunter2-header"}, {"X-Api-Key", "key-hunter2"}};
  std::vector<std::shared_ptr<WebRequest>> requests = {
      WebRequest::Get(server.url("/ok?token=s3cr3t-query&user=me"), secretHeaders),
      WebRequest::Get(server.url("/missing?token=s3cr3t-query"), secretHeaders),
      WebRequest::Post(server.url("/ok?sig=s3cr3t-query"), "body", secretHeaders),
      WebRequest::Get(closed.url("/x?token=s3cr3t-query"), secretHeaders),
      WebRequest::Get("http://me:pa55word-s3cr3t@127.0.0.1:" + std::to_string(server.port()) + "/ok"),
      WebRequest::Download(server.url("/missing?token=s3cr3t-query"), folder / "d.bin", secretHeaders),
  };
  requests[0]->SetTimeoutSeconds(5);
  for (auto& r : requests) {
    ASSERT_TRUE(RunUntilDone(world, r));
    r->SetTimeoutSeconds(1);  // after the start: logs a warning naming the URL
    EXPECT_EQ(r->error().find("s3cr3t"), std::string::npos) << r->error();
  }
  auto lines = log.lines();
  EXPECT_GE(lines.size(), requests.size());
  EXPECT_TRUE(log.Contains(server.url("/ok")));  // the URL itself is there, redacted
  for (const auto& line : lines) {
    EXPECT_EQ(line.text.find("s3cr3t"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("token"), std::string::npos) << line.text;
  }
}

TEST_F(LoopbackRequestTest, LabelledRequestsAreNamedOnlyByTheirLabel) {
  server.Handle("POST", "/secret-path/*", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
  LoopbackSocket closed(false);
  engine::testing::LogCapture log;
  std::vector<std::shared_ptr<WebRequest>> requests = {
      WebRequest::Post(server.url("/secret-path/s3cr3t"), "{}"),
      WebRequest::Post(closed.url("/secret-path/s3cr3t"), "{}"),
  };
  for (auto& r : requests) r->SetLogLabel("the service");  // before the next frame starts them
  for (auto& r : requests) {
    ASSERT_TRUE(RunUntilDone(world, r));
    r->SetTimeoutSeconds(1);  // after the start: the warning names the label
    EXPECT_EQ(r->error().find("127.0.0.1"), std::string::npos) << r->error();
    EXPECT_EQ(r->error().find("s3cr3t"), std::string::npos) << r->error();
  }
  EXPECT_EQ(requests[0]->responseCode(), 500);
  EXPECT_TRUE(requests[1]->isConnectionError());
  EXPECT_TRUE(log.Contains("the service"));
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find("s3cr3t"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("secret-path"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("127.0.0.1"), std::string::npos) << line.text;
  }
}

TEST_F(LoopbackRequestTest, GetWithABodySendsIt) {
  std::mutex mutex;
  std::string method, length;
  server.Handle("GET", "/file.json", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    method = req.method;
    length = req.get_header_value("Content-Length");
    res.set_content("{}", "application/json");
  });
  auto request = WebRequest::Send("GET", server.url("/file.json"), "{\"a\":1}", {{"Content-Type", "application/json"}});
  ASSERT_TRUE(RunUntilDone(world, request));
  EXPECT_EQ(request->responseCode(), 200) << request->error();
  std::lock_guard lock(mutex);
  EXPECT_EQ(method, "GET");
  EXPECT_EQ(length, "7");  // the server does not read a GET's body; its declared length shows it went
}

// A driver that waits for the network between frames runs only the frames
// the exchange needs: the server holds its answer for 300 ms, through which
// frames that did not wait would number in the thousands.
TEST_F(LoopbackRequestTest, WaitingForActivityBetweenFramesRunsOnlyTheFramesTheExchangeNeeds) {
  std::atomic<bool> release{false};
  server.Handle("GET", "/held", [&](const httplib::Request&, httplib::Response& res) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!release && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    res.set_content("answer", "text/plain");
  });
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    release = true;
  });
  auto& requests = world.Service<engine::WebRequestService>();
  requests.WaitForActivity(10);  // nothing in flight: returns at once
  auto request = WebRequest::Get(server.url("/held"));
  int frames = 0;
  while (!request->isDone() && frames < 1000) {
    world.RunFrame(1.0 / 60);
    ++frames;
    requests.WaitForActivity(10);
  }
  releaser.join();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->text(), "answer");
  EXPECT_LT(frames, 50);
}

}  // namespace
