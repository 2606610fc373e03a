#pragma once
// FpsCounter: the version and frame-rate display of a scene. The newest one
// registers itself as `ins`; the HUD shows or hides its text by the
// player's display setting (ShowFPS, through GameUI::showFps while it lives).
// The game's HUD has one where the program adds it (AddTo, filled into
// GameUIBuilder::addFpsCounter by the composition root).
//
// Before its first frame it shows the text when the frame-rate and HUD
// settings are both on (SettingController::IsShowFPSStatus), else hides
// it. Every frame whose unscaled time is past nextRefreshTime it writes
// "v" + GameConstants::GAME_VERSION + " FPS: " + the rate of the last frame
// alone (1 / its unscaled length, cut to a whole number; 0 for a frame of
// no length) and moves nextRefreshTime hudRefreshRate seconds on. So the
// first frame writes at once, the text changes at most once a period, and
// time scale 0 or a hidden text stop nothing: the counter keeps counting.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedHook.h"
#include "engine/ui/Text.h"

class FpsCounter : public engine::Component {
  ENGINE_COMPONENT(FpsCounter)

 public:
  static inline engine::Ref<FpsCounter> ins;

  // Kept on an object of its own under the counter, so hiding it leaves the
  // counter running.
  engine::Ref<engine::Text> fpsText;
  float hudRefreshRate = 1;   // seconds of unscaled time between two refreshes
  float nextRefreshTime = 0;  // unscaled time after which the text is refreshed

  // A counter in the bottom-left corner of a HUD canvas, with its text.
  static void AddTo(engine::Transform* canvas);

  // The text for a last frame of `frameSeconds`.
  static std::string FpsLine(float frameSeconds);

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;
  // Shows or hides the text (the counter's own object without one).
  void ShowFPS(bool show);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::ScopedHook<void(bool)> showFps_;
};
