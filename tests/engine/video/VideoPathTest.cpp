// Which urls a VideoPlayer accepts as local files.
#include <gtest/gtest.h>

#include <string>

#include "engine/video/VideoPath.h"

namespace {

TEST(VideoPathTest, LocalPathsAndFileUrlsAreAcceptedOtherSchemesAreNot) {
  struct Case {
    const char* url;
    bool ok;
    const char* result;  // the path, or a part of the error
  };
  // Accepted file urls lose their scheme, in either letter case, and a localhost host, and %20
  // becomes a space. Another host is refused, and the error for an unsupported scheme names that
  // scheme.
  const Case cases[] = {
      {"/videos/intro.mp4", true, "/videos/intro.mp4"},
      {"videos/intro.mp4", true, "videos/intro.mp4"},
      {"file:///videos/my%20intro.mp4", true, "/videos/my intro.mp4"},
      {"FILE:///videos/a.mp4", true, "/videos/a.mp4"},
      {"file://localhost/videos/a.mp4", true, "/videos/a.mp4"},
      {"file:///videos/100%.mp4", true, "/videos/100%.mp4"},  // a stray % stays
      {"file://server/share/a.mp4", false, "absolute path"},
      {"https://video.example/watch?v=1", false, "not https addresses"},
      {"rtmp://video.example/live", false, "not rtmp addresses"},
      {"", false, "no video url"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::string path, error;
    // An ASSERT, because the branch below uses c.ok to choose between path and error; after a
    // mismatch it would check the wrong string.
    ASSERT_EQ(engine::ToLocalVideoPath(c.url, path, error), c.ok) << error;
    if (c.ok) {
      EXPECT_EQ(path, c.result);
    } else {
      EXPECT_NE(error.find(c.result), std::string::npos) << error;
    }
  }
}

}  // namespace
