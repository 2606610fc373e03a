// The remote image loader: what each answer leaves on screen, and which of
// two overlapping loads wins.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UtilTestImages.h"
#include "engine/core/GameObject.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/net/WebRequestService.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/RawImage.h"
#include "util/ImageLoader.h"

namespace {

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
    loader->gameObject()->SetActive(true);
    raw->texture.reset();
    c.answer(fake.Route("GET", "https://cdn.test/icon.png?token=abc"));

    loader->LoadFromUrlWithoutCache("https://cdn.test/icon.png?token=abc");
    app.RunFrames(3);

    EXPECT_EQ(shown(), c.shown);
    if (c.shown) {
      ASSERT_NE(raw->texture, nullptr);
      EXPECT_EQ(raw->texture->width(), c.width);
      EXPECT_EQ(raw->texture->height(), c.height);
      EXPECT_TRUE(app.logs().Contains("Download https://cdn.test/icon.png succes"));
    } else {
      EXPECT_EQ(raw->texture, nullptr);
    }
    EXPECT_FALSE(app.logs().Contains("token=abc"));
    app.logs().Clear();
  }
}

TEST_F(ImageLoaderTest, EmptyUrlHidesAndSendsNothing) {
  loader->LoadFromUrlWithoutCache("");
  app.RunFrames(2);
  EXPECT_FALSE(shown());
  EXPECT_TRUE(fake.requests().empty());
}

TEST_F(ImageLoaderTest, TheLoadThatFinishesLastDecides) {
  struct Case {
    int firstDelay, secondDelay;
    int winnerWidth;
  };
  const Case cases[] = {{6, 1, 4}, {1, 6, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winnerWidth);
    fake.Route("GET", "https://cdn.test/first.png").Body(util_test::PngBytes(4, 4)).Delay(c.firstDelay);
    fake.Route("GET", "https://cdn.test/second.png").Body(util_test::PngBytes(8, 8)).Delay(c.secondDelay);
    loader->LoadFromUrlWithoutCache("https://cdn.test/first.png");
    loader->LoadFromUrlWithoutCache("https://cdn.test/second.png");
    app.RunFrames(10);
    ASSERT_NE(raw->texture, nullptr);
    EXPECT_EQ(raw->texture->width(), c.winnerWidth);
  }
}

TEST_F(ImageLoaderTest, NothingChangesWhileLoadingAndHidingStopsTheLoad) {
  fake.Route("GET", "https://cdn.test/old.png").Body(util_test::PngBytes(2, 2));
  loader->LoadFromUrlWithoutCache("https://cdn.test/old.png");
  app.RunFrames(3);
  auto previous = raw->texture;
  ASSERT_NE(previous, nullptr);

  fake.Route("GET", "https://cdn.test/new.png").Body(util_test::PngBytes(9, 9)).Delay(4);
  loader->LoadFromUrlWithoutCache("https://cdn.test/new.png");
  app.RunFrames(2);
  EXPECT_EQ(raw->texture, previous);
  EXPECT_TRUE(shown());

  loader->gameObject()->SetActive(false);
  app.RunFrames(6);
  loader->gameObject()->SetActive(true);
  app.RunFrames(2);
  EXPECT_EQ(raw->texture, previous);

  loader->gameObject()->SetActive(false);
  loader->LoadFromUrlWithoutCache("https://cdn.test/new.png");  // an inactive object cannot begin one
  app.RunFrames(6);
  EXPECT_EQ(raw->texture, previous);
  EXPECT_EQ(fake.RequestsTo("https://cdn.test/new.png").size(), 1u);
}
