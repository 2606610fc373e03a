#pragma once
// Helpers shared by the render tests: solid textures, a camera and sprites in
// a headless world, and pixel reads in screen points (bottom-left origin).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessEngine.h"

namespace render_test {

using namespace engine;

inline std::shared_ptr<Texture2D> SolidTexture(Color c, int w = 100, int h = 100, std::string name = "solid") {
  auto t = std::make_shared<Texture2D>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->SetPixel(x, y, c);
  t->name = std::move(name);
  t->Apply();
  return t;
}

// A texture whose quadrants have their own colour: top-left, top-right,
// bottom-left, bottom-right.
inline std::shared_ptr<Texture2D> QuadrantTexture(Color tl, Color tr, Color bl, Color br, int size = 100) {
  auto t = std::make_shared<Texture2D>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      bool top = y < size / 2, left = x < size / 2;
      t->SetPixel(x, y, top ? (left ? tl : tr) : (left ? bl : br));
    }
  t->filterMode = FilterMode::Point;
  t->Apply();
  return t;
}

// Camera at the origin looking at z = 0: orthographic size 5 on the default
// 540 x 960 screen, so one world unit is 96 pixels and (0, 0) is (270, 480).
inline Camera* MakeCamera(float size = 5, Color background = Color::Black(), std::string name = "Main Camera") {
  GameObject* go = GameObject::New(std::move(name));
  go->set_tag("MainCamera");
  go->transform()->set_position({0, 0, -10});
  auto* cam = go->AddComponent<Camera>();
  cam->orthographicSize = size;
  cam->backgroundColor = background;
  return cam;
}

inline SpriteRenderer* MakeSprite(const std::string& name, Color c, Vec3 position, int order = 0, int sizePx = 100) {
  GameObject* go = GameObject::New(name);
  go->transform()->set_position(position);
  auto* sr = go->AddComponent<SpriteRenderer>(Sprite::Create(SolidTexture(Color::White(), sizePx, sizePx, name)));
  sr->color = c;
  sr->sortingOrder = order;
  return sr;
}

// The colour at a screen point (pixels, bottom-left origin) of a frame read back.
inline Color PixelAt(const Texture2D& frame, float sx, float sy) {
  return frame.GetPixel(int(std::floor(sx)), frame.height() - 1 - int(std::floor(sy)));
}

inline ::testing::AssertionResult ColorNear(Color actual, Color expected, float tolerance = 0.02f) {
  auto off = [&](float a, float b) { return std::fabs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a))
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a << ") is not (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ", " << expected.a << ")";
  return ::testing::AssertionSuccess();
}

inline std::shared_ptr<Texture2D> Frame() {
  std::string error;
  auto frame = Renderer::Get().ReadPixels(&error);
  EXPECT_TRUE(frame) << error;
  return frame;
}

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

}  // namespace render_test
