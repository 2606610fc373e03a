/*
 * Shows the game version and frame rate in a label that is rewritten once per refresh period.
 * AddTo builds the counter with its label on a child object, Awake publishes it through ins and
 * hooks it to GameUI::showFps, and Start applies the stored setting. From then on Update writes
 * the label and the hook switches it.
 */
#include "devtools/FpsCounter.h"

#include <cmath>
#include <limits>

#include "app/GameConstants.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIFactory.h"
#include "hud/GameUI.h"
#include "save/SettingController.h"

std::string FpsCounter::FpsLine(float frameSeconds) {
  // A frame of no length has no rate; a tiny one would not fit an int.
  const float rate = frameSeconds > 0 ? 1 / frameSeconds : 0;
  const int whole = std::isfinite(rate) && rate < static_cast<float>(std::numeric_limits<int>::max())
                        ? static_cast<int>(rate)
                        : std::numeric_limits<int>::max();
  return "v" + GameConstants::GAME_VERSION + " FPS: " + std::to_string(whole);
}

void FpsCounter::AddTo(engine::Transform* canvas) {
  auto* counter = engine::NewUIObject("FpsCounter", canvas, {200, 24}, {-160, -456})->AddComponent<FpsCounter>();
  engine::Text* text = engine::NewLabel("FpsText", counter->transform(), {200, 24}, {}, "", 16);
  text->alignment = engine::TextAnchor::MiddleLeft;
  text->raycastTarget = false;
  counter->fpsText = engine::Ref<engine::Text>(text);
}

void FpsCounter::Awake() {
  ins = engine::Ref<FpsCounter>(this);
  // The callback goes through ins instead of capturing this, so it acts on the counter that woke
  // last.
  showFps_.Set(GameUI::showFps, [](bool show) {
    if (ins) ins->ShowFPS(show);
  });
}

void FpsCounter::OnDestroy() { showFps_.reset(); }

void FpsCounter::Start() { ShowFPS(SettingController::IsShowFPSStatus()); }

void FpsCounter::Update() {
  if (engine::Time::unscaledTime() <= nextRefreshTime) return;
  if (fpsText) fpsText->text = FpsLine(engine::Time::unscaledDeltaTime());
  // Counted from this refresh, not from the planned time: with a period of 1, a refresh at 5.3 s
  // allows the next after 6.3 s.
  nextRefreshTime = engine::Time::unscaledTime() + hudRefreshRate;
}

void FpsCounter::ShowFPS(bool show) {
  engine::GameObject* shown = fpsText ? fpsText->gameObject() : gameObject();
  shown->SetActive(show);
}

void FpsCounter::RemapReferences(const engine::CloneMap& map) { map.Remap(fpsText); }
