// What a hostile or broken server can make a request take: body size (declared,
// growing, inflating, behind a redirect), stalls, and the memory it costs.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/net/NetTestSupport.h"
#include "engine/net/WebRequest.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Files.h"
#include "engine/store/TempFolder.h"
#include "engine/testing/HttpTestServer.h"

namespace {
using engine::WebRequest;
using engine::testing::HttpTestServer;
using nettest::RunUntilDone;

constexpr uint64_t kLimit = 256 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Peak resident size of this process so far, in bytes.
uint64_t PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      uint64_t kib = 0;
      status >> kib;
      return kib * 1024;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

class RequestLimitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (HttpTestServer* s : {&server, &cdn}) {
      s->ServeDeclaredLength("/declared-over", kLimit + 1, kLimit + 1);
      s->ServeDeclaredLength("/declared-huge", uint64_t{10} << 30, 1000);
      s->ServeChunked("/chunked-over", 4 * kLimit);
      s->ServeGzip("/gzip-over", 64 * kLimit);
      s->ServeDeclaredLength("/exact", kLimit, kLimit);
      s->ServeChunked("/chunked-exact", kLimit);
      s->ServeGzip("/gzip-exact", kLimit);
    }
    server.ServeRedirect("/moved-over", cdn.url("/chunked-over"));
    server.ServeRedirect("/moved-exact", cdn.url("/exact"));
  }

  std::shared_ptr<WebRequest> Limited(std::shared_ptr<WebRequest> request) {
    request->SetMaxBodyBytes(kLimit);
    EXPECT_TRUE(RunUntilDone(world, request, 20)) << request->url();
    return request;
  }

  // Declared first: the servers outlive the world's connections.
  HttpTestServer server;
  HttpTestServer cdn;  // a second host that redirects lead to
  engine::World world;
};

struct BodyCase {
  const char* path;
  bool tooLarge;
  bool declared;     // refused on its Content-Length, before any body byte
  bool zeros;        // the gzip bodies decode to zeros, the others to the pattern
};

const BodyCase kBodyCases[] = {
    {"/declared-over", true, true, false}, {"/declared-huge", true, true, false},
    {"/chunked-over", true, false, false}, {"/gzip-over", true, false, true},
    {"/moved-over", true, false, false},   {"/exact", false, false, false},
    {"/chunked-exact", false, false, false}, {"/gzip-exact", false, false, true},
    {"/moved-exact", false, false, false},
};

std::string ExpectedBody(const BodyCase& c) {
  return c.zeros ? std::string(kLimit, '\0') : HttpTestServer::PatternBytes(kLimit);
}

TEST_F(RequestLimitTest, BodiesOverTheLimitAreCutOffAndBodiesAtItArriveWhole) {
  for (const auto& c : kBodyCases) {
    SCOPED_TRACE(c.path);
    auto request = Limited(WebRequest::Get(server.url(c.path)));
    EXPECT_EQ(request->isTooLarge(), c.tooLarge);
    EXPECT_LE(request->downloadedBytes(), kLimit);
    if (c.tooLarge) {
      EXPECT_TRUE(request->isConnectionError());
      EXPECT_EQ(request->responseCode(), 0);
      EXPECT_EQ(request->error(), WebRequest::kTooLargeError);
      EXPECT_TRUE(request->bytes().empty());
      if (c.declared) {
        EXPECT_EQ(request->downloadedBytes(), 0u);
      }
    } else {
      EXPECT_FALSE(request->isConnectionError()) << request->error();
      EXPECT_EQ(request->responseCode(), 200);
      EXPECT_TRUE(request->text() == ExpectedBody(c));
    }
  }
}

TEST_F(RequestLimitTest, DownloadOverTheLimitKeepsTheOlderFileAndLeavesNoTemporary) {
  storetest::TempFolder folder;
  const auto target = folder / "kept" / "file.bin";
  const std::string older = "the older, good file";
  for (const auto& c : kBodyCases) {
    SCOPED_TRACE(c.path);
    ASSERT_TRUE(engine::WriteTextAtomic(target, older));
    auto request = Limited(WebRequest::Download(server.url(c.path), target));
    EXPECT_EQ(request->isTooLarge(), c.tooLarge);
    if (c.tooLarge) {
      EXPECT_EQ(request->error(), WebRequest::kTooLargeError);
      EXPECT_TRUE(engine::ReadFileText(target) == older);
    } else {
      EXPECT_EQ(request->responseCode(), 200) << request->error();
      EXPECT_TRUE(engine::ReadFileText(target) == ExpectedBody(c));
    }
    EXPECT_EQ((std::vector<std::string>{"file.bin"}), storetest::TempFolder::EntriesOf(folder / "kept"));
  }
}

TEST_F(RequestLimitTest, DownloadOverTheLimitWithNoOlderFileLeavesNothing) {
  storetest::TempFolder folder;
  for (const char* path : {"/declared-over", "/chunked-over", "/gzip-over"}) {
    SCOPED_TRACE(path);
    auto request = Limited(WebRequest::Download(server.url(path), folder / "new" / "file.bin"));
    EXPECT_TRUE(request->isTooLarge());
    EXPECT_FALSE(engine::FileExists(folder / "new" / "file.bin"));
    if (engine::FileExists(folder / "new")) {
      EXPECT_TRUE(storetest::TempFolder::EntriesOf(folder / "new").empty());
    }
  }
}

TEST_F(RequestLimitTest, AServerThatStopsSendingEndsAtTheLowSpeedWindow) {
  server.ServeStall("/silent");
  server.ServeStall("/trickle", 2.0);
  nettest::LoopbackSocket neverAnswers(true);
  for (const std::string& url : {server.url("/silent"), server.url("/trickle"), neverAnswers.url("/accepted")}) {
    SCOPED_TRACE(url);
    auto request = WebRequest::Get(url);
    request->SetLowSpeedWindowSeconds(1);
    // The overall time-out (30 s) is far beyond the cap below: only the
    // low-speed rule can end these requests in time.
    ASSERT_TRUE(RunUntilDone(world, request, 15));
    EXPECT_TRUE(request->isConnectionError());
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->isTooLarge());
    EXPECT_NE(request->error().find("slow"), std::string::npos) << request->error();
  }
}

TEST_F(RequestLimitTest, StoppingTheServerReleasesAStalledAnswerAndItsClient) {
  server.ServeStall("/silent");
  auto request = WebRequest::Get(server.url("/silent"));
  ASSERT_TRUE(RunUntilDone(world, request, 5, [&](const WebRequest&) {
    if (server.requestCount() > 0) server.Stop();  // would hang here if the stall held on
  }));
  EXPECT_EQ(server.requestCount(), 1);
  EXPECT_TRUE(request->isConnectionError());
  EXPECT_FALSE(request->isTooLarge());
}

TEST_F(RequestLimitTest, AHugeBodyCostsNoMoreMemoryThanTheLimit) {
  // The address sanitizer keeps freed blocks resident (its quarantine), so
  // there the peak measures how much was ever allocated, not what was held.
  if (kAddressSanitizer) GTEST_SKIP() << "peak resident size is not meaningful under the address sanitizer";
  constexpr uint64_t kMemoryLimit = 16 << 20;
  server.ServeChunked("/gigabyte", uint64_t{1} << 30);
  storetest::TempFolder folder;
  const auto inMemory = [] (const std::string& url, const std::filesystem::path&) { return WebRequest::Get(url); };
  const auto toFile = [] (const std::string& url, const std::filesystem::path& target) {
    return WebRequest::Download(url, target);
  };
  for (const auto& make : {std::function(inMemory), std::function(toFile)}) {
    uint64_t before = PeakResidentBytes();
    auto request = make(server.url("/gigabyte"), folder / "gigabyte.bin");
    request->SetMaxBodyBytes(kMemoryLimit);
    ASSERT_TRUE(RunUntilDone(world, request, 60));
    EXPECT_TRUE(request->isTooLarge());
    EXPECT_LE(request->downloadedBytes(), kMemoryLimit);
    EXPECT_LT(PeakResidentBytes() - before, uint64_t{64} << 20);
  }
  EXPECT_FALSE(engine::FileExists(folder / "gigabyte.bin"));
}

}  // namespace
