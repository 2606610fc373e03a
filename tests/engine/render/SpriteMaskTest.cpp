// Sprite masks: a renderer set to show inside its scene's mask is clipped
// to the mask's screen rectangle, one set to show outside is cut out of it,
// and both draw whole in a scene without a mask.
#include "RenderTestSupport.h"
#include "engine/render/SpriteMask.h"

using namespace engine;
using namespace render_test;

namespace {

class SpriteMasks : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine engine;
  // A 3 x 3 unit sprite about the origin (288 px square about the middle).
  SpriteRenderer* Big(SpriteMaskInteraction interaction) {
    SpriteRenderer* sprite = MakeSprite("Big", kRed, {0, 0, 0}, 0, 300);
    sprite->maskInteraction = interaction;
    return sprite;
  }
  // A 1 x 1 unit mask about (0.5, 0.5): screen x 270..366, y 480..576.
  SpriteMask* Mask() {
    GameObject* object = GameObject::New("Mask");
    object->transform()->set_position({0.5f, 0.5f, 0});
    return object->AddComponent<SpriteMask>();
  }
};

TEST_F(SpriteMasks, InsideIsClippedToTheMasksRectangle) {
  MakeCamera();
  Big(SpriteMaskInteraction::VisibleInsideMask);
  Mask();
  engine.RunFrame();
  auto frame = Frame();
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 300, 500), kRed));
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 250, 500), Color::Black()));
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 300, 460), Color::Black()));
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 380, 600), Color::Black()));
}

TEST_F(SpriteMasks, OutsideIsCutOutOfItAndRecordedOnce) {
  MakeCamera();
  Big(SpriteMaskInteraction::VisibleOutsideMask);
  Mask();
  engine.RunFrame();
  auto frame = Frame();
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 300, 500), Color::Black()));
  for (Vec2 p : {Vec2{250, 500}, Vec2{300, 460}, Vec2{380, 520}, Vec2{300, 600}})
    EXPECT_TRUE(ColorNear(PixelAt(*frame, p.x, p.y), kRed)) << p.x << ", " << p.y;
  EXPECT_EQ(Renderer::Get().lastFrame().size(), 1u);
}

TEST_F(SpriteMasks, WithoutAMaskOrWithoutInteractionTheSpriteIsWhole) {
  MakeCamera();
  Big(SpriteMaskInteraction::VisibleInsideMask);
  engine.RunFrame();
  EXPECT_TRUE(ColorNear(PixelAt(*Frame(), 150, 400), kRed));

  // With a mask the masked sprite is framed, but not a sprite that does not
  // ask for it; a disabled mask frames nothing.
  SpriteMask* mask = Mask();
  MakeSprite("Plain", kGreen, {-2, -3, 0});
  engine.RunFrame();
  EXPECT_TRUE(ColorNear(PixelAt(*Frame(), 150, 400), Color::Black()));
  EXPECT_TRUE(ColorNear(PixelAt(*Frame(), 78, 192), kGreen));
  mask->set_enabled(false);
  engine.RunFrame();
  EXPECT_TRUE(ColorNear(PixelAt(*Frame(), 150, 400), kRed));
}

}  // namespace
