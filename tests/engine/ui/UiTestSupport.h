#pragma once
// Helpers shared by the UI tests: a headless engine with one overlay canvas
// on the default 540 x 960 screen (scale 1, so canvas units are pixels and
// the canvas centre is the screen point (270, 480)), boxes, buttons and
// scripted fingers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"

namespace ui_test {

using namespace engine;

inline const bool kHeadlessVideo = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

constexpr Vec2 kCentre{270, 480};

class UiTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine engine;
  Canvas* canvas = nullptr;

  void SetUp() override { canvas = NewCanvas("Canvas"); }

  World& world() { return engine.world(); }
  Transform* root() { return canvas->transform(); }

  // A UI object with an Image, centred `offset` from its parent's centre.
  Image* Box(const std::string& name, Transform* parent, Vec2 size, Vec2 offset = {}) {
    GameObject* go = NewUIObject(name, parent ? parent : root(), size, offset);
    return go->AddComponent<Image>();
  }
  Button* MakeButton(const std::string& name, Transform* parent, Vec2 size, Vec2 offset = {}) {
    Image* img = Box(name, parent, size, offset);
    return img->gameObject()->AddComponent<Button>();
  }

  void Frame() { world().RunFrame(1.0 / 60); }
  void Push(int finger, TouchPhase phase, Vec2 at) {
    world().Service<InputSystem>().PushTouch(finger, phase, at, world().time().unscaledTime);
  }
  void Tap(Vec2 at, int finger = 0) {
    Push(finger, TouchPhase::Began, at);
    Frame();
    Push(finger, TouchPhase::Ended, at);
    Frame();
  }
  // Press at `from`, move to `to` in `steps` frames, release there.
  void Drag(Vec2 from, Vec2 to, int steps = 5, int finger = 0) {
    Push(finger, TouchPhase::Began, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      Push(finger, TouchPhase::Moved, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
      Frame();
    }
    Push(finger, TouchPhase::Ended, to);
    Frame();
  }
  const DrawList& drawn() { return Renderer::Get().lastFrame(); }
};

}  // namespace ui_test
