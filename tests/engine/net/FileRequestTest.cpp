// Local files through WebRequest: file:// URLs and streaming-assets paths.
#include <gtest/gtest.h>

#include "engine/net/FakeWebTransport.h"
#include "engine/net/NetTestSupport.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestService.h"
#include "engine/store/AppPaths.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Files.h"
#include "engine/store/TempFolder.h"

namespace {
using engine::WebRequest;
using nettest::RunFrames;

class FileRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AppPaths::SetStreamingAssetsPath(folder / "streaming");
    ASSERT_TRUE(engine::WriteTextAtomic(folder / "streaming" / "sub" / "data.json", "{\"a\":1}"));
    ASSERT_TRUE(engine::WriteTextAtomic(folder / "elsewhere" / "with space.txt", "spaced"));
    // Local reads must not depend on the network transport.
    fake = &world.Service<engine::WebRequestService>().SetTransport(std::make_unique<engine::FakeWebTransport>());
  }
  std::shared_ptr<WebRequest> Fetch(const std::string& url) {
    auto request = WebRequest::Get(url);
    RunFrames(world, 1);
    EXPECT_TRUE(request->isDone());
    return request;
  }
  storetest::TempFolder folder;
  engine::World world;
  engine::FakeWebTransport* fake = nullptr;
};

TEST_F(FileRequestTest, ReadsFilesAndGives404ForMissingOnes) {
  std::string streaming = (folder / "streaming").string();
  struct Case {
    std::string url;
    int status;
    const char* body;
  } cases[] = {
      {"file://" + streaming + "/sub/data.json", 200, "{\"a\":1}"},
      {"file://localhost" + streaming + "/sub/data.json", 200, "{\"a\":1}"},
      {"file://" + (folder / "elsewhere").string() + "/with%20space.txt", 200, "spaced"},
      {"sub/data.json", 200, "{\"a\":1}"},
      {streaming + "/sub/data.json", 200, "{\"a\":1}"},
      {streaming + "/sub/../sub/data.json", 200, "{\"a\":1}"},
      {"file://" + streaming + "/missing.json", 404, ""},
      {"sub/missing.json", 404, ""},
      {"sub", 404, ""},  // a folder is not a file
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto request = Fetch(c.url);
    EXPECT_FALSE(request->isConnectionError()) << request->error();
    EXPECT_EQ(request->responseCode(), c.status);
    EXPECT_EQ(request->text(), c.body);
  }
  EXPECT_TRUE(fake->requests().empty());
}

TEST_F(FileRequestTest, PathsOutsideTheStreamingFolderAndOtherSchemesAreRefused) {
  for (std::string url : {std::string("../elsewhere/with space.txt"), (folder / "elsewhere" / "with space.txt").string(),
                          std::string("sub/../../elsewhere/with space.txt"), std::string("ftp://host/file"),
                          std::string("file://otherhost/etc/hostname"), std::string("")}) {
    SCOPED_TRACE(url);
    auto request = Fetch(url);
    EXPECT_TRUE(request->isConnectionError());
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_TRUE(request->bytes().empty());
  }
  EXPECT_TRUE(fake->requests().empty());
}

TEST_F(FileRequestTest, DownloadCopiesALocalFile) {
  auto ok = WebRequest::Download("sub/data.json", folder / "copy" / "data.json");
  auto missing = WebRequest::Download("sub/missing.json", folder / "copy" / "missing.json");
  RunFrames(world, 1);
  EXPECT_EQ(ok->responseCode(), 200);
  EXPECT_EQ(engine::ReadFileText(folder / "copy" / "data.json"), "{\"a\":1}");
  EXPECT_EQ(missing->responseCode(), 404);
  EXPECT_FALSE(engine::FileExists(folder / "copy" / "missing.json"));
}

TEST_F(FileRequestTest, LocalFilesObeyTheBodyLimit) {
  const std::string body = "{\"a\":1}";
  for (uint64_t limit : {uint64_t{body.size()}, uint64_t{body.size() - 1}}) {
    SCOPED_TRACE(limit);
    const bool fits = limit >= body.size();
    auto read = WebRequest::Get("sub/data.json");
    const auto target = folder / "limited" / std::to_string(limit);
    auto copy = WebRequest::Download("sub/data.json", target);
    read->SetMaxBodyBytes(limit);
    copy->SetMaxBodyBytes(limit);
    RunFrames(world, 1);
    for (const auto& request : {read, copy}) {
      ASSERT_TRUE(request->isDone());
      EXPECT_EQ(request->isTooLarge(), !fits);
      EXPECT_EQ(request->responseCode(), fits ? 200 : 0);
      EXPECT_EQ(request->downloadedBytes(), fits ? body.size() : 0u);  // refused on its size, unread
    }
    EXPECT_EQ(read->text(), fits ? body : "");
    EXPECT_EQ(engine::FileExists(target), fits);
  }
}

}  // namespace
