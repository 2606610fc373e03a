// The download cache against the engine's fake network: stored forms per
// type, failures that leave older files alone, refused names, and reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "UtilTestImages.h"
#include "engine/core/Objects.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/net/WebRequestService.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/store/AppPaths.h"
#include "engine/testing/HeadlessEngine.h"
#include "util/ImageDownloader.h"

using engine::LogLevel;

namespace {

// Replaces the engine's network with a fake one, so every answer is scripted and arrives while
// frames run. A test sets a route, starts a download, runs frames, and then looks at the recorded
// callbacks, the file on disk and the log. WriteRaw and ReadRaw go round ImageDownloader, so the
// state of the disk is set up and checked independently of the code under test. The later tests
// cover refused names and the calls that read and write stored files directly.
class ImageDownloaderTest : public ::testing::Test {
 protected:
  // The service takes ownership of the transport and hands back a reference, which stays usable as
  // long as the service keeps that transport.
  ImageDownloaderTest()
      : fake(engine::WebRequestService::Current().SetTransport(std::make_unique<engine::FakeWebTransport>())) {}

  std::filesystem::path PathOf(const std::string& name) const { return app.dataFolder() / name; }
  // The finish line carries the full path, so the expected log texts are built with this prefix.
  std::string DataPrefix() const { return engine::AppPaths::persistentDataPath().string() + "/"; }

  void WriteRaw(const std::string& name, const std::string& bytes) {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }
  std::string ReadRaw(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Starts a download that records each callback value.
  std::shared_ptr<engine::WebRequest> Download(const std::string& url, const std::string& name,
                                               const std::string& type) {
    return ImageDownloader::download(url, name, type, [this](bool ok) { calls.push_back(ok); }, false);
  }

  std::vector<std::string> LineTexts() {
    std::vector<std::string> out;
    for (const auto& line : app.logs().lines()) out.push_back(line.text);
    return out;
  }

  // Members are initialised in the order of their declaration. The engine has to stay above fake,
  // whose initialiser already needs the running web request service.
  engine::testing::HeadlessEngine app;
  engine::FakeWebTransport& fake;
  // One entry for each callback, in order: {true} means exactly one success, and empty means that
  // nobody was called.
  std::vector<bool> calls;
};

}  // namespace

TEST_F(ImageDownloaderTest, JpegAnswerBecomesAPngFileAndCallsBackOnce) {
  // The query holds a made-up signature, which is needed to fetch the picture but must not turn up
  // in the log.
  fake.Route("GET", "https://cdn.test/banner.jpg?sig=s3cr3t").Body(util_test::JpegBytes4x2());
  auto request = Download("https://cdn.test/banner.jpg?sig=s3cr3t", "banner-1", "image");
  ASSERT_NE(request, nullptr);
  app.RunFrames(3);

  ASSERT_TRUE(std::filesystem::exists(PathOf("banner-1")));
  const std::string stored = ReadRaw("banner-1");
  EXPECT_TRUE(util_test::IsPng(stored));
  // Decoding the stored file proves that the picture itself survived the change from JPEG to PNG,
  // since the signature alone would not.
  auto decoded = engine::Texture2D::LoadImage(std::vector<uint8_t>(stored.begin(), stored.end()));
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->width(), 4);
  EXPECT_EQ(decoded->height(), 2);
  EXPECT_EQ(calls, std::vector<bool>{true});

  std::vector<std::string> expected = {"Downloading...", "URL :: https://cdn.test/banner.jpg",
                                       "Download 100%, save image to disc ...",
                                       "Downloaded finish" + DataPrefix() + "banner-1"};
  std::vector<std::string> lines = LineTexts();
  // Each search starts where the last one ended, so the lines must come in this order, though
  // others may stand between them. Once one is missing, the iterator stays at the end and the
  // lines after it are reported too.
  auto at = lines.begin();
  for (const std::string& want : expected) {
    at = std::find(at, lines.end(), want);
    EXPECT_NE(at, lines.end()) << "missing, or out of order: " << want;
  }
  // Every line is searched, not just the URL line, so the signature cannot slip out through
  // another message.
  for (const std::string& line : lines) EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
  EXPECT_EQ(engine::Find("ImageDownloader"), nullptr);  // the hidden host is gone
}

// No answer that is not a whole picture is stored: an older copy stays as it
// was, and where there was none there is still none. A damaged picture's line
// names the damage.
TEST_F(ImageDownloaderTest, FailedUndecodableOrDamagedAnswersLeaveTheOlderFileAlone) {
  using engine::testing::PngDamage;
  // Makes a route setter that owns a copy of the bytes, so the rows can be built from temporaries.
  auto body = [](std::string bytes) { return [bytes](engine::FakeWebRoute& r) { r.Body(bytes); }; };
  struct Case {
    const char* what;
    std::function<void(engine::FakeWebRoute&)> answer;
    const char* named;  // what the failure line names, or nullptr
  };
  // The signature and the IHDR chunk of a PNG take 8 + 25 = 33 bytes, so a cut at 40 ends inside
  // the header of the next chunk. A chunk's CRC covers its data, which is why a changed compressed
  // byte is reported in the same words as a wrong CRC.
  const Case cases[] = {
      {"status 404", [](engine::FakeWebRoute& r) { r.Status(404).Body("<html>not found</html>"); }, nullptr},
      {"connection failure", [](engine::FakeWebRoute& r) { r.Fail("host unreachable"); }, nullptr},
      {"HTML page sent with 200", body("<html>sign in first</html>"), nullptr},
      {"truncated PNG", body(util_test::PngBytes(8, 8).substr(0, 40)), "the data ends early"},
      {"PNG with a wrong IDAT CRC", body(util_test::DamagedPngBytes(8, 8, "IDAT", PngDamage::Crc)),
       "bad CRC in chunk IDAT"},
      {"PNG with a wrong IHDR CRC", body(util_test::DamagedPngBytes(8, 8, "IHDR", PngDamage::Crc)),
       "bad CRC in chunk IHDR"},
      {"PNG with a compressed byte changed", body(util_test::DamagedPngBytes(8, 8, "IDAT", PngDamage::Data)),
       "bad CRC in chunk IDAT"},
  };
  const std::string older = util_test::PngBytes(2, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteRaw("banner-2", older);
    // Clears the second target, so that its absence after the download is this row's own result.
    std::filesystem::remove(PathOf("banner-new"));
    app.logs().Clear();
    calls.clear();
    // The URL is the same in all rows; each one sets its own answer before the downloads start.
    c.answer(fake.Route("GET", "https://cdn.test/b2.png"));

    // The same answer is fetched twice, once over an existing file and once for a name without a
    // file, to see both outcomes of a failure.
    Download("https://cdn.test/b2.png", "banner-2", "image");
    Download("https://cdn.test/b2.png", "banner-new", "image");
    app.RunFrames(3);

    EXPECT_EQ(ReadRaw("banner-2"), older);
    EXPECT_FALSE(std::filesystem::exists(PathOf("banner-new")));
    EXPECT_TRUE(calls.empty());
    // One line for each of the two downloads.
    EXPECT_EQ(app.logs().Count(LogLevel::Error), 2);
    if (c.named) {
      EXPECT_EQ(app.logs().Count(LogLevel::Error, c.named), 2);
    }
    EXPECT_FALSE(app.logs().Contains("Downloaded finish"));
  }
}

TEST_F(ImageDownloaderTest, MissingFileStaysMissingAfterAFailure) {
  // No older file is in place here, so a failure that left an empty or partial file behind would
  // show.
  fake.Route("GET", "https://cdn.test/none.png").Status(404);
  Download("https://cdn.test/none.png", "banner-3", "image");
  app.RunFrames(3);
  EXPECT_FALSE(std::filesystem::exists(PathOf("banner-3")));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 1);
}

TEST_F(ImageDownloaderTest, TypeDecidesWhatIsStored) {
  struct Case {
    const char* type;
    bool writesFile;
  };
  // The type is compared exactly, upper and lower case included, so "Image" is not "image". A type
  // that is not known still calls back with true but stores nothing, so a true alone does not
  // prove that a file exists.
  const Case cases[] = {{"json", true}, {"", false}, {"Image", false}, {"png", false}};
  // The non-ASCII letters and the final line break would reveal any re-encoding or trimming of the
  // stored text.
  const std::string body = "{\"id\":\"s1\",\"name\":\"Tiếng\"}\n";
  fake.Route("GET", "https://api.test/song").Body(body);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // A fresh name for each row, so the file written by the json row cannot be taken for one
    // written by a later type.
    const std::string name = "file-" + std::to_string(n++);
    app.logs().Clear();
    calls.clear();
    Download("https://api.test/song", name, c.type);
    app.RunFrames(3);

    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_TRUE(app.logs().Contains("Downloaded finish" + DataPrefix() + name));
    EXPECT_EQ(std::filesystem::exists(PathOf(name)), c.writesFile);
    if (c.writesFile) {
      EXPECT_EQ(ReadRaw(name), body);
    }
  }
}

TEST_F(ImageDownloaderTest, SecondDownloadOfTheSameIdReplacesTheFile) {
  fake.Route("GET", "https://cdn.test/small.png").Body(util_test::PngBytes(2, 2));
  // The sizes differ, so a width of 6 at the end can only come from the second download.
  fake.Route("GET", "https://cdn.test/large.png").Body(util_test::PngBytes(6, 3));
  Download("https://cdn.test/small.png", "banner-4", "image");
  app.RunFrames(3);
  Download("https://cdn.test/large.png", "banner-4", "image");
  app.RunFrames(3);

  EXPECT_EQ(calls, (std::vector<bool>{true, true}));
  auto sprite = ImageDownloader::loadSprite("banner-4");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture()->width(), 6);
}

TEST_F(ImageDownloaderTest, NamesThatLeaveTheDataFolderAreRefused) {
  // Any request to this host would find a route and be recorded, so the empty request list at the
  // end means that none was sent.
  fake.RoutePrefix("*", "https://cdn.test/");
  // The data folder's parent is the shared temporary folder, where another
  // program may own an "x" already: what counts is that nothing here wrote it.
  const std::filesystem::path outside = app.dataFolder().parent_path() / "x";
  // The overload with an error code does not throw when the file is missing; the error is then the
  // sign that there was nothing there before.
  std::error_code error;
  const auto outsideBefore = std::filesystem::last_write_time(outside, error);
  const bool outsideExisted = !error;
  // The list covers parent steps, backslashes, names that are empty once the leading slash is
  // gone, absolute paths and drive letters. The last name needs its length given: built from a
  // plain C string it would end at the zero byte and become the valid name "a".
  const std::string refused[] = {"../x", "/../x", "a\\b", "", "/", "//etc/x", "C:x", "/c:/x", "a/../../x",
                                 std::string("a\0b", 3)};
  for (const std::string& name : refused) {
    SCOPED_TRACE("name: " + name);
    app.logs().Clear();
    // A refusal is visible at once as a null request; the caller's callback is not used for it.
    EXPECT_EQ(Download("https://cdn.test/x.png", name, "image"), nullptr);
    EXPECT_EQ(ImageDownloader::loadSprite(name), nullptr);
    EXPECT_EQ(ImageDownloader::loadText(name), "");
    EXPECT_FALSE(ImageDownloader::isFileExist(name));
    EXPECT_FALSE(ImageDownloader::writeText(name, "data"));
    // One line for each of the five calls above, so no entry point refuses silently.
    EXPECT_EQ(app.logs().Count(LogLevel::Error), 5);
  }
  // Runs after the whole table, so a request started by any row would have had time to appear.
  app.RunFrames(3);
  EXPECT_TRUE(fake.requests().empty());
  EXPECT_TRUE(calls.empty());
  if (outsideExisted)
    EXPECT_EQ(std::filesystem::last_write_time(outside), outsideBefore);
  else
    EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST_F(ImageDownloaderTest, ADownloadInFlightSurvivesASceneSwitch) {
  engine::SceneRegistry::Register("DownloadSceneA", [] { engine::GameObject::New("A"); });
  engine::SceneRegistry::Register("DownloadSceneB", [] { engine::GameObject::New("B"); });
  ASSERT_TRUE(app.LoadScene("DownloadSceneA"));
  // The delay has to outlast the scene switch. After 1 + 2 frames nothing has been called back
  // yet, and the 8 further frames are enough for the answer to arrive.
  fake.Route("GET", "https://cdn.test/slow.png").Body(util_test::PngBytes(3, 3)).Delay(6);

  Download("https://cdn.test/slow.png", "banner-5", "image");
  app.RunFrames(1);
  engine::SceneManager::LoadScene("DownloadSceneB");
  app.RunFrames(2);
  // Makes sure that the switch has really happened while the download was still open; otherwise
  // the test would pass without testing it.
  ASSERT_EQ(engine::SceneManager::activeSceneName(), "DownloadSceneB");
  EXPECT_TRUE(calls.empty());
  app.RunFrames(8);

  EXPECT_EQ(calls, std::vector<bool>{true});
  EXPECT_TRUE(util_test::IsPng(ReadRaw("banner-5")));
}

TEST_F(ImageDownloaderTest, LoadSpriteCoversTheImageAtOneHundredPixelsPerUnit) {
  WriteRaw("wide.png", util_test::PngBytes(300, 150));
  auto sprite = ImageDownloader::loadSprite("wide.png");
  ASSERT_NE(sprite, nullptr);
  // 300 pixels / 100 = 3 units wide, and 150 / 100 = 1.5 high.
  EXPECT_FLOAT_EQ(sprite->size().x, 3.0f);
  EXPECT_FLOAT_EQ(sprite->size().y, 1.5f);
  EXPECT_EQ(sprite->pivot(), (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(sprite->rect(), (engine::Rect{0, 0, 300, 150}));
  // A single leading slash is dropped and the name stays inside the data folder, unlike "//etc/x",
  // which is refused above.
  EXPECT_NE(ImageDownloader::loadSprite("/wide.png"), nullptr);  // the leading "/" the callers use
}

TEST_F(ImageDownloaderTest, LoadSpriteOfMissingEmptyOrBrokenFiles) {
  struct Case {
    const char* what;
    const char* name;
    const char* contents;  // nullptr: no file
    int logLines;
    int errorLines;
  };
  // All three give no sprite, and only the log tells them apart: a missing file is an ordinary
  // line, an empty one is passed over silently, and content that does not decode is an error.
  const Case cases[] = {
      {"missing", "nothing.png", nullptr, 1, 0},
      {"empty", "empty.png", "", 0, 0},
      {"not an image", "page.png", "<html></html>", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without contents nothing is written, which is what makes the first row a missing file.
    if (c.contents) WriteRaw(c.name, c.contents);
    app.logs().Clear();
    EXPECT_EQ(ImageDownloader::loadSprite(c.name), nullptr);
    EXPECT_EQ(static_cast<int>(app.logs().lines().size()), c.logLines);
    EXPECT_EQ(app.logs().Count(LogLevel::Error), c.errorLines);
  }
}

TEST_F(ImageDownloaderTest, TextFilesRoundTripAndReportFailures) {
  // Written with a leading slash and read back without one: both forms name the same file.
  EXPECT_TRUE(ImageDownloader::writeText("/song-7.json", "{\"name\":\"Việt\"}"));
  EXPECT_EQ(ReadRaw("song-7.json"), "{\"name\":\"Việt\"}");  // UTF-8, no byte-order mark
  EXPECT_TRUE(ImageDownloader::isFileExist("/song-7.json"));
  EXPECT_EQ(ImageDownloader::loadText("/song-7.json"), "{\"name\":\"Việt\"}");
  // The new text is shorter than the old one, so a write that did not cut the file first would
  // leave the old ending behind.
  EXPECT_TRUE(ImageDownloader::writeText("/song-7.json", "{}"));
  EXPECT_EQ(ImageDownloader::loadText("song-7.json"), "{}");

  app.logs().Clear();
  EXPECT_EQ(ImageDownloader::loadText("/absent.json"), "");
  // A missing file gives the same empty text as an empty one would; the log line marks the
  // difference.
  EXPECT_EQ(app.logs().lines().size(), 1u);
  EXPECT_FALSE(ImageDownloader::isFileExist("/absent.json"));

  // A folder that already has the name makes the write fail whatever rights the user running the
  // test has.
  std::filesystem::create_directory(PathOf("taken"));
  app.logs().Clear();
  EXPECT_FALSE(ImageDownloader::writeText("taken", "x"));
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 1);
}
