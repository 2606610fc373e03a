// The remote image loader: what each answer leaves on screen, which of two
// overlapping loads wins, and the download cache's picture rules (web
// addresses only, the body limit, the size check, the decode off the frame).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "UtilTestImages.h"
#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/net/WebRequestService.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/TestPictures.h"
#include "engine/ui/RawImage.h"
#include "util/ImageLoader.h"
#include "util/RemotePicture.h"

namespace {

// Members are built in declaration order, so app is constructed before the initialiser of fake
// installs the transport. fake is a reference to the transport handed over with the unique_ptr,
// and raw and loader are plain pointers to components on the icon, so the fixture deletes none of
// the three.
class ImageLoaderTest : public ::testing::Test {
 protected:
  ImageLoaderTest()
      : fake(engine::WebRequestService::Current().SetTransport(std::make_unique<engine::FakeWebTransport>())) {
    engine::GameObject* icon = engine::GameObject::NewUI("Icon");
    raw = icon->AddComponent<engine::RawImage>();
    loader = icon->AddComponent<ImageLoader>();
    loader->rawImage = engine::Ref<engine::RawImage>(raw);
  }

  bool shown() const { return loader->gameObject()->activeSelf(); }

  // Loads `url` on a shown loader and runs until the load has ended (the
  // picture decodes on the asset worker, a few frames later).
  void Load(const std::string& url) {
    // A load that failed earlier leaves the icon hidden, which would end the wait below at once;
    // an inactive object could not begin a load either.
    loader->gameObject()->SetActive(true);
    // Without this reset the picture of the previous load would satisfy the wait before the new
    // one had arrived.
    raw->texture.reset();
    loader->LoadFromUrlWithoutCache(url);
    // A load ends in one of two visible ways: the icon is hidden, or a texture appears.
    app.RunUntil([&] { return !shown() || raw->texture != nullptr; }, 600);
  }

  engine::testing::HeadlessEngine app;
  engine::FakeWebTransport& fake;
  engine::RawImage* raw = nullptr;
  ImageLoader* loader = nullptr;
};

}  // namespace

TEST_F(ImageLoaderTest, OutcomeDecidesVisibilityAndTexture) {
  struct Case {
    const char* what;
    std::function<void(engine::FakeWebRoute&)> answer;
    bool shown;
    int width, height;  // of the texture shown
  };
  // The two 404 rows differ in their body alone: HTML hides the icon, while PNG bytes are shown at
  // 3 by 2. The status therefore does not decide the outcome; whether the bytes decode does.
  const Case cases[] = {
      {"unreachable host", [](engine::FakeWebRoute& r) { r.Fail("host unreachable"); }, false, 0, 0},
      {"PNG", [](engine::FakeWebRoute& r) { r.Body(util_test::PngBytes(5, 7)); }, true, 5, 7},
      {"JPEG", [](engine::FakeWebRoute& r) { r.Body(util_test::JpegBytes4x2()); }, true, 4, 2},
      {"404 HTML page", [](engine::FakeWebRoute& r) { r.Status(404).Body("<html>gone</html>"); }, false, 0, 0},
      {"404 whose bytes decode", [](engine::FakeWebRoute& r) { r.Status(404).Body(util_test::PngBytes(3, 2)); },
       true, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The query string is there for the log checks below: the success line must name the address
    // up to icon.png, and the token must not appear in any outcome, failed loads included.
    c.answer(fake.Route("GET", "https://cdn.test/icon.png?token=abc"));
    Load("https://cdn.test/icon.png?token=abc");

    EXPECT_EQ(shown(), c.shown);
    if (c.shown) {
      ASSERT_NE(raw->texture, nullptr);
      EXPECT_EQ(raw->texture->width(), c.width);
      EXPECT_EQ(raw->texture->height(), c.height);
      // The text has to match the logged line letter for letter, spelling included.
      EXPECT_TRUE(app.logs().Contains("Download https://cdn.test/icon.png succes"));
    } else {
      EXPECT_EQ(raw->texture, nullptr);
    }
    EXPECT_FALSE(app.logs().Contains("token=abc"));
    // Cleared per case, so that the success line of one picture cannot satisfy the check for the
    // next.
    app.logs().Clear();
  }
}

TEST_F(ImageLoaderTest, EmptyUrlHidesAndSendsNothing) {
  loader->LoadFromUrlWithoutCache("");
  // Gives a request begun by mistake time to reach the fake before its list is checked.
  app.RunFrames(2);
  EXPECT_FALSE(shown());
  EXPECT_TRUE(fake.requests().empty());
}

// A banner's picture address comes from the banner service: anything but a
// web address is refused before any transport is asked, so a "file:" one
// can never show (or read) the device's own files.
TEST_F(ImageLoaderTest, OnlyWebAddressesAreAskedFor) {
  struct Case {
    const char* url;
    bool asked;
  };
  const Case cases[] = {
      {"http://cdn.test/a.png", true},        {"https://cdn.test/a.png", true},
      {"file:///proc/self/environ", false},   {"file:///etc/passwd", false},
      {"ftp://cdn.test/a.png", false},        {"javascript:alert(1)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Refused addresses get a working 2 by 2 picture too. If one were asked for, it would be
    // shown, so a hidden icon here cannot be put down to a route that has no answer.
    fake.Route("GET", c.url).Body(util_test::PngBytes(2, 2));
    Load(c.url);
    EXPECT_EQ(shown(), c.asked);
    EXPECT_EQ(fake.RequestsTo(c.url).size(), c.asked ? 1u : 0u);
    // A refusal must warn exactly once. The count covers the whole log, hence the clearing after
    // each case.
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "ImageLoader: not a web address"), c.asked ? 0 : 1);
    app.logs().Clear();
  }
}

TEST_F(ImageLoaderTest, TheDownloadCachesPictureRulesHold) {
  // The limit is 65536 bytes, so the body of 102400 bytes below exceeds it.
  GameConstants::MAXIMGBYTES = 64 * 1024;
  // The width of 9000 breaks the limit of 8192 a side while the height of 100 does not. A single
  // colour packs small, so the file stays under the body limit and is refused for its size in
  // pixels.
  const std::vector<uint8_t> tooLarge = engine::testing::OneColourPng(9000, 100);
  struct Case {
    const char* what;
    std::string body;
    bool shown;
  };
  const Case cases[] = {
      {"a picture under the body limit", util_test::PngBytes(6, 4), true},
      {"a body over the limit", std::string(100 * 1024, 'x'), false},
      {"a picture over the decoder's limits", std::string(tooLarge.begin(), tooLarge.end()), false},
      {"a damaged picture", util_test::DamagedPngBytes(6, 4, "IDAT", engine::testing::PngDamage::Crc), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Back to the id that stands for no thread, so a decode recorded by an earlier case cannot
    // pass for one of this case.
    RemotePicture::lastDecodeThread = std::thread::id();
    fake.Route("GET", "https://cdn.test/rules.png").Body(c.body);
    Load("https://cdn.test/rules.png");
    EXPECT_EQ(shown(), c.shown);
    if (c.shown) {
      const std::thread::id decoder = RemotePicture::lastDecodeThread;
      EXPECT_NE(decoder, std::thread::id()) << "a decode happened";
      EXPECT_NE(decoder, std::this_thread::get_id()) << "frames run on this thread; the decode did not";
    }
  }
  // The three refusals look alike on screen, so the log tells them apart. It is not cleared inside
  // the loop, which lets one line per reason gather here.
  EXPECT_TRUE(app.logs().Contains("Downloaded file is too large"));
  EXPECT_TRUE(app.logs().Contains("over the limit of 8192 pixels a side"));
  EXPECT_TRUE(app.logs().Contains("bad CRC in chunk IDAT"));
}

TEST_F(ImageLoaderTest, TheLoadThatFinishesLastDecides) {
  struct Case {
    int firstDelay, secondDelay;
    int winnerWidth;
  };
  // In the first row the first load has delay 6 against 1, ends last and leaves its width of 4. In
  // the second row the second load ends last and leaves 8. The order in which loads were started
  // does not matter.
  const Case cases[] = {{6, 1, 4}, {1, 6, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winnerWidth);
    fake.Route("GET", "https://cdn.test/first.png").Body(util_test::PngBytes(4, 4)).Delay(c.firstDelay);
    fake.Route("GET", "https://cdn.test/second.png").Body(util_test::PngBytes(8, 8)).Delay(c.secondDelay);
    // No frame runs between the two calls, so both loads are under way together.
    loader->LoadFromUrlWithoutCache("https://cdn.test/first.png");
    loader->LoadFromUrlWithoutCache("https://cdn.test/second.png");
    // Enough frames for the longer delay of 6 and the decode after it; checking sooner could see
    // the picture of the earlier finisher.
    app.RunFrames(16);
    ASSERT_NE(raw->texture, nullptr);
    EXPECT_EQ(raw->texture->width(), c.winnerWidth);
  }
}

TEST_F(ImageLoaderTest, NothingChangesWhileLoadingAndHidingStopsTheLoad) {
  fake.Route("GET", "https://cdn.test/old.png").Body(util_test::PngBytes(2, 2));
  loader->LoadFromUrlWithoutCache("https://cdn.test/old.png");
  app.RunFrames(3);
  // Holds on to the texture itself, so the comparisons below test for the same object and not for
  // equal size.
  auto previous = raw->texture;
  ASSERT_NE(previous, nullptr);

  fake.Route("GET", "https://cdn.test/new.png").Body(util_test::PngBytes(9, 9)).Delay(4);
  loader->LoadFromUrlWithoutCache("https://cdn.test/new.png");
  // Fewer frames than the delay of 4, so the new load is still waiting and the old picture must
  // stay visible.
  app.RunFrames(2);
  EXPECT_EQ(raw->texture, previous);
  EXPECT_TRUE(shown());

  loader->gameObject()->SetActive(false);
  // Long enough for the answer to have arrived had the load gone on. Showing the icon again
  // afterwards must not resume it.
  app.RunFrames(6);
  loader->gameObject()->SetActive(true);
  app.RunFrames(2);
  EXPECT_EQ(raw->texture, previous);

  loader->gameObject()->SetActive(false);
  loader->LoadFromUrlWithoutCache("https://cdn.test/new.png");  // an inactive object cannot begin one
  app.RunFrames(6);
  EXPECT_EQ(raw->texture, previous);
  // The single request is the one made before hiding; the call on the inactive object added none.
  EXPECT_EQ(fake.RequestsTo("https://cdn.test/new.png").size(), 1u);
}
