// Turns about x and y show as an orthographic camera shows a turn in three
// dimensions: half a turn about x mirrors an object top to bottom, about y
// left to right, both at once turns it upside down in the plane; drawing,
// the draw list and hit tests all follow.
#include "UiTestSupport.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace ui_test {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 1, 0, 1};

// Red over blue on the left, green over yellow on the right.
std::shared_ptr<Texture2D> Quadrants() {
  auto t = std::make_shared<Texture2D>(100, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) t->SetPixel(x, y, y < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : kYellow));
  t->filterMode = FilterMode::Point;
  t->Apply();
  return t;
}

const char* Name(Color c) {
  if (c.r > 0.9f && c.g > 0.9f && c.b < 0.1f) return "yellow";
  if (c.r > 0.9f) return "red";
  if (c.g > 0.9f) return "green";
  if (c.b > 0.9f) return "blue";
  return "other";
}

struct TurnCase {
  Vec3 euler;
  // What shows top-left, top-right, bottom-left, bottom-right.
  std::vector<std::string> shown;
};

const std::vector<TurnCase> kTurns{
    {{0, 0, 0}, {"red", "green", "blue", "yellow"}},
    {{180, 0, 0}, {"blue", "yellow", "red", "green"}},
    {{0, 180, 0}, {"green", "red", "yellow", "blue"}},
    {{180, 180, 0}, {"yellow", "blue", "green", "red"}},
    {{0, 0, 180}, {"yellow", "blue", "green", "red"}},
};

TEST(Turns, ASpriteShowsItsTurnAboutXAndYAsAnOrthographicViewDoes) {
  for (const TurnCase& c : kTurns) {
    SCOPED_TRACE(std::to_string(c.euler.x) + " " + std::to_string(c.euler.y) + " " + std::to_string(c.euler.z));
    engine::testing::HeadlessEngine engine;
    GameObject* camera = GameObject::New("Main Camera");
    camera->set_tag("MainCamera");
    camera->transform()->set_position({0, 0, -10});
    camera->AddComponent<Camera>()->orthographicSize = 5;
    // 100 pixels a unit (the sprite's default), 96 pixels a unit on screen.
    GameObject* sprite = GameObject::New("Quadrants");
    sprite->AddComponent<SpriteRenderer>(Sprite::Create(Quadrants()));
    sprite->transform()->set_localEulerAngles(c.euler);
    engine.RunFrame();
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(Renderer::Get().ReadPixelsInto(rgba));
    auto at = [&](int x, int yUp) {
      const size_t i = (size_t(959 - yUp) * 540 + size_t(x)) * 4;
      return Color{rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
    };
    // The sprite covers 222..318 x 432..528 on the screen.
    const std::vector<std::string> shown{Name(at(250, 500)), Name(at(290, 500)), Name(at(250, 460)),
                                         Name(at(290, 460))};
    EXPECT_EQ(shown, c.shown);
  }
}

TEST(Turns, TheDrawListKeepsTheTurnedCorners) {
  engine::testing::HeadlessEngine engine;
  Canvas* canvas = NewCanvas("Canvas");
  GameObject* bar = NewUIObject("Bar", canvas->transform(), {200, 40}, {0, 100});
  bar->AddComponent<Image>();
  bar->transform()->set_localEulerAngles({180, 0, 0});
  engine.RunFrame();
  const DrawRecord* drawn = Renderer::Get().lastFrame().Find("Bar");
  ASSERT_NE(drawn, nullptr);
  EXPECT_LT(drawn->quad.tl.y, drawn->quad.bl.y) << "its top below its bottom";
  EXPECT_LT(drawn->quad.bl.x, drawn->quad.br.x) << "its left still on the left";
  EXPECT_NEAR(drawn->screenRect.center().y, kCentre.y + 100, 0.01f) << "turned about its own centre";
}

// A 200 x 100 image whose pivot is its bottom edge, at the screen's centre:
// turned over about x it hangs below the pivot; seen edge on, nothing hits it.
TEST(Turns, AnImagesHitTestFollowsItsTurn) {
  struct Case {
    Vec3 euler;
    bool above, below;
  };
  const std::vector<Case> cases{
      {{0, 0, 0}, true, false},
      {{180, 0, 0}, false, true},
      {{0, 180, 0}, true, false},
      {{0, 90, 0}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.euler.x) + " " + std::to_string(c.euler.y));
    engine::testing::HeadlessEngine engine;
    Canvas* canvas = NewCanvas("Canvas");
    GameObject* target = NewUIObject("Target", canvas->transform(), {200, 100});
    target->AddComponent<Image>();
    target->rectTransform()->set_pivot({0.5f, 0});
    target->transform()->set_localEulerAngles(c.euler);
    engine.RunFrame();
    auto hits = [&](Vec2 p) { return EventSystem::current().Raycast(p).gameObject.get() == target; };
    EXPECT_EQ(hits({kCentre.x + 60, kCentre.y + 50}), c.above);
    EXPECT_EQ(hits({kCentre.x + 60, kCentre.y - 50}), c.below);
  }
}

}  // namespace
}  // namespace ui_test
