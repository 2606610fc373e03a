// The download cache against every broken or hostile answer of a loopback
// server, for pictures and JSON files, with an older good file in place for
// every row; and where a picture is decoded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "../catalogue/HostileAnswers.h"
#include "UtilTestImages.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/TestPictures.h"
#include "util/ImageDownloader.h"
#include "util/RemotePicture.h"

using engine::LogLevel;
using hostile_test::Answer;

namespace {

// Lets ImageDownloader fetch from a real loopback server and judges each answer by three traces:
// the callback count, the bytes on disk and the error lines. DownloadOver is the common path: it
// puts an older file in place, clears the log, starts the download and runs frames until an
// outcome shows. Only then may a test read the file or the log. This constant bounds the wait, so
// a download that never ends fails a row instead of hanging the run.
constexpr int kMaxFrames = 5'000'000;

class ImageDownloaderAnswers : public ::testing::Test {
 protected:
  void SetUp() override { hostile_test::Lower(); }

  // Binary mode keeps the bytes as they are, which the comparisons with the older file depend on.
  std::string Read(const std::string& name) const {
    std::ifstream in(app.dataFolder() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(app.dataFolder() / name, std::ios::binary) << bytes;
  }

  // Downloads `url` over the older file `name` and waits until the download
  // has ended (its hidden host is gone); the callback's calls are counted.
  int DownloadOver(const std::string& url, const std::string& name, const std::string& type, const std::string& older) {
    Write(name, older);
    app.logs().Clear();
    // The counter is shared with the callback, so it stays valid even if the download answers
    // after this function has returned.
    auto calls = std::make_shared<int>(0);
    // A true adds 1 and a false adds 100, so the sum tells both apart: 1 is exactly one success, 2
    // a repeated one, 100 a call with false.
    EXPECT_NE(ImageDownloader::download(url, name, type, [calls](bool ok) { *calls += ok ? 1 : 100; }), nullptr);
    // Both conditions are needed, because a failed download makes no callback and shows only in
    // the log. Each failure line therefore has to contain "Download failed", or the wait would run
    // to its limit.
    app.RunUntilAnswered([&] { return *calls > 0 || app.logs().Count(LogLevel::Error, "Download failed") > 0; },
                         kMaxFrames);
    // Further frames give a wrong second callback or error line the chance to appear before the
    // counts are read.
    app.RunFrames(3);
    return *calls;
  }

  // The error line a failing row logs.
  static std::string FailureFragment(Answer answer, const std::string& type) {
    // An HTML page or an empty body is refused for its content, so the text depends on the
    // requested type. The three oversized answers share one message. The default is the part that
    // the wait in DownloadOver looks for as well, so it fits any failure.
    switch (answer) {
      case Answer::HtmlPage:
      case Answer::Empty: return type == "json" ? "Downloaded file is not valid!" : "the answer is not an image";
      case Answer::NotFound: return "HTTP 404";
      case Answer::ServerError: return "HTTP 500";
      case Answer::DeclaredTooLong:
      case Answer::GrowingTooLong:
      case Answer::GzipBomb: return "Downloaded file is too large";
      default: return "Download failed";
    }
  }

  engine::testing::HeadlessEngine app;
};

TEST_F(ImageDownloaderAnswers, EveryAnswerForPicturesAndJson) {
  struct Type {
    std::string type, older, good;
  };
  // The older and the good content differ in size or text, so what is on disk tells which one it
  // is: a 2x2 picture is the old file, a 5x3 one the new.
  const Type types[] = {
      {"image", util_test::PngBytes(2, 2), util_test::PngBytes(5, 3)},
      {"json", R"({"version": 1})", R"({"version": 2, "songs": []})"},
  };
  for (const Type& t : types) {
    // The servers hand out this type's good content, so each type gets its own set.
    hostile_test::HostileServers servers(t.good);
    for (Answer answer : hostile_test::kAllAnswers) {
      SCOPED_TRACE(t.type + " / " + hostile_test::Name(answer));
      // Every row has its own file name, so nothing stored by an earlier row can pass for this
      // row's result.
      const std::string name = t.type + "-" + hostile_test::Name(answer);
      const int calls = DownloadOver(servers.Url(answer), name, t.type, t.older);
      const std::string stored = Read(name);
      if (hostile_test::Succeeds(answer)) {
        EXPECT_EQ(calls, 1) << "called back once, with true";
        // JSON is stored byte for byte. A picture is decoded and stored anew, so its bytes may
        // differ from the answer and only its dimensions are compared.
        if (t.type == "json") {
          EXPECT_EQ(stored, t.good);
        } else {
          auto picture = engine::Texture2D::LoadImage(std::vector<uint8_t>(stored.begin(), stored.end()));
          ASSERT_NE(picture, nullptr);
          EXPECT_EQ(picture->width(), 5);
          EXPECT_EQ(picture->height(), 3);
        }
      } else {
        // A caller learns of a failure by the absence of its callback.
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(stored, t.older) << "the older file, byte for byte";
        // One error line in all and one with the expected text: together they mean that the
        // failure is reported once, with its cause in that same line.
        EXPECT_EQ(app.logs().Count(LogLevel::Error), 1);
        EXPECT_EQ(app.logs().Count(LogLevel::Error, FailureFragment(answer, t.type)), 1);
      }
      // The finish line must not be logged for an answer that was refused.
      EXPECT_FALSE(app.logs().Contains("Downloaded finish") && !hostile_test::Succeeds(answer));
    }
  }
}

TEST_F(ImageDownloaderAnswers, APictureIsDecodedOnTheAssetJobNotInAFrame) {
  hostile_test::HostileServers servers(util_test::PngBytes(6, 4));
  const int calls = DownloadOver(servers.Url(Answer::Good), "banner", "image", util_test::PngBytes(1, 1));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(util_test::IsPng(Read("banner")));
  // A default-constructed id stands for no thread at all. The first check has to hold before the
  // second means anything, since an unset id would differ from this thread too.
  const std::thread::id decoder = RemotePicture::lastDecodeThread;
  EXPECT_NE(decoder, std::thread::id()) << "a decode happened";
  EXPECT_NE(decoder, std::this_thread::get_id()) << "frames run on this thread; the decode did not";
}

// Small files that describe pictures too large to decode are refused like
// any answer that is no picture; the largest side that is allowed loads.
TEST_F(ImageDownloaderAnswers, PicturesOverTheDecoderLimitsAreRefused) {
  struct Case {
    int width, height;
    bool loads;
  };
  // 9000 is over the longest side allowed, 8192. In 6000x6000 both sides are within that, but 36
  // million pixels are refused, so the area is limited as well. 8192x1 sits exactly on the side
  // limit and must load.
  const Case cases[] = {{9000, 100, false}, {6000, 6000, false}, {8192, 1, true}};
  engine::testing::HttpTestServer server;
  const std::string older = util_test::PngBytes(2, 2);
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(size);
    const std::vector<uint8_t> png = engine::testing::OneColourPng(c.width, c.height);
    // The server outlives this pass of the loop, so the handler keeps its own copy of the bytes
    // and does not refer to png.
    server.Handle("GET", "/" + size, [body = std::string(png.begin(), png.end())](const httplib::Request&,
                                                                                  httplib::Response& res) {
      res.set_content(body, "image/png");
    });
    const int calls = DownloadOver(server.url("/" + size), "picture-" + size, "image", older);
    const std::string stored = Read("picture-" + size);
    if (c.loads) {
      EXPECT_EQ(calls, 1);
      auto picture = engine::Texture2D::LoadImage(std::vector<uint8_t>(stored.begin(), stored.end()));
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(picture->width(), c.width);
    } else {
      EXPECT_EQ(calls, 0);
      // The refusal comes before anything is written, so the older picture is still there in full.
      EXPECT_EQ(stored, older);
      EXPECT_EQ(app.logs().Count(LogLevel::Error), 1) << "one error line";
      EXPECT_EQ(app.logs().Count(LogLevel::Error, "the answer is not an image"), 1);
    }
  }
}

}  // namespace
