#pragma once
// A small world for the toolkit's tests: the headless engine stepping
// 1/32 s a frame (exact in binary, so "1.25 s" is exactly 40 frames), one
// overlay canvas on the default 540 x 960 screen (canvas units are pixels,
// the centre is the screen point (270, 480)), the toolkit's templates and
// shortcuts for building small screens with their hooks held back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Template.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/UiTemplates.h"

namespace popup_toast_test {

inline const bool kHeadlessVideo = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

constexpr double kFrame = 1.0 / 32;

inline int FramesFor(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

class PopupToastTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app{kFrame};
  engine::Canvas* canvas = nullptr;

  void SetUp() override {
    UiTemplates::Register();
    canvas = engine::NewCanvas("Canvas");
  }

  engine::Transform* root() const { return canvas->transform(); }
  void RunSeconds(double seconds) { app.RunFrames(FramesFor(seconds)); }

  // Runs `build` with hooks held, as a scene builder does, then Awake and
  // OnEnable of what it made.
  template <class F>
  auto Build(F&& build) {
    return app.world().BuildWithHooksHeld(std::forward<F>(build));
  }

  engine::GameObject* UiObject(const std::string& name, engine::Transform* parent = nullptr,
                               engine::Vec2 size = {100, 100}, engine::Vec2 at = {}) {
    return engine::NewUIObject(name, parent ? parent : root(), size, at);
  }
  engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text = {}) {
    auto* label = UiObject(name, parent, {200, 40})->AddComponent<engine::Text>(text);
    label->raycastTarget = false;
    return label;
  }
};

inline void RunSecondsOf(engine::testing::HeadlessEngine& app, double seconds) { app.RunFrames(FramesFor(seconds)); }

// Registers "Toast" through a builder that counts its builds: each build is
// one load of the template (copies made by the pool do not build).
inline std::shared_ptr<int> CountToastLoads() {
  auto loads = std::make_shared<int>(0);
  engine::Template::Register("Toast", [loads](engine::Transform* parent) {
    ++*loads;
    return UiTemplates::BuildToast(parent);
  });
  return loads;
}

}  // namespace popup_toast_test
