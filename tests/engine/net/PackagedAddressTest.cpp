// Packaged addresses ("jar:file://" + package + "!/assets/" + path) name
// files of the streaming-assets folder, and read like any local file.
#include <gtest/gtest.h>

#include "engine/net/FakeWebTransport.h"
#include "engine/net/NetTestSupport.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestService.h"
#include "engine/store/AppPaths.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/TempFolder.h"

namespace {
using engine::AppPaths;

class PackagedAddressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppPaths::SetStreamingAssetsPath(folder / "streaming");
    ASSERT_TRUE(engine::WriteTextAtomic(folder / "streaming" / "MusicData" / "a.mp3", "bytes"));
    world.Service<engine::WebRequestService>().SetTransport(std::make_unique<engine::FakeWebTransport>());
  }
  storetest::TempFolder folder;
  engine::World world;
};

TEST_F(PackagedAddressTest, MapsIntoTheStreamingFolderOnly) {
  const auto streaming = AppPaths::streamingAssetsPath();
  struct Case {
    std::string address;
    bool mapped;
    const char* relative;
  } cases[] = {
      {"jar:file:///data/app/base.apk!/assets/MusicData/a.mp3", true, "MusicData/a.mp3"},
      {"jar:file://" + streaming.string() + "!/assets//MusicData/a.mp3", true, "MusicData/a.mp3"},
      {"jar:file://x!/assets/MusicData/../MusicData/a.mp3", true, "MusicData/a.mp3"},
      {"jar:file://x!/assets/../secret", false, nullptr},
      {"jar:file://x!/assets", false, nullptr},
      {"jar:file://x!/elsewhere/a.mp3", false, nullptr},
      {"jar:file://x!/assetsMusicData/a.mp3", false, nullptr},
      {"file:///tmp/a.mp3", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    std::string why;
    auto path = AppPaths::PackagedFilePath(c.address, &why);
    EXPECT_EQ(path.has_value(), c.mapped);
    if (c.mapped) {
      EXPECT_EQ(*path, streaming / c.relative);
    } else if (c.address.starts_with("jar:")) {
      EXPECT_FALSE(why.empty());
    }
  }
}

TEST_F(PackagedAddressTest, AWebRequestReadsThePackagedFile) {
  auto found = engine::WebRequest::Get("jar:file:///pkg.apk!/assets/MusicData/a.mp3");
  auto missing = engine::WebRequest::Get("jar:file:///pkg.apk!/assets/MusicData/b.mp3");
  auto outside = engine::WebRequest::Get("jar:file:///pkg.apk!/assets/../x");
  nettest::RunFrames(world, 1);
  EXPECT_EQ(found->responseCode(), 200);
  EXPECT_EQ(found->text(), "bytes");
  EXPECT_EQ(missing->responseCode(), 404);
  EXPECT_TRUE(outside->isConnectionError());
}

}  // namespace
